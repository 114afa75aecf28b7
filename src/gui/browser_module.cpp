// The ozbrowser module: Qt WebEngine behind the script window's browser.
#include <QWebEngineHistory>
#include <QWebEngineView>

#include "gui/browser_view.h"

namespace oz {

namespace {

class WebEngineBrowser final : public BrowserView {
 public:
  explicit WebEngineBrowser(QWidget* parent) : view_(new QWebEngineView(parent)) {}
  QWidget* Widget() override { return view_; }
  void Open(const QString& address) override { view_->setUrl(QUrl::fromUserInput(address)); }
  void Back() override { view_->back(); }
  void Forward() override { view_->forward(); }
  void Stop() override { view_->stop(); }
  void Reload() override { view_->reload(); }

 private:
  QWebEngineView* view_;  // owned by its parent widget
};

}  // namespace

}  // namespace oz

extern "C" Q_DECL_EXPORT oz::BrowserView* oz_make_browser_view(QWidget* parent) {
  return new oz::WebEngineBrowser(parent);
}

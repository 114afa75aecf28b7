// The browser's host window inside the script window: a bordered frame at
// the script's rectangle, with the engine's view filling it.  When no engine
// can be had, the frame says why instead.
#pragma once

#include <QFrame>
#include <functional>
#include <memory>

#include "gui/browser_view.h"
#include "interp/browser_host.h"

namespace oz {

// The page BROWSEHOME opens.
inline constexpr const char* kBrowserHome = "https://orlo-zivir.example.org/";

class BrowserFrame final : public QFrame, public BrowserHost {
 public:
  // `top`: where the script's area starts in the window.
  BrowserFrame(QWidget* window, std::function<int()> top);

  BrowserView* View() const { return view_.get(); }

  void Open(std::string_view address) override;
  void Back() override;
  void Forward() override;
  void Stop() override;
  void Refresh() override;
  void Home() override;
  void Place(int32_t left, int32_t top, int32_t width, int32_t height) override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::function<int()> top_;
  std::unique_ptr<BrowserView> view_;
  QWidget* shown_ = nullptr;  // the view's widget, or the note why there is none
};

}  // namespace oz

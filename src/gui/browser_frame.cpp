/*
 * Hosts the script's browser in a bordered frame. The constructor asks MakeBrowserView for an
 * engine, and with none it shows a centred, wrapping note whose tooltip carries the error.
 * Navigation calls go to the view when there is one. The child widget is fitted to the frame's
 * contents on each resize.
 */
#include "gui/browser_frame.h"

#include <QLabel>
#include <QResizeEvent>

#include "base/messages.h"
#include "gui/qt_text.h"

namespace oz {

BrowserFrame::BrowserFrame(QWidget* window, std::function<int()> top) : QFrame(window), top_(std::move(top)) {
  setObjectName(QStringLiteral("Browser"));
  setAccessibleName(QStringLiteral("Browser"));
  setFrameStyle(QFrame::Box | QFrame::Plain);
  QString error;
  view_ = MakeBrowserView(this, error);
  if (view_) {
    shown_ = view_->Widget();
  } else {
    auto* note = new QLabel(ToQt(msg::kBrowserMissing), this);
    note->setObjectName(QStringLiteral("BrowserMissing"));
    note->setToolTip(error);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    shown_ = note;
  }
}

void BrowserFrame::Open(std::string_view address) {
  // With no view, this and the other navigation calls do nothing.
  if (view_) view_->Open(ToQt(address));
}
void BrowserFrame::Back() {
  if (view_) view_->Back();
}
void BrowserFrame::Forward() {
  if (view_) view_->Forward();
}
void BrowserFrame::Stop() {
  if (view_) view_->Stop();
}
void BrowserFrame::Refresh() {
  if (view_) view_->Reload();
}
void BrowserFrame::Home() { Open(kBrowserHome); }

void BrowserFrame::Place(int32_t left, int32_t top, int32_t width, int32_t height) {
  // The area's start from `top_` is added to `top`, and negative sizes become 0: Place(10, 20, -5,
  // 30) with `top_` giving 24 sets (10, 44, 0, 30).
  setGeometry(left, top + (top_ ? top_() : 0), std::max(width, 0), std::max(height, 0));
}

void BrowserFrame::resizeEvent(QResizeEvent* e) {
  // contentsRect leaves out the box border, so the child does not paint over it.
  if (shown_) shown_->setGeometry(contentsRect());
  QFrame::resizeEvent(e);
}

}  // namespace oz

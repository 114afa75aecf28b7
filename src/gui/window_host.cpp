/*
 * Keeps at most one ScriptWindow open and passes the interpreter's window commands to it, doing
 * nothing when no window is open. OpenWindow closes any earlier window first, then routes the
 * window's events and close requests to the interpreter.
 */
#include "gui/window_host.h"

#include <QApplication>
#include <QMessageBox>

#include "gui/qt_text.h"
#include "interp/interpreter.h"

namespace oz {

// Deletes the window at once if it still exists; the guarded pointer reads null once the window is
// gone.
WindowHost::~WindowHost() { delete window_.data(); }

void WindowHost::ProcessPendingEvents() {
  // Without an application object there is no event loop, so nothing is processed.
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WindowHost::OpenWindow(const WindowSpec& spec) {
  CloseWindow();
  ScriptWindow::Callbacks callbacks;
  callbacks.event = [this](const ScriptEvent& e) {
    if (interp_) interp_->Deliver(e);
  };
  // The user's close goes first to the optional hook and then to the interpreter, which decides
  // whether the window closes.
  callbacks.closeRequest = [this] {
    if (options_.beforeUserClose) options_.beforeUserClose();
    if (interp_) interp_->CloseRequested();
  };
  callbacks.printed = options_.printed;
  window_ = new ScriptWindow(spec, std::move(callbacks));
  window_->show();
  window_->activateWindow();
  window_->setFocus();
}

void WindowHost::CloseWindow() {
  if (!window_) return;
  ScriptWindow* w = window_.data();
  // The pointer is cleared before the window is torn down, so the windowGone hook and any later
  // command see no window.
  window_ = nullptr;
  w->Detach();
  w->hide();
  // The window may be in the middle of handling one of its own events.
  w->deleteLater();
  if (options_.windowGone) options_.windowGone();
}

void WindowHost::SetCaption(std::string_view caption) {
  if (window_) window_->setWindowTitle(ToQt(caption));
}

void WindowHost::MoveWindow(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (!window_) return;
  window_->showNormal();
  window_->Place(left, top, width, height);
}

AreaSize WindowHost::ClientSize() const { return window_ ? window_->ClientSize() : AreaSize{}; }

void WindowHost::Repaint() {
  if (window_) window_->FlushDrawing();
}

void WindowHost::StartTimer(int32_t milliseconds) {
  if (window_) window_->StartTimer(milliseconds, options_.realTimers);
}

void WindowHost::StopTimer() {
  if (window_) window_->StopTimer();
}

void WindowHost::ShowMessage(std::string_view caption, std::string_view text) {
  // A sink, when set, takes the message in place of the dialog.
  if (options_.messageBoxSink) return options_.messageBoxSink(caption, text);
  QMessageBox::information(nullptr, ToQt(caption), ToQt(text));
}

}  // namespace oz

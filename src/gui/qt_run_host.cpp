#include "gui/qt_run_host.h"

#include <QApplication>
#include <QMessageBox>

#include "gui/qt_text.h"
#include "interp/interpreter.h"

namespace oz {

QtRunHost::~QtRunHost() { delete window_.data(); }

void QtRunHost::ProcessPendingEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtRunHost::OpenWindow(const WindowRequest& request) {
  CloseWindow();
  ScriptWindow::Callbacks callbacks;
  callbacks.event = [this](const ScriptEvent& e) {
    if (interp_) interp_->Deliver(e);
  };
  callbacks.closeRequest = [this] {
    if (options_.beforeUserClose) options_.beforeUserClose();
    if (interp_) interp_->CloseRequested();
  };
  callbacks.printed = options_.printed;
  callbacks.realTimers = options_.realTimers;
  window_ = new ScriptWindow(request, std::move(callbacks));
  window_->show();
  window_->activateWindow();
  window_->setFocus();
}

void QtRunHost::CloseWindow() {
  if (!window_) return;
  ScriptWindow* w = window_.data();
  window_ = nullptr;
  w->Detach();
  w->hide();
  // The window may be in the middle of handling one of its own events.
  w->deleteLater();
  if (options_.windowGone) options_.windowGone();
}

void QtRunHost::ShowMessage(std::string_view caption, std::string_view text) {
  if (options_.messageBoxSink) return options_.messageBoxSink(caption, text);
  QMessageBox::information(nullptr, ToQt(caption), ToQt(text));
}

}  // namespace oz

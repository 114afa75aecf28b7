/*
 * Owns the interpreter and its Qt host and forwards the host's reports to whatever callbacks the
 * IDE sets later. The host is built before the interpreter that uses it, then attached to it.
 */
#include "ide/run/script_runner.h"

#include <QCoreApplication>

#include "gui/qt_text.h"

namespace oz::ide {

ScriptRunner::ScriptRunner() : host_(HostOptions()) { host_.Attach(interp_); }

QtRunHost::Options ScriptRunner::HostOptions() {
  QtRunHost::Options o;
  // Each lambda reads callbacks_ at call time, so SetCallbacks after construction still takes
  // effect, and an unset callback is skipped.
  o.showError = [this](std::string_view message, int line) {
    if (callbacks_.showError) callbacks_.showError(message, line);
  };
  o.stoppedWithoutMessage = [this](int line, std::string_view reason) {
    if (callbacks_.stoppedWithoutMessage) callbacks_.stoppedWithoutMessage(line, reason);
  };
  o.note = [this](std::string_view text) {
    if (callbacks_.note) callbacks_.note(text);
  };
  o.windowGone = [this] {
    if (callbacks_.windowGone) callbacks_.windowGone();
  };
  o.startFolder = FileNameBytes(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
  return o;
}

void ScriptRunner::Run(std::string_view text, Interpreter::Check check) {
  if (Running()) return;
  Reset();
  interp_.StartRun(text, check);
}

void ScriptRunner::Stop() {
  if (Running() || WindowOpen()) interp_.CloseRequested();
}

void ScriptRunner::Reset() {
  if (Running() || WindowOpen()) interp_.CloseRequested();  // resets once the loop has returned
  else interp_.Reset();
}

}  // namespace oz::ide

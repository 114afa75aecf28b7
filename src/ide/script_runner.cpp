/*
 * Builds a script runner whose Qt host passes errors and the window's going to the callbacks it
 * was given; callbacks_ is declared, and so stored, before host_, whose options refer to it.
 */
#include "ide/script_runner.h"

namespace oz::ide {

ScriptRunner::ScriptRunner(Callbacks callbacks) : callbacks_(std::move(callbacks)), host_(HostOptions(callbacks_)) {
  host_.Attach(interp_);
}

QtRunHost::Options ScriptRunner::HostOptions(Callbacks& callbacks) {
  QtRunHost::Options o;
  o.showError = [&callbacks](std::string_view message, int line) {
    if (callbacks.showError) callbacks.showError(message, line);
  };
  o.windowGone = [&callbacks] {
    if (callbacks.windowGone) callbacks.windowGone();
  };
  return o;
}

void ScriptRunner::Run(std::string_view text, Interpreter::Check check) { interp_.StartRun(text, check); }

}  // namespace oz::ide

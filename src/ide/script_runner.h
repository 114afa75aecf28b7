// Runs scripts inside the IDE: in this process and this thread, with the
// script window on Qt and the run's errors handed to the IDE.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "gui/qt_run_host.h"
#include "interp/interpreter.h"

namespace oz::ide {

class ScriptRunner {
 public:
  struct Callbacks {
    // A run ended with an error: "message" at 1-based `line`.
    std::function<void(std::string_view message, int line)> showError;
    // The script window has gone, for whatever reason.
    std::function<void()> windowGone;
  };

  explicit ScriptRunner(Callbacks callbacks);

  // A fresh run of `text` (the interpreter is reset first); returns when the
  // main program ends, fails or reaches WAIT.  The script's window, if it
  // opened one, then serves its events.
  void Run(std::string_view text, Interpreter::Check check);
  bool WindowOpen() const { return host_.Window() != nullptr; }
  ScriptWindow* Window() const { return host_.Window(); }
  // Ends the run as the user's closing of its window does.
  void Stop() { interp_.CloseRequested(); }

  Interpreter& interp() { return interp_; }

 private:
  static QtRunHost::Options HostOptions(Callbacks& callbacks);

  Callbacks callbacks_;
  QtRunHost host_;
  Interpreter interp_{host_};
};

}  // namespace oz::ide

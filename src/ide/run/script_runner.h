// Runs scripts inside the IDE: in this process and this thread, with the
// script window on Qt and the run's outcome handed to the IDE.  While the
// run loop executes lines it lets the IDE's events through, so the IDE stays
// responsive and a run can always be stopped.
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
    // A run ended as an error would, with no message of the language's,
    // at `line`; `reason` says why where it is known.
    std::function<void(int line, std::string_view reason)> stoppedWithoutMessage;
    // A note that does not stop the run.
    std::function<void(std::string_view text)> note;
    // The script window has gone, for whatever reason.
    std::function<void()> windowGone;
  };

  ScriptRunner();

  // Where the outcome of runs goes; set once the IDE is put together.
  void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

  // A fresh run of `text`; returns when the main program ends, fails or
  // reaches WAIT, or when it is stopped.  The script's window, if it opened
  // one, then serves its events.  Must not be called while Running().
  void Run(std::string_view text, Interpreter::Check check);
  // Whether the run loop is executing lines.
  bool Running() const { return interp_.InLoop(); }
  bool WindowOpen() const { return host_.Window() != nullptr; }
  ScriptWindow* Window() const { return host_.Window(); }
  // Ends the run as the user's closing of its window does: a running loop
  // stops after its current line, the window closes, the interpreter is
  // reset.  Nothing when no run is going on.
  void Stop();
  // Empties the interpreter for a new text; a run still going on is stopped.
  void Reset();

  Interpreter& interp() { return interp_; }

 private:
  QtRunHost::Options HostOptions();

  Callbacks callbacks_;
  QtRunHost host_;
  Interpreter interp_{host_};
};

}  // namespace oz::ide

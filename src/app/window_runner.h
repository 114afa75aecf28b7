// The runner's window side: everything of ozrun that needs Qt lives in a
// module of its own (ozwindow), which ozrun loads only when a script first
// opens a window or shows a message box.  Scripts without either never
// start Qt, and run as lean as the interpreter alone.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "interp/run_host.h"
#include "gui/user_actions.h"

namespace oz {

class Interpreter;

struct WindowRunnerConfig {
  int* argc = nullptr;  // for QApplication; must outlive the runner
  char** argv = nullptr;
  bool headless = false;  // offscreen; message boxes are written, not shown
  std::function<void(std::string_view message, int line)> showError;
  // A quiet stop (the language shows nothing), with its reason where known.
  std::function<void(int line, std::string_view reason)> stoppedQuietly;
  // A note that does not stop the run.
  std::function<void(std::string_view text)> note;
  std::function<void(std::string_view caption, std::string_view text)> messageBoxSink;  // headless
  std::function<void(std::string_view)> printed;  // each PRINT, for --echo
  // The user has asked to close the window; the interpreter resets next.
  std::function<void()> beforeUserClose;
};

class WindowRunner {
 public:
  virtual ~WindowRunner() = default;
  // The interpreter's host for everything that needs the window.
  virtual RunHost& Host() = 0;
  virtual void Attach(Interpreter& interp) = 0;
  // After the main program: plays `actions` on the window; then, headless,
  // closes it as a user would, or, on a display, serves it until it goes.
  virtual void Finish(const std::vector<UserAction>& actions) = 0;
  // Whether a window is open, or was open in this run and left its picture.
  virtual bool HasPicture() = 0;
  // The window's client area as a PNG file, or, once it has gone (an error,
  // CLOSEWIN), as it was when it went; false when there is no picture or the
  // file cannot be written.
  virtual bool SaveScreenshot(const std::string& path) = 0;
};

// The module's one entry point, found by this name.
using MakeWindowRunnerFn = WindowRunner* (*)(const WindowRunnerConfig&);
inline constexpr const char* kMakeWindowRunner = "oz_make_window_runner";

}  // namespace oz

// Runs a script on the real script window, offscreen, and records what the
// user would see besides the window: errors, message boxes, PRINT texts.
#pragma once

#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "gui/raster.h"
#include "gui/qt_run_host.h"
#include "interp/interpreter.h"
#include "support/run_script.h"

namespace oz::test {

struct GuiRun {
  std::vector<std::string> errors, printed, boxes, notes;
  // What the runner would write, in order: PRINT texts and message boxes.
  std::vector<std::string> output;
  // The variables as they were when the user's close began, as the runner
  // dumps them; empty when the window was not closed that way.
  std::optional<std::string> dumpAtClose;
  QtRunHost host{Options()};
  Interpreter interp{host};

  GuiRun() { host.Attach(interp); }

  void Run(std::initializer_list<std::string_view> lines) { interp.StartRun(test::Lines(lines)); }
  std::string Error() const { return errors.empty() ? std::string() : errors.back(); }
  ScriptWindow* Window() const { return host.Window(); }
  // The colour at (x, y) of the window's image.
  Color Pixel(int x, int y) const { return raster::FromRgb(Window()->Image().pixel(x, y)); }
  float Num(std::string_view name) const {
    float v = 0;
    interp.vars().GetNumericValue(name, v);
    return v;
  }

 private:
  QtRunHost::Options Options() {
    QtRunHost::Options o;
    o.realTimers = false;
    o.showError = [this](std::string_view message, int line) {
      errors.push_back(std::string(message) + ",line: " + std::to_string(line));
    };
    o.messageBoxSink = [this](std::string_view caption, std::string_view text) {
      boxes.push_back(std::string(caption) + "|" + std::string(text));
      output.push_back("MESSAGEBOX " + boxes.back());
    };
    o.printed = [this](std::string_view text) {
      printed.emplace_back(text);
      output.emplace_back(text);
    };
    o.note = [this](std::string_view text) { notes.emplace_back(text); };
    o.beforeUserClose = [this] { dumpAtClose = interp.vars().Dump(); };
    return o;
  }
};

// The error report a run of `lines` ends with; empty when none.
inline std::string ErrorOf(const std::vector<const char*>& lines) {
  GuiRun run;
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  run.interp.StartRun(text);
  return run.Error();
}

}  // namespace oz::test

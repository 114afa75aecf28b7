// The run host on Qt: the script window, message boxes and the pending-event
// pump.  Where a run's error is shown is the application's to say (the
// runner writes it to stderr, the IDE to its output box).
#pragma once

#include <QPointer>
#include <QImage>
#include <functional>
#include <string_view>

#include "gui/script_window.h"
#include "interp/run_host.h"

namespace oz {

class Interpreter;

class QtRunHost final : public RunHost {
 public:
  struct Options {
    // Shows a run's error: "message,line: N" as the user sees it.
    std::function<void(std::string_view message, int line)> showError;
    // A run ended as an error would, without a message of the language's;
    // the reason, where known.
    std::function<void(int line, std::string_view reason)> stoppedWithoutMessage;
    // A note that does not stop the run.
    std::function<void(std::string_view text)> note;
    // Message boxes are not shown: each is handed to this instead and
    // counts as closed at once (headless runs).
    std::function<void(std::string_view caption, std::string_view text)> messageBoxSink;
    // Whether TIMERON starts a real timer; without, only ticks delivered by
    // hand reach the script (headless runs decide their own time).
    bool realTimers = true;
    // Each text PRINT writes, as drawn.
    std::function<void(std::string_view)> printed;
    // Called when the user has asked to close the window, before the
    // interpreter resets: the last moment to look at the run.
    std::function<void()> beforeUserClose;
    // Called whenever the window has gone, for whatever reason.
    std::function<void()> windowGone;
    // The window's client area as it was when the window went (an error,
    // CLOSEWIN, the user); asked for only when set.
    std::function<void(const QImage&)> lastPicture;
    // The program's folder, ending with its separator.
    std::string startFolder;
    // File dialogs answered without being shown (headless runs, tests).
    std::function<std::optional<std::string>(std::string_view title, std::string_view filter, bool save)> chooseFile;
  };

  explicit QtRunHost(Options options) : options_(std::move(options)) {}
  ~QtRunHost() override;

  // Where the window's events go.
  void Attach(Interpreter& interp) { interp_ = &interp; }

  void ShowError(std::string_view message, int line) override {
    if (options_.showError) options_.showError(message, line);
  }
  void StoppedWithoutMessage(int line, std::string_view reason) override {
    if (options_.stoppedWithoutMessage) options_.stoppedWithoutMessage(line, reason);
  }
  void Note(std::string_view text) override {
    if (options_.note) options_.note(text);
  }
  void ShowMessage(std::string_view caption, std::string_view text) override;
  void ProcessPendingEvents() override;
  void OpenWindow(const WindowRequest& request) override;
  void CloseWindow() override;
  ScriptWindow* Window() const override { return window_; }
  std::string StartFolder() const override { return options_.startFolder; }
  std::optional<std::string> ChooseFile(std::string_view title, std::string_view filter, bool save,
                                        std::string_view defaultExtension) override;

 private:
  Options options_;
  Interpreter* interp_ = nullptr;
  QPointer<ScriptWindow> window_;
};

}  // namespace oz

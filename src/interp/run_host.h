// What a run needs from the program around it, whatever that program is
// (the runner, the IDE, a test): a place to show the run's error, message
// boxes, a way to let pending window events through, and the script window,
// which it opens on request.  Everything the window itself can do is the
// window side's (window_host.h), so a host that has no window, or loads it
// late, implements only this.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "interp/window_host.h"

namespace oz {

class RunHost {
 public:
  virtual ~RunHost() = default;

  // A run ended with an error: show "message,line: N" to the user and
  // bring the failing line into view.  `line` is 1-based.
  virtual void ShowError(std::string_view message, int line) = 0;
  // A run ended the way an error ends it, but with no message of the
  // language's (it has such quiet stops); `line` is 1-based, `reason` says
  // why where that is known (empty otherwise), for a log or a status line.
  virtual void StoppedWithoutMessage(int /*line*/, std::string_view /*reason*/) {}

  // Something the learner should know that does not stop the run (a file
  // cut to what a control holds): one line of text, shown apart from the
  // script's own output.
  virtual void Note(std::string_view /*text*/) {}

  // An information box with one OK button; returns when it is closed.
  virtual void ShowMessage(std::string_view caption, std::string_view text) = 0;

  // Between lines when the script asked not to block its window (NOSLEEP),
  // and every so often in a long computation: deliver pending window events
  // without waiting for one.
  virtual void ProcessPendingEvents() {}

  // Opens the script window, replacing one that is still there.  A host
  // without windows opens none.
  virtual void OpenWindow(const WindowRequest&) {}
  // Closes the script window, if there is one.
  virtual void CloseWindow() {}
  // The open script window; null when there is none.
  virtual WindowHost* Window() const { return nullptr; }

  // The file dialog: `save` for the save dialog, otherwise the open one;
  // `filter` as scripts write it ("Text|*.txt|All|*.*||").  Nothing when
  // cancelled (or when the host has no dialogs).
  virtual std::optional<std::string> ChooseFile(std::string_view /*title*/, std::string_view /*filter*/,
                                                bool /*save*/, std::string_view /*defaultExtension*/) {
    return std::nullopt;
  }

  // The folder the program was started from, ending with its separator
  // (a built program's own folder); the @STARTPATH commands read from it.
  virtual std::string StartFolder() const { return {}; }
};

}  // namespace oz

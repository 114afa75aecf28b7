// What the interpreter needs from the world around it.  The IDE and the
// runner implement it on Qt; core tests use a recording host.  Nothing here
// names a platform: the core stays plain C++.
#pragma once

#include <string_view>

namespace oz {

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  // A run ended with an error: show "message,line: N" to the user and
  // bring the failing line into view.  `line` is 1-based.
  virtual void ShowError(std::string_view message, int line) = 0;

  // The script window: whether it is open, and closing it when a run fails.
  virtual bool WindowOpen() const { return false; }
  virtual void CloseWindow() {}

  // Between lines when the script asked not to block its window (NOSLEEP):
  // deliver pending window events without waiting for one.
  virtual void ProcessPendingEvents() {}
};

}  // namespace oz

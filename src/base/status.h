// A fault that ends the run, as a value.  Handlers return a Status; the run
// loop reports a failed one in one place, with the line it was executing.
#pragma once

#include <string>
#include <string_view>

namespace oz {

struct ScriptError {
  std::string message;
  // A stop that ends the run as an error does but shows nothing in the
  // script's own words; `message` is then empty or the reason, which hosts
  // show apart from the language's messages (stderr, the IDE's output box).
  bool silent = false;
};

// The outcome of a handler: nothing, or the error that ends the run.
//
// A Status is one pointer, trivially copied and destroyed, so that it comes
// back from every handler in a register: the run loop pays nothing for it on
// a line that succeeds.  It owns nothing.  The error it points to is
// interned: made once per distinct message and kept for the life of the
// process, so any copy stays valid wherever it goes.  The messages a process
// can produce come from the catalog and its scripts' words, so the set stays
// small; only a host that makes up endless scripts (a fuzzer) needs
// ForgetInternedErrors().
class [[nodiscard]] Status {
 public:
  Status() = default;
  // The one place a failure gets its message.
  static Status Error(std::string_view message);
  static Status Silent();
  // A quiet stop that says why, for those who look (a log, the IDE).
  static Status Silent(std::string_view reason);

  bool ok() const { return error_ == nullptr; }
  explicit operator bool() const { return ok(); }
  // Only for a failed Status.
  const ScriptError& error() const { return *error_; }

  // Frees every interned error.  Only for a host that knows no Status is
  // left anywhere (a fuzz target between inputs).
  static void ForgetInternedErrors();

 private:
  explicit Status(const ScriptError* e) : error_(e) {}
  const ScriptError* error_ = nullptr;
};

inline Status Ok() { return {}; }

}  // namespace oz

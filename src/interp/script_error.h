// A fault that ends the run.  Handlers return it; the run loop reports it in
// one place, with the line it was executing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace oz {

struct ScriptError {
  std::string message;
  // A stop that ends the run as an error does but shows nothing.
  bool silent = false;
};

// The outcome of a handler: nothing, or the error that ends the run.
//
// It is a plain pointer so that it comes back from every handler in a
// register.  A failed Status owns its error until take(), which the run loop
// calls once; passing a Status on (return st;) passes that ownership.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(ScriptError e) : error_(new ScriptError(std::move(e))) {}  // NOLINT: implicit on purpose
  static Status Error(std::string_view message) { return ScriptError{std::string(message)}; }
  static Status Silent() { return ScriptError{{}, true}; }

  bool ok() const { return error_ == nullptr; }
  explicit operator bool() const { return ok(); }
  ScriptError take() {
    std::unique_ptr<ScriptError> e(error_);
    error_ = nullptr;
    return std::move(*e);
  }

 private:
  ScriptError* error_ = nullptr;
};

inline Status Ok() { return {}; }

}  // namespace oz

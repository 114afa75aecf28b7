// A fault that ends the run.  Handlers return it; the run loop reports it in
// one place, with the line it was executing.
#pragma once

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
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(ScriptError e) : error_(std::move(e)) {}  // NOLINT: implicit on purpose
  static Status Error(std::string_view message) { return ScriptError{std::string(message)}; }
  static Status Silent() { return ScriptError{{}, true}; }

  bool ok() const { return !error_; }
  explicit operator bool() const { return ok(); }
  ScriptError& error() { return *error_; }
  std::optional<ScriptError> take() { return std::move(error_); }

 private:
  std::optional<ScriptError> error_;
};

inline Status Ok() { return {}; }

}  // namespace oz

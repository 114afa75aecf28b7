// A fault that ends the run, as a value.  Handlers return a Status; the run
// loop reports a failed one in one place, with the line it was executing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace oz {

struct ScriptError {
  std::string message;
  // A stop that ends the run as an error does but shows nothing.
  bool silent = false;
};

// The outcome of a handler: nothing, or the error that ends the run.  Ok is
// a null pointer, so the path every line takes neither allocates nor
// touches memory beyond the value itself; a failure shares its immutable
// error, so copies and moves are plain value semantics.
class [[nodiscard]] Status {
 public:
  Status() = default;
  // The one place a failure gets its message.
  static Status Error(std::string message) {
    return Status(std::make_shared<const ScriptError>(ScriptError{std::move(message), false}));
  }
  static Status Error(std::string_view message) { return Error(std::string(message)); }
  static Status Error(const char* message) { return Error(std::string(message)); }
  static Status Silent() { return Status(std::make_shared<const ScriptError>(ScriptError{{}, true})); }

  bool ok() const { return error_ == nullptr; }
  explicit operator bool() const { return ok(); }
  // Only for a failed Status.
  const ScriptError& error() const { return *error_; }

 private:
  explicit Status(std::shared_ptr<const ScriptError> e) : error_(std::move(e)) {}
  std::shared_ptr<const ScriptError> error_;
};

inline Status Ok() { return {}; }

}  // namespace oz

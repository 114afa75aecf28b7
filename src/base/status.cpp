/*
 * Makes the failed Status values. Each distinct message gets one ScriptError, kept in a heap map
 * behind a mutex and handed out by pointer, so equal messages share one object. A quiet stop with
 * a reason lives in the same map under a key that starts with a NUL byte. A quiet stop without a
 * reason is one static object.
 */
#include "base/status.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace oz {

namespace {

struct Interned {
  std::mutex lock;
  std::unordered_map<std::string, std::unique_ptr<const ScriptError>> errors;
};

// Never destroyed, so that a Status met during static destruction is still
// valid.
Interned& Table() {
  static Interned* table = new Interned;
  return *table;
}

}  // namespace

Status Status::Error(std::string_view message) {
  Interned& t = Table();
  const std::lock_guard<std::mutex> hold(t.lock);
  auto [it, added] = t.errors.try_emplace(std::string(message));
  if (added) it->second = std::make_unique<const ScriptError>(ScriptError{it->first, false});
  return Status(it->second.get());
}

Status Status::Silent() {
  static const ScriptError kSilent{{}, true};
  return Status(&kSilent);
}

Status Status::Silent(std::string_view reason) {
  if (reason.empty()) return Silent();
  Interned& t = Table();
  const std::lock_guard<std::mutex> hold(t.lock);
  // Kept apart from the errors of the same text.
  auto [it, added] = t.errors.try_emplace(std::string(1, '\0') + std::string(reason));
  if (added) it->second = std::make_unique<const ScriptError>(ScriptError{std::string(reason), true});
  return Status(it->second.get());
}

void Status::ForgetInternedErrors() {
  Interned& t = Table();
  const std::lock_guard<std::mutex> hold(t.lock);
  // Clearing frees every interned error, so no Status made before this call may be read
  // afterwards.
  t.errors.clear();
}

}  // namespace oz

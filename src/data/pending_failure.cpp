/*
 * Reads a string variable, noting a missing one as a pending failure and returning a shared static
 * empty string in its place.
 */
#include "data/pending_failure.h"

#include "base/messages.h"
#include "data/variable_store.h"

namespace oz {

const std::string& StringOrPending(const VariableStore& vars, std::string_view name, PendingFailure& pending) {
  static const std::string kEmpty;
  if (const std::string* v = vars.GetString(name)) return *v;
  pending.Note(Status::Error(msg::Format(msg::kGetStringValueNotFound, name)));
  return kEmpty;
}

}  // namespace oz

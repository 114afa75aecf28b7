// The core tests run scripts through the interpreter and the checker: the
// language's commands are handed to them before any test starts.
#include "commands/command_table.h"

namespace {
[[maybe_unused]] const bool opened = (oz::OpenCommands(), true);
}  // namespace

/*
 * Builds the command table at compile time from the command list, one row per OZ_COMMAND entry. It
 * checks that the last row is the implicit one with no word, then hands the table and the block-IF
 * condition reader to the interpreter.
 */
#include "commands/command_table.h"

#include <iterator>

#include "commands/conditions.h"
#include "commands/handlers.h"
#include "interp/dispatch.h"

namespace oz {

namespace {

constexpr Command kCommands[] = {
#define OZ_COMMAND(word, handler, guard, role, words, form, summary) \
  {word, Cmd##handler, Guard::guard, Role::role, WordCheck::words, form, summary},
#include "interp/command_list.h"
#undef OZ_COMMAND
};

static_assert(kCommands[std::size(kCommands) - 1].role == Role::Implicit &&
                  kCommands[std::size(kCommands) - 1].word.empty(),
              "the command list ends with its implicit row");

}  // namespace

void OpenCommands() {
  InstallCommands(kCommands);
  InstallConditionReader(ReadBlockCondition);
}

}  // namespace oz

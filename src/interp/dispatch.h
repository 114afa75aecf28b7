// The dispatch table, expanded from the command list (command_list.h): one
// row per command word, in dispatch order.  Lookups, the block words and
// keyword lists derive from it.
#pragma once

#include <span>
#include <string_view>

#include "base/status.h"

namespace oz {

class Interpreter;
struct Statement;

using Handler = Status (*)(Interpreter&, const Statement&);

enum class Guard : uint8_t {
  Any,
  Window,  // refused with "Error:Window is not open!" until WIN has run
};

enum class Role : uint8_t {
  Plain,
  BlockEnd,  // ends the passing-over of a false block IF
  SubHead,   // a subroutine head: nothing when the flow reaches it
  Implicit,  // a line whose word 0 is no command word
};

struct Command {
  std::string_view word;  // upper case; empty for the implicit row
  Handler handler;
  Guard guard;
  Role role;
  std::string_view summary;
};

// Every row, the implicit one last.
std::span<const Command> CommandTable();

// The first row whose word equals `word0` upper-cased, or null.
const Command* FindCommand(std::string_view word0);

// The row that runs a line without a command word.
const Command& ImplicitCommand();

}  // namespace oz

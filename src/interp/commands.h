// The dispatch table: one row per command word, in dispatch order, with its
// window guard and handler.  Lookups and keyword lists derive from it.
#pragma once

#include <span>
#include <string_view>

#include "interp/script_error.h"

namespace oz {

class Interpreter;
struct Statement;

using Handler = Status (*)(Interpreter&, const Statement&);

struct Command {
  std::string_view word;  // upper case
  bool needsWindow;       // refused with "Error:Window is not open!" when no window is open
  Handler handler;
};

std::span<const Command> CommandTable();

// The first row whose word equals `word0` upper-cased, or null.
const Command* FindCommand(std::string_view word0);

}  // namespace oz

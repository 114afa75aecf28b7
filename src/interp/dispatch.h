// The dispatch table, expanded from the command list (command_list.h): one
// row per command word, in dispatch order.  Lookups, the block words and
// keyword lists derive from it.
#pragma once

#include <memory>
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

// Whether a line that lacks a word of the command's form is refused.
enum class WordCheck : uint8_t { Free, Counted };

struct Command {
  std::string_view word;  // upper case; empty for the implicit row
  Handler handler;
  Guard guard;
  Role role;
  WordCheck words;
  std::string_view form;  // the words it takes: [optional], "…" for more
  std::string_view summary;
};

// How many words after the command word its form requires (before the
// first optional part or "…").
int RequiredWords(const Command& c);

// The core knows no command of its own: the program that hosts it hands
// over the table (commands/OpenCommands) before any script is loaded, the
// way a Lua host opens its libraries.  The implicit row comes last.
void InstallCommands(std::span<const Command> table);

// Every row, the implicit one last; empty until a table is installed.
std::span<const Command> CommandTable();

// The first row whose word equals `word0` upper-cased, or null.
const Command* FindCommand(std::string_view word0);

// The row that runs a line without a command word.
const Command& ImplicitCommand();

// A condition as a block IF reads it ("x > 10", "a$ = \"yes\"", with AND or
// OR), read once and tested as often as wanted: whether it holds now, or the
// IF's error.  The rule is the commands'; the host hands it over with the
// table, for a debugger's conditional breakpoints and watches.  A condition
// may remember where its variables live: it is valid until the store is
// cleared (a new run).
class Condition {
 public:
  virtual ~Condition() = default;
  virtual Status Holds(Interpreter& m, bool& holds) const = 0;
};
using ConditionReader = std::unique_ptr<Condition> (*)(std::string_view text);
void InstallConditionReader(ConditionReader reader);
std::unique_ptr<Condition> ReadCondition(std::string_view text);

}  // namespace oz

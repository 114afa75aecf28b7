// Every command handler, declared from the command list.  Each family's file
// in commands/ defines its own; the dispatch table refers to them all.
#pragma once

#include "base/status.h"

namespace oz {

class Interpreter;
struct Statement;

#define OZ_COMMAND(word, handler, guard, role, words, form, summary) \
  Status Cmd##handler(Interpreter&, const Statement&);
#include "interp/command_list.h"
#undef OZ_COMMAND

}  // namespace oz

#pragma once

#include "interp/script_error.h"

namespace oz {

class Interpreter;
struct Statement;

// LET, and every line whose first word is no command.
Status Assign(Interpreter& m, const Statement& st);

}  // namespace oz

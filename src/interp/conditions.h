#pragma once

#include "interp/script_error.h"

namespace oz {

class Interpreter;

// Before a run: every block IF needs its ENDIF.  On a mismatch the current
// line is set to the line the report names.
Status CheckIfBalance(Interpreter& m);

}  // namespace oz

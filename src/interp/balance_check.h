// The check made before a run (unless the host skips it): every block IF
// needs its ENDIF, and no ENDIF may come without one.
#pragma once

#include <cstdint>

#include "base/status.h"

namespace oz {

class Program;

// On a mismatch, `line` is set to the 0-based line the report names.
Status CheckIfBalance(const Program& program, int32_t& line);

}  // namespace oz

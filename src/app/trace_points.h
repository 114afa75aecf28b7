// ozrun --break: breakpoints that report and go on.  At each, the line and
// the variables are written to stderr and the run continues, the way a
// learner adds PRINT lines, without touching the script.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interp/debugger.h"

namespace oz {

class Interpreter;

// "LINE" or "LINE:CONDITION" (LINE 1-based): false when LINE is no line number.
bool ParseTracePoint(std::string_view text, BreakpointSpec& out);

class TracePoints : public DebugHost {
 public:
  TracePoints(Interpreter& interp, std::vector<BreakpointSpec> points);
  void Paused(int32_t line, PauseCause cause) override;

 private:
  Interpreter& interp_;
  Debugger debugger_;
};

}  // namespace oz

/*
 * ParseTracePoint turns "LINE" or "LINE:CONDITION" into a 0-based BreakpointSpec. TracePoints owns
 * a Debugger that calls back its Paused, which writes the line, any note and the variables to
 * stderr, then resumes at once.
 */
#include "app/trace_points.h"

#include <charconv>
#include <iostream>

#include "base/messages.h"
#include "base/text.h"
#include "interp/interpreter.h"

namespace oz {

bool ParseTracePoint(std::string_view text, BreakpointSpec& out) {
  const size_t colon = text.find(':');
  const std::string_view number = text.substr(0, colon);
  int32_t line = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), line);
  if (ec != std::errc() || end != number.data() + number.size() || line < 1) return false;
  out.line = line - 1;
  out.condition = colon == std::string_view::npos ? std::string() : std::string(Trim(text.substr(colon + 1)));
  return true;
}

TracePoints::TracePoints(Interpreter& interp, std::vector<BreakpointSpec> points)
    : interp_(interp), debugger_(interp, *this) {
  debugger_.KeepHistory(false);
  debugger_.SetBreakpoints(std::move(points));
}

void TracePoints::Paused(int32_t line, PauseCause) {
  // line + 1 turns the debugger's 0-based line back into the user's numbering.
  std::cerr << msg::Format(msg::kTracePoint, std::to_string(line + 1), Trim(interp_.program().Raw(line))) << '\n';
  if (!debugger_.PauseNote().empty()) std::cerr << "  " << debugger_.PauseNote() << '\n';
  for (const VariableStore::Shown& v : debugger_.Variables()) std::cerr << "  " << v.name << " = " << v.value << '\n';
  debugger_.Continue();
}

}  // namespace oz

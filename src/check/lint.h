// The script checker: reads a script without running it and finds the traps
// the language sets for a newcomer (a misspelled command that becomes an
// assignment, >= that is never true, a name past DEFNUM's sixteenth, a
// value a string variable never stores, ...).  Every warning comes from the
// rules the interpreter itself applies: the same command table, line split,
// label search, expression parser and word tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oz {

struct LintWarning {
  int line;  // 1-based, as run reports name lines
  std::string text;
};

// The warnings of a script, in line order.
std::vector<LintWarning> Lint(std::string_view script);

// What explains a run's report at `line` (1-based): the first warning of
// that line; failing that, for a report of a wrong number of words, the
// words the line's command takes; or empty.
std::string HintFor(std::string_view script, int line, std::string_view report = {});

// The command word nearest to `word` by edit distance, or empty when none
// is near enough to be a slip of the keyboard.
std::string NearestCommand(std::string_view word);

}  // namespace oz

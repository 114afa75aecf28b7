// The script checker: reads a script without running it and finds the traps
// the language sets for a newcomer (a misspelled command that becomes an
// assignment, >= that is never true, a name past DEFNUM's sixteenth, a
// value a string variable never stores, ...).  Every warning comes from the
// rules the interpreter itself applies: the same command table, line split,
// label search, expression parser and word tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oz {

// A change that mends a warning: `length` bytes at byte `column` (0-based)
// of the warned line as written, replaced by `replacement`.
struct LintFix {
  size_t column;
  size_t length;
  std::string replacement;
};

struct LintWarning {
  int line;  // 1-based, as run reports name lines
  std::string text;
  // The rule's name, as editors show it beside the text ("did-you-mean");
  // a literal, valid for the life of the program.
  std::string_view code = {};
  // Set where the mend is certain: a misspelt command word, a lower-case
  // Then, a LABEL or SUB indented with blanks.
  std::optional<LintFix> fix = {};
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

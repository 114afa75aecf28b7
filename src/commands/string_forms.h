// The words that give a string assignment its form (s = LEFT$ t 2), with
// what each gives.  The assignment handler recognises them; the help
// reference and the editor's completion list them from here.
#pragma once

#include <span>
#include <string_view>

namespace oz {

struct StringFormWord {
  std::string_view word;
  std::string_view summary;
};

inline constexpr StringFormWord kStringFormWords[] = {
    {"CRLF", "A string variable's text and a line end: s = t + CRLF"},
    {"CHR$", "The character with a code: s = CHR$(65)"},
    {"LEFT$", "The first characters of a text: s = LEFT$ t n"},
    {"RIGHT$", "The last characters of a text: s = RIGHT$ t n"},
    {"MID$", "Characters from a position: s = MID$ t start count"},
    {"TRIM$", "A text without blanks at its ends: s = TRIM$ t"},
    {"GETTEXT", "A control's text: s = GETTEXT id"},
};

}  // namespace oz

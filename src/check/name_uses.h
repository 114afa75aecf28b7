// Where a name is used in a line of a script, as Find All References and an
// editor's references see it: every word that is the name, or an element of
// the array it names (a.3 and a.i for a, a[10] where it is declared), outside
// quoted text and comments.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace oz {

struct NameUse {
  size_t column;  // byte offset in the line, 0-based
  size_t length;
};

std::vector<NameUse> NameUsesIn(std::string_view line, std::string_view name);

// Where a line's comment starts (its size when it has none): an apostrophe
// outside quoted text that starts the line or follows a blank.
size_t CommentStart(std::string_view line);

// Whether byte `column` of a line is code: before its comment and outside
// quoted text.
bool InCode(std::string_view line, size_t column);

}  // namespace oz

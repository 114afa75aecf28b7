// A line split at single blanks into at most 17 words.
#pragma once

#include <array>
#include <string_view>

namespace oz {

inline constexpr int kWordSlots = 17;

struct Words {
  std::array<std::string_view, kWordSlots> slot{};
  int count = 1;  // blanks in the line + 1; may exceed the slots

  std::string_view operator[](int k) const { return k >= 0 && k < kWordSlots ? slot[size_t(k)] : std::string_view{}; }
};

// Words are separated by single blanks only (two blanks make an empty word
// between them); each word is then stripped of blanks and tabs at both ends.
// Words after the 17th are ignored.  The views point into `line`.
Words SplitWords(std::string_view line);

// Word 0 alone, by the same rule.
std::string_view FirstWord(std::string_view line);

}  // namespace oz

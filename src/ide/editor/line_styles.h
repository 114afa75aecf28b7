// How the editor colours a line of script: each byte gets a style number.
// Lines are styled one at a time and nothing carries from one line to the
// next (a string or a comment ends with its line), so after an edit only
// the changed lines need styling again.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace oz::ide {

enum LineStyle : uint8_t {
  kStyleDefault = 0,
  kStyleComment = 1,         // "'" to the end of the line
  kStyleNumber = 2,
  kStyleKeyword0 = 3,        // keyword lists 0 to 3 are styles 3 to 6
  kStyleString = 7,
  kStyleOperator = 8,
  kStyleIdentifier = 9,
  kStyleUnclosedString = 10, // a string whose line ends before its closing quote
};

class KeywordSet {
 public:
  // Blank-separated lists; a word in several lists belongs to the first.
  explicit KeywordSet(const std::array<std::string, 4>& lists);
  // The list of a word, compared in lower case; -1 when none.
  int ListOf(std::string_view word) const;
  // Every word, in lower case, with its list.
  const std::unordered_map<std::string, int>& Words() const { return words_; }

 private:
  std::unordered_map<std::string, int> words_;
};

// Whether a byte continues a word: letters, digits, "_", "$" and "@", so
// that left$ and loadimage@startpath are single words.
inline bool IsWordByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
         c == '@';
}

// Styles `line` (without its line end) into `styles`, one per byte.
void StyleLine(std::string_view line, const KeywordSet& keywords, std::span<uint8_t> styles);

}  // namespace oz::ide

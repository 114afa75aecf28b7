/*
 * Gives each byte of one line a style number by scanning left to right; a comment, string, number
 * or word each gets one run. Words are looked up in a KeywordSet built from four blank-separated
 * lists, and a listed word takes style 3 plus its list number. Letters compare in ASCII lower
 * case.
 */
#include "ide/editor/line_styles.h"

#include <algorithm>

namespace oz::ide {

namespace {

bool IsDigitByte(char c) { return c >= '0' && c <= '9'; }

bool IsOperatorByte(char c) {
  return std::string_view("+-*/%^=<>()&,;:.[]!#").find(c) != std::string_view::npos;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

}  // namespace

KeywordSet::KeywordSet(const std::array<std::string, 4>& lists) {
  for (int k = 0; k < 4; ++k) {
    std::string_view rest = lists[size_t(k)];
    while (!rest.empty()) {
      const size_t blank = rest.find(' ');
      const std::string_view word = rest.substr(0, blank);
      // Empty pieces left by doubled blanks are skipped.
      if (!word.empty()) words_.emplace(Lower(word), k);  // the first list keeps a word
      if (blank == std::string_view::npos) break;
      rest.remove_prefix(blank + 1);
    }
  }
}

int KeywordSet::ListOf(std::string_view word) const {
  auto it = words_.find(Lower(word));
  return it == words_.end() ? -1 : it->second;
}

void StyleLine(std::string_view line, const KeywordSet& keywords, std::span<uint8_t> styles) {
  // Only bytes covered by both the line and styles get styled; entries in styles past the line
  // keep their old values.
  const size_t n = std::min(line.size(), styles.size());
  size_t i = 0;
  auto fill = [&](size_t from, size_t to, uint8_t style) { std::fill(styles.begin() + from, styles.begin() + to, style); };
  while (i < n) {
    const char c = line[i];
    if (c == '\'') {
      fill(i, n, kStyleComment);
      return;
    }
    if (c == '"') {
      const size_t close = line.find('"', i + 1);
      // A closing quote at or beyond n counts as missing, and the rest of the line is styled as an
      // unclosed string.
      if (close == std::string_view::npos || close >= n) {
        fill(i, n, kStyleUnclosedString);
        return;
      }
      fill(i, close + 1, kStyleString);
      i = close + 1;
    } else if (IsDigitByte(c) || (c == '.' && i + 1 < n && IsDigitByte(line[i + 1]))) {
      size_t j = i;
      while (j < n && (IsDigitByte(line[j]) || line[j] == '.')) ++j;
      // An exponent: 1e+5, 2E-3.
      if (j + 1 < n && (line[j] == 'e' || line[j] == 'E') &&
          (IsDigitByte(line[j + 1]) || ((line[j + 1] == '+' || line[j + 1] == '-') && j + 2 < n && IsDigitByte(line[j + 2])))) {
        // Steps over the e and its sign or first digit. For 2E-3, j goes from 1 to 3, and then to
        // 4 over the 3.
        j += 2;
        while (j < n && IsDigitByte(line[j])) ++j;
      }
      // Digits run into a word ("2nd") are one word, not a number.
      if (j < n && IsWordByte(line[j])) {
        while (j < n && IsWordByte(line[j])) ++j;
        fill(i, j, kStyleIdentifier);
      } else {
        fill(i, j, kStyleNumber);
      }
      i = j;
    } else if (IsWordByte(c)) {
      size_t j = i;
      while (j < n && IsWordByte(line[j])) ++j;
      const int list = keywords.ListOf(line.substr(i, j - i));
      fill(i, j, uint8_t(list < 0 ? int(kStyleIdentifier) : kStyleKeyword0 + list));
      i = j;
    } else {
      // Any other single byte is an operator if it is in the list; otherwise, as for blanks, it
      // gets the default style.
      styles[i] = uint8_t(IsOperatorByte(c) ? kStyleOperator : kStyleDefault);
      ++i;
    }
  }
}

}  // namespace oz::ide

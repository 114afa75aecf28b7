/*
 * Splits a line into blank-separated words and stores each as an offset and length into the line,
 * so a Words value stays small and stays tied to the line it was split from.
 */
#include "base/words.h"

#include "base/text.h"

namespace oz {

Words SplitWords(std::string_view line) {
  line = line.substr(0, kWordsTextLimit);
  Words w;
  w.line_ = line.data();
  w.size_ = uint8_t(line.size());
  int n = 0;
  size_t start = 0;
  // The loop runs one past the end, so the last word is closed at the line's end. Its count
  // includes words beyond the 17 slots, and an empty line still gives one empty word.
  for (size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == ' ') {
      if (n < kWordSlots) {
        const std::string_view word = Trim(line.substr(start, i - start));
        w.at_[size_t(n)] = uint8_t(word.data() - line.data());
        w.length_[size_t(n)] = uint8_t(word.size());
      }
      ++n;
      start = i + 1;
    }
  }
  w.count = n;
  return w;
}

std::string_view FirstWord(std::string_view line) {
  size_t blank = line.find(' ');
  return Trim(line.substr(0, blank));
}

}  // namespace oz

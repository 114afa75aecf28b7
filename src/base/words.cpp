#include "base/words.h"

#include "base/text.h"

namespace oz {

Words SplitWords(std::string_view line) {
  Words w;
  int n = 0;
  size_t start = 0;
  for (size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == ' ') {
      if (n < kWordSlots) w.slot[size_t(n)] = Trim(line.substr(start, i - start));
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

/*
 * FormatList replaces each "{}" in pattern with the next word, in order.
 */
#include "base/messages.h"

namespace oz::msg {

std::string FormatList(std::string_view pattern, std::initializer_list<std::string_view> words) {
  std::string out;
  size_t reserve = pattern.size();
  for (std::string_view w : words) reserve += w.size();
  out.reserve(reserve);
  const std::string_view* next = words.begin();
  size_t from = 0;
  for (;;) {
    const size_t at = pattern.find("{}", from);
    // Extra words are dropped and extra "{}" stay as written; "{} of {}" with only "a" gives "a of
    // {}".
    if (at == std::string_view::npos || next == words.end()) break;
    out.append(pattern.substr(from, at - from)).append(*next++);
    from = at + 2;
  }
  out.append(pattern.substr(from));
  return out;
}

}  // namespace oz::msg

/*
 * Works on one script line at a time, each function scanning left to right and flipping a quoted
 * flag at every double quote. CommentStart finds where the comment begins, and InCode reuses it to
 * tell whether a column is code. NameUsesIn first cuts the line at the comment, then compares
 * whole name words with the name or with its DeclaredBase, so "a.3" and "a[10]" both count as uses
 * of "a".
 */
#include "check/name_uses.h"

#include "base/text.h"
#include "check/outline.h"

namespace oz {

size_t CommentStart(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    else if (!quoted && line[i] == '\'' && (i == 0 || IsBlankOrTab(line[i - 1]))) return i;
  }
  return line.size();
}

bool InCode(std::string_view line, size_t column) {
  // A column exactly at the apostrophe passes this test; only columns past it return false here.
  if (column > CommentStart(line)) return false;
  bool quoted = false;
  for (size_t i = 0; i < column && i < line.size(); ++i)
    if (line[i] == '"') quoted = !quoted;
  return !quoted;
}

std::vector<NameUse> NameUsesIn(std::string_view line, std::string_view name) {
  std::vector<NameUse> uses;
  if (name.empty()) return uses;
  const std::string_view base = DeclaredBase(name);
  line = line.substr(0, CommentStart(line));
  bool quoted = false;
  for (size_t i = 0; i < line.size();) {
    const char c = line[i];
    if (c == '"') quoted = !quoted;
    if (quoted || !IsNameByte(c)) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < line.size() && IsNameByte(line[j])) ++j;
    const std::string_view token = line.substr(i, j - i);
    // The comparison goes by base, so with name "a.i" the tokens "a", "a.3" and "a[10]" all match,
    // since each has base "a".
    if (token == name || DeclaredBase(token) == base) uses.push_back({i, j - i});
    i = j;
  }
  return uses;
}

}  // namespace oz

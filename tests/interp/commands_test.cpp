// The dispatch table and the lookup derived from it.
#include <gtest/gtest.h>

#include <set>

#include "data/text.h"
#include "interp/commands.h"

namespace {

// Each row must be upper case; for a word held by several rows, only its first row has to be what
// FindCommand returns, given the lower-case spelling.
TEST(Commands, LookupIgnoresCaseAndFindsTheFirstRow) {
  std::set<std::string_view> seen;
  for (const oz::Command& c : oz::CommandTable()) {
    EXPECT_EQ(oz::Upper(c.word), c.word) << "rows hold upper-case words";
    const bool first = seen.insert(c.word).second;
    std::string lower(c.word);
    for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    if (first) {
      EXPECT_EQ(oz::FindCommand(lower), &c) << c.word;
    }
  }
  const struct {
    const char* word;
    bool command;
  } cases[] = {{"Let", true}, {"'", true}, {"PRINTX", false}, {"REM", false}, {"", false}, {"SUBTIMER", false}};
  for (const auto& c : cases) EXPECT_EQ(oz::FindCommand(c.word) != nullptr, c.command) << c.word;
}

}  // namespace

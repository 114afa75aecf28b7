// The dispatch table and the lookup derived from it.
#include <gtest/gtest.h>

#include <set>

#include "base/text.h"
#include "interp/dispatch.h"

namespace {

TEST(Commands, LookupIgnoresCaseAndFindsTheFirstRow) {
  std::set<std::string_view> seen;
  for (const oz::Command& c : oz::CommandTable()) {
    // The implicit row has an empty word, and the cases below require FindCommand("") to find
    // nothing, so the row is left out of the lookup check.
    if (c.role == oz::Role::Implicit) continue;
    EXPECT_EQ(oz::Upper(c.word), c.word) << "rows hold upper-case words";
    const bool first = seen.insert(c.word).second;
    std::string lower(c.word);
    for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    // Only a word's first row is checked, so a later row with the same word never counts as a
    // failure.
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

// The row used for lines with no command word has an empty word, sits last in the table and shares
// the LET handler, so "x = 1" and "LET x = 1" run alike.
TEST(Commands, TheImplicitRowRunsLinesWithoutACommandWord) {
  const oz::Command& implicit = oz::ImplicitCommand();
  EXPECT_EQ(implicit.role, oz::Role::Implicit);
  EXPECT_TRUE(implicit.word.empty());
  // Comparing addresses shows that ImplicitCommand returns the table's own last row, not a
  // separate copy of it.
  EXPECT_EQ(&implicit, &oz::CommandTable().back());
  EXPECT_EQ(implicit.handler, oz::FindCommand("LET")->handler) << "LET and the bare assignment are one handler";
}

}  // namespace

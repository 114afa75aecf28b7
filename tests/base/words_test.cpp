// Splitting a line into words.
#include <gtest/gtest.h>

#include "base/words.h"

namespace {

// Prints the count, a colon, then each stored word in brackets. It stops at kWordSlots even when
// count is larger, so "PRINT 1" gives "2:[PRINT][1]".
std::string Show(const oz::Words& w) {
  std::string s = std::to_string(w.count) + ":";
  for (int k = 0; k < std::min(w.count, oz::kWordSlots); ++k) s += "[" + std::string(w[k]) + "]";
  return s;
}

TEST(SplitWords, SingleBlanksSeparateAndEachWordIsTrimmedOfTabs) {
  const struct {
    const char* line;
    const char* words;
  } cases[] = {
      {"", "1:[]"},
      {"PRINT 1", "2:[PRINT][1]"},
      {"A  B", "3:[A][][B]"},
      {"x = 1 ", "4:[x][=][1][]"},
      {"A\tB C", "2:[A\tB][C]"},
      {"\tA\t B", "2:[A][B]"},
      {"s = \"a b\"", "4:[s][=][\"a][b\"]"},
  };
  for (const auto& c : cases) EXPECT_EQ(Show(oz::SplitWords(c.line)), c.words) << c.line;
}

TEST(SplitWords, WordsAfterTheSeventeenthAreIgnored) {
  std::string line;
  // Builds "w0 w1 ... w19": twenty words one blank apart. The count reaches 20, but slot 16 holds
  // the seventeenth word and slot 17 stays empty.
  for (int i = 0; i < 20; ++i) line += (i ? " w" : "w") + std::to_string(i);
  oz::Words w = oz::SplitWords(line);
  EXPECT_EQ(w.count, 20);
  EXPECT_EQ(w[16], "w16");
  EXPECT_EQ(w[17], "");
}

}  // namespace

// Status is a value: a failure survives any number of copies and moves, and
// each copy reads the same message (a Status used to own its error through
// a raw pointer, so the first copy of a failure set up a double delete).
#include <gtest/gtest.h>

#include <vector>

#include "base/messages.h"
#include "base/status.h"

namespace {

oz::Status Fail() { return oz::Status::Error(oz::msg::Format(oz::msg::kLetVariableNotFound, "x")); }

TEST(Status, CopiesOfAFailureOutliveTheOriginal) {
  std::vector<oz::Status> kept;
  {
    oz::Status failed = Fail();
    kept.push_back(failed);
    kept.push_back(failed);
    oz::Status moved = std::move(failed);
    kept.push_back(moved);
  }
  for (const oz::Status& s : kept) {
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error().message, "Error(LET):Variable not found!'x'");
    EXPECT_FALSE(s.error().silent);
  }
  oz::Status assigned;
  assigned = kept.front();
  kept.clear();
  ASSERT_FALSE(assigned.ok());
  EXPECT_EQ(assigned.error().message, "Error(LET):Variable not found!'x'");
}

TEST(Status, OkAndSilent) {
  EXPECT_TRUE(oz::Ok().ok());
  const oz::Status silent = oz::Status::Silent();
  ASSERT_FALSE(silent.ok());
  EXPECT_TRUE(silent.error().silent);
  EXPECT_EQ(silent.error().message, "");
}

TEST(Messages, FormatPutsWordsInOrder) {
  const struct {
    std::string_view pattern;
    std::vector<std::string_view> words;
    std::string expected;
  } cases[] = {
      {"Error:Label not found!->'{}'", {"loop"}, "Error:Label not found!->'loop'"},
      {"Error: Log({}) outside domain (0,infinity]", {"-1"}, "Error: Log(-1) outside domain (0,infinity]"},
      {"{} and {}", {"a", "b"}, "a and b"},
      {"{} and {}", {"a"}, "a and {}"},           // a missing word leaves its place
      {"no place", {"a"}, "no place"},            // an extra word is dropped
      {"'{}'", {"{}"}, "'{}'"},                   // a word is never read as a pattern
      {"'{}' '{}'", {"{}", "x"}, "'{}' 'x'"},
  };
  for (const auto& c : cases) {
    std::string out;
    switch (c.words.size()) {
      case 1: out = oz::msg::Format(c.pattern, c.words[0]); break;
      case 2: out = oz::msg::Format(c.pattern, c.words[0], c.words[1]); break;
    }
    EXPECT_EQ(out, c.expected) << c.pattern;
  }
}

}  // namespace

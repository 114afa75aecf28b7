// The list of user actions the runner plays on the window (--events).
#include <gtest/gtest.h>

#include "gui/user_actions.h"

namespace {

// Each malformed list must fail, and the message must match exactly: it names either the event
// together with the arguments it expects, or the word that could not be read.
TEST(UserActions, ParseErrorsNameTheProblem) {
  const struct {
    const char* list;
    const char* error;
  } cases[] = {
      {"timer", "'timer' takes 1 number(s)"},
      {"mousemove 1", "'mousemove' takes 2 number(s)"},
      {"resize 1 two", "'two' is not a whole number"},
      {"key <NOPE>", "'key' takes one key name, such as <ESC> or <A>"},
      {"vscroll", "'vscroll' takes a scroll code"},
      {"hscroll up", "unknown scroll code 'up'"},
      {"vscroll lineup 3 4", "'vscroll' takes 0 or 1 number(s)"},
      {"menu", "'menu' takes 1 number(s)"},
      {"click", "'click' takes 1 number(s)"},
      {"select 101", "'select' takes 2 number(s)"},
      {"dblclick 101 x", "'x' is not a whole number"},
      {"type 101", "'type' takes a control ID and the text to type"},
      {"type box hello", "'box' is not a whole number"},
      {"fly", "unknown event 'fly'"},
  };
  for (const auto& c : cases) {
    // A fresh vector and error string for each case, so a message or partial result from one case
    // cannot carry over into the next.
    std::vector<oz::UserAction> actions;
    std::string error;
    EXPECT_FALSE(oz::ParseUserActions(c.list, actions, error)) << c.list;
    EXPECT_EQ(error, c.error);
  }
  std::vector<oz::UserAction> actions;
  std::string error;
  // Spaces around items, an empty item between ";;" and a lower-case key name are all accepted;
  // empty items add no action, so three actions result.
  EXPECT_TRUE(oz::ParseUserActions(" timer 2 ;; key <a> ;close; ", actions, error)) << error;
  EXPECT_EQ(actions.size(), 3u);
}

TEST(UserActions, WordsAreRead) {
  std::vector<oz::UserAction> a;
  std::string error;
  // Scroll codes are written in lower case here, and resize accepts a negative number.
  ASSERT_TRUE(oz::ParseUserActions("key <f3>; vscroll thumbtrack 40; hscroll pageup; resize 30 -4", a, error)) << error;
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(a[0].virtualKey, 114);
  EXPECT_EQ(a[1].scroll, oz::ScrollCode::ThumbTrack);
  EXPECT_EQ(a[1].numbers, std::vector<int>{40});
  EXPECT_EQ(a[2].scroll, oz::ScrollCode::PageUp);
  // pageup is given no number, so the action's numbers stay empty, while thumbtrack keeps its 40.
  EXPECT_TRUE(a[2].numbers.empty());
  EXPECT_EQ(a[3].numbers, (std::vector<int>{30, -4}));
}

}  // namespace

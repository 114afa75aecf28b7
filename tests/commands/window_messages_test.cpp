// Every message of the window and drawing commands, with the line it names.
// These checks come before anything reaches the window, so the core's
// recording host is enough; what the window then shows is tested on the
// real widgets (tests/gui).
#include <gtest/gtest.h>

#include "support/run_script.h"

namespace {

using oz::test::Lines;
using oz::test::ScriptRun;

// One case: name becomes the test's name, lines become the script, and report is the exact text
// that run.Error() must return, including its line.
struct MessageCase {
  const char* name;
  // Script lines without line ends; Lines turns them into the script text.
  std::initializer_list<std::string_view> lines;
  const char* report;  // "" when the run ends without one
};

const MessageCase kCases[] = {
    // The window guard and WIN.
    {"guard_before_win", {"MAINCOLOR 1 2 3"}, "Error:Window is not open!,line: 1"},
    {"guard_fillcolor", {"DEFNUM a", "FILLCOLOR 1 1 RGB 1 2 3"}, "Error:Window is not open!,line: 2"},
    {"print_tests_open_flag", {"PRINT 1 1 \"x\""}, "Error:Window is not open!,line: 1"},
    {"win_missing_position", {"WIN 1 2 3"}, "Error: Invalid window position!,line: 1"},
    {"win_no_usable_word", {"WIN - - - - WS_CAPTION"}, "Error(WIN):Variable Not Found!,line: 1"},
    {"win_missing_style", {"WIN 1 2 3 4"}, "Error(WIN): Invalid window style!,line: 1"},
    {"win_caption_variable", {"WIN 1 2 3 4 WS_CAPTION title"},
     "Error(GetStringValue):String Variable Not Found!'title',line: 1"},
    {"win_then_guarded_ok", {"WIN 0 0 100 100 WS_CAPTION", "MAINCOLOR 1 2 3", "TIMERON", "TIMEROFF"}, ""},
    // MAINCOLOR, FRONTCOLOR, BACKCOLOR ranges.
    {"maincolor_above", {"WIN 0 0 9 9 X", "MAINCOLOR 255.5 0 0"}, "Error:Value out of range!,line: 2"},
    {"maincolor_negative", {"WIN 0 0 9 9 X", "MAINCOLOR 0 -1 0"}, "Error:Value out of range!,line: 2"},
    {"maincolor_variable_above", {"DEFNUM b", "b = 256", "WIN 0 0 9 9 X", "MAINCOLOR 0 0 b"},
     "Error:Value out of range!,line: 4"},
    {"frontcolor_rounds_up", {"WIN 0 0 9 9 X", "FRONTCOLOR 255.6 0 0"}, "Error:Value out of range!,line: 2"},
    {"frontcolor_rounds_down", {"WIN 0 0 9 9 X", "FRONTCOLOR 255.3 0 0"}, ""},
    {"backcolor_before_rounding", {"WIN 0 0 9 9 X", "BACKCOLOR 255.3 0 0"}, "Error:Value out of range!,line: 2"},
    {"frontcolor_negative", {"WIN 0 0 9 9 X", "FRONTCOLOR 0 0 -2"}, "Error:Value out of range!,line: 2"},
    {"frontcolor_words", {"WIN 0 0 9 9 X", "FRONTCOLOR 1 2"}, "Wrong number of parametars!,line: 2"},
    {"backcolor_words", {"WIN 0 0 9 9 X", "BACKCOLOR 1"}, "Wrong number of parametars!,line: 2"},
    // Captions, sizes, mouse, area.
    {"setwincaption_missing", {"WIN 0 0 9 9 X", "SETWINCAPTION"},
     "Error:Missing Parametar as string variable!,line: 2"},
    {"setwincaption_unknown", {"WIN 0 0 9 9 X", "SETWINCAPTION t"},
     "Error(GetStringValue):String Variable Not Found!'t',line: 2"},
    {"setwinsize_nothing_usable", {"WIN 0 0 9 9 X", "SETWINSIZE - - - -"},
     "Error:Parametars,Variable Not Found!,line: 2"},
    {"getareasize_words", {"WIN 0 0 9 9 X", "DEFNUM a b c", "GETAREASIZE a b c"},
     "Error:Wrong Number of Parametars!,line: 3"},
    {"getareasize_unknown", {"WIN 0 0 9 9 X", "DEFNUM a b c", "GETAREASIZE a b c d"},
     "Error:Variable Not Found!'d',line: 3"},
    {"getareasize_string", {"WIN 0 0 9 9 X", "DEFNUM a b d", "DEFSTR c", "GETAREASIZE a b c d"},
     "Error:Variable Not Found!'c',line: 4"},
    // MESSAGEBOX needs no window.
    {"messagebox_empty", {"MESSAGEBOX"}, "Error:String missing or invalid,line: 1"},
    {"messagebox_no_ampersand", {"MESSAGEBOX \"a\" \"b\""}, "Error:Missing sign '&' or invalid,line: 1"},
    {"messagebox_unknown_caption", {"MESSAGEBOX cap & \"b\""}, "Error(MSG):Variable Not Found!'cap',line: 1"},
    {"messagebox_unknown_text", {"DEFSTR cap", "MESSAGEBOX cap & body"},
     "Error(MSG):Variable Not Found!'body',line: 2"},
    // Drawing.
    {"pset_words", {"PSET 1"}, "Error:Wrong number of parametars!,line: 1"},
    {"setpos_words", {"SETPOS"}, "Error:Wrong number of parametars!,line: 1"},
    {"lineto_words", {"LINETO 5"}, "Error:Wrong number of parametars!,line: 1"},
    {"line_words", {"LINE 0 0 100"}, "Error:Wrong number of parametars!,line: 1"},
    {"line_rgb_short", {"LINE 0 0 100 100 RGB 255 0"}, "Error:Missing parametars after 'RGB'!,line: 1"},
    {"line_lower_rgb_is_no_clause", {"LINE 0 0 100 100 rgb 255 0"}, ""},
    {"rect_words", {"RECT 1 2 3"}, "Error:Wrong number of parametars!,line: 1"},
    {"rect_rgb_short", {"RECT 1 2 3 4 RGB 1 2 3 4 5"}, "Error:Missing parametars after 'RGB'!,line: 1"},
    {"ellipse_rgb_short", {"ELLIPSE 1 2 3 4 RGB 1 2 3"}, "Error:Missing parametars after 'RGB'!,line: 1"},
    {"circle_words", {"CIRCLE 1 2"}, "Error:Wrong number of parametars!,line: 1"},
    {"drawing_without_window_is_quiet", {"PSET 1 1", "LINE 0 0 5 5", "RECT 0 0 5 5", "CIRCLE 5 5 5"}, ""},
    {"fillcolor_words", {"WIN 0 0 9 9 X", "FILLCOLOR 5 5 RGB 255 0"}, "Error:Wrong number of parametars!,line: 2"},
    {"fillcolor_no_rgb", {"WIN 0 0 9 9 X", "FILLCOLOR 5 5 255 0 0 0"}, "Error:Keyword 'RGB' not found!,line: 2"},
    // PRINT.
    {"print_coordinates", {"WIN 0 0 9 9 X", "PRINT 1"}, "Error:Wrong parametars after PRINT!,line: 2"},
    {"print_item_missing", {"WIN 0 0 9 9 X", "PRINT 1 2"}, "Error:String missing or invalid!,line: 2"},
    {"print_one_quote", {"WIN 0 0 9 9 X", "PRINT 1 2 \"open"}, "Error:Invalid String!,line: 2"},
    {"print_unknown_variable", {"WIN 0 0 9 9 X", "PRINT 1 2 nothing"}, "Error:Variable not found!'nothing',line: 2"},
    {"print_unknown_index", {"WIN 0 0 9 9 X", "DEFNUM a[3]", "PRINT 1 2 a.i"},
     "Error(INDEX):Index Variable not found!'i',line: 3"},
    {"print_missing_element", {"WIN 0 0 9 9 X", "DEFNUM a[3]", "PRINT 1 2 a.7"},
     "Error(AE):Variable not found!'a.7',line: 3"},
    {"print_expression_error", {"WIN 0 0 9 9 X", "PRINT 1 2 (1/(2)"},
     "Error: Incorrect use of parentheses ( ),line: 2"},
    {"print_file_variable_writes_nothing", {"WIN 0 0 9 9 X", "DEFFILE f", "PRINT 1 2 f"}, ""},
    // After CLOSEWIN the open flag stays: guarded commands pass and do nothing.
    {"after_closewin", {"WIN 0 0 9 9 X", "CLOSEWIN", "DEFSTR t", "SETWINCAPTION t", "MAINCOLOR 1 2 3", "PRINT 1 1 t"},
     ""},
};

// Each case runs in a fresh ScriptRun, so no window or variable carries over between cases.
class Messages : public testing::TestWithParam<MessageCase> {};

TEST_P(Messages, ReportAndLine) {
  ScriptRun run;
  run.interp.StartRun(Lines(GetParam().lines));
  EXPECT_EQ(run.Error(), GetParam().report);
}

// The name callback makes each case's name the test's name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(WindowCommands, Messages, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<MessageCase>& i) { return std::string(i.param.name); });

// WIN runs without the open flag being set and sets both open and active.
TEST(WindowCommands, WinNeedsNoOpenFlagAndSetsBoth) {
  ScriptRun run;
  run.interp.StartRun(Lines({"WIN 10.9 10 300 200 WS_CAPTION"}));
  EXPECT_TRUE(run.interp.window().open);
  EXPECT_TRUE(run.interp.window().active);
  // The literal 10.9 gives left 10: the fraction is dropped, not rounded.
  EXPECT_EQ(run.interp.window().left, 10);
}

TEST(WindowCommands, WinRoundsAVariableAndKeepsUnreadableFields) {
  ScriptRun run;
  // The second WIN gives left 5, and its * fields are unreadable, so top, width and height keep
  // the 20, 300 and 200 of the first WIN.
  run.interp.StartRun(Lines({"DEFNUM l", "l = 10.9", "WIN l 20 300 200 WS_CAPTION", "WIN 5 * * * X"}));
  const oz::WindowState& w = run.interp.window();
  EXPECT_EQ(w.left, 5);
  EXPECT_EQ(w.top, 20);
  EXPECT_EQ(w.width, 300);
  EXPECT_EQ(w.height, 200);
  EXPECT_EQ(w.style, 0x00080000u);
}

TEST(WindowCommands, ACloseWinOrAnErrorClearsOnlyTheActiveFlag) {
  // Both CLOSEWIN and STOP leave open set and clear only active; that is why the guarded commands
  // in after_closewin pass and do nothing.
  for (std::string_view last : {"CLOSEWIN", "STOP"}) {
    ScriptRun run;
    run.interp.StartRun(Lines({"WIN 0 0 9 9 X", last}));
    EXPECT_TRUE(run.interp.window().open) << last;
    EXPECT_FALSE(run.interp.window().active) << last;
  }
}

TEST(WindowCommands, TimerOnTakesALiteralOnceUntilTimerOff) {
  // Each case ends with the timer on. The interval is set by the TIMERON that took effect: TIMERON
  // with no word gives 1000, and a later TIMERON 20 changes nothing while the timer is on; after
  // TIMEROFF, 20.5 is taken as 20.
  const struct {
    std::initializer_list<std::string_view> lines;
    int32_t interval;
  } cases[] = {
      // A name is not looked up: it reads as 0, which becomes the shortest interval.
      {{"WIN 0 0 9 9 X", "DEFNUM t", "t = 50", "TIMERON t"}, 10},
      {{"WIN 0 0 9 9 X", "TIMERON", "TIMERON 20"}, 1000},
      {{"WIN 0 0 9 9 X", "TIMERON 20", "TIMEROFF", "TIMERON 20.5"}, 20},
  };
  for (const auto& c : cases) {
    ScriptRun run;
    run.interp.StartRun(Lines(c.lines));
    EXPECT_TRUE(run.interp.window().timerOn);
    // The trace names the case by its last script line.
    EXPECT_EQ(run.interp.window().timerInterval, c.interval) << *(c.lines.end() - 1);
  }
}

TEST(WindowCommands, ANewRunDoesNotStartWhileTheWindowIsThere) {
  ScriptRun run;
  run.interp.StartRun(Lines({"WIN 0 0 9 9 X", "DEFNUM a"}));
  // The first run leaves its window there, so this StartRun does not run; DEFNUM b never runs and
  // b is not found.
  run.interp.StartRun(Lines({"DEFNUM b"}));
  EXPECT_EQ(run.interp.vars().Find("b"), oz::VariableStore::kNone);
}

TEST(WindowCommands, FlagsTakeOnlyOneAndZero) {
  ScriptRun run;
  // Only 1 and 0 change a flag: "yes" and 2 leave the 1 set just before them in place.
  run.interp.StartRun(Lines({"NOSLEEP 1", "MOUSEMOVE 1", "NOSLEEP yes", "MOUSEMOVE 2", "WAIT"}));
  EXPECT_TRUE(run.interp.state().noSleep);
  EXPECT_TRUE(run.interp.window().mouseMove);
  // A second StartRun on the same object runs here because no window was opened; 0 clears both
  // flags.
  run.interp.StartRun(Lines({"NOSLEEP 1", "MOUSEMOVE 1", "NOSLEEP 0", "MOUSEMOVE 0", "WAIT"}));
  EXPECT_FALSE(run.interp.state().noSleep);
  EXPECT_FALSE(run.interp.window().mouseMove);
}

}  // namespace

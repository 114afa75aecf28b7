// Event subroutines: which heads the lookup after WAIT finds, which event
// runs which subroutine, events during a run, and the user's closing.
#include <gtest/gtest.h>

#include "interp/scrolling.h"
#include "support/run_script.h"

namespace {

using oz::EventKind;
using oz::ScriptEvent;
using oz::test::Lines;
using oz::test::ScriptRun;

// Runs `lines` (each subroutine adds to n so that runs can be counted and
// told apart), then delivers `events`; returns n.
float RunWith(std::initializer_list<std::string_view> lines, std::initializer_list<ScriptEvent> events) {
  ScriptRun run;
  run.interp.StartRun(Lines(lines));
  // Events are delivered only after StartRun has returned, so a subroutine can run only if the run
  // stopped at WAIT; in no_wait_no_events the script never reaches WAIT and n stays 0.
  for (const ScriptEvent& e : events) run.interp.Deliver(e);
  // A report from the script or from a subroutine fails the case even when n comes out right.
  EXPECT_EQ(run.Error(), "");
  return run.Num("n");
}

// One row of the table: name becomes the test's name, lines is the script, events are delivered in
// order, and n is the value expected after the last one.
struct HeadCase {
  const char* name;
  std::initializer_list<std::string_view> lines;
  std::initializer_list<ScriptEvent> events;
  float n;
};

// Each subroutine adds its own power of ten, so n shows which subroutines ran and how often. In
// buttons, 1 + 10 + 100 + 1000 = 1111 means all four heads ran once. In later_subid_replaces, 10
// rather than 11 means only the later SUBID 101 ran; in first_single_head_counts, 1 means only the
// first SUBONSIZE ran. In menu_ids, 101 means menus 100 and 0 ran nothing. In control_codes, seven
// deliveries to 101 give 5, so two of those codes run nothing.
const HeadCase kHeads[] = {
    {"subid_after_wait", {"DEFNUM n", "WAIT", "SUBID 101", "n = n + 1", "ENDSUB"}, {{EventKind::Control, 101}}, 1},
    {"subid_before_wait_not_found", {"DEFNUM n", "GOTO go", "SUBID 101", "n = n + 1", "ENDSUB", "LABEL go", "WAIT"},
     {{EventKind::Control, 101}}, 0},
    {"subid_from_variable", {"DEFNUM n id", "id = 150", "WAIT", "SUBID id", "n = n + 1", "ENDSUB"},
     {{EventKind::Control, 150}}, 1},
    {"subid_in_lower_case", {"DEFNUM n", "WAIT", "subid 101", "n = n + 1", "ENDSUB"}, {{EventKind::Control, 101}}, 1},
    {"control_id_below_100", {"DEFNUM n", "WAIT", "SUBID 50", "n = n + 1", "ENDSUB"}, {{EventKind::Control, 50}}, 0},
    {"later_subid_replaces", {"DEFNUM n", "WAIT", "SUBID 101", "n = n + 1", "ENDSUB", "SUBID 101", "n = n + 10",
                              "ENDSUB"},
     {{EventKind::Control, 101}}, 10},
    {"control_codes", {"DEFNUM n", "WAIT", "SUBID 101", "n = n + 1", "ENDSUB"},
     {{EventKind::Control, 101, 0}, {EventKind::Control, 101, 2}, {EventKind::Control, 101, -3},
      {EventKind::Control, 101, 2560}, {EventKind::Control, 101, 1}, {EventKind::Control, 101, 3},
      {EventKind::Control, 101, 5}},
     5},
    {"menu_ids", {"DEFNUM n", "WAIT", "SUBMENUID 1", "n = n + 1", "ENDSUB", "SUBMENUID 99", "n = n + 100", "ENDSUB"},
     {{EventKind::Menu, 1}, {EventKind::Menu, 99}, {EventKind::Menu, 100}, {EventKind::Menu, 0}}, 101},
    {"submenuid_before_wait_found", {"DEFNUM n", "GOTO go", "SUBMENUID 3", "n = n + 1", "ENDSUB", "LABEL go", "WAIT"},
     {{EventKind::Menu, 3}}, 1},
    {"subtimer_exact", {"DEFNUM n", "WIN 0 0 9 9 X", "TIMERON", "WAIT", "SUBTIMER", "n = n + 1", "ENDSUB"},
     {{EventKind::Timer}, {EventKind::Timer}}, 2},
    {"subtimer_lower_case_not_found", {"DEFNUM n", "WIN 0 0 9 9 X", "TIMERON", "WAIT", "subtimer", "n = n + 1",
                                       "ENDSUB"},
     {{EventKind::Timer}}, 0},
    {"subtimer_needs_timer_on", {"DEFNUM n", "WAIT", "SUBTIMER", "n = n + 1", "ENDSUB"}, {{EventKind::Timer}}, 0},
    {"timer_without_subtimer_runs_nothing", {"DEFNUM n", "WIN 0 0 9 9 X", "TIMERON", "WAIT", "n = n + 1"},
     {{EventKind::Timer}}, 0},
    {"submousemove_lower_case_found", {"DEFNUM n", "WAIT", "submousemove", "n = n + 1", "ENDSUB"},
     {{EventKind::MouseMove, 0, 0, 3, 4}}, 1},
    {"mousemove_off_runs_nothing", {"DEFNUM n", "WAIT", "SUBMOUSEMOVE", "n = n + 1", "MOUSEMOVE 0", "ENDSUB"},
     {{EventKind::MouseMove}, {EventKind::MouseMove}}, 1},
    {"buttons", {"DEFNUM n", "WAIT", "SUBMBLEFTDOWN", "n = n + 1", "ENDSUB", "submbleftup", "n = n + 10", "ENDSUB",
                 "SUBMBRIGHTDOWN", "n = n + 100", "ENDSUB", "submbrightup", "n = n + 1000", "ENDSUB"},
     {{EventKind::LeftDown}, {EventKind::LeftUp}, {EventKind::RightDown}, {EventKind::RightUp}}, 1111},
    {"submbrightdown_exact", {"DEFNUM n", "WAIT", "subMBRIGHTDOWN", "n = n + 1", "ENDSUB"}, {{EventKind::RightDown}},
     0},
    {"scroll_heads_exact", {"DEFNUM n", "WAIT", "SUBVSCROLL", "n = n + 1", "ENDSUB", "subhscroll", "n = n + 10",
                            "ENDSUB"},
     {{EventKind::VScroll}, {EventKind::HScroll}}, 1},
    {"first_single_head_counts", {"DEFNUM n", "WAIT", "SUBONSIZE", "n = n + 1", "ENDSUB", "SUBONSIZE", "n = n + 10",
                                  "ENDSUB"},
     {{EventKind::Size}}, 1},
    {"keys", {"DEFNUM n", "WAIT", "SUBKEYDOWN <esc>", "n = n + 1", "ENDSUB", "SUBKEYDOWN <F12>", "n = n + 10",
              "ENDSUB", "subkeydown <N0>", "n = n + 100", "ENDSUB", "SUBKEYDOWN <Z>", "n = n + 1000", "ENDSUB"},
     {{EventKind::KeyDown, 0, 27}, {EventKind::KeyDown, 0, 123}, {EventKind::KeyDown, 0, 48},
      {EventKind::KeyDown, 0, 90}, {EventKind::KeyDown, 0, 89}},
     1111},
    {"later_key_head_replaces", {"DEFNUM n", "WAIT", "SUBKEYDOWN <A>", "n = n + 1", "ENDSUB", "SUBKEYDOWN <A>",
                                 "n = n + 10", "ENDSUB"},
     {{EventKind::KeyDown, 0, 65}}, 10},
    {"blank_indented_head_not_found", {"DEFNUM n", "WAIT", " SUBKEYDOWN <A>", "n = n + 1", "ENDSUB"},
     {{EventKind::KeyDown, 0, 65}}, 0},
    {"tab_indented_head_found", {"DEFNUM n", "WAIT", "\tSUBKEYDOWN <A>", "n = n + 1", "ENDSUB"},
     {{EventKind::KeyDown, 0, 65}}, 1},
    {"no_wait_no_events", {"DEFNUM n", "ENDSUB", "SUBKEYDOWN <A>", "n = n + 1", "ENDSUB"},
     {{EventKind::KeyDown, 0, 65}}, 0},
    {"subroutine_without_endsub_runs_on", {"DEFNUM n", "WAIT", "SUBKEYDOWN <A>", "n = n + 1", "LABEL b",
                                           "n = n + 10"},
     {{EventKind::KeyDown, 0, 65}}, 11},
};

class Heads : public testing::TestWithParam<HeadCase> {};

// In the keys case, 27, 123, 48 and 90 are what KeyCodeOf gives for <ESC>, <F12>, <N0> and <Z>,
// and no head names 89, so n is 1111.
TEST_P(Heads, RunTheRightSubroutines) { EXPECT_EQ(RunWith(GetParam().lines, GetParam().events), GetParam().n); }

// Each instance is named after its case, so names in kHeads must differ and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Events, Heads, testing::ValuesIn(kHeads),
                         [](const testing::TestParamInfo<HeadCase>& i) { return std::string(i.param.name); });

TEST(Events, TheListNotifyFlagHoldsBackASingleClick) {
  ScriptRun run;
  run.interp.StartRun(Lines({"DEFNUM n", "WAIT", "SUBID 200", "n = n + 1", "ENDSUB"}));
  // The flag is set before the first delivery. A code-1 event to the control is then held back and
  // leaves n at 0, while the following code-2 event runs SUBID 200 once.
  run.interp.events().listNotify = true;
  run.interp.Deliver({EventKind::Control, 200, 1});
  EXPECT_EQ(run.Num("n"), 0.0f);
  run.interp.Deliver({EventKind::Control, 200, 2});
  EXPECT_EQ(run.Num("n"), 1.0f);
}

TEST(Events, MouseEventsMoveThePositionEvenBeforeWait) {
  ScriptRun run;
  run.interp.StartRun(Lines({"DEFNUM x y", "WIN 0 0 9 9 X"}));
  // The script has no WAIT, so no subroutine can run; only the window's mouse fields are checked,
  // and they take the event's last two values.
  run.interp.Deliver({EventKind::RightUp, 0, 0, 17, 23});
  EXPECT_EQ(run.interp.window().mouseX, 17);
  EXPECT_EQ(run.interp.window().mouseY, 23);
}

TEST(Events, GetMouseReadsTheLastPosition) {
  ScriptRun run;
  run.interp.StartRun(Lines({"DEFNUM x y", "WIN 0 0 9 9 X", "WAIT", "SUBMBLEFTDOWN", "GETMOUSEX x", "GETMOUSEY y",
                             "ENDSUB"}));
  // GETMOUSEX and GETMOUSEY inside the subroutine read this event's last two fields, 120 and 45.
  run.interp.Deliver({EventKind::LeftDown, 0, 0, 120, 45});
  EXPECT_EQ(run.Num("x"), 120.0f);
  EXPECT_EQ(run.Num("y"), 45.0f);
}

TEST(Events, ASubroutineThatReachesWaitMovesTheStartLine) {
  ScriptRun run;
  run.interp.StartRun(Lines({"DEFNUM n", "WAIT", "SUBKEYDOWN <A>", "n = n + 1", "WAIT", "n = n + 10", "ENDSUB"}));
  run.interp.Deliver({EventKind::KeyDown, 0, 65});
  // The inner WAIT is the script's fifth line and waitLine reads 4, so waitLine counts from zero;
  // n = 1 shows that the line after that WAIT never ran.
  EXPECT_EQ(run.interp.state().waitLine, 4);
  EXPECT_EQ(run.Num("n"), 1.0f);
}

TEST(Events, AnErrorInASubroutineEndsTheRunAndLaterEvents) {
  ScriptRun run;
  run.interp.StartRun(Lines({"DEFNUM n", "WAIT", "SUBKEYDOWN <A>", "n = n + 1", "STOP", "ENDSUB"}));
  run.interp.Deliver({EventKind::KeyDown, 0, 65});
  // STOP is also the fifth line, but the report says 5, because reports count lines from one.
  EXPECT_EQ(run.Error(), "Message:Program STOP!,line: 5");
  // Once the run has ended, a second key event runs nothing and n stays 1.
  run.interp.Deliver({EventKind::KeyDown, 0, 65});
  EXPECT_EQ(run.Num("n"), 1.0f);
}

TEST(Events, TheUsersCloseResetsEverything) {
  ScriptRun run;
  run.interp.StartRun(Lines({"DEFNUM n", "WIN 0 0 9 9 X", "TIMERON", "NOSLEEP 1", "WAIT", "SUBKEYDOWN <A>",
                             "n = n + 1", "ENDSUB"}));
  // Nothing is delivered first: the close alone must clear the window, the timer, NOSLEEP, the
  // wait state, every variable and the program.
  run.interp.CloseRequested();
  oz::Interpreter& m = run.interp;
  EXPECT_FALSE(m.window().open);
  EXPECT_FALSE(m.window().active);
  EXPECT_FALSE(m.window().timerOn);
  EXPECT_EQ(m.window().width, 0);
  EXPECT_FALSE(m.state().noSleep);
  EXPECT_FALSE(m.state().waitReached);
  EXPECT_EQ(m.state().startLine, 0);
  EXPECT_EQ(m.vars().size(), 0u);
  EXPECT_EQ(m.program().LineCount(), 0);
  // With no program left, a key event neither runs anything nor reports anything.
  run.interp.Deliver({EventKind::KeyDown, 0, 65});
  EXPECT_EQ(run.Error(), "");
  // A new run may start.
  run.interp.StartRun(Lines({"DEFNUM b", "b = 2"}));
  EXPECT_EQ(run.Num("b"), 2.0f);
}

// Lets a key event in between the lines of a running subroutine, as a window
// does when the script has asked for NOSLEEP.
class KeyBetweenLinesHost : public oz::test::RecordingHost {
 public:
  // Each between-line call is counted; the fifth delivers key A while a subroutine is still
  // running, entering Deliver from inside the interpreter.
  void ProcessPendingEvents() override {
    if (++calls == 5) interp->Deliver({EventKind::KeyDown, 0, 65});
  }
  oz::Interpreter* interp = nullptr;
  int calls = 0;
};

TEST(Events, AnEventDuringARunningSubroutineWaitsForItToFinish) {
  KeyBetweenLinesHost host;
  oz::Interpreter interp(host);
  host.interp = &interp;
  interp.StartRun(Lines({"DEFNUM i done keys order", "NOSLEEP 1", "WAIT",
                         "SUBMBLEFTDOWN", "FOR i = 1 TO 20", "NEXT i", "done = 1", "ENDSUB",
                         "SUBKEYDOWN <A>", "keys = keys + 1", "order = done", "ENDSUB"}));
  // The 20-turn loop in the left-down subroutine gives the host enough between-line calls for key
  // A to arrive mid-run.
  interp.Deliver({EventKind::LeftDown});
  EXPECT_TRUE(host.errors.empty());
  float v = 0;
  interp.vars().GetNumericValue("done", v);
  EXPECT_EQ(v, 1.0f);  // the interrupted subroutine finished its work
  interp.vars().GetNumericValue("keys", v);
  EXPECT_EQ(v, 1.0f);  // the key ran once...
  interp.vars().GetNumericValue("order", v);
  EXPECT_EQ(v, 1.0f);  // ...after it
}

TEST(Events, AWaitingClickRunsWithItsOwnPosition) {
  // A click, then a move, come while a subroutine runs.
  class MouseHost : public oz::test::RecordingHost {
   public:
    void ProcessPendingEvents() override {
      // Only the first two calls deliver anything: a left click at (10, 20), then a move to (99,
      // 98). The null check keeps calls made before interp is set from delivering.
      if (!interp || ++calls > 2) return;
      interp->Deliver(calls == 1 ? ScriptEvent{EventKind::LeftDown, 0, 0, 10, 20}
                                 : ScriptEvent{EventKind::MouseMove, 0, 0, 99, 98});
    }
    oz::Interpreter* interp = nullptr;
    int calls = 0;
  } host;
  oz::Interpreter interp(host);
  interp.StartRun(Lines({"DEFNUM x y i", "WIN 0 0 9 9 X", "NOSLEEP 1", "WAIT", "SUBKEYDOWN <A>", "FOR i = 1 TO 5", "NEXT i", "ENDSUB",
                         "SUBMBLEFTDOWN", "GETMOUSEX x", "GETMOUSEY y", "ENDSUB"}));
  // This is set only after StartRun, so a between-line call during the opening run delivers
  // nothing and both events land inside the key subroutine's loop.
  host.interp = &interp;
  interp.Deliver({EventKind::KeyDown, 0, 65});
  float x = 0, y = 0;
  interp.vars().GetNumericValue("x", x);
  interp.vars().GetNumericValue("y", y);
  // x and y hold the click's own 10 and 20, even though the move to (99, 98) came before the held
  // click's subroutine ran.
  EXPECT_EQ(x, 10.0f);
  EXPECT_EQ(y, 20.0f);
  EXPECT_EQ(interp.window().mouseX, 99);  // afterwards: where the mouse went last
}

TEST(Events, WaitingTimerTicksCountAsOne) {
  // Five ticks come while the first tick's subroutine runs.
  class TicksHost : public oz::test::RecordingHost {
   public:
    void ProcessPendingEvents() override {
      // Each call delivers one tick until five have gone, all while the first tick's subroutine
      // runs its loop.
      if (interp && ticks-- > 0) interp->Deliver({EventKind::Timer});
    }
    oz::Interpreter* interp = nullptr;
    int ticks = 5;
  } host;
  oz::Interpreter interp(host);
  interp.StartRun(Lines({"DEFNUM i runs", "WIN 0 0 9 9 X", "TIMERON", "NOSLEEP 1", "WAIT", "SUBTIMER",
                         "runs = runs + 1", "FOR i = 1 TO 20", "NEXT i", "ENDSUB"}));
  host.interp = &interp;
  interp.Deliver({EventKind::Timer});
  EXPECT_TRUE(host.errors.empty());
  float runs = 0;
  interp.vars().GetNumericValue("runs", runs);
  // Two runs: the first tick's, then one more for the five ticks that waited.
  EXPECT_EQ(runs, 2.0f);
}

TEST(Events, KeyNamesAndCodes) {
  EXPECT_EQ(oz::KeyNames().size(), 61u);
  const struct {
    const char* name;
    int32_t code;
  } cases[] = {{"<LEFT>", 37}, {"<right>", 39}, {"<UP>", 38},  {"<DOWN>", 40}, {"<ESC>", 27},   {"<BACKSPACE>", 8},
               {"<TAB>", 9},   {"<ENTER>", 13}, {"<CAPSLOCK>", 20}, {"<SHIFT>", 16}, {"<CTRL>", 17}, {"<ALT>", 18},
               {"<SPACE>", 32}, {"<F1>", 112},  {"<f12>", 123}, {"<N0>", 48},   {"<N9>", 57},    {"<A>", 65},
               {"<z>", 90},    {"<F13>", -1},  {"A", -1},     {"", -1}};
  // Names match in either case (<right>, <f12>, <z>); a name outside the table, one without angle
  // brackets, or an empty one gives -1.
  for (const auto& c : cases) EXPECT_EQ(oz::KeyCodeOf(c.name), c.code) << c.name;
}

TEST(Events, ScrollUpdateArithmetic) {
  using oz::ScrollCode;
  const struct {
    ScrollCode code;
    std::optional<int32_t> window, control;
  } cases[] = {
      {ScrollCode::LineUp, 30, 39},        {ScrollCode::LineDown, 50, 41},      {ScrollCode::PageUp, -10, 30},
      {ScrollCode::PageDown, 90, 50},      {ScrollCode::ThumbPosition, 7, std::nullopt},
      {ScrollCode::ThumbTrack, 7, 7},
  };
  for (const auto& c : cases) {
    // Starting from 40 with 7: a line step moves the window bar by 10 and a control bar by 1
    // (LineUp gives 30 and 39). A page moves them by 50 and 10 (PageDown gives 90 and 50, PageUp
    // gives -10 and 30, with no floor at zero). ThumbTrack gives 7 for both bars, while
    // ThumbPosition gives 7 for the window bar and no value for a control bar.
    EXPECT_EQ(oz::ScrolledPosition(oz::kWindowBar, c.code, 40, 7), c.window) << int(c.code);
    EXPECT_EQ(oz::ScrolledPosition(oz::kControlBar, c.code, 40, 7), c.control) << int(c.code);
  }
}

}  // namespace

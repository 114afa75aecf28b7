// Events that reach the real window as Qt events (as a user's would, or as
// the runner plays them) and the subroutines they run.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "gui/event_player.h"
#include "gui_run.h"

namespace {

using oz::test::GuiRun;

// Uses the same parser as the runner's list. ASSERT_TRUE in a void helper only returns from Play,
// so a bad list fails the test and plays nothing.
void Play(GuiRun& run, std::string_view list) {
  std::vector<oz::UserAction> actions;
  std::string error;
  ASSERT_TRUE(oz::ParseUserActions(list, actions, error)) << error;
  oz::PlayUserActions(run.host, actions);
}

TEST(WindowEvents, KeysReachTheirSubroutinesThroughQt) {
  GuiRun run;
  // Each subroutine adds its own power of ten, so each digit of n counts how often one key reached
  // its subroutine.
  run.Run({"DEFNUM n", "WIN 0 0 100 100 WS_CAPTION", "WAIT", "SUBKEYDOWN <A>", "n = n + 1", "ENDSUB",
           "SUBKEYDOWN <ESC>", "n = n + 10", "ENDSUB", "SUBKEYDOWN <F5>", "n = n + 100", "ENDSUB",
           "SUBKEYDOWN <TAB>", "n = n + 1000", "ENDSUB", "SUBKEYDOWN <N3>", "n = n + 10000", "ENDSUB",
           "SUBKEYDOWN <ENTER>", "n = n + 100000", "ENDSUB"});
  ASSERT_NE(run.Window(), nullptr);
  QTest::keyClick(run.Window(), Qt::Key_A);
  QTest::keyClick(run.Window(), Qt::Key_Escape);
  QTest::keyClick(run.Window(), Qt::Key_F5);
  QTest::keyClick(run.Window(), Qt::Key_Tab);
  QTest::keyClick(run.Window(), Qt::Key_3);
  QTest::keyClick(run.Window(), Qt::Key_Enter);
  // B has no subroutine and adds nothing, so n is 1+10+100+1000+10000+100000 = 111111; Qt::Key_3
  // reaches SUBKEYDOWN <N3>.
  QTest::keyClick(run.Window(), Qt::Key_B);
  EXPECT_EQ(run.Num("n"), 111111.0f);
  // The played keys add 1 and 100000 more, giving 211112, the same as real key clicks would.
  Play(run, "key <A>; key <ENTER>");
  EXPECT_EQ(run.Num("n"), 211112.0f);
}

TEST(WindowEvents, MouseButtonsAndTheLastPosition) {
  GuiRun run;
  run.Run({"DEFNUM n x y", "WIN 0 0 200 200 WS_CAPTION", "WAIT", "SUBMBLEFTDOWN", "n = n + 1", "GETMOUSEX x",
           "GETMOUSEY y", "ENDSUB", "SUBMBRIGHTUP", "n = n + 10", "ENDSUB"});
  // The press runs SUBMBLEFTDOWN, which reads the click's position back through GETMOUSEX and
  // GETMOUSEY.
  QTest::mouseClick(run.Window(), Qt::LeftButton, {}, QPoint(31, 42));
  EXPECT_EQ(run.Num("n"), 1.0f);
  EXPECT_EQ(run.Num("x"), 31.0f);
  EXPECT_EQ(run.Num("y"), 42.0f);
  // Only the right button's release has a subroutine, so n grows by 10; mousemove runs nothing
  // here but still sets the window's last mouse position.
  Play(run, "rbuttondown 5 6; rbuttonup 7 8; mousemove 90 91");
  EXPECT_EQ(run.Num("n"), 11.0f);
  EXPECT_EQ(run.interp.window().mouseX, 90);
  EXPECT_EQ(run.interp.window().mouseY, 91);
}

TEST(WindowEvents, MouseMoveRunsItsSubroutineWhileTheFlagIsOn) {
  GuiRun run;
  run.Run({"DEFNUM n", "WIN 0 0 200 200 WS_CAPTION", "WAIT", "SUBMOUSEMOVE", "n = n + 1",
           "IF n = 2 THEN MOUSEMOVE 0", "ENDSUB"});
  // The first two moves run the subroutine; on the second it turns the flag off with MOUSEMOVE 0,
  // so the third does not run it and n stays 2.
  Play(run, "mousemove 1 1; mousemove 2 2; mousemove 3 3");
  EXPECT_EQ(run.Num("n"), 2.0f);
}

TEST(WindowEvents, TheWindowsOwnScrollBarsMoveBeforeTheSubroutineRuns) {
  GuiRun run;
  run.Run({"DEFNUM v h", "WIN 0 0 200 200 HVSCROLL", "WAIT", "SUBVSCROLL", "v = v + 1", "ENDSUB", "SUBHSCROLL",
           "h = h + 1", "ENDSUB"});
  QScrollBar* vbar = run.Window()->ScrollBar(Qt::Vertical);
  QScrollBar* hbar = run.Window()->ScrollBar(Qt::Horizontal);
  ASSERT_TRUE(vbar && hbar);
  const struct {
    const char* action;
    int position;
  } steps[] = {
      {"vscroll linedown", 10},       {"vscroll linedown", 20},     {"vscroll pagedown", 70},
      {"vscroll pagedown", 100},      {"vscroll lineup", 90},       {"vscroll pageup", 40},
      {"vscroll thumbposition 65", 65}, {"vscroll thumbtrack 33", 33}, {"vscroll pageup", 0},
  };
  for (const auto& s : steps) {
    Play(run, s.action);
    EXPECT_EQ(vbar->value(), s.position) << s.action;
  }
  // Every step runs SUBVSCROLL once, including the steps that hit a limit.
  EXPECT_EQ(run.Num("v"), float(std::size(steps)));
  // The horizontal bar takes the same steps: 0+50=50, then 50-10=40.
  Play(run, "hscroll pagedown; hscroll lineup");
  EXPECT_EQ(hbar->value(), 40);
  EXPECT_EQ(run.Num("h"), 2.0f);
  // A click on the bar's arrow takes the same path.
  QTest::mouseClick(vbar, Qt::LeftButton, {}, QPoint(vbar->width() / 2, vbar->height() - 3));
  EXPECT_EQ(vbar->value(), 10);
  EXPECT_EQ(run.Num("v"), float(std::size(steps) + 1));
}

TEST(WindowEvents, ResizeRunsSubOnSizeOncePerChange) {
  GuiRun run;
  run.Run({"DEFNUM n w h a b", "WIN 0 0 200 150 WS_OVERLAPPED", "WAIT", "SUBONSIZE", "n = n + 1",
           "GETAREASIZE a b w h", "ENDSUB"});
  // The repeated 300 220 is no change and runs nothing, so SUBONSIZE runs twice; the w and h that
  // GETAREASIZE reads back are the last resize's numbers.
  Play(run, "resize 300 220; resize 300 220; resize 250 100");
  EXPECT_EQ(run.Num("n"), 2.0f);
  EXPECT_EQ(run.Num("w"), 250.0f);
  EXPECT_EQ(run.Num("h"), 100.0f);
}

TEST(WindowEvents, TimerTicksRunSubTimerUntilTimerOff) {
  GuiRun run;
  run.Run({"DEFNUM n", "WIN 0 0 100 100 WS_CAPTION", "TIMERON 10", "WAIT", "SUBTIMER", "n = n + 1",
           "IF n = 3 THEN TIMEROFF", "ENDSUB"});
  // timer 5 offers five ticks; SUBTIMER turns the timer off on its third run, so the remaining
  // ticks run nothing and n ends at 3.
  Play(run, "timer 5");
  EXPECT_EQ(run.Num("n"), 3.0f);
}

TEST(WindowEvents, TheUsersCloseEndsTheRunAndResetsTheInterpreter) {
  GuiRun run;
  run.Run({"DEFNUM n", "WIN 0 0 100 100 WS_CAPTION", "TIMERON 10", "WAIT", "SUBKEYDOWN <A>", "n = n + 1",
           "ENDSUB"});
  Play(run, "key <A>");
  EXPECT_EQ(run.Num("n"), 1.0f);
  // Closing the window as a user would ends the run: the interpreter's window is marked closed,
  // the timer is off, all variables are gone, and no error is reported.
  run.Window()->close();
  EXPECT_EQ(run.Window(), nullptr);
  EXPECT_FALSE(run.interp.window().open);
  EXPECT_FALSE(run.interp.window().timerOn);
  EXPECT_EQ(run.interp.vars().size(), 0u);
  EXPECT_EQ(run.Error(), "");
  // Runs may start again, with a fresh window.
  run.Run({"WIN 0 0 50 50 WS_CAPTION", "PSET 1 1"});
  ASSERT_NE(run.Window(), nullptr);
  // A pixel set by PSET on the new window reads 0, as in a first run.
  EXPECT_EQ(run.Pixel(1, 1), 0u);
}

TEST(WindowEvents, TheUsersCloseDuringASubroutineWaitsForItsLine) {
  // The user clicks the window's close button while the subroutine's message
  // box is up: the subroutine finishes that line, then the window goes, and
  // the rest of the subroutine does not run.
  oz::QtRunHost::Options o;
  // The callbacks are set before the host exists and reach host and interpreter through pointers
  // that are filled in right after each is built.
  o.realTimers = false;
  oz::QtRunHost* hostPtr = nullptr;
  std::vector<std::string> errors;
  o.showError = [&](std::string_view message, int) { errors.emplace_back(message); };
  float nWhenClosed = -1;
  oz::Interpreter* interpPtr = nullptr;
  // The message box sink acts as the user: it asks the window to close while MESSAGEBOX is still
  // on its line, and the window must still exist when close returns.
  o.messageBoxSink = [&](std::string_view, std::string_view) {
    hostPtr->Window()->close();
    ASSERT_NE(hostPtr->Window(), nullptr);  // not yet: the subroutine is on its line
  };
  // Records n just before the user's close takes effect; it must be 1, because "n = 2" never runs.
  o.beforeUserClose = [&] { interpPtr->vars().GetNumericValue("n", nWhenClosed); };
  oz::QtRunHost host(o);
  hostPtr = &host;
  oz::Interpreter interp(host);
  interpPtr = &interp;
  host.Attach(interp);
  interp.StartRun(oz::test::Lines({"DEFNUM n", "WIN 0 0 100 100 WS_CAPTION", "WAIT", "SUBKEYDOWN <A>", "n = 1",
                                   "MESSAGEBOX \"a\" & \"b\"", "n = 2", "ENDSUB"}));
  QTest::keyClick(host.Window(), Qt::Key_A);
  EXPECT_EQ(nWhenClosed, 1.0f);
  EXPECT_EQ(host.Window(), nullptr);
  EXPECT_EQ(interp.vars().size(), 0u);
  EXPECT_TRUE(errors.empty());
}

TEST(WindowEvents, ALongComputationStillLetsTheUserCloseTheWindow) {
  // No NOSLEEP: the window's events still get through now and then, and the
  // close ends the run after its current line; the STOP is never reached.
  GuiRun run;
  // Fires 50 ms into the loop; it gets through only because the loop lets window events run
  // between lines.
  QTimer::singleShot(50, [&run] {
    if (run.Window()) run.Window()->close();
  });
  // The loop is far too long to finish in the test's time, so only the close ends it; no error
  // results, and the variables are cleared as for any user close.
  run.Run({"DEFNUM i", "WIN 0 0 100 100 WS_CAPTION", "FOR i = 1 TO 2000000000", "NEXT i", "STOP"});
  EXPECT_EQ(run.Error(), "");
  EXPECT_EQ(run.Window(), nullptr);
  EXPECT_EQ(run.interp.vars().size(), 0u);
}

}  // namespace

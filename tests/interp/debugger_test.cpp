// The debugger core: scripts × actions → the line and the variables at each
// pause; pausing from outside; the call stack, watches and changed values.
#include "interp/debugger.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/run_script.h"

namespace {

using oz::BreakpointSpec;
using oz::Debugger;
using oz::EventKind;
using oz::PauseCause;
using oz::ScriptEvent;
using oz::StackFrame;
using oz::test::Lines;
using oz::UndoLog;

// What the front end does at a pause: go on in one of the ways, or step
// back (the pause goes on at the earlier line).
enum class Act { Continue, Into, Over, Out, RunTo, Back, ClearBreakpoints, Stop };
// `line` is read only by RunTo and is written 1-based, as in the expected strings; Paused converts
// it to 0-based.
struct Action {
  Act act;
  int line = 0;  // RunTo: 1-based
};

// A front end that writes down every pause as "LINE name=value ..." (the
// names asked for; "-" for one not declared) and answers from a list.
class Scripted : public oz::RunHost, public oz::DebugHost {
 public:
  explicit Scripted(std::vector<std::string> names) : names_(std::move(names)) {}

  // Errors go into the same list as pauses, marked "! ", so their order relative to the pauses is
  // checked as well.
  void ShowError(std::string_view message, int line) override {
    pauses.push_back("! " + std::string(message) + " " + std::to_string(line));
  }
  void ShowMessage(std::string_view, std::string_view) override {}
  // Called while the run is going, so `onPump` can act as a user would mid-run, for example
  // pressing Pause.
  void ProcessPendingEvents() override {
    if (onPump) onPump();
  }

  // Records the cause, the line with its values and any pause note, then takes queued actions:
  // resuming actions return at once, while ClearBreakpoints and Back stay paused and take the next
  // action.
  void Paused(int32_t line, PauseCause cause) override {
    causes.push_back(cause);
    Note(line);
    if (!debugger->PauseNote().empty()) pauses.push_back(debugger->PauseNote());
    while (next < actions.size()) {
      const Action a = actions[next++];
      switch (a.act) {
        case Act::Continue: return debugger->Continue();
        case Act::Into: return debugger->StepInto();
        case Act::Over: return debugger->StepOver();
        case Act::Out: return debugger->StepOut();
        // Converts the 1-based line to the 0-based line the debugger uses; RunTo 10 therefore
        // targets "n = n + 5".
        case Act::RunTo: return debugger->RunTo(a.line - 1);
        case Act::ClearBreakpoints: debugger->SetBreakpoints({}); break;
        // Ends the run from the pause; "stop_while_paused" then shows "end i=-" because the
        // variables are gone.
        case Act::Stop: return interp.CloseRequested();
        case Act::Back:
          switch (debugger->StepBack()) {
            case UndoLog::Back::NothingBefore: pauses.push_back("no way back"); break;
            case UndoLog::Back::LoopStart: pauses.push_back("loop start"); break;
            case UndoLog::Back::Done:
              pauses.push_back("back");
              // A Done step moves the pause to the earlier line; it is noted as a pause of its own
              // right after "back".
              Note(debugger->PausedLine());
              break;
          }
          break;
      }
    }
    // With no actions left, every later pause simply continues, so a case's actions only need to
    // cover its first pauses.
    debugger->Continue();
  }

  // The pause at `line` as the tests write it.
  void Note(int32_t line) {
    // The debugger's lines are 0-based; the notes are 1-based to match the script comments.
    std::string s = std::to_string(line + 1);
    for (const std::string& name : names_) {
      std::string value = "-";
      // Any variable the debugger lists under that name sets the value; a name not yet declared
      // keeps "-".
      for (const auto& v : debugger->Variables())
        if (v.name == name) value = v.value;
      s += " " + name + "=" + value;
    }
    pauses.push_back(s);
  }

  // Declared before `debugger`, so it is built first and destroyed last, and the Debugger never
  // outlives the interpreter it was given.
  oz::Interpreter interp{*this};
  // Held by unique_ptr so a test can detach the debugger with reset() before running.
  std::unique_ptr<Debugger> debugger = std::make_unique<Debugger>(interp, *this);
  std::vector<Action> actions;
  size_t next = 0;
  std::vector<std::string> pauses;
  std::vector<PauseCause> causes;
  std::function<void()> onPump;

 private:
  std::vector<std::string> names_;
};

// `line` is 0-based; an empty condition always holds; in "hit_count", a count of 2 skips the first
// pass and pauses at the second and third.
BreakpointSpec At(int32_t line, std::string condition = {}, uint32_t hitCount = 0) {
  return {line, std::move(condition), hitCount};
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : " | ") + p;
  return out;
}

const std::initializer_list<std::string_view> kLoop = {
    "DEFNUM i s",      // 1
    "FOR i = 1 TO 3",  // 2
    "s = s + i",       // 3
    "NEXT i",          // 4
    "s = s * 10",      // 5
};

const std::initializer_list<std::string_view> kGosubs = {
    "DEFNUM n",    // 1
    "GOSUB add",   // 2
    "GOSUB add",   // 3
    "n = n * 10",  // 4
    "GOTO done",   // 5
    "SUB add",     // 6
    "n = n + 1",   // 7
    "RETURN",      // 8
    "LABEL done",  // 9
    "n = n + 5",   // 10
};

struct Case {
  const char* name;
  std::initializer_list<std::string_view> script;
  std::vector<std::string> names;
  std::vector<BreakpointSpec> breakpoints;  // 0-based lines
  bool pauseAtStart;
  std::vector<Action> actions;
  std::string pauses;  // then "end" and the names' final values
};

const Case kCases[] = {
    {"breakpoint_in_loop", kLoop, {"i", "s"}, {At(2)}, false, {},
     "3 i=1 s=0 | 3 i=2 s=1 | 3 i=3 s=3 | end i=3 s=60"},
    {"condition", kLoop, {"i", "s"}, {At(2, "i = 2")}, false, {}, "3 i=2 s=1 | end i=3 s=60"},
    {"condition_with_and", kLoop, {"i", "s"}, {At(2, "i > 1 AND s < 2")}, false, {}, "3 i=2 s=1 | end i=3 s=60"},
    {"hit_count", kLoop, {"i", "s"}, {At(2, "", 2)}, false, {}, "3 i=2 s=1 | 3 i=3 s=3 | end i=3 s=60"},
    {"cleared_while_paused", kLoop, {"i"}, {At(2)}, false, {{Act::ClearBreakpoints}}, "3 i=1 | end i=3"},
    {"on_a_comment_moves_down", {"DEFNUM n", "' count", "", "n = n + 1", "n = n + 1"}, {"n"}, {At(1)}, false, {},
     "4 n=0 | end n=2"},
    {"inside_a_false_block_if", {"DEFNUM n", "IF n = 1", "n = 5", "ELSE", "n = 7", "ENDIF"}, {"n"}, {At(2), At(3)},
     false, {}, "4 n=0 | end n=7"},
    {"step_over_gosub", kGosubs, {"n"}, {}, true, {{Act::Over}, {Act::Over}, {Act::Over}, {Act::Over}},
     "1 n=- | 2 n=0 | 3 n=1 | 4 n=2 | 5 n=20 | end n=25"},
    {"step_into_and_out", kGosubs, {"n"}, {}, true, {{Act::Into}, {Act::Into}, {Act::Into}, {Act::Out}},
     "1 n=- | 2 n=0 | 7 n=0 | 8 n=1 | 3 n=1 | end n=25"},
    {"step_out_of_sub", kGosubs, {"n"}, {At(6)}, false, {{Act::Out}}, "7 n=0 | 3 n=1 | 7 n=1 | end n=25"},
    {"breakpoint_inside_stepped_over_gosub", kGosubs, {"n"}, {At(7)}, true, {{Act::Over}, {Act::Over}},
     "1 n=- | 2 n=0 | 8 n=1 | 8 n=2 | end n=25"},
    {"run_to_line", kGosubs, {"n"}, {}, true, {{Act::RunTo, 10}}, "1 n=- | 10 n=20 | end n=25"},
    {"step_back_across_loop", kLoop, {"i", "s"}, {At(2)}, false,
     {{Act::Into}, {Act::Into}, {Act::Into}, {Act::Back}, {Act::Back}, {Act::Back}, {Act::Back}},
     "3 i=1 s=0 | 4 i=1 s=1 | 3 i=2 s=1 | 4 i=2 s=3 | back | 3 i=2 s=1 | back | 4 i=1 s=1 | back | 3 i=1 s=0 "
     "| no way back | 3 i=2 s=1 | 3 i=3 s=3 | end i=3 s=60"},
    {"step_back_across_gosub_and_return", kGosubs, {"n"}, {}, true,
     {{Act::Into}, {Act::Into}, {Act::Into}, {Act::Into}, {Act::Back}, {Act::Back}, {Act::Back}, {Act::Back},
      {Act::Back}},
     "1 n=- | 2 n=0 | 7 n=0 | 8 n=1 | 3 n=1 | back | 8 n=1 | back | 7 n=0 | back | 2 n=0 | back | 1 n=- "
     "| no way back | end n=25"},
    {"steps_pass_quiet_lines", {"' counting", "DEFNUM n", "LABEL again", "n = n + 1", "IF n < 2 THEN GOTO again"},
     {"n"}, {}, true, {{Act::Into}, {Act::Into}, {Act::Into}, {Act::Into}, {Act::Into}},
     "2 n=- | 4 n=0 | 5 n=1 | 4 n=1 | 5 n=2 | end n=2"},
    {"stop_while_paused", kLoop, {"i"}, {At(2)}, false, {{Act::Stop}}, "3 i=1 | end i=-"},
};

class DebuggerCases : public ::testing::TestWithParam<Case> {};

// Breakpoints and the pause at start are set before StartRun, which runs the whole script and
// calls Paused along the way; the final values are read after it returns.
TEST_P(DebuggerCases, PausesAndValues) {
  const Case& c = GetParam();
  Scripted front(c.names);
  front.actions = c.actions;
  front.debugger->SetBreakpoints(c.breakpoints);
  front.debugger->PauseAtStart(c.pauseAtStart);
  // Every pause and action happens inside this call, so `pauses` is complete once it returns.
  front.interp.StartRun(Lines(c.script));
  std::string end = "end";
  for (const std::string& name : c.names) {
    std::string value = "-";
    for (const auto& v : front.interp.vars().Listing())
      if (v.name == name) value = v.value;
    end += " " + name + "=" + value;
  }
  front.pauses.push_back(end);
  EXPECT_EQ(Joined(front.pauses), c.pauses);
}

// Each case's `name` becomes its test name, so these names must be unique and usable as
// identifiers.
INSTANTIATE_TEST_SUITE_P(Debugger, DebuggerCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

const std::initializer_list<std::string_view> kEvents = {
    "DEFNUM n k",      // 1
    "DEFSTR a$",       // 2
    "a$ = \"yes\"",    // 3
    "WAIT",            // 4
    "SUBID 101",       // 5
    "n = n + 1",       // 6
    "GOSUB twice",     // 7
    "ENDSUB",          // 8
    "SUB twice",       // 9
    "FOR k = 1 TO 2",  // 10
    "n = n + 1",       // 11
    "NEXT k",          // 12
    "RETURN",          // 13
};

TEST(Debugger, BreakpointInAnEventSubroutine) {
  Scripted front({"n"});
  front.debugger->SetBreakpoints({At(10)});
  front.interp.StartRun(Lines(kEvents));
  ASSERT_TRUE(front.pauses.empty());
  front.interp.Deliver(ScriptEvent{EventKind::Control, 101, 0});
  EXPECT_EQ(Joined(front.pauses), "11 n=1 | 11 n=2");
}

// A front end that looks at the paused run: its stack, watches, a value set.
class Looking : public oz::RunHost, public oz::DebugHost {
 public:
  void ShowError(std::string_view, int) override {}
  void ShowMessage(std::string_view, std::string_view) override {}
  // Takes no actions and returns, so the run continues once the looking is done.
  void Paused(int32_t, PauseCause) override {
    frames = debugger->CallStack();
    // The watches cover arithmetic, a string comparison, a plain string, an unknown name, an
    // unknown name inside a comparison, and a blank watch.
    for (const char* watch : {"n + 1", "a$ = \"yes\"", "a$", "nosuch", "nosuch > 1", " "}) {
      std::string value;
      const oz::Status st = debugger->Evaluate(watch, value);
      watches.push_back(st.ok() ? value : st.error().message);
    }
    // Set at the pause, before the paused line runs; "zz" is not declared, so its SetValue fails.
    setValue = debugger->SetValue("n", "41");
    setMissing = debugger->SetValue("zz", "1");
  }
  oz::Interpreter interp{*this};
  std::unique_ptr<Debugger> debugger = std::make_unique<Debugger>(interp, *this);
  std::vector<StackFrame> frames;
  std::vector<std::string> watches;
  oz::Status setValue, setMissing;
};

TEST(Debugger, PausedRunShowsItsStackWatchesAndTakesValues) {
  Looking front;
  front.debugger->SetBreakpoints({At(10, "k = 2")});
  front.interp.StartRun(Lines(kEvents));
  front.interp.Deliver(ScriptEvent{EventKind::Control, 101, 0});
  // The frames run innermost first: the current line, the GOSUB, the event that started the
  // handler, then the open FOR loop.
  ASSERT_EQ(front.frames.size(), 4u);
  EXPECT_EQ(front.frames[0].kind, StackFrame::Kind::Current);
  EXPECT_EQ(front.frames[0].line, 10);
  EXPECT_EQ(front.frames[0].text, "n = n + 1");
  EXPECT_EQ(front.frames[1].kind, StackFrame::Kind::Gosub);
  EXPECT_EQ(front.frames[1].text, "GOSUB twice");
  EXPECT_EQ(front.frames[2].kind, StackFrame::Kind::Event);
  EXPECT_EQ(front.frames[2].text + " <- " + front.frames[2].detail, "SUBID 101 <- click");
  EXPECT_EQ(front.frames[3].kind, StackFrame::Kind::Loop);
  EXPECT_EQ(front.frames[3].text, "FOR k = 2 (to 2, step 1)");
  EXPECT_EQ(Joined(front.watches),
            "3 | true | \"yes\" | Error1: Unknown variable 'nosuch' | Error(IF):Variable not found!'nosuch' | "
            "nothing to evaluate");
  EXPECT_TRUE(front.setValue.ok());
  EXPECT_EQ(front.setMissing.error().message, "no variable 'zz'");
  // The paused line has not run: it adds to the value set.
  float n = 0;
  front.interp.vars().GetNumericValue("n", n);
  // Traced: the 41 set at the pause plus the paused line's + 1 gives 42.
  EXPECT_EQ(n, 42.0f);
  EXPECT_FALSE(front.interp.Stopped());
}

TEST(Debugger, StepBackStopsAtTheStartOfAnEventSubroutine) {
  Scripted front({"n"});
  front.debugger->PauseAtStart(true);
  // Four Intos reach 2, 3, 4 and, past WAIT, the event handler's first statement at 6; stepping
  // back from there meets the start of the event and goes no further.
  front.actions = {{Act::Into}, {Act::Into}, {Act::Into}, {Act::Into}, {Act::Back}};
  front.interp.StartRun(Lines(kEvents));
  front.interp.Deliver(ScriptEvent{EventKind::Control, 101, 0});
  EXPECT_EQ(Joined(front.pauses), "1 n=- | 2 n=0 | 3 n=0 | 4 n=0 | 6 n=0 | loop start");
}

// StartRun returns at WAIT; Pause asked between events lands on the first statement of the next
// delivered event, with the cause Asked.
TEST(Debugger, PauseDuringWaitStopsAtTheNextEventsFirstLine) {
  Scripted front({"n"});
  front.interp.StartRun(Lines(kEvents) + "\r\nDEFNUM k");
  front.debugger->Pause();
  front.interp.Deliver(ScriptEvent{EventKind::Control, 101, 0});
  EXPECT_EQ(Joined(front.pauses), "6 n=0");
  ASSERT_EQ(front.causes.size(), 1u);
  EXPECT_EQ(front.causes[0], PauseCause::Asked);
}

TEST(Debugger, PauseInsideALongLoopThenStop) {
  Scripted front({"i"});
  // The user presses Pause once the loop is well under way.
  front.onPump = [&] {
    float i = 0;
    if (front.interp.vars().GetNumericValue("i", i) && i > 1000) front.debugger->Pause();
  };
  front.actions = {{Act::Stop}};
  front.interp.StartRun(Lines({"DEFNUM i s", "FOR i = 1 TO 100000000", "s = s + 1", "NEXT i"}));
  ASSERT_EQ(front.pauses.size(), 1u);
  const int line = std::stoi(front.pauses[0]);
  EXPECT_TRUE(line == 3 || line == 4) << front.pauses[0];
  // Stopped: the run has ended and let its variables go.
  EXPECT_EQ(front.interp.vars().size(), 0u);
}

// A condition that fails to evaluate still pauses on every pass and adds its error as the pause
// note; the test writes "end" itself, with no values.
TEST(Debugger, ConditionThatCannotBeReadStopsWithItsError) {
  Scripted front({"i"});
  front.debugger->SetBreakpoints({At(2, "nosuch > 1")});
  front.interp.StartRun(Lines(kLoop));
  front.pauses.push_back("end");
  const std::string note = "the breakpoint's condition 'nosuch > 1' failed: Error(IF):Variable not found!'nosuch'";
  EXPECT_EQ(Joined(front.pauses), "3 i=1 | " + note + " | 3 i=2 | " + note + " | 3 i=3 | " + note + " | end");
}

// The arguments are 0-based: the comment on 0 moves past the blank and the LABEL to DEFNUM at 3,
// SUB at 4 moves to its body at 5, and ENDSUB at 6 has only a comment after it, so -1.
TEST(Debugger, BreakpointLinesMoveToTheNextStatement) {
  Scripted front({});
  front.interp.StartRun(Lines({"' a comment", "", "LABEL top", "DEFNUM n", "SUB s", "n = 1", "ENDSUB", "' end"}));
  EXPECT_EQ(front.debugger->StopLineFor(0), 3);
  EXPECT_EQ(front.debugger->StopLineFor(4), 5);
  EXPECT_EQ(front.debugger->StopLineFor(6), -1);
}

TEST(Debugger, DetachedAfterwardsTheRunIsAsBefore) {
  Scripted front({"s"});
  front.debugger->SetBreakpoints({At(2)});
  // With the debugger gone before the run, its breakpoint has no effect: there are no pauses and s
  // reaches 60.
  front.debugger.reset();
  front.interp.StartRun(Lines(kLoop));
  EXPECT_TRUE(front.pauses.empty());
  float s = 0;
  front.interp.vars().GetNumericValue("s", s);
  EXPECT_EQ(s, 60.0f);
}

}  // namespace

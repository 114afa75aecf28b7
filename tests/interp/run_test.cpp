// Run-level behaviour: script size, resets between runs, what a report does.
#include <gtest/gtest.h>

#include "support/run_script.h"

namespace {

using oz::test::Lines;
using oz::test::ScriptRun;

TEST(Run, ScriptsLongerThanTheOldLineTableRunWhole) {
  std::string script = "DEFNUM x\n";
  for (int i = 0; i < 20000; ++i) script += "x = x + 1\n";
  ScriptRun run;
  run.interp.StartRun(script);
  EXPECT_EQ(run.Error(), "");
  EXPECT_EQ(run.Num("x"), 20000.0f);
}

TEST(Run, ErrorsReportTheOneBasedLineAfterManyLines) {
  std::string script;
  for (int i = 0; i < 18000; ++i) script += "' filler\n";
  script += "x = 1\n";
  ScriptRun run;
  run.interp.StartRun(script);
  EXPECT_EQ(run.Error(), "Error(LET):Variable not found!'x',line: 18001");
}

TEST(Run, ANewRunStartsFromNothingButKeepsDecimals) {
  ScriptRun run;
  run.interp.StartRun(Lines({"DEFNUM x", "x = 5", "SETDECIMALS 3", "GOSUB s", "SUB s", "FOR x = 1 TO 3"}));
  EXPECT_EQ(run.Error(), "");
  run.interp.StartRun(Lines({"DEFSTR s", "DEFNUM y", "y = 1 / 4", "CONVERT s = STR$(y)", "RETURN"}));
  EXPECT_EQ(run.interp.vars().TypeOf("x"), oz::VarType::None);
  EXPECT_EQ(run.Str("s"), " 0.250");
  // The return stack was emptied by the new run.
  EXPECT_EQ(run.Error(), "Error(RETURN):RETURN without GOSUB!,line: 5");
}

TEST(Run, StateOfARunEndedByAnErrorDoesNotLeakIntoTheNext) {
  ScriptRun run;
  run.interp.StartRun(Lines({"DEFNUM a", "IF a = 1", "ENDIF"}), oz::Interpreter::Check::None);
  run.interp.StartRun(Lines({"DEFNUM a", "IF a = 1", "a = 3"}), oz::Interpreter::Check::None);
  // The skip flag set by the false IF is gone when the next run starts.
  run.interp.StartRun(Lines({"DEFNUM b", "b = 2"}));
  EXPECT_EQ(run.Num("b"), 2.0f);
}

TEST(Run, LineLimitStopsARunawayScript) {
  ScriptRun run;
  run.interp.SetLineLimit(1000);
  run.interp.StartRun(Lines({"LABEL top", "GOTO top"}));
  EXPECT_EQ(run.Error(), "Message:Line limit reached!,line: 2");
  EXPECT_TRUE(run.interp.Stopped());
}

TEST(Run, ThenTailRunsFreshOnEveryVisit) {
  // The same IF line is visited with the condition true and false; its cut
  // form must not stick to the line.
  ScriptRun run;
  run.interp.StartRun(Lines({"DEFNUM i n", "FOR i = 1 TO 4", "IF i > 2 THEN n = n + 10", "n = n + 1", "NEXT i"}));
  EXPECT_EQ(run.Error(), "");
  EXPECT_EQ(run.Num("n"), 24.0f);
}

// Common lines run in place once their command has seen them; when what
// made that possible changes (a type, a divisor, a stack), the command
// itself runs again and decides, as it did on the first visit.
TEST(Run, LinesRunInPlaceGiveWayToTheirCommandWhenTheirShapeChanges) {
  const struct {
    std::string script;
    std::string error, vars;
  } cases[] = {
      {Lines({"DEFNUM x y i", "FOR i = 1 TO 3", "x = y + 1", "IF i = 2 THEN DEFSTR x", "NEXT i"}),
       "Error:String Variable not found!'y',line: 3", "x = \"\"\ny = 0\ni = 3\n"},
      {Lines({"DEFNUM x i", "FOR i = 1 TO 3", "x = i * 2 + 1", "IF i = 2 THEN DEFSTR x", "NEXT i"}), "", "x = \"\"\ni = 3\n"},
      {Lines({"DEFNUM i n", "FOR i = 1 TO 3", "IF i = 2 THEN DEFSTR n", "n = 7", "NEXT i"}), "", "i = 3\nn = \"\"\n"},
      // Declared again with its own type: the same variable, its value 0 again.
      {Lines({"DEFNUM x i", "FOR i = 1 TO 3", "x = x + 1", "IF i = 2 THEN DEFNUM x", "NEXT i"}), "", "x = 1\ni = 3\n"},
      {Lines({"DEFNUM x i y", "FOR i = 1 TO 3", "x = y * 2", "IF i = 1 THEN DEFSTR y", "IF i = 2 THEN DEFNUM y", "y = i",
              "NEXT i"}),
       "", "x = 4\ni = 3\ny = 3\n"},
      {Lines({"DEFNUM i d r", "d = 2", "FOR i = 1 TO 3", "r = i % d", "d = d - 1", "NEXT i"}),
       "Error: Modulo by zero!,line: 4", "i = 3\nd = 0\nr = 0\n"},
      {Lines({"DEFNUM i d r", "d = 2", "FOR i = 1 TO 3", "r = i % d * 2 + 1", "d = d - 1", "NEXT i"}),
       "Error: Modulo by zero!,line: 4", "i = 3\nd = 0\nr = 1\n"},
      // The compact form's square root of a negative number: the command's error.
      {Lines({"DEFNUM i y x", "y = 4", "FOR i = 1 TO 3", "x = SQR(y) * 2 + ABS(-(y)) + SIN(y * 1000)", "y = y - 3",
              "NEXT i"}),
       "Error: Sqrt(y) gives an unreal answer,line: 4", "i = 3\ny = -2\nx = 3.82686377\n"},
      // A variable of a longer expression becomes a string (its number stays).
      {Lines({"DEFNUM i s y", "y = 2", "FOR i = 1 TO 3", "s = s + y * i - 1", "IF i = 2 THEN DEFSTR y", "NEXT i"}), "",
       "i = 3\ns = 9\ny = \"\"\n"},
      {Lines({"DEFNUM a i n", "FOR i = 1 TO 3", "IF a = 0 THEN n = n + 1", "IF i = 2 THEN DEFSTR a", "NEXT i"}),
       "Error(GetStringValue):String Variable Not Found!'0',line: 3", "a = \"\"\ni = 3\nn = 2\n"},
      {Lines({"DEFNUM a b i n", "FOR i = 1 TO 3", "IF a = b THEN n = n + 1", "IF i = 2 THEN DEFSTR b", "NEXT i"}),
       "Error(IF):Variable wrong type!,line: 3", "a = 0\nb = \"\"\ni = 3\nn = 2\n"},
      {Lines({"DEFNUM n", "GOSUB s", "ENDSUB", "SUB s", "n = n + 1", "GOSUB s"}), "Error(GOSUB):Too many nested GOSUBs!,line: 6",
       "n = 3999\n"},
      {Lines({"DEFNUM i", "LABEL top", "i = i + 1", "IF i < 3 THEN GOTO top", "IF i = 3 THEN RETURN"}),
       "Error(RETURN):RETURN without GOSUB!,line: 5", "i = 3\n"},
      // Strings: a join's source, a MID$ target and a RIGHT$ target become numeric.
      {Lines({"DEFSTR a b c", "DEFNUM i", "a = \"x\"", "b = \"y\"", "FOR i = 1 TO 3", "c = a + b", "IF i = 2 THEN DEFNUM b",
              "NEXT i"}),
       "", "a = \"x\"\nb = 0\nc = \"xy\"\ni = 3\n"},
      {Lines({"DEFSTR a c", "DEFNUM i", "a = \"hello\"", "FOR i = 1 TO 3", "c = MID$ a 2 3", "IF i = 2 THEN DEFNUM c",
              "NEXT i"}),
       "Error1: Unknown variable 'MID$ a 2 3',line: 5", "a = \"hello\"\nc = 0\ni = 3\n"},
      {Lines({"DEFSTR a c", "DEFNUM i", "a = \"hello\"", "FOR i = 1 TO 4", "c = LEFT$ a 2", "a = RIGHT$ a 4",
              "IF i = 3 THEN DEFNUM a", "NEXT i"}),
       "Error1: Unknown variable 'RIGHT$ a 4',line: 6", "a = 0\nc = \"el\"\ni = 4\n"},
      {Lines({"DEFNUM a[3] i x s", "FOR i = 1 TO 5", "SETNUMDIM a.i = i", "GETNUMDIM x = a.i", "s = s + x", "NEXT i"}), "",
       "a[3] = 0\na.0 = 0\na.1 = 1\na.2 = 2\ni = 5\nx = 0\ns = 3\n"},
      {Lines({"DEFNUM a[3] i x", "FOR i = 1 TO 3", "SETNUMDIM a.i = i", "GETNUMDIM x = a.2", "IF i = 2 THEN DEFSTR x",
              "NEXT i"}),
       "Error:Variable Wrong Type!'x',line: 4", "a[3] = 0\na.0 = 0\na.1 = 1\na.2 = 2\ni = 3\nx = \"\"\n"},
  };
  for (const auto& c : cases) {
    ScriptRun run;
    run.interp.StartRun(c.script);
    EXPECT_EQ(run.Error(), c.error) << c.script;
    EXPECT_EQ(run.interp.vars().Dump(), c.vars) << c.script;
  }
}

TEST(Run, ALineRunInPlaceGivesWayWhenAnEventChangedAKindMeanwhile) {
  // The first event's subroutine has its line run in place from the second
  // event on; another subroutine then makes its target a string.
  ScriptRun run;
  run.interp.StartRun(Lines({"DEFNUM x y", "WAIT", "SUBID 101", "x = y + 1", "ENDSUB", "SUBID 102", "DEFSTR x",
                             "ENDSUB"}));
  for (const int id : {101, 101, 102, 101}) run.interp.Deliver({oz::EventKind::Control, id});
  EXPECT_EQ(run.Error(), "Error:String Variable not found!'y',line: 4");
}

// A remainder by a written number, run in place from the second turn on,
// gives what the command gives on the first: both sides truncated, the sign
// the dividend's, a dividend past the 32-bit range held at its edge.
TEST(Run, ARemainderByAWrittenNumberIsTheSameInPlace) {
  const struct {
    std::string dividend, divisor;
    float each;
  } cases[] = {
      {"17", "5", 2.0f},         {"-17", "5", -2.0f},         {"7.9", "2.9", 1.0f},
      {"-0.5", "3", 0.0f},       {"5", "1", 0.0f},            {"3000000000", "10", 7.0f},
      {"-3000000000", "10", -8.0f}, {"-2147483648", "7", -2.0f}, {"2147483520", "1000", 520.0f},
      {"1000", "1000", 0.0f},    {"999", "1000", 999.0f},     {"5", "0.9", 0.0f},
  };
  for (const auto& c : cases) {
    ScriptRun run;
    run.interp.StartRun(Lines({"DEFNUM i x r s", "x = " + c.dividend, "FOR i = 1 TO 3", "r = x % " + c.divisor,
                               "s = s + r", "NEXT i"}));
    const std::string what = c.dividend + " % " + c.divisor;
    if (c.divisor == "0.9") {
      EXPECT_EQ(run.Error(), "Error: Modulo by zero!,line: 4") << what;
      continue;
    }
    EXPECT_EQ(run.Error(), "") << what;
    EXPECT_EQ(run.Num("s"), 3 * c.each) << what;
  }
}

TEST(Run, ALabelDefinedTwiceIsFoundFromTheTopEveryTime) {
  ScriptRun run;
  run.interp.StartRun(Lines({"DEFNUM n", "LABEL x", "n = n + 1", "IF n < 3 THEN GOTO x", "ENDSUB", "LABEL x",
                             "n = 100"}));
  EXPECT_EQ(run.Num("n"), 3.0f);
}

// A host whose window is open until the interpreter closes it.
class HostWithWindow : public oz::test::RecordingHost {
 public:
  void CloseWindow() override { open = false; }
  bool open = true;
};

TEST(Run, AReportClosesTheScriptWindow) {
  HostWithWindow host;
  oz::Interpreter interp(host);
  interp.StartRun("STOP\n");
  EXPECT_FALSE(host.open);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Message:Program STOP!,line: 1");
}

TEST(Run, SilentStopClosesTheWindowAndShowsNothing) {
  HostWithWindow host;
  oz::Interpreter interp(host);
  interp.StartRun(Lines({"DEFSTR s[1] u", "DEFNUM i", "i = 4", "GETSTRDIM u = s.i"}));
  EXPECT_FALSE(host.open);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_TRUE(interp.Stopped());
}

TEST(Run, WaitLeavesTheStartLineAfterTheWaitLine) {
  ScriptRun run;
  run.interp.StartRun(Lines({"DEFNUM x", "WAIT", "x = 1"}));
  EXPECT_TRUE(run.interp.state().waitReached);
  EXPECT_EQ(run.interp.state().waitLine, 1);
  EXPECT_EQ(run.interp.state().startLine, 2);
}

}  // namespace

namespace {

// Delivering pending events may end the run (the user closed the window).
class ClosingHost : public oz::test::RecordingHost {
 public:
  void ProcessPendingEvents() override {
    if (++calls == 3) interp->CloseRequested();
  }
  oz::Interpreter* interp = nullptr;
  int calls = 0;
};

TEST(Run, ALoopStopsWhenTheUserClosesTheWindowUnderIt) {
  ClosingHost host;
  oz::Interpreter interp(host);
  host.interp = &interp;
  // An endless subroutine, run with events delivered between lines (NOSLEEP);
  // the third delivery closes the window, which ends the run under it.
  interp.StartRun("DEFNUM n\nNOSLEEP 1\nWAIT\nSUBMBLEFTDOWN\nLABEL top\nn = n + 1\nGOTO top\n");
  ASSERT_TRUE(interp.state().waitReached);
  interp.Deliver({oz::EventKind::LeftDown});
  EXPECT_EQ(host.calls, 3);
  EXPECT_EQ(interp.program().LineCount(), 0);
  EXPECT_FALSE(interp.state().waitReached);
  EXPECT_TRUE(host.errors.empty());
}

}  // namespace

// ozrun through its command line: exit codes, stderr, the variable dump.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// Each run yields its exit status as WEXITSTATUS decodes it, together with the whole of what ozrun
// wrote to stdout and to stderr, captured through the shell redirections in RunOzrun.
struct Result {
  int exitCode;
  std::string out;
  std::string err;
};

// Reads the entire file as raw bytes; if the file cannot be opened, the stream reads nothing, so
// the result is an empty string rather than an error.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes the script into a folder named after this process's id, runs ozrun through the shell with
// stdout and stderr redirected to files there, reads those files back, and removes the folder;
// every call in this process reuses the same folder one after another.
Result RunOzrun(const std::string& args, const std::string& script) {
  const auto dir = std::filesystem::temp_directory_path() / ("ozrun_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto scriptPath = dir / "script.obx";
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before ozrun starts.
  std::ofstream(scriptPath, std::ios::binary) << script;
  const std::string out = (dir / "out").string(), err = (dir / "err").string();
  std::string cmd = std::string(OZRUN_PATH) + " " + args;
  // Six is the length of "SCRIPT", and only its first occurrence becomes the path: with "SCRIPT
  // SCRIPT" the second word reaches ozrun as a literal extra argument.
  if (args.find("SCRIPT") != std::string::npos) cmd.replace(cmd.find("SCRIPT"), 6, scriptPath.string());
  // Because the command runs in a shell, quoted arguments such as --events '...' reach ozrun as
  // one word.
  cmd += " >" + out + " 2>" + err;
  const int status = std::system(cmd.c_str());
  // The status from std::system is the shell's, so WEXITSTATUS yields ozrun's own exit code when
  // the shell passes it through.
  Result r{WEXITSTATUS(status), Slurp(out), Slurp(err)};
  std::filesystem::remove_all(dir);
  return r;
}

// DEFNUM b a declares b first, so b is dumped before a; a DEFINT that was never assigned dumps 0
// and a DEFFILE dumps <closed>; 1 / 3 dumps as 0.333333343, which is the single-precision value
// written with nine significant digits; the script uses \r\n line endings.
TEST(Ozrun, CleanRunExitsZeroAndDumpsVariablesInDeclarationOrder) {
  Result r = RunOzrun("--headless --dump-vars SCRIPT",
                 "DEFSTR s\r\nDEFNUM b a\r\nDEFINT i\r\nDEFFILE f\r\na = 1 / 3\r\nb = 2\r\ns = \"q\"\"\r\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "s = \"q\"\nb = 2\na = 0.333333343\ni = 0\nf = <closed>\n");
}

TEST(Ozrun, ScriptErrorGoesToStderrWithItsLineAndExitsOne) {
  Result r = RunOzrun("--headless SCRIPT", "DEFNUM x\r\n\r\nx = y\r\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "Error1: Unknown variable 'y',line: 3\n");
  EXPECT_EQ(r.out, "");
}

// STOP exits with 1 and its message gives STOP's own line, so x = 1 after it never runs.
TEST(Ozrun, StopIsAnErrorStop) {
  Result r = RunOzrun("--headless SCRIPT", "DEFNUM x\nSTOP\nx = 1\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "Message:Program STOP!,line: 2\n");
}

// With the check, the stray ENDIF stops the run before anything executes, so there is no dump;
// with --no-check the script runs to the end and x reaches 4.
TEST(Ozrun, NoCheckSkipsTheIfEndifBalanceCheck) {
  const std::string script = "DEFNUM x\nENDIF\nx = 4\n";
  Result checked = RunOzrun("--headless --dump-vars SCRIPT", script);
  EXPECT_EQ(checked.exitCode, 1);
  EXPECT_EQ(checked.err, "Error(IF/ENDIF):ENDIF without IF!,line: 2\n");
  EXPECT_EQ(checked.out, "");
  Result unchecked = RunOzrun("--headless --no-check --dump-vars SCRIPT", script);
  EXPECT_EQ(unchecked.exitCode, 0);
  EXPECT_EQ(unchecked.out, "x = 4\n");
}

// Lint findings go to stdout as path:line: warning, and the exit code is 1 when there is at least
// one finding and 0 when there are none.
TEST(Ozrun, LintListsWarningsWithFileAndLineAndExitsOneWhenThereAreAny) {
  Result r = RunOzrun("--lint SCRIPT", "DEFNUM x\nIF x >= 1 THEN x = 2\nPRNT x\n");
  EXPECT_EQ(r.exitCode, 1);
  // The expected path is rebuilt exactly the way RunOzrun builds the script's folder, so that it
  // matches the path ozrun reports.
  const std::string file = std::filesystem::temp_directory_path() / ("ozrun_test_" + std::to_string(::getpid()));
  EXPECT_EQ(r.out,
            file + "/script.obx:2: warning: IF compares numbers with =, <>, < and > only: '>=' is never true; for a >= 5 "
                   "write a > 4 (whole numbers), or turn the test around\n" +
                file + "/script.obx:3: warning: PRNT is not a command; did you mean PRINT?\n");
  EXPECT_EQ(r.err, "");
  Result clean = RunOzrun("--lint SCRIPT", "DEFNUM x\nx = 1\n");
  EXPECT_EQ(clean.exitCode, 0);
  EXPECT_EQ(clean.out, "");
}

// For every error report that a known trap explains, ozrun adds a "hint:" line directly after it;
// the last case shows that an error with no matching trap is printed without a hint.
TEST(Ozrun, AReportATrapExplainsIsFollowedByAHint) {
  const struct {
    const char* script;
    const char* err;
  } cases[] = {
      {"DEFNUM x\nPRNT x\n",
       "Error(LET):Wrong number of parametars!,line: 2\nhint: PRNT is not a command; did you mean PRINT?\n"},
      {"DEFNUM dy\ndy = -dy\n",
       "Error1: Unknown variable '-dy',line: 2\nhint: '-dy' is read as a name, not as minus dy: write 0-dy or -(dy)\n"},
      {"GOTO top\n  LABEL top\n",
       "Error:Label not found!->'top',line: 1\nhint: GOTO top: there is no line LABEL top (LABEL in capitals at the "
       "start of a line, the name in the same case)\n"},
      // A report no trap explains stands alone.
      {"DEFNUM x\nx = 1 / y\n", "Error1: Unknown variable 'y',line: 2\n"},
  };
  for (const auto& c : cases) {
    Result r = RunOzrun("--headless SCRIPT", c.script);
    EXPECT_EQ(r.exitCode, 1) << c.script;
    EXPECT_EQ(r.err, c.err) << c.script;
  }
}

// Every malformed command line exits with 2 and prints the usage text on stderr; a bare
// --screenshot lacks its file, and each bad --events entry is either an unknown word or a word
// with missing or wrong arguments.
TEST(Ozrun, UsageErrorsExitTwo) {
  for (const char* args : {"", "--headless", "--bogus SCRIPT", "SCRIPT SCRIPT", "--screenshot",
                           "--headless --events 'menu one' SCRIPT",
                           "--headless --events 'key <NOPE>' SCRIPT", "--headless --events 'vscroll sideways' SCRIPT",
                           "--headless --events 'timer' SCRIPT", "--headless --events 'mousemove 1 x' SCRIPT",
                           "--headless --events 'dance' SCRIPT"}) {
    Result r = RunOzrun(args, "DEFNUM x\n");
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_NE(r.err.find("usage: ozrun"), std::string::npos) << args;
  }
  // A script that cannot be read is said alone: the command line was right.
  Result missing = RunOzrun("/nonexistent/dir/x.obx", "");
  // These arguments contain no SCRIPT, so the temporary script is written but never passed; only
  // the unreadable path reaches ozrun.
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(missing.err, "ozrun: cannot read /nonexistent/dir/x.obx\n");
}

// --echo writes each PRINT value on a line of its own: numbers get a leading blank and, when they
// are not whole, two decimals (0.5 gives " 0.50"); strings are written as they are, inner blanks
// included; a MESSAGEBOX writes its title and text joined by '|'.
TEST(Ozrun, EchoWritesEachPrintAndMessageBoxesGoToStdout) {
  Result r = RunOzrun("--headless --echo SCRIPT",
                      "DEFNUM x\nDEFSTR t\nt = \"from a variable\"\nWIN 0 0 200 100 WS_CAPTION\nx = 7\n"
                      "PRINT 1 1 x\nx = 0.5\nPRINT 1 20 x\nPRINT 1 40 \"two  blanks\"\nPRINT 1 60 (2*3)\n"
                      "MESSAGEBOX \"Title here\" & t\nPRINT 1 80 t\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, " 7\n 0.50\ntwo  blanks\n 6\nMESSAGEBOX Title here|from a variable\nfrom a variable\n");
}

TEST(Ozrun, EventsRunTheirSubroutinesInOrder) {
  const std::string script =
      "DEFNUM n x\nWIN 0 0 200 150 WS_OVERLAPPED \"Events\"\nTIMERON 50\nWAIT\n"
      "SUBTIMER\nn = n + 1\nPRINT 10 10 n\nENDSUB\n"
      "SUBKEYDOWN <ESC>\nPRINT 10 30 \"escape\"\nENDSUB\n"
      "SUBMBLEFTDOWN\nGETMOUSEX x\nPRINT 10 50 x\nENDSUB\n"
      "SUBONSIZE\nPRINT 10 70 \"size\"\nENDSUB\n";
  // timer 2 runs SUBTIMER twice (n becomes 1 and then 2), lbuttondown sets x to 40, key <A> has no
  // subroutine and prints nothing, resize runs SUBONSIZE, and the last timer tick brings n to 3,
  // all in the order the events are listed.
  Result r = RunOzrun("--headless --echo --dump-vars --events 'timer 2; key <ESC>; lbuttondown 40 60; key <A>; "
                      "resize 300 200; timer 1' SCRIPT",
                      script);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, " 1\n 2\nescape\n 40\nsize\n 3\nn = 3\nx = 40\n");
  // Without WAIT the events are not delivered.
  Result noWait = RunOzrun("--headless --echo --events 'key <ESC>' SCRIPT",
                           "WIN 0 0 20 20 X\nENDSUB\nSUBKEYDOWN <ESC>\nPRINT 1 1 \"no\"\nENDSUB\n");
  EXPECT_EQ(noWait.exitCode, 0);
  EXPECT_EQ(noWait.out, "");
}

// What a list box's subroutine reads is what the user chose: the selection
// is in place before the subroutine runs, for a pick and a double click.
TEST(Ozrun, AListSubroutineReadsTheChoiceJustMade) {
  // List box 101 holds the entries zero, one and two, and SUBID 101 prints whatever GETSELECTED
  // reads at the moment the subroutine runs.
  const std::string script =
      "DEFNUM seen\nWIN 0 0 200 150 WS_OVERLAPPED \"List\"\nWCONTROL WLISTBOX 10 10 100 100 LSTANDARD 101\n"
      "ADDSTRING 101 \"zero\"\nADDSTRING 101 \"one\"\nADDSTRING 101 \"two\"\nWAIT\n"
      "SUBID 101\nGETSELECTED 101 seen\nPRINT 1 1 seen\nENDSUB\n";
  const struct {
    const char* events;
    const char* out;
  } cases[] = {
      {"select 101 2", " 2\nseen = 2\n"},
      {"select 101 2; select 101 0", " 2\n 0\nseen = 0\n"},
      {"dblclick 101 1", " 1\n 1\nseen = 1\n"},  // the pick, then the double click
  };
  // A double click prints twice because the subroutine runs once for the pick and once more for
  // the double click, and both runs read index 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.events);
    Result r = RunOzrun(std::string("--headless --echo --dump-vars --events '") + c.events + "' SCRIPT", script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
}

// Option words are compared exactly; a literal where WRITEFILE takes a
// variable writes nothing and stops nothing, while an undeclared name does.
TEST(Ozrun, OptionWordsAndWriteFileParameters) {
  const std::string win = "WIN 0 0 200 150 WS_OVERLAPPED \"w\"\nWCONTROL WBUTTON 10 10 80 25 SYS_TYPE 100\n";
  const struct {
    const char* name;
    std::string script;
    int exitCode;
    const char* err;
  } cases[] = {
      {"RGB in capitals", win + "CONTROLCOLOR 100 RGB 1 2 3 4 5 6\n", 0, ""},
      {"rgb in small letters", win + "CONTROLCOLOR 100 rgb 1 2 3 4 5 6\n", 1,
       "Error:Keyword 'RGB' Not found!,line: 3\n"},
      {"Rgb in mixed case", win + "CONTROLCOLOR 100 Rgb 1 2 3 4 5 6\n", 1,
       "Error:Keyword 'RGB' Not found!,line: 3\n"},
      {"a quoted literal", "DEFFILE f\nOPENFILE f <WRITE> \"out.txt\"\nWRITEFILE f \"text\"\nCLOSEFILE f\n", 0, ""},
      {"a number", "DEFFILE f\nOPENFILE f <WRITE> \"out.txt\"\nWRITEFILE f 5\nCLOSEFILE f\n", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Result r = RunOzrun("--headless SCRIPT", c.script);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.err, c.err);
  }
  // The undeclared name still stops the run, quietly.
  Result undeclared = RunOzrun("--headless SCRIPT", "DEFFILE f\nOPENFILE f <WRITE> \"out.txt\"\nWRITEFILE f text\n");
  // Only the exit code is checked here, since the undeclared name stops the run without a message
  // being asserted.
  EXPECT_EQ(undeclared.exitCode, 1);
}

// Where the language stays silent, the run goes on as written and a note on
// stderr says why; each cause once, a few at most; --quiet-notes keeps
// stderr as the language has it.
TEST(Ozrun, NotesSayWhatTheLanguageLeavesUnsaid) {
  // Shared prefix for the cases that need a window to exist.
  const std::string win = "WIN 0 0 100 100 WS_CAPTION \"w\"\n";
  const struct {
    const char* name;
    std::string script;
    const char* notes;
  } cases[] = {
      {"a file that cannot be read", "DEFFILE f\nDEFSTR s\nOPENFILE f <READ> \"missing.txt\"\nREADSTRING f s\n",
       "note: OPENFILE could not open 'missing.txt' to read (No such file or directory): the file variable stays as it "
       "was, and reading it gives nothing\n"
       "note: READSTRING read a file variable with no file open: the variable is empty\n"},
      {"reading past the end",
       "DEFFILE f\nDEFSTR s\ns = \"one\"\nOPENFILE f <WRITE> \"one.txt\"\nWRITEFILE f s\nCLOSEFILE f\n"
       "OPENFILE f <READ> \"one.txt\"\nREADSTRING f s\nREADSTRING f s\nREADSTRING f s\n",
       "note: READSTRING read past the end of 'one.txt': the variable is empty\n"},
      {"a control that is not there", win + "ADDSTRING 555 \"x\"\nADDSTRING 555 \"y\"\nSETSTATE 556 1\n",
       "note: ADDSTRING found no control 555: nothing happened\nnote: SETSTATE found no control 556: nothing happened\n"},
      {"a picture that does not load", win + "DEFNUM pic\nDEFSTR name\nname = \"none.bmp\"\nLOADIMAGE pic <BITMAP> name\n",
       "note: LOADIMAGE could not read 'none.bmp' as a picture: its handle is 0, and SHOWIMAGE draws nothing\n"},
      {"a few at most", win + "ADDSTRING 501 \"x\"\nADDSTRING 502 \"x\"\nADDSTRING 503 \"x\"\nADDSTRING 504 \"x\"\n"
                              "ADDSTRING 505 \"x\"\nADDSTRING 506 \"x\"\n",
       "note: ADDSTRING found no control 501: nothing happened\nnote: ADDSTRING found no control 502: nothing happened\n"
       "note: ADDSTRING found no control 503: nothing happened\nnote: ADDSTRING found no control 504: nothing happened\n"
       "note: ADDSTRING found no control 505: nothing happened\n"},
  };
  // Each case must still exit 0 and print exactly its notes: ADDSTRING 555 twice gives one note,
  // three READSTRINGs past the end give one note, and six missing controls give only five notes,
  // because each cause is noted once and the number of notes is capped.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = RunOzrun("--headless SCRIPT", c.script);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, c.notes);
    // --quiet-notes must leave stderr empty for the same scripts.
    const Result quiet = RunOzrun("--headless --quiet-notes SCRIPT", c.script);
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.err, "");
  }
}

TEST(Ozrun, AnErrorInAnEventSubroutineExitsOne) {
  Result r = RunOzrun("--headless --events 'key <A>; key <A>' SCRIPT",
                      "DEFNUM n\nWIN 0 0 20 20 X\nWAIT\nSUBKEYDOWN <A>\nn = n + 1\nx = 1\nENDSUB\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err,
            "Error(LET):Variable not found!'x',line: 6\n"
            "hint: 'x' is not declared: declare it with DEFNUM or DEFSTR before it is used (names are case-sensitive)\n");
}

// --help writes the usage text to stdout and exits 0; --version must match the OZ_VERSION this
// test was built with.
TEST(Ozrun, HelpAndVersion) {
  Result help = RunOzrun("--help", "");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("usage: ozrun", 0), 0u) << help.out;
  Result version = RunOzrun("--version", "");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, std::string("ozrun ") + OZ_VERSION + "\n");
}

// A folder is no script: each way of giving one says so, and exits 2.
TEST(Ozrun, AFolderIsRefusedAsAScript) {
  // The temp folder exists and is a folder; none of these argument lists contains SCRIPT, so each
  // one passes the folder itself to ozrun.
  const std::string folder = std::filesystem::temp_directory_path().string();
  for (const std::string& args : {folder, "--lint " + folder, "--build " + folder + " -o /tmp/never-built"}) {
    SCOPED_TRACE(args);
    Result r = RunOzrun(args, "");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(folder + " is a folder, not a script"), std::string::npos) << r.err;
  }
  // --build must refuse the folder before it creates the output file.
  EXPECT_FALSE(std::filesystem::exists("/tmp/never-built"));
}

TEST(Ozrun, TheNoDisplayNoteComesOnlyWithAWindow) {
  // Neither a display nor --headless: a script without a window says nothing.
  const std::string keep = std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
  ::unsetenv("QT_QPA_PLATFORM");
  // DISPLAY and QT_QPA_PLATFORM are saved and cleared, and WAYLAND_DISPLAY is cleared, so the
  // child ozrun inherits an environment with no display and no --headless.
  const char* display = std::getenv("DISPLAY");
  const std::string keepDisplay = display ? display : "";
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  // The plain script opens no window and must print no note; the windowed one falls back to
  // headless with a note, and the close event ends its WAIT.
  Result plain = RunOzrun("SCRIPT", "DEFNUM x\nx = 1\n");
  Result window = RunOzrun("--events 'close' SCRIPT", "WIN 0 0 50 50 X\nWAIT\n");
  // Each variable is put back only if it had a non-empty value before.
  if (!keep.empty()) ::setenv("QT_QPA_PLATFORM", keep.c_str(), 1);
  if (!keepDisplay.empty()) ::setenv("DISPLAY", keepDisplay.c_str(), 1);
  EXPECT_EQ(plain.exitCode, 0);
  EXPECT_EQ(plain.err, "");
  EXPECT_EQ(window.exitCode, 0);
  EXPECT_EQ(window.err, "ozrun: no display; running headless\n");
}

// close ends the run, so the second key <A> never reaches the subroutine and n stays at 1.
TEST(Ozrun, CloseEndsTheRunAndLaterEventsAreDropped) {
  Result r = RunOzrun("--headless --echo --dump-vars --events 'key <A>; close; key <A>' SCRIPT",
                      "DEFNUM n\nWIN 0 0 20 20 X\nWAIT\nSUBKEYDOWN <A>\nn = n + 1\nPRINT 1 1 n\nENDSUB\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, " 1\nn = 1\n");
}

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const std::string& png) {
  // Reads four bytes starting at the given offset as a big-endian unsigned number; a PNG keeps the
  // width and height at offsets 16 and 20, right after the 8-byte signature and the IHDR chunk's
  // length and type.
  auto be32 = [&](size_t at) {
    return int((uint8_t(png[at]) << 24) | (uint8_t(png[at + 1]) << 16) | (uint8_t(png[at + 2]) << 8) |
               uint8_t(png[at + 3]));
  };
  // Data too short or not carrying "PNG" at bytes 1 to 3 gives {0, 0}, so a missing file, which
  // Slurp reads as an empty string, never matches a real size.
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
  return {be32(16), be32(20)};
}

// The picture is the size the WIN line gave, 240 by 130, which shows it is the window's client
// area.
TEST(Ozrun, ScreenshotSavesTheClientArea) {
  const auto png = std::filesystem::temp_directory_path() / ("ozrun_shot_" + std::to_string(::getpid()) + ".png");
  Result r = RunOzrun("--headless --screenshot " + png.string() + " SCRIPT",
                      "WIN 0 0 240 130 WS_CAPTION\nMAINCOLOR 0 0 255\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(PngSize(Slurp(png.string())), std::make_pair(240, 130));
  std::filesystem::remove(png);

  // A run that ends by an error, or whose script closed its window, leaves
  // the window's last picture; the exit code stays the run's own.
  const struct {
    const char* script;
    int exitCode;
  } gone[] = {
      {"WIN 0 0 200 100 WS_CAPTION\nMAINCOLOR 0 255 0\nPRNT 1\n", 1},
      {"WIN 0 0 200 100 WS_CAPTION\nMAINCOLOR 0 255 0\nCLOSEWIN\n", 0},
  };
  for (const auto& g : gone) {
    Result ended = RunOzrun("--headless --screenshot " + png.string() + " SCRIPT", g.script);
    EXPECT_EQ(ended.exitCode, g.exitCode) << g.script;
    const std::string picture = Slurp(png.string());
    EXPECT_EQ(PngSize(picture), std::make_pair(200, 100)) << g.script;
    std::filesystem::remove(png);
  }

  // With no window there is nothing to capture: ozrun exits with 2 and writes no file.
  Result none = RunOzrun("--headless --screenshot " + png.string() + " SCRIPT", "DEFNUM x\n");
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_EQ(none.err, "ozrun: no script window to take a screenshot of\n");
  EXPECT_FALSE(std::filesystem::exists(png));
}

// On a display (offscreen here), the window serves real timer ticks until
// it goes.  A second WIN in a subroutine replaces the window without ending
// the runner.
TEST(Ozrun, OnADisplayTheWindowServesEventsUntilItGoes) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The offscreen platform gives ozrun a real event loop with no --headless; at tick 2 a second
  // WIN replaces the window and TIMERON restarts the ticks on it, and at tick 4 CLOSEWIN ends the
  // run, so exactly four values are echoed.
  Result r = RunOzrun("--echo SCRIPT",
                      "DEFNUM n\nWIN 0 0 100 100 WS_CAPTION \"one\"\nTIMERON 20\nWAIT\nSUBTIMER\nn = n + 1\n"
                      "PRINT 1 1 n\nIF n = 2 THEN WIN 0 0 120 120 WS_CAPTION \"two\"\n"
                      "IF n = 2 THEN TIMERON 20\nIF n = 4 THEN CLOSEWIN\nENDSUB\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, " 1\n 2\n 3\n 4\n");
}

// Every .obx file in the examples folder must run headless with exit 0, an empty stderr and a
// non-empty variable dump; at least three examples must be found so that an empty or wrong folder
// does not pass.
TEST(Ozrun, EveryExampleRunsCleanly) {
  int examples = 0;
  for (const auto& e : std::filesystem::directory_iterator(OZ_EXAMPLES_DIR)) {
    if (e.path().extension() != ".obx") continue;
    ++examples;
    Result r = RunOzrun("--headless --dump-vars SCRIPT", Slurp(e.path().string()));
    EXPECT_EQ(r.exitCode, 0) << e.path();
    EXPECT_EQ(r.err, "") << e.path();
    EXPECT_NE(r.out, "") << e.path();
  }
  EXPECT_GE(examples, 3);
}

TEST(Ozrun, FileDialogsAreWrittenAndAnsweredInOrderHeadless) {
  // The answers split on ';' into /tmp/a.txt, an empty answer and /tmp/c.obx, and the fourth
  // dialog has no answer left; both the empty answer and the missing one leave the variable as "".
  Result r = RunOzrun("--headless --dump-vars --dialog-answers '/tmp/a.txt;;/tmp/c.obx' SCRIPT",
                      "DEFSTR a b c d\nFILEDIALOG a \"Open\" 1 \"Text|*.txt|All|*.*||\" txt\n"
                      "FILEDIALOG b \"Save\" 0 \"Text|*.txt||\" txt\nFILEDIALOG c \"Save\" 0 \"S|*.obx||\" obx\n"
                      "FILEDIALOG d \"Open\" 1 \"S|*.obx||\" obx\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // Each FILEDIALOG echoes open when its flag is 1 and save when it is 0, followed by '|' and its
  // filter string.
  EXPECT_EQ(r.out,
            "FILEDIALOG open|Text|*.txt|All|*.*||\nFILEDIALOG save|Text|*.txt||\nFILEDIALOG save|S|*.obx||\n"
            "FILEDIALOG open|S|*.obx||\n"
            "a = \"/tmp/a.txt\"\nb = \"\"\nc = \"/tmp/c.obx\"\nd = \"\"\n");
}

TEST(Ozrun, TheSketchDrawsInTheChosenColourAndSavesItsPicture) {
  const std::string dir = std::filesystem::temp_directory_path() / ("ozsketch_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string bmp = dir + "/drawing.bmp";
  // The drag draws a horizontal line at y 60 from x 20 to x 220; menu 2 then saves, answered by
  // the bmp path.
  Result r = RunOzrun("--headless --dump-vars --dialog-answers '" + bmp +
                          "' --events 'menu 12; lbuttondown 20 60; mousemove 220 60; lbuttonup 220 60; menu 2' SCRIPT",
                      Slurp(std::string(OZ_EXAMPLES_DIR) + "/sketch.obx"));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("FILEDIALOG save|Bitmaps|*.bmp||\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("saved = 1\n"), std::string::npos) << r.out;
  // The saved file is a 24-bit BMP with the red line where it was drawn.
  const std::string bytes = Slurp(bmp);
  ASSERT_GT(bytes.size(), 54u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  // Byte 28 is the BMP header's bits-per-pixel field.
  EXPECT_EQ(uint8_t(bytes[28]), 24);
  // The pixel data offset is stored little-endian at byte 10; only its low three bytes are read
  // here, and likewise only the low two bytes of the width and height.
  const uint32_t offset = uint8_t(bytes[10]) | uint8_t(bytes[11]) << 8 | uint8_t(bytes[12]) << 16;
  const int32_t width = int32_t(uint8_t(bytes[18]) | uint8_t(bytes[19]) << 8);
  const int32_t height = int32_t(uint8_t(bytes[22]) | uint8_t(bytes[23]) << 8);
  // Each row is padded to a multiple of four bytes: a width of 201 needs 603 bytes, stored as 604.
  const size_t stride = (size_t(width) * 3 + 3) / 4 * 4;
  // Rows are stored bottom up, pixels as blue, green, red.
  const size_t at = offset + size_t(height - 1 - 60) * stride + 100 * 3;
  ASSERT_LT(at + 2, bytes.size());
  // Red must be 220 and green 0 at that pixel.
  EXPECT_EQ(uint8_t(bytes[at + 2]), 220);
  EXPECT_EQ(uint8_t(bytes[at + 1]), 0);
  std::filesystem::remove_all(dir);
}

TEST(Ozrun, TheToDoFormWorksAsAUserWouldUseIt) {
  const std::string dir = std::filesystem::temp_directory_path() / ("oztodo_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string shot = dir + "/todo.png";
  // Control 100 is typed into, and clicking 101 adds its text; the second click 101 in a row finds
  // the box empty; select 102 1 followed by click 103 removes the task at index 1.
  Result r = RunOzrun("--headless --dump-vars --screenshot " + shot +
                          " --events 'type 100 buy milk; click 101; type 100 call Ann; click 101; click 101; "
                          "type 100 water plants; click 101; select 102 1; click 103' SCRIPT",
                      Slurp(std::string(OZ_EXAMPLES_DIR) + "/todo.obx"));
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  // An empty Add adds nothing; Remove took the second task.
  EXPECT_EQ(r.out, "task = \"water plants\"\ncount = 2\nchosen = 1\n");
  // The screenshot only has to exist and be non-empty.
  EXPECT_TRUE(std::filesystem::file_size(shot) > 0);
  std::filesystem::remove_all(dir);
}

}  // namespace

// Hostile inputs through ozrun as a user meets them: files that never end or
// are far too large for a control, writes that cannot happen, numbers at
// the edges of what the window takes.  Each ends cleanly, says what it must,
// and stays within ten times the time and memory of a plain run; large
// inputs are made here, in a folder of the test's own.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Ran {
  int exitCode = -1;  // -1: killed, for taking too long
  std::string out, err;
  long peakKiB = 0;
};

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// ozrun with `args` in `folder`; killed after `seconds`.  Its peak memory
// comes from the kernel's accounting of the child.
Ran Ozrun(const fs::path& folder, const std::vector<std::string>& args, int seconds = 120) {
  const fs::path out = folder / ".out", err = folder / ".err";
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) ::_exit(127);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<char*> argv{const_cast<char*>(OZRUN_PATH)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(OZRUN_PATH, argv.data());
    ::_exit(127);
  }
  Ran r;
  int status = 0;
  rusage usage{};
  for (int waited = 0;; ++waited) {
    const pid_t done = ::wait4(child, &status, WNOHANG, &usage);
    if (done == child) break;
    if (waited >= seconds * 20) {
      ::kill(child, SIGKILL);
      ::wait4(child, &status, 0, &usage);
      r.out = Slurp(out);
      r.err = Slurp(err);
      return r;
    }
    ::usleep(50000);
  }
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = Slurp(out);
  r.err = Slurp(err);
  r.peakKiB = usage.ru_maxrss;
  return r;
}

struct Hostile : testing::Test {
  fs::path dir = fs::temp_directory_path() / ("ozhostile_" + std::to_string(::getpid()));
  long plainKiB = 0;  // a plain windowed run, for the memory bound

  void SetUp() override {
    fs::create_directories(dir);
    Script("plain.obx", "WIN 0 0 200 150 WS_CAPTION \"w\"\nWCONTROL WEDITBOX 1 1 150 100 MULTILINE 100\n");
    const Ran plain = Ozrun(dir, {"--headless", "plain.obx"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    plainKiB = plain.peakKiB;
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir / "locked", fs::perms::owner_all, ec);
    fs::remove_all(dir);
  }
  void Script(const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }
  // A file of `lines` lines of `width` letters each.
  void Lines(const std::string& name, size_t lines, size_t width) {
    std::ofstream f(dir / name, std::ios::binary);
    const std::string line = std::string(width, 'x') + "\r\n";
    for (size_t i = 0; i < lines; ++i) f << line;
  }
};

constexpr const char* kWindow =
    "WIN 0 0 300 200 WS_CAPTION \"w\"\nWCONTROL WEDITBOX 1 1 150 100 MULTILINE 100\n"
    "WCONTROL WLISTBOX 1 110 150 80 LSTANDARD 101\n";

// Files far larger than a control holds, and files that never end: each
// command reads a bounded part, the run goes on, and a note says what was
// left out.
TEST_F(Hostile, LargeAndEndlessFilesAreReadAsFarAsALimit) {
  Lines("one-line.txt", 1, 24 << 20);
  Lines("two-lines.txt", 2, 10 << 20);
  Lines("many-lines.txt", 2000000, 3);
  const struct {
    const char* name;
    std::string script;
    const char* note;
  } cases[] = {
      {"a 24 MB line into an edit box", std::string(kWindow) + "LOADFILEFAST \"one-line.txt\" 100\n",
       "note: LOADFILEFAST put the first 1048576 bytes of 'one-line.txt' into control 100: a control holds no more\n"
       "note: lines of 'one-line.txt' longer than 32765 characters were cut to that length\n"},
      {"two 10 MB lines into an edit box", std::string(kWindow) + "LOADFILEFAST \"two-lines.txt\" 100\n",
       "note: LOADFILEFAST put the first 1048576 bytes of 'two-lines.txt' into control 100: a control holds no more\n"
       "note: lines of 'two-lines.txt' longer than 32765 characters were cut to that length\n"},
      {"two million lines into a list", std::string(kWindow) + "FILETOLISTBOX 101 \"many-lines.txt\"\n",
       "note: FILETOLISTBOX put the first 100000 lines of 'many-lines.txt' into the list: a list holds no more\n"},
      {"/dev/zero into an edit box", std::string(kWindow) + "LOADFILEFAST \"/dev/zero\" 100\n",
       "note: LOADFILEFAST put the first 1048576 bytes of '/dev/zero' into control 100: a control holds no more\n"},
      {"/dev/zero into a list", std::string(kWindow) + "FILETOLISTBOX 101 \"/dev/zero\"\n",
       "note: FILETOLISTBOX stopped reading '/dev/zero' after 20971520 bytes without reaching its end\n"},
      {"/dev/zero by READFILE", "DEFFILE f\nDEFLSTR s\nOPENFILE f <READ> \"/dev/zero\"\nREADFILE f s\n",
       "note: READFILE stopped reading '/dev/zero' after 20971520 bytes without reaching its end\n"},
      {"/dev/zero by READSTRING", "DEFFILE f\nDEFSTR s\nOPENFILE f <READ> \"/dev/zero\"\nREADSTRING f s\nREADSTRING f s\n",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Script("case.obx", c.script);
    const Ran r = Ozrun(dir, {"--headless", "case.obx"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, c.note);
    EXPECT_LT(r.peakKiB, 10 * plainKiB);
  }
}

// A script file that never ends, or a folder, is refused at once.
TEST_F(Hostile, ScriptsThatAreNoScriptsAreRefused) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--lint", "/dev/zero"},
                                              std::vector<std::string>{"/dev/zero"},
                                              std::vector<std::string>{"--build", "/dev/zero", "-o", "never"}}) {
    SCOPED_TRACE(args[0]);
    const Ran r = Ozrun(dir, args);
    EXPECT_EQ(r.exitCode, 2);
    // The reason alone: the command line was right.
    EXPECT_EQ(r.err, "ozrun: /dev/zero is larger than 16 MiB: no script is that large\n");
    EXPECT_LT(r.peakKiB, 10 * plainKiB);
  }
  EXPECT_FALSE(fs::exists(dir / "never"));
}

// A script of exactly the largest size is read whole, whatever the pieces
// it is read in; one byte more is refused.
TEST_F(Hostile, TheLargestScriptIsReadAndOneByteMoreIsRefused) {
  constexpr size_t kLimit = size_t(16) << 20;
  const std::string line = "'" + std::string(248, 'x') + "\r\n";
  std::string text;
  text.reserve(kLimit + 1);
  while (text.size() + line.size() <= kLimit) text += line;
  text += "'" + std::string(kLimit - text.size() - 1, 'y');
  ASSERT_EQ(text.size(), kLimit);
  Script("largest.obx", text);
  Script("past.obx", text + "z");
  const Ran largest = Ozrun(dir, {"--lint", "largest.obx"});
  EXPECT_EQ(largest.exitCode, 0) << largest.err;
  EXPECT_EQ(largest.out, "");
  const Ran past = Ozrun(dir, {"--lint", "past.obx"});
  EXPECT_EQ(past.exitCode, 2);
  EXPECT_EQ(past.err, "ozrun: past.obx is larger than 16 MiB: no script is that large\n");
}

// A write that cannot happen stops the run, naming the file and why; the
// script never carries on as if its lines were kept.
TEST_F(Hostile, WritesThatCannotHappenStopTheRunAndSayWhy) {
  fs::create_directories(dir / "folder");
  const std::string write = "DEFFILE f\nDEFSTR s\ns = \"x\"\n";
  const struct {
    const char* name;
    std::string script;
    std::string err;
  } cases[] = {
      {"OPENFILE into a missing folder", write + "OPENFILE f <WRITE> \"missing/a.txt\"\n",
       "Error:Cannot write to file!'missing/a.txt' (No such file or directory),line: 4\n"},
      {"OPENFILE of a folder", write + "OPENFILE f <WRITE> \"folder\"\n",
       "Error:Cannot write to file!'folder' (Is a directory),line: 4\n"},
      {"OPENFILE of an empty name", write + "DEFSTR none\nOPENFILE f <WRITE> none\n",
       "Error:Cannot write to file!'' (no file name),line: 5\n"},
      {"WRITEFILE to a full disk", write + "OPENFILE f <WRITE> \"/dev/full\"\nWRITEFILE f s\n",
       "Error:Cannot write to file!'/dev/full' (No space left on device),line: 5\n"},
      {"SAVEFILEFAST into a missing folder", std::string(kWindow) + "SAVEFILEFAST \"missing/a.txt\" 100\n",
       "Error:Cannot write to file!'missing/a.txt' (No such file or directory),line: 4\n"},
      {"SAVEFILEFAST to a full disk", std::string(kWindow) + "SETTEXT 100 \"x\"\nSAVEFILEFAST \"/dev/full\" 100\n",
       "Error:Cannot write to file!'/dev/full' (No space left on device),line: 5\n"},
      {"LISTBOXTOFILE into a missing folder", std::string(kWindow) + "LISTBOXTOFILE 101 \"missing/a.txt\"\n",
       "Error:Cannot write to file!'missing/a.txt' (No such file or directory),line: 4\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Script("case.obx", c.script);
    const Ran r = Ozrun(dir, {"--headless", "case.obx"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, c.err);
  }
  // A folder the user may not write to (root may write anywhere).
  if (::geteuid() != 0) {
    fs::create_directories(dir / "locked");
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    Script("case.obx", write + "OPENFILE f <WRITE> \"locked/a.txt\"\n");
    const Ran r = Ozrun(dir, {"--headless", "case.obx"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "Error:Cannot write to file!'locked/a.txt' (Permission denied),line: 4\n");
  }
  // A file that cannot be read stays a quiet stop, as the language has it,
  // but its reason reaches stderr.
  Script("case.obx", std::string(kWindow) + "LOADFILEFAST \"missing.txt\" 100\n");
  const Ran quiet = Ozrun(dir, {"--headless", "case.obx"});
  EXPECT_EQ(quiet.exitCode, 1);
  EXPECT_EQ(quiet.err, "ozrun: stopped at line 4: cannot read 'missing.txt': No such file or directory\n");
}

// Numbers at the edges of what a 32-bit whole number holds, where they
// reach pictures, fonts and scroll bars: the run goes on, nothing overflows
// (the sanitizer build stops at the first overflow).
TEST_F(Hostile, ExtremeNumbersReachTheWindowClamped) {
  const std::string window = "DEFNUM pic\nDEFSTR name\nname = \"pic.bmp\"\nWIN 0 0 200 150 HVSCROLL \"w\"\n";
  const struct {
    const char* name;
    std::string script, events;
  } cases[] = {
      {"a picture at the far corner",
       window + "SAVEBITMAP \"pic.bmp\"\nLOADIMAGE pic <BITMAP> name\nSHOWIMAGE pic 2147483647 2147483647\n", ""},
      {"a picture shifted by a scroll position",
       window + "SAVEBITMAP \"pic.bmp\"\nLOADIMAGE pic <BITMAP> name\nSETSCROLLRANGE -1 5 50\nDEFNUM x\n"
                "x = 0 - 2147483648\nSHOWIMAGE@GETSCROLL pic x 0 -1\n",
       ""},
      {"the largest font", window + "MAINFONT 2147483647 2147483647 0 \"Sans\"\nPRINT 1 1 \"x\"\n", ""},
      {"a scroll range at the top", window + "SETSCROLLRANGE -2 2147483647 2147483647\nWAIT\n", "vscroll linedown"},
      {"a control beyond every screen", window + "WCONTROL WBUTTON 2147483647 2147483647 2147483647 2147483647 "
                                                 "SYS_TYPE 100\nSETCONTROLSIZE 100 -2147483648 0 2147483647 1\n",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Script("case.obx", c.script);
    std::vector<std::string> args{"--headless"};
    if (!c.events.empty()) args.insert(args.end(), {"--events", c.events});
    args.push_back("case.obx");
    const Ran r = Ozrun(dir, args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
  }
}

}  // namespace

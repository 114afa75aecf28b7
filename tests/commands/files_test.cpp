// The file commands byte for byte: what is written, what is read back from
// every kind of line end, long lines, high bytes, and the errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "support/run_script.h"

namespace {

namespace fs = std::filesystem;

struct Files : testing::Test {
  // The folder name carries the process id, so test processes running side by side each use their
  // own folder; TearDown removes it with everything in it.
  fs::path dir = fs::temp_directory_path() / ("ozfiles_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  std::string Path(const char* name) const { return (dir / name).string(); }
  // Binary mode writes the bytes with no line-end translation; the temporary stream is closed at
  // the end of the statement, so the file is complete before a run reads it.
  void Put(const char* name, const std::string& bytes) const { std::ofstream(Path(name), std::ios::binary) << bytes; }
  std::string Get(const char* name) const {
    std::ifstream in(Path(name), std::ios::binary);
    // Reads every byte back; a file that does not exist gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // `script` with every {F} replaced by the folder.
  std::string In(std::string script) const {
    // Each pass searches from the start again, so every {F} in the script is replaced by the
    // folder's path.
    for (size_t at; (at = script.find("{F}")) != std::string::npos;) script.replace(at, 3, dir.string());
    return script;
  }
  std::string Str(oz::test::ScriptRun& run, const char* name) {
    const std::string* s = run.interp.vars().GetString(name);
    return s ? *s : "<none>";
  }
  std::string Long(oz::test::ScriptRun& run, const char* name) {
    const std::string* s = run.interp.vars().GetLongString(name);
    return s ? *s : "<none>";
  }
};

TEST_F(Files, WriteFileWritesTheValueAndCrLf) {
  const struct {
    const char* lines;
    std::string bytes;
  } cases[] = {
      {"s = \"abc\"\nWRITEFILE f s\n", "abc\r\n"},
      {"WRITEFILE f s\n", "\r\n"},  // an empty string: just the line end
      {"SETLONGSTRING l = <NULL$>\nWRITEFILE f l\n", "\r\n"},
      {"s = \"x\"\nWRITEFILE f s\nWRITEFILE f s\n", "x\r\nx\r\n"},
      {"WRITEFILE f \"literal\"\n", ""},  // a literal writes nothing and says nothing
      {"WRITEFILE f n\n", ""},            // nor does a number
      {"CLOSEFILE f\nWRITEFILE f s\n", ""},  // nor a closed file
  };
  for (const auto& c : cases) {
    oz::test::ScriptRun run;
    // Every case reuses w.txt, and the expected bytes hold only this case's writes, so OPENFILE
    // <WRITE> must start the file empty.
    run.interp.StartRun(In("DEFFILE f\nDEFSTR s\nDEFLSTR l\nDEFNUM n\nOPENFILE f <WRITE> \"{F}/w.txt\"\n") + c.lines +
                        "CLOSEFILE f\n");
    EXPECT_EQ(run.Error(), "") << c.lines;
    EXPECT_EQ(Get("w.txt"), c.bytes) << c.lines;
  }
}

TEST_F(Files, ReadStringAndReadFileTakeEveryLineEnd) {
  const struct {
    std::string file;
    std::vector<std::string> strings;  // READSTRING three times
    std::string longString;            // READFILE after reopening
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b", ""}, "a\r\nb\r\n"},
      {"a\nb\n", {"a", "b", ""}, "a\r\nb\r\n"},
      {"a\rb\r", {"a", "b", ""}, "a\r\nb\r\n"},
      {"a\r\nb\nc\r", {"a", "b", "c"}, "a\r\nb\r\nc\r\n"},
      {"a\nb", {"a", "b", ""}, "a\r\nb\r\n"},  // no final line end
      {"\n\nx", {"", "", "x"}, "\r\n\r\nx\r\n"},  // empty lines
      {"", {"", "", ""}, ""},
      {"\x80\xff\xe9\n", {"\x80\xff\xe9", "", ""}, "\x80\xff\xe9\r\n"},
      {std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c", ""}, std::string("a\0b\r\nc\r\n", 8)},
  };
  // READSTRING takes CR LF, a lone LF or a lone CR as a line end and drops it; past the end it
  // gives an empty string. READFILE ends every line with CR LF, adding one to a last line that
  // lacks it: "a\nb" comes back as "a\r\nb\r\n". High bytes and NUL pass through unchanged.
  for (const auto& c : cases) {
    Put("r.txt", c.file);
    oz::test::ScriptRun run;
    // The file is opened a second time so that READFILE starts at the first byte rather than after
    // the third line.
    run.interp.StartRun(In("DEFFILE f\nDEFSTR s1 s2 s3\nDEFLSTR l\nOPENFILE f <READ> \"{F}/r.txt\"\n"
                           "READSTRING f s1\nREADSTRING f s2\nREADSTRING f s3\nCLOSEFILE f\n"
                           "OPENFILE f <READ> \"{F}/r.txt\"\nREADFILE f l\n"));
    EXPECT_EQ(run.Error(), "");
    EXPECT_EQ(Str(run, "s1"), c.strings[0]);
    EXPECT_EQ(Str(run, "s2"), c.strings[1]);
    EXPECT_EQ(Str(run, "s3"), c.strings[2]);
    EXPECT_EQ(Long(run, "l"), c.longString);
  }
}

TEST_F(Files, LongLinesAreCutToTheirTargetNeverOverrun) {
  const std::string line300(300, 'q'), line40k(40000, 'z');
  Put("long.txt", line300 + "\n" + line40k + "\nend\n");
  oz::test::ScriptRun run;
  run.interp.StartRun(In("DEFFILE f\nDEFSTR a b c\nOPENFILE f <READ> \"{F}/long.txt\"\n"
                         "READSTRING f a\nREADSTRING f b\nREADSTRING f c\n"));
  // The 300-character line fills the string with its first 254 characters.
  EXPECT_EQ(Str(run, "a"), std::string(254, 'q'));
  EXPECT_EQ(Str(run, "b"), std::string(254, 'z'));
  EXPECT_EQ(Str(run, "c"), "end");  // the next line starts where the long one really ended

  // READFILE appends while it holds fewer than 16,127 characters; the long
  // string keeps at most 32,765.
  std::string many;
  // Each five-byte "line\n" becomes six characters with CR LF. After 2,687 lines the string holds
  // 16,122, still below 16,127, so one more line is appended, giving 16,128, and reading stops.
  for (int i = 0; i < 3000; ++i) many += "line\n";
  Put("many.txt", many);
  oz::test::ScriptRun readAll;
  readAll.interp.StartRun(In("DEFFILE f\nDEFLSTR l\nOPENFILE f <READ> \"{F}/many.txt\"\nREADFILE f l\n"));
  const std::string l = Long(readAll, "l");
  EXPECT_EQ(l.size(), 16128u);  // 2,688 lines of six characters: the first past 16,126
  oz::test::ScriptRun huge;
  Put("huge.txt", line40k + "\n");
  huge.interp.StartRun(In("DEFFILE f\nDEFLSTR l\nOPENFILE f <READ> \"{F}/huge.txt\"\nREADFILE f l\n"));
  // The one 40,000-character line is appended while the string is still empty, then cut to the
  // 32,765-character limit.
  EXPECT_EQ(Long(huge, "l").size(), 32765u);
}

// Each report names the failing word and the 1-based line. CLOSEFILE with no word reports an empty
// name in quotes, and FILEDIALOG rejects 2 as its third word.
TEST_F(Files, MessagesWithTheirWords) {
  const struct {
    const char* script;
    const char* report;
  } cases[] = {
      {"OPENFILE f <READ>\n", "Error:Wrong Number of Parameters!,line: 1"},
      {"OPENFILE f <READ> \"x\"\n", "Error:Variable Not Found!'f',line: 1"},
      {"DEFSTR f\nOPENFILE f <READ> \"x\"\n", "Error:Variable Wrong Type!'f',line: 2"},
      {"DEFFILE f\nWRITEFILE f\n", "Error:Wrong Number of Parameters!,line: 2"},
      {"DEFFILE f\nREADFILE f nope\n", "Error(ReadFile):Variable Not Found!'nope',line: 2"},
      {"DEFFILE f\nREADSTRING f nope\n", "Error(ReadString):Variable Not Found!'nope',line: 2"},
      {"CLOSEFILE\n", "Error:Variable Not Found!'',line: 1"},
      {"DEFSTR s\nFILEDIALOG s \"t\" 2 \"a|*||\" txt\n", "Error:Specifier Wrong Value!'2',line: 2"},
      {"FILEDIALOG s \"t\"\n", "Error:Wrong Number of Parameters!,line: 1"},
  };
  for (const auto& c : cases) {
    oz::test::ScriptRun run;
    run.interp.StartRun(c.script);
    EXPECT_EQ(run.Error(), c.report) << c.script;
  }
}

TEST_F(Files, QuietFailuresStopTheRunWhereTheLanguageSaysNothing) {
  // A failed OPENFILE shows nothing and the run goes on.
  oz::test::ScriptRun open;
  // none.txt does not exist, so the open fails; after becoming 1 shows that the run went on.
  open.interp.StartRun(In("DEFFILE f\nDEFNUM after\nOPENFILE f <READ> \"{F}/none.txt\"\nafter = 1\n"));
  EXPECT_EQ(open.Error(), "");
  EXPECT_EQ(open.Num("after"), 1.0f);
  // An undeclared name to WRITEFILE sets the error state: the run stops, quietly.
  oz::test::ScriptRun write;
  // The empty report together with Stopped() is what tells a quiet stop apart from a run that
  // ended normally.
  write.interp.StartRun(In("DEFFILE f\nDEFNUM after\nOPENFILE f <WRITE> \"{F}/q.txt\"\nWRITEFILE f nope\nafter = 1\n"));
  EXPECT_EQ(write.Error(), "");
  EXPECT_TRUE(write.interp.Stopped());
  // after is still 0, so the line after WRITEFILE never ran.
  EXPECT_EQ(write.Num("after"), 0.0f);
  // A write that cannot reach the disk is not taken for one that did.
  if (fs::exists("/dev/full")) {
    oz::test::ScriptRun full;
    full.interp.StartRun("DEFFILE f\nDEFSTR s\nDEFNUM after\nOPENFILE f <WRITE> \"/dev/full\"\nWRITEFILE f s\nafter = 1\n");
    EXPECT_TRUE(full.interp.Stopped());
    EXPECT_EQ(full.Num("after"), 0.0f);
  }
}

TEST_F(Files, WhatARunWroteReachesTheDiskHoweverTheRunEnds) {
  // The run ends by running off its last line, by STOP, or by an assignment from the undeclared
  // name y. The file is never closed in any of them, yet its bytes must be on disk.
  const char* endings[] = {"", "STOP\n", "x = y\n"};
  for (const char* ending : endings) {
    oz::test::ScriptRun run;
    run.interp.StartRun(In("DEFFILE f\nDEFSTR s\nDEFNUM x\ns = \"kept\"\nOPENFILE f <WRITE> \"{F}/end.txt\"\n"
                           "WRITEFILE f s\n") +
                        ending);
    EXPECT_EQ(Get("end.txt"), "kept\r\n") << ending;
  }
  // Opening a file variable again lets go of the first file.
  oz::test::ScriptRun again;
  again.interp.StartRun(In("DEFFILE f\nDEFSTR s\ns = \"one\"\nOPENFILE f <WRITE> \"{F}/one.txt\"\nWRITEFILE f s\n"
                           "OPENFILE f <WRITE> \"{F}/two.txt\"\nWRITEFILE f s\nCLOSEFILE f\n"));
  EXPECT_EQ(Get("one.txt"), "one\r\n");
  // two.txt also holds "one" because s is unchanged; a complete one.txt shows that the first file
  // was written out when f was opened again.
  EXPECT_EQ(Get("two.txt"), "one\r\n");
}

TEST_F(Files, CopyFileOverwritesOrSaysSoAndGoesOn) {
  Put("from.txt", "data");
  Put("to.txt", "old");
  oz::test::ScriptRun run;
  run.interp.StartRun(In("DEFNUM after\nCOPYFILE \"{F}/from.txt\" \"{F}/to.txt\"\nCOPYFILE \"{F}/none\" \"{F}/x\"\n"
                         "after = 1\n"));
  EXPECT_EQ(Get("to.txt"), "data");
  // The failed copy shows one box, recorded by the test host as caption and text joined by |, and
  // the run goes on.
  EXPECT_EQ(run.host.boxes, std::vector<std::string>{"CopyFile Error|Operation failed!"});
  EXPECT_EQ(run.Num("after"), 1.0f);
}

TEST_F(Files, AConfinedRunUsesNoFileOutsideItsFolder) {
  oz::test::ScriptRun run;
  // Confinement is set before StartRun so that it holds for the whole run. Both the absolute path
  // and the path climbing with .. are refused, so neither file is made.
  run.interp.files().ConfineToCurrentFolder(true);
  run.interp.StartRun(In("DEFFILE f\nDEFSTR s\nOPENFILE f <WRITE> \"{F}/abs.txt\"\nWRITEFILE f s\n"
                         "OPENFILE f <WRITE> \"../up.txt\"\nWRITEFILE f s\n"));
  EXPECT_FALSE(fs::exists(dir / "abs.txt"));
  EXPECT_FALSE(fs::exists(dir.parent_path() / "up.txt"));
  // A relative path below the folder is allowed, but one whose .. steps climb out of it is
  // refused, even though it starts inside.
  EXPECT_TRUE(run.interp.files().Allowed("sub/ok.txt"));
  EXPECT_FALSE(run.interp.files().Allowed("sub/../../no.txt"));
}

}  // namespace

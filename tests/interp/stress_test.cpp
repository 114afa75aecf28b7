// Scripts at the interpreter's limits: they run to the end, or stop with the
// report for the limit they pass.
#include <gtest/gtest.h>

#include "support/run_script.h"

namespace {

using oz::test::ScriptRun;

std::string Repeat(std::string_view line, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s.append(line).append("\n");
  return s;
}

TEST(Stress, ScriptsOfTheOldLineTableSizeAndLongerRunWhole) {
  for (int lines : {17383, 17384, 17385, 40000}) {
    ScriptRun run;
    // DEFNUM, lines - 2 increments and a final doubling with no trailing newline make lines lines
    // in all; for 17384, n = 2 × 17382 = 34764.
    run.interp.StartRun("DEFNUM n\n" + Repeat("n = n + 1", lines - 2) + "n = n * 2");
    EXPECT_EQ(run.Error(), "") << lines;
    EXPECT_EQ(run.Num("n"), float(2 * (lines - 2))) << lines;
  }
}

TEST(Stress, StringsStopAtTheirLimit) {
  ScriptRun run;
  std::string script = "DEFSTR s t\ns = \"" + std::string(200, 'a') + "\"\nt = \"" + std::string(100, 'b') + "\"\n";
  script += "s = s + t\ns = s + t\nt = s + CRLF\nt = MID$ s 250 10\n";
  run.interp.StartRun(script);
  EXPECT_EQ(run.Error(), "");
  // Strings stop at 254 characters: 200 a's take only 54 of t's b's, and MID$ s 250 10 finds just
  // the five characters from 250 to 254.
  EXPECT_EQ(run.Str("s"), std::string(200, 'a') + std::string(54, 'b'));
  EXPECT_EQ(run.Str("t"), "bbbbb");
}

TEST(Stress, GosubsNestToTheirDepthAndOneMoreIsReported) {
  // The main part ends at ENDSUB after one GOSUB. The subroutine recurses until n reaches limit,
  // so limit 3999 nests 3999 deep, and limit 4000 is reported at the recursive GOSUB.
  const std::string sub = "ENDSUB\nSUB r\nn = n + 1\nIF n < limit THEN GOSUB r\nRETURN\n";
  ScriptRun ok;
  ok.interp.StartRun("DEFNUM n limit\nlimit = 3999\nGOSUB r\n" + sub);
  EXPECT_EQ(ok.Error(), "");
  EXPECT_EQ(ok.Num("n"), 3999.0f);

  ScriptRun deep;
  deep.interp.StartRun("DEFNUM n limit\nlimit = 4000\nGOSUB r\n" + sub);
  EXPECT_EQ(deep.Error(), "Error(GOSUB):Too many nested GOSUBs!,line: 7");
}

std::string NestedLoops(int depth) {
  std::string s = "DEFNUM n\n";
  for (int k = 0; k < depth; ++k) s += "DEFNUM i" + std::to_string(k) + "\n";
  for (int k = 0; k < depth; ++k) s += "FOR i" + std::to_string(k) + " = 1 TO 2\n";
  s += "n = n + 1\n";
  for (int k = depth; k-- > 0;) s += "NEXT i" + std::to_string(k) + "\n";
  return s;
}

TEST(Stress, ForLoopsNestToTheirDepthAndOneMoreIsReported) {
  ScriptRun ok;
  ok.interp.StartRun(NestedLoops(12));
  EXPECT_EQ(ok.Error(), "");
  // Twelve loops of two turns each run the body 2^12 = 4096 times.
  EXPECT_EQ(ok.Num("n"), 4096.0f);

  // 99 loops deep: the innermost body runs 2^99 times, so let each loop run once.
  std::string once = NestedLoops(99);
  // find searches from the front each time and stops once no " TO 2" is left.
  for (size_t at = once.find(" TO 2"); at != std::string::npos; at = once.find(" TO 2")) once.replace(at, 5, " TO 1");
  ScriptRun deepest;
  deepest.interp.StartRun(once);
  EXPECT_EQ(deepest.Error(), "");
  EXPECT_EQ(deepest.Num("n"), 1.0f);

  ScriptRun tooDeep;
  tooDeep.interp.StartRun(NestedLoops(100));
  EXPECT_EQ(tooDeep.Error(), "Error(FOR):Too many nested FOR loops!,line: 201");
}

TEST(Stress, ALongRunawayLoopStopsAtTheLineLimit) {
  ScriptRun run;
  run.interp.SetLineLimit(5'000'000);
  run.interp.StartRun("DEFNUM n\nLABEL top\nn = n + 1\nGOTO top\n");
  EXPECT_EQ(run.Error(), "Message:Line limit reached!,line: 3");
  // A turn costs about two lines (in the table below, 4097 gives n = 2048), so five million lines
  // leave n above two million.
  EXPECT_GT(run.Num("n"), 2'000'000.0f);
}

}  // namespace

namespace {

TEST(Stress, DeclaredElementsCountAgainstTheLineLimit) {
  oz::test::ScriptRun run;
  run.interp.SetLineLimit(100'000);
  run.interp.StartRun("DEFNUM n\nLABEL again\nDEFSTR s[30000]\nn = n + 1\nGOTO again\n");
  // DEFSTR s[30000] counts its elements against the limit too, so the fourth pass crosses 100,000
  // at that line, with n = 3.
  EXPECT_EQ(run.Error(), "Message:Line limit reached!,line: 3");
  EXPECT_EQ(run.Num("n"), 3.0f);

  oz::test::ScriptRun unlimited;
  unlimited.interp.StartRun("DEFNUM n\nDEFSTR s[30000]\nn = 1\n");
  EXPECT_EQ(unlimited.Error(), "");
}

}  // namespace

namespace {

// The limit counts every line started, each declared element, and with
// NOSLEEP the lines between which events get through: it stops the run at
// the same line wherever the limit falls.
TEST(Stress, TheLineLimitStopsAtTheSameLineWhereverItFalls) {
  const std::string plain = "DEFNUM n\nLABEL top\nn = n + 1\nGOTO top\n";
  const std::string noSleep = "NOSLEEP 1\n" + plain;
  // DEFNUM a[5000] costs 5001: one for its start and one per element. A limit of 5001 stops on it,
  // and 5002 stops on the LABEL.
  const std::string elements = "DEFNUM n\nDEFNUM a[5000]\nLABEL top\nn = n + 1\nGOTO top\n";
  // A false block IF passes over three lines, and a true one's ELSE over one.
  const std::string passed =
      "DEFNUM n\nLABEL top\nIF n = 100000\n' one\n' two\n' three\nELSE\nn = n + 1\nENDIF\nGOTO top\n";
  const std::string elsePassed = "DEFNUM n\nLABEL top\nIF n > -1\nn = n + 1\nELSE\n' one\nENDIF\nGOTO top\n";
  const struct {
    std::string script;
    uint64_t limit;
    int line;
    float n;
  } cases[] = {
      {plain, 1, 2, 0},         {plain, 2, 3, 0},         {plain, 3, 4, 1},          {plain, 4095, 4, 2047},
      {plain, 4096, 3, 2047},   {plain, 4097, 4, 2048},   {plain, 12289, 4, 6144},   {noSleep, 2, 3, 0},
      {noSleep, 4096, 5, 2047}, {elements, 5001, 2, 0},   {elements, 5002, 3, 0},    {elements, 5003, 4, 0},
      {elements, 9100, 5, 2049},
      {passed, 4, 5, 0},          {passed, 5, 6, 0},          {passed, 4096, 9, 512},    {passed, 4097, 10, 512},
      {passed, 4098, 3, 512},     {passed, 8193, 10, 1024},   {"NOSLEEP 1\n" + passed, 9, 10, 1},
      {elsePassed, 4096, 5, 683}, {elsePassed, 4097, 6, 683}, {elsePassed, 4098, 7, 683},
  };
  for (const auto& c : cases) {
    oz::test::ScriptRun run;
    run.interp.SetLineLimit(c.limit);
    run.interp.StartRun(c.script);
    EXPECT_EQ(run.Error(), "Message:Line limit reached!,line: " + std::to_string(c.line)) << c.script << c.limit;
    EXPECT_EQ(run.Num("n"), c.n) << c.script << c.limit;
  }
}

}  // namespace

// Every tests/scripts/<feature>/<case>.obx runs on the core; its transcript
// (the report shown, then the variable dump) must equal <case>.expected.
// A script whose first line is "' no-check" runs without the IF/ENDIF check.
// tests/regression/fuzz holds fuzzer inputs, checked by their own test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/run_script.h"

namespace fs = std::filesystem;

namespace {

using oz::test::ReadFile;

std::vector<fs::path> ScriptFiles() {
  std::vector<fs::path> files;
  for (const auto& dir : {fs::path(OZ_SCRIPT_DIR) / "scripts", fs::path(OZ_SCRIPT_DIR) / "regression"}) {
    if (!fs::exists(dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(dir))
      if (e.path().extension() == ".obx" && e.path().parent_path().filename() != "fuzz") files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class ScriptFile : public testing::TestWithParam<fs::path> {};

TEST_P(ScriptFile, TranscriptMatches) {
  const fs::path script = GetParam();
  fs::path expectedPath = script;
  expectedPath.replace_extension(".expected");
  ASSERT_TRUE(fs::exists(expectedPath)) << "missing " << expectedPath;

  const std::string text = ReadFile(script);
  oz::test::ScriptRun run;
  const bool noCheck = text.rfind("' no-check", 0) == 0;
  run.interp.StartRun(text, noCheck ? oz::Interpreter::Check::None : oz::Interpreter::Check::Balance);
  EXPECT_EQ(oz::test::Transcript(run), ReadFile(expectedPath)) << script;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptFile, testing::ValuesIn(ScriptFiles()),
                         [](const testing::TestParamInfo<fs::path>& i) { return oz::test::ScriptCaseName(i.param); });

}  // namespace

// Inputs the fuzzers found: each runs to its end, as the fuzz target runs it
// (both with and without the IF/ENDIF check, with its line limit of 20,000), and shows
// the report in <input>.report (empty: none).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/run_script.h"

namespace fs = std::filesystem;

namespace {

using oz::test::ReadFile;

TEST(FuzzRegression, EveryFoundInputRunsToItsReport) {
  const fs::path dir = fs::path(OZ_SCRIPT_DIR) / "regression" / "fuzz";
  int inputs = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().extension() != ".obx") continue;
    ++inputs;
    fs::path reportPath = e.path();
    reportPath.replace_extension(".report");
    const std::string text = ReadFile(e.path()), expected = ReadFile(reportPath);
    for (auto check : {oz::Interpreter::Check::None, oz::Interpreter::Check::Balance}) {
      oz::test::ScriptRun run;
      run.interp.SetLineLimit(20000);
      run.interp.StartRun(text, check);
      EXPECT_EQ(run.Error().empty() ? "" : run.Error() + "\n", expected) << e.path();
    }
  }
  EXPECT_GT(inputs, 0);
}

}  // namespace

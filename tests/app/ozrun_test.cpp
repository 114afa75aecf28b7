// ozrun through its command line: exit codes, stderr, the variable dump.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

struct Result {
  int exitCode;
  std::string out;
  std::string err;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

Result RunOzrun(const std::string& args, const std::string& script) {
  const auto dir = std::filesystem::temp_directory_path() / ("ozrun_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto scriptPath = dir / "script.obx";
  std::ofstream(scriptPath, std::ios::binary) << script;
  const std::string out = (dir / "out").string(), err = (dir / "err").string();
  std::string cmd = std::string(OZRUN_PATH) + " " + args;
  if (args.find("SCRIPT") != std::string::npos) cmd.replace(cmd.find("SCRIPT"), 6, scriptPath.string());
  cmd += " >" + out + " 2>" + err;
  const int status = std::system(cmd.c_str());
  Result r{WEXITSTATUS(status), Slurp(out), Slurp(err)};
  std::filesystem::remove_all(dir);
  return r;
}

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

TEST(Ozrun, StopIsAnErrorStop) {
  Result r = RunOzrun("--headless SCRIPT", "DEFNUM x\nSTOP\nx = 1\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "Message:Program STOP!,line: 2\n");
}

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

TEST(Ozrun, UsageErrorsExitTwo) {
  for (const char* args : {"", "--headless", "--bogus SCRIPT", "SCRIPT SCRIPT", "--screenshot",
                           "/nonexistent/dir/x.obx", "--echo SCRIPT", "--events close SCRIPT",
                           "--screenshot a.png SCRIPT"}) {
    Result r = RunOzrun(args, "DEFNUM x\n");
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_NE(r.err.find("usage: ozrun"), std::string::npos) << args;
  }
}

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

}  // namespace

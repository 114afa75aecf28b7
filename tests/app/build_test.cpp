// ozrun --build: a program of its own from a script, which runs alone in a
// folder of its own exactly as ozrun runs the script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Ran {
  int exitCode;
  std::string out, err;
};

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `command` from `folder`, with standard output and error kept apart.
Ran Shell(const fs::path& folder, const std::string& command) {
  const fs::path out = folder / ".out", err = folder / ".err";
  const std::string line = "cd '" + folder.string() + "' && " + command + " >'" + out.string() + "' 2>'" +
                           err.string() + "'";
  const int status = std::system(line.c_str());
  Ran r{WEXITSTATUS(status), Slurp(out), Slurp(err)};
  fs::remove(out);
  fs::remove(err);
  return r;
}

struct BuildTest : testing::Test {
  fs::path root = fs::temp_directory_path() / ("ozbuild_test_" + std::to_string(::getpid()));
  fs::path made = root / "made", alone = root / "alone";
  void SetUp() override {
    fs::create_directories(made);
    fs::create_directories(alone);
  }
  void TearDown() override { fs::remove_all(root); }
  Ran Build(const std::string& script, const fs::path& program) {
    return Shell(made, std::string(OZRUN_PATH) + " --build '" + script + "' -o '" + program.string() + "'");
  }
};

TEST_F(BuildTest, AProgramRunsAloneAsOzrunRunsItsScript) {
  const struct {
    const char* example;
    const char* options;
  } cases[] = {
      {"hello-window.obx", "--headless --echo --events 'key <ESC>'"},
      {"keys-and-mouse.obx", "--headless --dump-vars --events 'key <LEFT>; timer 2; lbuttondown 40 60; key <ESC>'"},
      {"primes.obx", "--headless --dump-vars"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.example);
    const std::string script = std::string(OZ_EXAMPLES_DIR) + "/" + c.example;
    const Ran built = Build(script, made / "program");
    ASSERT_EQ(built.exitCode, 0) << built.err;
    // Copied to a folder with nothing else in it, and started from there.
    fs::copy_file(made / "program", alone / "program", fs::copy_options::overwrite_existing);
    fs::remove(made / "program");
    const Ran program = Shell(alone, "./program " + std::string(c.options));
    const Ran ozrun = Shell(alone, std::string(OZRUN_PATH) + " " + c.options + " '" + script + "'");
    EXPECT_EQ(program.exitCode, ozrun.exitCode);
    EXPECT_EQ(program.out, ozrun.out);
    EXPECT_FALSE(program.out.empty());
    EXPECT_EQ(fs::directory_iterator(alone)->path().filename(), "program");
  }
}

TEST_F(BuildTest, AProgramShowsItsErrorInAMessageBoxToo) {
  std::ofstream(made / "fails.obx", std::ios::binary) << "DEFNUM x\r\nx = y\r\n";
  ASSERT_EQ(Build((made / "fails.obx").string(), made / "fails").exitCode, 0);
  const Ran r = Shell(made, "./fails --headless");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "Error1: Unknown variable 'y',line: 2\n");
  EXPECT_EQ(r.out, "MESSAGEBOX fails|Error1: Unknown variable 'y',line: 2\n");
}

TEST_F(BuildTest, AnUnbalancedScriptBuildsNothing) {
  std::ofstream(made / "unbalanced.obx", std::ios::binary) << "DEFNUM x\r\nIF x = 0\r\nx = 1\r\n";
  const Ran r = Build((made / "unbalanced.obx").string(), made / "unbalanced");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "ozrun: nothing built: Error(IF/ENDIF):IF without ENDIF!,line: 2\n");
  EXPECT_FALSE(fs::exists(made / "unbalanced"));
  EXPECT_FALSE(fs::exists(made / "unbalanced.part"));
}

TEST_F(BuildTest, AProgramTakesNoScriptOfItsOwn) {
  ASSERT_EQ(Build(std::string(OZ_EXAMPLES_DIR) + "/primes.obx", made / "primes").exitCode, 0);
  const Ran r = Shell(made, "./primes --headless other.obx");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("this program carries its script; other.obx is not an option"), std::string::npos) << r.err;
  // A program built from a built program's runner is built from the runner alone.
  const Ran again = Shell(made, "./primes --build '" + std::string(OZ_EXAMPLES_DIR) + "/primes.obx' -o again");
  EXPECT_EQ(again.exitCode, 2);
}

}  // namespace

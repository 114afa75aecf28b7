// ozrun --build: a program of its own from a script, which runs alone in a
// folder of its own exactly as ozrun runs the script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "app/bundle.h"
#include "platform/platform.h"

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
  fs::path cache = root / "cache";  // where programs that carry Qt unpack it
  void SetUp() override {
    fs::create_directories(made);
    fs::create_directories(alone);
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(root); }
  // A program for machines with Qt: what it does is the same, and it is
  // quicker to make than one that carries Qt.
  Ran Build(const std::string& script, const fs::path& program) {
    return Shell(made, std::string(OZRUN_PATH) + " --build '" + script + "' -o '" + program.string() + "' --shared-qt");
  }
  Ran BuildCarryingQt(const std::string& script, const fs::path& program) {
    return Shell(made, std::string(OZRUN_PATH) + " --build '" + script + "' -o '" + program.string() + "'");
  }
  // The folders programs have unpacked Qt into.
  std::vector<fs::path> Unpacked() const {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(cache / "orlozivir" / "programs", ec)) out.push_back(e.path());
    return out;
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

// A built program describes itself: its own name, that it runs the script
// inside it, and the options that still apply; never ozrun's SCRIPT or
// --build.
TEST_F(BuildTest, AProgramsHelpIsItsOwn) {
  ASSERT_EQ(Build(std::string(OZ_EXAMPLES_DIR) + "/primes.obx", made / "primes").exitCode, 0);
  const Ran help = Shell(made, "./primes --help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("usage: primes [--headless]", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("Runs the Orlo Zivir script built into it."), std::string::npos) << help.out;
  EXPECT_EQ(help.out.find("SCRIPT"), std::string::npos) << help.out;
  EXPECT_EQ(help.out.find("--build"), std::string::npos) << help.out;
  EXPECT_EQ(help.out.find("ozrun"), std::string::npos) << help.out;
  const Ran version = Shell(made, "./primes --version");
  EXPECT_EQ(version.out, std::string("primes ") + OZ_VERSION + "\n");
  // A mistaken option gets the program's own usage too.
  const Ran wrong = Shell(made, "./primes --nonsense");
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_EQ(wrong.err.rfind("primes: unknown option --nonsense\nusage: primes", 0), 0u) << wrong.err;
}

// A build never writes over its script, another script, a folder or a
// device: each is refused before anything is written, and stays as it was.
TEST_F(BuildTest, AProgramIsNeverWrittenOverAScriptOrANonFile) {
  const std::string text = "DEFNUM x\r\nx = 1\r\n";
  std::ofstream(made / "game.obx", std::ios::binary) << text;
  std::ofstream(made / "calc", std::ios::binary) << text;  // a script without the extension
  std::ofstream(made / "other.OBX", std::ios::binary) << text;
  fs::create_directories(made / "folder");
  ASSERT_EQ(::mkfifo((made / "pipe").c_str(), 0600), 0);
  fs::create_symlink(made / "calc", made / "link");
  const struct {
    const char* name;
    std::string script, program, says;
  } cases[] = {
      {"the script itself", "game.obx", "game.obx", "has a script's name (.obx)"},
      {"another script", "game.obx", "other.OBX", "has a script's name (.obx)"},
      {"a script without .obx, over itself", "calc", "calc", "is the script itself"},
      {"a script through a link to it", "calc", "link", "is the script itself"},
      {"a folder", "game.obx", "folder", "is not a plain file"},
      {"a pipe", "game.obx", "pipe", "is not a plain file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Ran r = Shell(made, std::string(OZRUN_PATH) + " --build '" + c.script + "' -o '" + c.program + "'");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("ozrun: nothing built: " + c.program + " " + c.says), std::string::npos) << r.err;
  }
  EXPECT_EQ(Slurp(made / "game.obx"), text);
  EXPECT_EQ(Slurp(made / "calc"), text);
  EXPECT_EQ(Slurp(made / "other.OBX"), text);
  EXPECT_TRUE(fs::is_directory(made / "folder"));
  EXPECT_TRUE(fs::is_fifo(made / "pipe"));
  EXPECT_TRUE(fs::is_symlink(made / "link"));
  for (const auto& entry : fs::directory_iterator(made)) EXPECT_NE(entry.path().extension(), ".part") << entry.path();
  // An ordinary program file is replaced whole, as before.
  std::ofstream(made / "game", std::ios::binary) << "an older program";
  const Ran rebuilt = Shell(made, std::string(OZRUN_PATH) + " --build game.obx -o game --shared-qt");
  EXPECT_EQ(rebuilt.exitCode, 0) << rebuilt.err;
  EXPECT_NE(Slurp(made / "game"), "an older program");
}

// A program that carries the Qt its window needs runs alone as ozrun runs
// its script; its first start unpacks Qt into the cache, in one folder
// named by its checksum, which later starts reuse.
TEST_F(BuildTest, AProgramCarriesTheQtItsWindowNeeds) {
  const std::string script = std::string(OZ_EXAMPLES_DIR) + "/hello-window.obx";
  const Ran built = BuildCarryingQt(script, alone / "program");
  ASSERT_EQ(built.exitCode, 0) << built.err;
  EXPECT_TRUE(std::regex_match(built.out, std::regex("built .*program \\([0-9]+\\.[0-9] MiB, with the [0-9]+ files of Qt "
                                                     "its window needs\\)\n")))
      << built.out;
  const std::string options = " --headless --echo --events 'key <ESC>'";
  const Ran ozrun = Shell(made, std::string(OZRUN_PATH) + options + " '" + script + "'");
  const Ran first = Shell(alone, "./program" + options);
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, ozrun.out);
  ASSERT_EQ(Unpacked().size(), 1u);
  const fs::path folder = Unpacked().front();
  EXPECT_TRUE(std::regex_match(folder.filename().string(), std::regex("[0-9a-f]{32}")));
  EXPECT_TRUE(fs::exists(folder / "complete"));
  EXPECT_TRUE(fs::exists(folder / "ozwindow.so"));
  EXPECT_TRUE(fs::exists(folder / "plugins" / "platforms" / "libqxcb.so"));
  EXPECT_TRUE(fs::exists(folder / "plugins" / "platforms" / "libqoffscreen.so"));
  EXPECT_TRUE(fs::exists(folder / "plugins" / "platforms" / "libqwayland-generic.so"));

  // Started again, it reuses the folder; a damaged file in it is unpacked
  // afresh.
  fs::resize_file(folder / "lib" / "libQt6Core.so.6", 100);
  const Ran again = Shell(alone, "./program" + options);
  EXPECT_EQ(again.out, ozrun.out) << again.err;
  EXPECT_GT(fs::file_size(folder / "lib" / "libQt6Core.so.6"), 100u);
  EXPECT_EQ(Unpacked(), std::vector<fs::path>{folder});

  // Two copies started at once, with nothing unpacked yet: both run, and
  // one whole folder is left.
  fs::remove_all(cache);
  fs::copy_file(alone / "program", alone / "twin");
  // (One shell line: Shell's "cd" holds for all of it.)
  const Ran both = Shell(alone, "{ ./program" + options + " > one.txt & ./twin" + options + " > two.txt & wait; }");
  EXPECT_EQ(Slurp(alone / "one.txt"), ozrun.out) << both.err;
  EXPECT_EQ(Slurp(alone / "two.txt"), ozrun.out) << both.err;
  ASSERT_EQ(Unpacked().size(), 1u) << both.err;
  EXPECT_EQ(Unpacked().front().filename(), folder.filename());
}

// What a program needs from the machine it runs on is only what every
// desktop has: each library its files name is carried, or on every desktop.
void ExpectNeedsOnlyWhatDesktopsHave(const fs::path& program, const fs::path& folder) {
  std::set<std::string> carried;
  for (const auto& e : fs::directory_iterator(folder / "lib")) carried.insert(e.path().filename().string());
  // The runner's own needs are what every desktop has (and, in a build
  // with sanitizers, their runtimes); the program starts with them loaded,
  // so what it carries may need them too.
  for (const std::string& name : oz::platform::NeededLibraries(Slurp(program))) {
    const bool sanitizer = name.starts_with("libasan") || name.starts_with("libubsan");
    EXPECT_TRUE(oz::OnEveryDesktop(name) || sanitizer) << "the runner needs " << name;
    carried.insert(name);
  }
  std::vector<fs::path> files{program};
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file() && e.path().filename() != "complete") files.push_back(e.path());
  EXPECT_GT(files.size(), 10u);
  for (const fs::path& file : files) {
    const std::string bytes = Slurp(file);
    const std::vector<std::string> needed = oz::platform::NeededLibraries(bytes);
    if (file.filename() == "ozwindow.so" || file == program) {
      EXPECT_FALSE(needed.empty()) << file;
    }
    for (const std::string& name : needed)
      EXPECT_TRUE(carried.count(name) != 0 || oz::OnEveryDesktop(name)) << file << " needs " << name;
  }
}

TEST_F(BuildTest, AProgramNeedsNothingADesktopLacks) {
  ASSERT_EQ(BuildCarryingQt(std::string(OZ_EXAMPLES_DIR) + "/hello-window.obx", alone / "program").exitCode, 0);
  ASSERT_EQ(Shell(alone, "./program --headless --events 'key <ESC>'").exitCode, 0);
  ASSERT_EQ(Unpacked().size(), 1u);
  const fs::path folder = Unpacked().front();
  // A script that makes no browser carries no browser engine.
  EXPECT_FALSE(fs::exists(folder / "ozbrowser.so"));
  EXPECT_FALSE(fs::exists(folder / "libexec"));
  ExpectNeedsOnlyWhatDesktopsHave(alone / "program", folder);
}

// A script that makes a browser carries the browser module and Qt's engine:
// its helper program, resources and English texts, and what they need.
TEST_F(BuildTest, AProgramThatMakesABrowserCarriesTheEngine) {
#ifdef OZ_SANITIZED
  GTEST_SKIP() << "Qt's browser engine is not built with the sanitizers, and would be loaded into a runner that is";
#endif
  if (!fs::exists(fs::path(OZRUN_PATH).parent_path() / "ozbrowser.so")) GTEST_SKIP() << "no browser module was built";
  const Ran built = BuildCarryingQt(std::string(OZ_SOURCE_DIR) + "/tools/browser_page.obx", alone / "program");
  ASSERT_EQ(built.exitCode, 0) << built.err;
  // (The engine will not run as root in its sandbox; tests may run as root.)
  const Ran ran = Shell(alone, "QTWEBENGINE_DISABLE_SANDBOX=1 ./program --headless --events close");
  EXPECT_EQ(ran.exitCode, 0) << ran.err;
  ASSERT_EQ(Unpacked().size(), 1u);
  const fs::path folder = Unpacked().front();
  for (const char* file : {"ozbrowser.so", "lib/libQt6WebEngineCore.so.6", "resources/qtwebengine_resources.pak",
                           "translations/qtwebengine_locales/en-US.pak"})
    EXPECT_TRUE(fs::exists(folder / file)) << file;
  const fs::path helper = folder / "libexec" / "QtWebEngineProcess";
  ASSERT_TRUE(fs::exists(helper));
  EXPECT_NE(fs::status(helper).permissions() & fs::perms::owner_exec, fs::perms::none);
  ExpectNeedsOnlyWhatDesktopsHave(alone / "program", folder);
}

}  // namespace

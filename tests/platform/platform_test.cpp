/*
 * Checks two platform-layer services: loading a module's entry point, and telling whether a
 * display is there. A module entry is loaded either from a file path or from the module's bytes
 * held in memory. Each load returns a function pointer, or null with a reason written into the
 * error string. The display test rewrites three environment variables and then restores the ones
 * that were set beforehand.
 */
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using Answer = int (*)();

// The whole file is read in binary, so the module's bytes reach LoadModuleEntryFromBytes
// unchanged.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A module is found by its entry point, from its file or from its bytes
// held in memory (as a sealed program carries its window module).
TEST(Platform, AModuleLoadsFromItsFileAndFromItsBytes) {
  std::string error;
  auto fromFile = reinterpret_cast<Answer>(
      oz::platform::LoadModuleEntry(OZ_TEST_MODULE, "oz_test_module_answer", error));
  ASSERT_NE(fromFile, nullptr) << error;
  EXPECT_EQ(fromFile(), 42);

  auto fromBytes = reinterpret_cast<Answer>(oz::platform::LoadModuleEntryFromBytes(
      Slurp(OZ_TEST_MODULE), "oztest", "oz_test_module_answer", error));
  ASSERT_NE(fromBytes, nullptr) << error;
  EXPECT_EQ(fromBytes(), 42);
}

// Whatever fails, the answer is no entry and a reason, never a crash.
TEST(Platform, WhatIsNoModuleGivesNoEntryAndSaysWhy) {
  // The gtest random seed in the name keeps apart the directories of runs that use different
  // seeds.
  const fs::path dir = fs::temp_directory_path() / ("ozplatform_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(dir);
  std::ofstream(dir / "garbage.so", std::ios::binary) << "not a module at all";
  const struct {
    const char* what;
    // std::function lets the capturing lambdas share one table.
    std::function<void*(std::string&)> load;
  } cases[] = {
      {"a missing file", [&](std::string& e) { return oz::platform::LoadModuleEntry(dir / "missing.so", "f", e); }},
      {"a file that is no module",
       [&](std::string& e) { return oz::platform::LoadModuleEntry(dir / "garbage.so", "f", e); }},
      {"a module without the entry",
       [&](std::string& e) { return oz::platform::LoadModuleEntry(OZ_TEST_MODULE, "no_such_entry", e); }},
      {"bytes that are no module",
       [&](std::string& e) { return oz::platform::LoadModuleEntryFromBytes("not a module", "oztest", "f", e); }},
      {"no bytes at all", [&](std::string& e) { return oz::platform::LoadModuleEntryFromBytes("", "oztest", "f", e); }},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(c.load(error), nullptr) << c.what;
    // Each failure must fill in a reason as well as return null.
    EXPECT_FALSE(error.empty()) << c.what;
  }
  fs::remove_all(dir);
}

#ifndef _WIN32
// A display is one that is named: X11, Wayland, or a Qt platform chosen.
TEST(Platform, ADisplayIsOneThatIsNamed) {
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  std::string saved[3];
  bool had[3];
  // All three variables are saved and unset first, so each check sees only the variable it sets.
  for (int i = 0; i < 3; ++i) {
    const char* v = std::getenv(names[i]);
    had[i] = v != nullptr;
    saved[i] = v ? v : "";
    ::unsetenv(names[i]);
  }
  EXPECT_FALSE(oz::platform::HasDisplay());
  for (const char* name : names) {
    ::setenv(name, "", 1);
    // An empty value does not count as a display.
    EXPECT_FALSE(oz::platform::HasDisplay()) << name << " empty";
    ::setenv(name, ":1", 1);
    EXPECT_TRUE(oz::platform::HasDisplay()) << name;
    ::unsetenv(name);
  }
  // Only variables that were set before are put back; the rest stay unset, as the loop left them.
  for (int i = 0; i < 3; ++i)
    if (had[i]) ::setenv(names[i], saved[i].c_str(), 1);
}
#endif

}  // namespace

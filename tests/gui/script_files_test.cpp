// Every tests/gui/scripts/<feature>/<case>.obx runs on the real window; its
// transcript must equal <case>.expected: what PRINT wrote and the message
// boxes, in order; the report shown ("! message,line: N"); then the
// variables, taken after the events and before the window closes.  A first
// line "' events: LIST" plays LIST on the window after WAIT, as the
// runner's --events does.
#include <gtest/gtest.h>

#include <filesystem>

#include "gui/event_player.h"
#include "gui_run.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> ScriptFiles() {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(OZ_SCRIPT_DIR) / "gui" / "scripts"))
    if (e.path().extension() == ".obx") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

class GuiScriptFile : public testing::TestWithParam<fs::path> {};

TEST_P(GuiScriptFile, TranscriptMatches) {
  fs::path expected = GetParam();
  expected.replace_extension(".expected");
  ASSERT_TRUE(fs::exists(expected)) << "missing " << expected;
  const std::string text = oz::test::ReadFile(GetParam());

  std::vector<oz::UserAction> actions;
  constexpr std::string_view kEvents = "' events: ";
  if (text.rfind(kEvents, 0) == 0) {
    const std::string list = text.substr(kEvents.size(), text.find_first_of("\r\n") - kEvents.size());
    std::string error;
    ASSERT_TRUE(oz::ParseUserActions(list, actions, error)) << error;
  }
  oz::test::GuiRun run;
  run.interp.StartRun(text);
  if (run.interp.state().waitReached && !run.interp.Stopped()) oz::PlayUserActions(run.host, actions);

  std::string transcript;
  for (const std::string& line : run.output) transcript += line + "\n";
  for (const std::string& e : run.errors) transcript += "! " + e + "\n";
  transcript += run.dumpAtClose ? *run.dumpAtClose : run.interp.vars().Dump();
  EXPECT_EQ(transcript, oz::test::ReadFile(expected)) << GetParam();
  if (run.Window()) run.Window()->close();
}

INSTANTIATE_TEST_SUITE_P(Scripts, GuiScriptFile, testing::ValuesIn(ScriptFiles()),
                         [](const testing::TestParamInfo<fs::path>& i) { return oz::test::ScriptCaseName(i.param); });

}  // namespace

// The debugger with a real script window: a breakpoint in an event
// subroutine that the event player's click starts; events that come while
// the run is paused wait and run after Continue; closing the window while
// paused ends the run.
#include <gtest/gtest.h>

#include <functional>

#include "gui/event_player.h"
#include "gui/script_window.h"
#include "gui_run.h"
#include "interp/debugger.h"

namespace {

using oz::test::GuiRun;

const std::initializer_list<std::string_view> kClicks = {
    "WIN 10 10 200 150 WS_CAPTION \"clicks\"",   // 1
    "DEFNUM clicks",                             // 2
    "WCONTROL WBUTTON 10 10 80 25 SYS_TYPE 100", // 3
    "WAIT",                                      // 4
    "SUBID 100",                                 // 5
    "clicks = clicks + 1",                       // 6
    "ENDSUB",                                    // 7
};

struct Front : oz::DebugHost {
  GuiRun run;
  oz::Debugger debugger{run.interp, *this};
  std::vector<std::string> pauses;
  std::function<void()> atFirstPause;

  void Paused(int32_t line, oz::PauseCause) override {
    pauses.push_back(std::to_string(line + 1) + " clicks=" + std::to_string(int(run.Num("clicks"))));
    if (pauses.size() == 1 && atFirstPause) atFirstPause();
    debugger.Continue();
  }
  void Play(const char* list) {
    std::vector<oz::UserAction> actions;
    std::string error;
    ASSERT_TRUE(oz::ParseUserActions(list, actions, error)) << error;
    oz::PlayUserActions(run.host, actions);
  }
};

TEST(DebuggerWindow, AClickWhilePausedWaitsAndRunsAfterContinue) {
  Front f;
  f.debugger.SetBreakpoints({{5, {}, 0}});
  f.run.Run(kClicks);
  ASSERT_NE(f.run.Window(), nullptr);
  f.atFirstPause = [&] { f.Play("click 100"); };  // the window takes it while the run waits
  f.Play("click 100");
  EXPECT_EQ(f.pauses, (std::vector<std::string>{"6 clicks=0", "6 clicks=1"}));
  EXPECT_EQ(f.run.Num("clicks"), 2.0f);
  EXPECT_EQ(f.run.Error(), "");
}

TEST(DebuggerWindow, ClosingTheWindowWhilePausedEndsTheRun) {
  Front f;
  f.debugger.SetBreakpoints({{5, {}, 0}});
  f.run.Run(kClicks);
  f.atFirstPause = [&] { f.run.Window()->close(); };
  f.Play("click 100");
  EXPECT_EQ(f.pauses.size(), 1u);
  EXPECT_EQ(f.run.Window(), nullptr);
  EXPECT_TRUE(f.run.dumpAtClose.has_value());
  // The paused line never ran: the run ended before it.
  EXPECT_NE(f.run.dumpAtClose->find("clicks = 0"), std::string::npos);
}

}  // namespace

// Menus in the script window: the bar a script builds, choices reaching
// SUBMENUID, the messages, and the script's area keeping its place below.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "gui/event_player.h"
#include "gui_run.h"
#include "gui/user_actions.h"

namespace {

using oz::test::ErrorOf;
using oz::test::GuiRun;

constexpr const char* kWin = "WIN 0 0 300 200 WS_CAPTION \"menus\"";

// "Title: item item | Title: ..." as the menu bar shows it.
std::string Bar(GuiRun& run) {
  // Top-level titles are joined by " | "; each item is written as its text, "=", then the ID kept
  // in its action's data.
  std::string out;
  for (QAction* top : run.Window()->ScriptMenuBar()->actions()) {
    if (!out.empty()) out += " | ";
    out += top->text().toStdString();
    if (QMenu* m = top->menu()) {
      out += ":";
      for (QAction* item : m->actions()) out += " " + item->text().toStdString() + "=" + std::to_string(item->data().toInt());
    }
  }
  return out;
}

void Play(GuiRun& run, const char* list) {
  std::vector<oz::UserAction> actions;
  std::string error;
  // ASSERT in a void helper returns only from the helper, so a bad action list fails the test
  // without stopping its caller.
  ASSERT_TRUE(oz::ParseUserActions(list, actions, error)) << error;
  oz::PlayUserActions(run.host, actions);
}

TEST(Menus, TheBarAScriptBuildsAndItsChoices) {
  GuiRun run;
  run.Run({kWin, "DEFINT bar file help", "DEFNUM picked", "CREATEMENU bar", "CREATEPOPUPMENU file",
           "CREATEPOPUPMENU help", "ADDMENUITEM file 1 Open", "ADDMENUITEM file 2 Save", "ADDMENUITEM file 3 Quit",
           "ADDMENUITEM help 9 About", "ADDMENU bar 0 file File", "ADDMENU bar 1 help Help", "SETMENU bar", "WAIT",
           "SUBMENUID 2", "picked = picked + 2", "ENDSUB", "SUBMENUID 9", "picked = picked + 90", "ENDSUB"});
  ASSERT_EQ(run.Error(), "");
  ASSERT_NE(run.Window()->ScriptMenuBar(), nullptr);
  EXPECT_EQ(Bar(run), "File: Open=1 Save=2 Quit=3 | Help: About=9");
  // Each handler adds a distinct amount, so 2 + 90 = 92 shows both dispatches ran once each.
  Play(run, "menu 2; menu 9; menu 1");
  EXPECT_EQ(run.Num("picked"), 92.0f);  // item 1 has no subroutine
}

// Both popups are added at position 0, so the second insertion lands before the first.
TEST(Menus, APopupInsertedByPositionGoesBeforeTheOneThere) {
  GuiRun run;
  run.Run({kWin, "DEFINT bar a b", "CREATEMENU bar", "CREATEPOPUPMENU a", "CREATEPOPUPMENU b", "ADDMENUITEM a 1 x",
           "ADDMENUITEM b 2 y", "ADDMENU bar 0 a Second", "ADDMENU bar 0 b First", "SETMENU bar"});
  ASSERT_EQ(run.Error(), "");
  EXPECT_EQ(Bar(run), "First: y=2 | Second: x=1");
}

TEST(Menus, TheScriptsAreaKeepsItsSizeAndPlaceBelowTheBar) {
  GuiRun run;
  run.Run({kWin, "DEFINT bar f", "DEFNUM x y", "WCONTROL WBUTTON 10 10 80 25 SYS_TYPE 100", "CREATEMENU bar",
           "CREATEPOPUPMENU f", "ADDMENUITEM f 1 Go", "ADDMENU bar 0 f File", "SETMENU bar",
           "RECT 0 0 20 20 RGB 255 0 0 255 0 0", "WAIT", "SUBMBLEFTDOWN", "GETMOUSEX x", "GETMOUSEY y", "ENDSUB"});
  ASSERT_EQ(run.Error(), "");
  oz::ScriptWindow* w = run.Window();
  // Top() is the height the bar takes; the client area stays 300 by 200 below it, and widgets are
  // placed top pixels lower than the script asked.
  const int top = w->Top();
  ASSERT_GT(top, 0);
  EXPECT_EQ(w->ClientSize().width, 300);
  EXPECT_EQ(w->ClientSize().height, 200);
  EXPECT_EQ(w->ScriptControlsOf().Widget(100)->geometry(), QRect(10, 10 + top, 80, 25));
  Play(run, "lbuttondown 5 6");  // the player speaks in the script's coordinates
  EXPECT_EQ(run.Num("x"), 5.0f);
  EXPECT_EQ(run.Num("y"), 6.0f);
  // What the script drew shows below the bar.
  w->repaint();
  const QImage seen = w->grab().toImage();
  EXPECT_EQ(seen.pixelColor(5, top + 5), QColor(255, 0, 0));
  // ClientPicture holds the script's own coordinates, unshifted by the bar.
  EXPECT_EQ(w->ClientPicture().pixelColor(5, 5), QColor(255, 0, 0));
}

TEST(Menus, Messages) {
  const struct {
    std::vector<const char*> lines;
    const char* report;
  } cases[] = {
      {{kWin, "CREATEMENU"}, "Error:Wrong Number of Parameters!,line: 2"},
      {{kWin, "DEFNUM m", "CREATEMENU m"}, "Error:Variable Wrong Type-Or Not Found!,line: 3"},
      {{kWin, "CREATEPOPUPMENU nope"}, "Error:Variable Wrong Type-Or Not Found!,line: 2"},
      {{kWin, "DEFINT m", "CREATEMENU m", "ADDMENUITEM m 1"}, "Error:Wrong Number of Parameters!,line: 4"},
      {{kWin, "ADDMENUITEM m 1 x"}, "Error:Variable Not Found!'m',line: 2"},
      {{kWin, "DEFINT m", "CREATEMENU m", "ADDMENUITEM m 0 x"}, "Error:Zero Based Item!'0',line: 4"},
      {{kWin, "DEFINT m", "CREATEMENU m", "ADDMENU m 0 p Title"}, "Error:Variable Not Found!'p',line: 4"},
      {{kWin, "SETMENU"}, "Error:Wrong Number of Parameters!,line: 2"},
      {{kWin, "SETMENU m"}, "Error:Variable Not Found!'m',line: 2"},
      {{"DEFINT m", "CREATEMENU m"}, "Error:Window is not open!,line: 2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf(c.lines), c.report) << c.lines.back();
  }
}

}  // namespace

// The IDE window as it starts: its controls, their places, the menu bar,
// the toolbar, the status bar, and the quit rule.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include "ide/ide.h"
#include "ide/ide_window.h"
#include "ide/editor/script_editor.h"
#include "ide/partner_notice.h"
#include "ide/run/script_runner.h"
#include "ide/status_bar.h"
#include "scripted_prompts.h"

namespace {

using oz::ide::Ide;
using oz::ide::IdeWindow;

struct IdeFixture : testing::Test {
  oz::test::ScriptedPrompts prompts;
  Ide ide{prompts};
  IdeWindow& w = ide.Window();

  void SetUp() override {
    w.show();
    QApplication::processEvents();
  }
};

TEST_F(IdeFixture, ControlsAtStartUp) {
  EXPECT_EQ(w.windowTitle(), "OZivir:[*]");  // [*]: the desktop's modified mark
  EXPECT_FALSE(w.isWindowModified());
  EXPECT_FALSE(w.RunBuffer().isVisible());
  EXPECT_TRUE(w.OutputBox().isVisible());
  EXPECT_EQ(w.OutputBox().toPlainText(), "Ready...");
  EXPECT_TRUE(w.OutputBox().isReadOnly());
  EXPECT_EQ(w.SubPanelHeader().text(), "SUB.FN.ID Panel");
  EXPECT_EQ(w.SubPanel().count(), 0);
  ASSERT_EQ(w.FileTabs().count(), 1);
  EXPECT_EQ(w.FileTabs().tabText(0), "*New");
  EXPECT_EQ(w.Status().PartLabel(0)->text(), "Location:");
  EXPECT_EQ(w.Status().PartLabel(1)->text(), "Lines:");
  EXPECT_EQ(w.Status().PartLabel(2)->text(), "Load:");
  EXPECT_TRUE(w.Editor().text().isEmpty());
  EXPECT_FALSE(w.windowIcon().isNull());

  // Every control can be reached by its accessible name.
  for (const char* name : {"RunBuffer", "OutputBox", "Editor", "SubPanel", "FileTabs", "StatusBar", "Toolbar"}) {
    const QList<QWidget*> found = w.findChildren<QWidget*>(QString::fromLatin1(name));
    ASSERT_EQ(found.size(), 1) << name;
    EXPECT_EQ(found[0]->accessibleName(), name);
  }
}

TEST_F(IdeFixture, LayoutFollowsTheClientAreaAtEveryResize) {
  for (const QSize size : {QSize(640, 480), QSize(1000, 700), QSize(820, 560)}) {
    w.resize(size);
    QApplication::processEvents();
    const int W = w.Client().width(), H = w.Client().height();
    SCOPED_TRACE(testing::Message() << W << "x" << H);
    EXPECT_EQ(w.Editor().geometry(), QRect(170, 60, W - 176, H - 148));
    EXPECT_EQ(w.OutputBox().geometry(), QRect(170, H - 84, W - 176, 54));
    EXPECT_EQ(w.RunBuffer().geometry(), QRect(170, H - 84, W - 176, 54));
    EXPECT_EQ(w.FileTabs().geometry(), QRect(170, 38, W - 176, 24));
    EXPECT_EQ(w.SubPanel().geometry(), QRect(4, 60, 160, H - 84));
    EXPECT_EQ(w.SubPanelHeader().geometry(), QRect(4, 40, 160, 20));
    EXPECT_EQ(w.Toolbar().geometry(), QRect(0, 0, W, 30));
    // The status bar's parts stand left to right along the bottom, the first
    // taking the room the others leave, the text encoding last.
    const oz::ide::StatusBar& status = w.Status();
    EXPECT_EQ(status.geometry().bottom(), H - 1);
    EXPECT_EQ(status.geometry().width(), W);
    EXPECT_LT(status.PartLabel(0)->geometry().right(), status.PartLabel(1)->geometry().left());
    EXPECT_LT(status.PartLabel(1)->geometry().right(), status.PartLabel(2)->geometry().left());
    EXPECT_LT(status.PartLabel(2)->geometry().right(), status.PartLabel(3)->geometry().left());
    EXPECT_GT(status.PartLabel(3)->geometry().right(), W - 30);
    EXPECT_GT(status.PartLabel(0)->width(), W / 2);
  }
}

// What a screen reader finds in the status bar: a status bar, whose parts
// read their whole current texts, none cut short on screen.
TEST_F(IdeFixture, TheStatusBarReadsItsPartsWhole) {
  oz::ide::StatusBar& status = w.Status();
  status.SetPart(0, "Location:/home/me/a.obx");
  status.SetPart(1, "Lines: 20000");
  status.SetPart(2, "Load: 1");
  QApplication::processEvents();
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&status);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->role(), QAccessible::StatusBar);
  const char* texts[] = {"Location:/home/me/a.obx", "Lines: 20000", "Load: 1"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(texts[k]);
    QLabel* part = status.PartLabel(k);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(part);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), texts[k]);
    EXPECT_EQ(bar->indexOfChild(a) >= 0, true);
    // Every character of the text fits inside the part's frame.
    const int needed = part->fontMetrics().horizontalAdvance(part->text()) + 2 * part->frameWidth() + part->indent();
    EXPECT_LE(needed, part->contentsRect().width() + 2 * part->frameWidth());
  }
  // A note stands in for the first part, and is read as it is shown.
  status.ShowNote("Saved.");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(status.PartLabel(0))->text(QAccessible::Name), "Saved.");
}

TEST_F(IdeFixture, MenuBarTitlesItemsAndNumbers) {
  // The language's items in their order, and the desktop's additions
  // (numbered from 100) where desktop programs have them.
  const struct {
    const char* title;
    std::vector<std::pair<const char*, int>> items;
  } expected[] = {
      {"&File",
       {{"New", 11}, {"Open", 7}, {"Open Recent", 102}, {"Examples", 106}, {"Save", 6}, {"Save As...", 101},
        {"Convert to UTF-8", 122}, {"Convert to Latin-1", 123}, {"Close", 110}, {"Quit", 1}}},
      {"&Edit",
       {{"Undo", 2}, {"Redo", 103}, {"Cut", 3}, {"Copy", 4}, {"Paste", 5}, {"Find...", 104}, {"Find Next", 108},
        {"Go to Line...", 109}, {"Go to Definition", 111}, {"Find All References", 112}}},
      {"&Execute", {{"Run Script", 8}, {"Stop", 100}}},
      // Then the panels' show/hide items (0), after a separator (-1).
      {"&Debug",
       {{"Start/Continue", 114}, {"Pause", 115}, {"Step Into", 116}, {"Step Over", 117}, {"Step Out", 118},
        {"Run to Cursor", 119}, {"Step Back", 120}, {"Toggle Breakpoint", 121}, {"", -1}, {"Variables", 0},
        {"Call Stack", 0}, {"Watch", 0}}},
      {"&Build", {{"Start Build", 22}}},
      {"&Help", {{"Help", 9}, {"Help on Word", 107}, {"About", 21}}},
      {"&Option",
       {{"SetFont 9", 30}, {"SetFont 10", 31}, {"LightYellow", 32}, {"SoftWhite", 33}, {"LightGreen", 34},
        {"LightBlue", 35}, {"LightGray", 36}, {"Dark", 105}, {"Run Notes", 113}}},
  };
  const QList<QAction*> popups = w.menuBar()->actions();
  ASSERT_EQ(popups.size(), qsizetype(std::size(expected)));
  for (size_t p = 0; p < std::size(expected); ++p) {
    EXPECT_EQ(popups[qsizetype(p)]->text(), expected[p].title);
    const QList<QAction*> items = popups[qsizetype(p)]->menu()->actions();
    ASSERT_EQ(items.size(), qsizetype(expected[p].items.size())) << expected[p].title;
    for (size_t i = 0; i < expected[p].items.size(); ++i) {
      const int number = expected[p].items[i].second;
      EXPECT_EQ(items[qsizetype(i)]->text(), expected[p].items[i].first);
      EXPECT_EQ(items[qsizetype(i)]->isSeparator(), number == -1);
      if (number <= 0) continue;
      EXPECT_EQ(items[qsizetype(i)]->property("commandSpace").toString(), "menu");
      EXPECT_EQ(items[qsizetype(i)]->property("commandNumber").toInt(), number);
      // Open Recent is greyed while there is nothing to list, Step Back
      // while no run is paused, Convert to UTF-8 while the text is UTF-8.
      EXPECT_EQ(items[qsizetype(i)]->isEnabled(), number != 102 && number != 120 && number != 122);
    }
  }
}

TEST_F(IdeFixture, ToolbarSlotsTooltipsAndTheDisabledRunButton) {
  const struct {
    int number;  // 0: separator
    const char* tooltip;
  } expected[] = {
      {12, "New File"}, {13, "Open File"}, {14, "Save File"}, {0, ""},      {15, "Undo"},   {16, "Cut"},
      {17, "Copy"},     {18, "Paste"},     {0, ""},           {19, "Run"},  {100, "Stop"},
      {101, "Start or Continue Debugging (F5)"}, {102, "Pause (Ctrl+Pause)"}, {103, "Step Over (F10)"},
      {104, "Step Into (F11)"}, {105, "Step Out (Shift+F11)"}, {106, "Step Back (Ctrl+Shift+F11)"}, {0, ""},
      {20, "Build"},
      {21, "Web Site"}, {22, "Info"},      {23, "Find"},      {24, "Print"}, {25, "Help"},
  };
  const QList<QAction*> toolSlots = w.Toolbar().actions();
  ASSERT_EQ(toolSlots.size(), qsizetype(std::size(expected)));
  for (size_t i = 0; i < std::size(expected); ++i) {
    QAction* a = toolSlots[qsizetype(i)];
    SCOPED_TRACE(i + 1);
    if (expected[i].number == 0) {
      EXPECT_TRUE(a->isSeparator());
      continue;
    }
    // The greyed Run says why it is greyed, and what runs the text instead.
    if (expected[i].number == 19)
      EXPECT_EQ(a->toolTip(), "Save the script to run it from here; Execute \u25B8 Run Script (Ctrl+F5) runs it unsaved");
    else
      EXPECT_EQ(a->toolTip(), expected[i].tooltip);
    EXPECT_EQ(a->property("commandSpace").toString(), "toolbar");
    EXPECT_EQ(a->property("commandNumber").toInt(), expected[i].number);
    EXPECT_FALSE(a->icon().isNull());
    QWidget* button = w.Toolbar().widgetForAction(a);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->accessibleName(), expected[i].tooltip);
    EXPECT_EQ(a->isEnabled(), expected[i].number != 19 && expected[i].number != 106);
  }
  // Enabled, Run is plain "Run" again.
  w.ToolAction(19)->setEnabled(true);
  EXPECT_EQ(w.ToolAction(19)->toolTip(), "Run");
  // The two number spaces stay apart: menu 21 is About, toolbar 21 Web Site.
  EXPECT_EQ(w.MenuAction(21)->text(), "About");
  EXPECT_EQ(w.ToolAction(21)->toolTip(), "Web Site");
}

TEST_F(IdeFixture, EveryToolbarButtonShowsWithASharpIcon) {
  // The suite runs this at scale factors 1, 1.5 and 2.
  const qreal dpr = w.devicePixelRatioF();
  const QRect bar = w.Toolbar().rect();
  for (QAction* a : w.Toolbar().actions()) {
    if (a->isSeparator()) continue;
    SCOPED_TRACE(a->toolTip().toStdString());
    QWidget* button = w.Toolbar().widgetForAction(a);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible()) << "cut off into the toolbar's overflow";
    EXPECT_TRUE(bar.contains(button->geometry())) << "not whole on the toolbar";
    // Drawn for the screen's density, not scaled up from a small picture.
    const QPixmap pm = a->icon().pixmap(w.Toolbar().iconSize(), dpr);
    EXPECT_EQ(pm.width(), qRound(w.Toolbar().iconSize().width() * dpr));
  }
}

TEST_F(IdeFixture, ShortcutsAreTheDesktopsStandardKeys) {
  // Where the desktop defines no standard key, the usual one stands in.
  auto standard = [](QKeySequence::StandardKey k, const char* otherwise) {
    const QKeySequence s(k);
    return s.isEmpty() ? QKeySequence(QString::fromLatin1(otherwise)) : s;
  };
  const struct {
    int number;
    QKeySequence key;
  } bound[] = {
      {11, QKeySequence(QKeySequence::New)},       {7, QKeySequence(QKeySequence::Open)},
      {6, QKeySequence(QKeySequence::Save)},       {101, standard(QKeySequence::SaveAs, "Ctrl+Shift+S")},
      {1, standard(QKeySequence::Quit, "Ctrl+Q")},       {2, QKeySequence(QKeySequence::Undo)},
      {103, QKeySequence(QKeySequence::Redo)},     {3, QKeySequence(QKeySequence::Cut)},
      {4, QKeySequence(QKeySequence::Copy)},       {5, QKeySequence(QKeySequence::Paste)},
      {104, QKeySequence(QKeySequence::Find)},     {8, QKeySequence(Qt::CTRL | Qt::Key_F5)},
      {100, QKeySequence(Qt::SHIFT | Qt::Key_F5)}, {107, QKeySequence(Qt::Key_F1)},
      {108, QKeySequence(Qt::Key_F3)},             {109, QKeySequence(Qt::CTRL | Qt::Key_G)},
      // The debugger's, as the IDEs learners move on to have them.
      {114, QKeySequence(Qt::Key_F5)},             {115, QKeySequence(Qt::CTRL | Qt::Key_Pause)},
      {116, QKeySequence(Qt::Key_F11)},            {117, QKeySequence(Qt::Key_F10)},
      {118, QKeySequence(Qt::SHIFT | Qt::Key_F11)}, {119, QKeySequence(Qt::CTRL | Qt::Key_F10)},
      {120, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F11)}, {121, QKeySequence(Qt::Key_F9)},
  };
  for (const auto& b : bound) {
    SCOPED_TRACE(b.number);
    ASSERT_FALSE(b.key.isEmpty());
    EXPECT_EQ(w.MenuAction(b.number)->shortcut(), b.key);
  }
}

TEST_F(IdeFixture, EditCommandsFromMenuAndToolbarActOnTheEditor) {
  QsciScintilla& ed = w.Editor();
  for (bool fromToolbar : {false, true}) {
    SCOPED_TRACE(fromToolbar ? "toolbar" : "menu");
    auto trigger = [&](int menuNumber, int toolNumber) {
      (fromToolbar ? w.ToolAction(toolNumber) : w.MenuAction(menuNumber))->trigger();
    };
    ed.setText("alpha beta");
    ed.setSelection(0, 0, 0, 5);
    trigger(4, 17);  // Copy
    ed.setSelection(0, 6, 0, 10);
    trigger(3, 16);  // Cut
    EXPECT_EQ(ed.text(), "alpha ");
    ed.setCursorPosition(0, 0);
    trigger(5, 18);  // Paste
    EXPECT_EQ(ed.text(), "betaalpha ");
    trigger(2, 15);  // Undo
    EXPECT_EQ(ed.text(), "alpha ");
    w.MenuAction(103)->trigger();  // Redo
    EXPECT_EQ(ed.text(), "betaalpha ");
    trigger(2, 15);
  }
}

TEST_F(IdeFixture, QuittingWithAScriptWindowOpenAsksFirst) {
  ide.Runner().Run("WIN 10 10 200 120 WS_CAPTION \"x\"\nWAIT\n", oz::Interpreter::Check::Balance);
  ASSERT_TRUE(ide.Runner().WindowOpen());

  prompts.answers = {false};  // No: both windows stay
  EXPECT_FALSE(w.close());
  ASSERT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(prompts.asked[0], "Quit|A script is still running. Stop it and quit?");
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(ide.Runner().WindowOpen());

  prompts.answers = {true};  // Yes: the script window goes, then the IDE
  EXPECT_TRUE(w.close());
  EXPECT_FALSE(ide.Runner().WindowOpen());
  EXPECT_FALSE(w.isVisible());
}

TEST_F(IdeFixture, QuittingWithoutAScriptWindowAsksNothing) {
  w.MenuAction(1)->trigger();  // Quit
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(prompts.asked.empty());
}

TEST(PartnerNotice, ShownAtTheFirstStartThenOnlyWhileTheUserAsks) {
  QSettings settings;
  settings.clear();
  oz::test::ScriptedPrompts prompts;
  oz::ide::ShowPartnerNoticeIfDue(prompts, settings);  // first start; the box is left unchecked
  ASSERT_EQ(prompts.asked.size(), 1u);
  EXPECT_TRUE(prompts.asked[0].startsWith("Orlo Zivir need Partner Developer |If you're interested"));
  EXPECT_TRUE(prompts.asked[0].endsWith("eMail: contact@orlo-zivir.example.org"));
  EXPECT_FALSE(prompts.noticeDefault);

  oz::ide::ShowPartnerNoticeIfDue(prompts, settings);  // second start: not shown
  EXPECT_EQ(prompts.asked.size(), 1u);

  settings.setValue("notice/showAtStartUp", true);  // a user who checked the box
  prompts.answers = {true};
  oz::ide::ShowPartnerNoticeIfDue(prompts, settings);
  oz::ide::ShowPartnerNoticeIfDue(prompts, settings);
  EXPECT_EQ(prompts.asked.size(), 3u);
  settings.clear();
}

}  // namespace

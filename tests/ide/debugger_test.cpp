// The debugger in the IDE, on the real widgets: breakpoints set by a margin
// click, F9 and the margin's menu; a run paused with its panels filled;
// steps, Step Back, Continue and Stop; a plain run that passes breakpoints by.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <deque>
#include <functional>

#include "ide/debug/breakpoint_marks.h"
#include "ide/debug/call_stack_panel.h"
#include "ide/debug/debug_commands.h"
#include "ide/debug/debug_session.h"
#include "ide/debug/variables_panel.h"
#include "ide/debug/watch_panel.h"
#include "ide/documents/file_commands.h"
#include "ide/editor/editor_marks.h"
#include "ide/editor/script_editor.h"
#include "ide/ide.h"
#include "ide/ide_commands.h"
#include "ide/ide_window.h"
#include "ide/run/script_runner.h"
#include "ide/status_bar.h"
#include "popup_picker.h"
#include "scratch_files.h"
#include "scripted_prompts.h"

namespace {

namespace menu = oz::ide::menu;

const char* const kScript =
    "DEFNUM i s\r\n"      // 1
    "DEFSTR t\r\n"        // 2
    "FOR i = 1 TO 3\r\n"  // 3
    "  GOSUB add\r\n"     // 4
    "NEXT i\r\n"          // 5
    "t = \"done\"\r\n"    // 6
    "ENDSUB\r\n"          // 7
    "SUB add\r\n"         // 8
    "  s = s + i\r\n"     // 9
    "RETURN\r\n";         // 10

struct Debugging : testing::Test {
  oz::test::ScriptedPrompts prompts;
  oz::ide::Ide ide{prompts};
  oz::ide::IdeWindow& w = ide.Window();
  oz::ide::ScriptEditor& ed = w.Editor();
  oz::ide::DebugCommands& debug = ide.Debugging();
  // What to do at each pause, in order; the run goes on (Continue) when
  // none is left.
  std::deque<std::function<void()>> atPause;
  std::vector<int> pausedLines;  // 1-based

  void SetUp() override {
    w.show();
    QApplication::processEvents();
    ed.setText(QString::fromLatin1(kScript));
    // Each pause's step runs once the pause's event loop is going.
    QObject::connect(&debug.Debug(), &oz::ide::DebugSession::paused, &w, [this](int line) {
      pausedLines.push_back(line + 1);
      QTimer::singleShot(0, &w, [this] {
        if (atPause.empty()) return w.MenuAction(menu::DebugContinue)->trigger();
        auto next = std::move(atPause.front());
        atPause.pop_front();
        next();
      });
    });
  }

  unsigned Markers(int line) const {
    return unsigned(ed.SendScintilla(QsciScintillaBase::SCI_MARKERGET, static_cast<unsigned long>(line)));
  }
  // A click in the symbol margin beside 0-based `line`.
  void ClickMargin(int line) {
    const int x = int(ed.SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 0UL)) + 4;
    const long pos = ed.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const int y = int(ed.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos)) +
                  int(ed.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, static_cast<unsigned long>(line))) / 2;
    QTest::mouseClick(ed.viewport(), Qt::LeftButton, {}, QPoint(x, y));
  }
  // "name=value" for each top-level row of the Variables panel.
  QStringList Variables() const {
    QStringList out;
    QTreeWidget& t = debug.Variables().Tree();
    for (int i = 0; i < t.topLevelItemCount(); ++i) out << t.topLevelItem(i)->text(0) + "=" + t.topLevelItem(i)->text(2);
    return out;
  }
  QStringList Rows(QTreeWidget& t) const {
    QStringList out;
    for (int i = 0; i < t.topLevelItemCount(); ++i) out << t.topLevelItem(i)->text(0) + "|" + t.topLevelItem(i)->text(1);
    return out;
  }
  float Num(const char* name) const {
    float v = -1;
    ide.Runner().interp().vars().GetNumericValue(name, v);
    return v;
  }
};

constexpr unsigned kBreakpointBit = 1u << oz::ide::kMarkerBreakpoint;
constexpr unsigned kConditionalBit = 1u << oz::ide::kMarkerBreakpointIf;
constexpr unsigned kArrowBit = 1u << oz::ide::kMarkerPausedArrow;

TEST_F(Debugging, MarginBreakpointPausesWithThePanelsFilledThenStepsAndContinues) {
  ClickMargin(8);  // s = s + i
  ASSERT_TRUE(Markers(8) & kBreakpointBit);
  debug.Watches().Entry().setText("s * 10");
  QTest::keyClick(&debug.Watches().Entry(), Qt::Key_Return);
  QStringList watchAtFirst, stackAtFirst, variablesAtFirst;
  QString statusAtFirst;
  bool arrowShown = false, panelsShown = false;
  atPause.push_back([&] {
    variablesAtFirst = Variables();
    stackAtFirst = Rows(debug.CallStack().Tree());
    watchAtFirst = Rows(debug.Watches().Tree());
    statusAtFirst = w.Status().Note();
    arrowShown = Markers(8) & kArrowBit;
    panelsShown = debug.Variables().Dock().isVisible() && debug.CallStack().Dock().isVisible();
    w.MenuAction(menu::StepOver)->trigger();
  });
  atPause.push_back([&] { w.MenuAction(menu::StepOver)->trigger(); });
  atPause.push_back([&] {
    // Out of the breakpoint's line: only its dot stays.
    EXPECT_FALSE(Markers(8) & kArrowBit);
    EXPECT_TRUE(Markers(8) & kBreakpointBit);
    w.MenuAction(menu::ToggleBreakpoint)->trigger();  // F9: the caret stands on the paused line, 5
    w.MenuAction(menu::DebugContinue)->trigger();
  });
  w.MenuAction(menu::DebugContinue)->trigger();  // returns when the run ends

  EXPECT_EQ(variablesAtFirst, (QStringList{"i=1", "s=0", "t=\"\""}));
  EXPECT_EQ(stackAtFirst,
            (QStringList{"9|s = s + i", "4|GOSUB add", "|main program", "3|FOR i = 1 (to 3, step 1)"}));
  EXPECT_EQ(watchAtFirst, QStringList{"s * 10|0"});
  EXPECT_EQ(statusAtFirst, "Paused at line 9 (breakpoint).");
  EXPECT_TRUE(arrowShown);
  EXPECT_TRUE(panelsShown);
  // The breakpoint, two steps over (to RETURN, back to NEXT), then the line
  // set with F9 while paused: NEXT, on each turn left.
  EXPECT_EQ(pausedLines, (std::vector<int>{9, 10, 5, 9, 5, 9, 5}));
  EXPECT_FALSE(ide.Runner().Running());
  EXPECT_FALSE(Markers(4) & kArrowBit);
  EXPECT_TRUE(w.Status().Note().isEmpty());
}

TEST_F(Debugging, StepBackRestoresTheValuesAndMarksWhatChanged) {
  ClickMargin(8);
  QStringList afterBack;
  bool changedMarked = false;
  atPause.push_back([&] { w.MenuAction(menu::DebugContinue)->trigger(); });  // i = 2
  atPause.push_back([&] { w.MenuAction(menu::StepInto)->trigger(); });        // s = 3, at RETURN
  atPause.push_back([&] {
    w.MenuAction(menu::StepBack)->trigger();  // back before s = s + i
    afterBack = Variables();
    QTreeWidget& t = debug.Variables().Tree();
    for (int i = 0; i < t.topLevelItemCount(); ++i)
      if (t.topLevelItem(i)->text(0) == "s") changedMarked = t.topLevelItem(i)->font(2).bold();
    w.MenuAction(menu::DebugContinue)->trigger();
  });
  w.MenuAction(menu::DebugContinue)->trigger();
  EXPECT_EQ(afterBack, (QStringList{"i=2", "s=1", "t=\"\""}));
  EXPECT_TRUE(changedMarked);
  EXPECT_EQ(w.OutputBox().toPlainText(),
            "Step Back puts variables, FOR loops and GOSUBs back as they were; drawing, files and controls stay as "
            "they are.");
  EXPECT_EQ(pausedLines, (std::vector<int>{9, 9, 10, 9}));
  // Back and on again, the run ends as it would have.
  EXPECT_EQ(Num("s"), 6);
}

TEST_F(Debugging, ConditionFromTheMarginMenuAndAValueSetByDoubleClick) {
  prompts.texts = {"i = 3"};
  // The margin's menu, as the user picks from it: Condition..., the second item.
  oz::test::PickFromNextPopup(w, 2);
  emit ed.marginRightClicked(1, 8, {});
  ASSERT_TRUE(Markers(8) & kConditionalBit);
  EXPECT_EQ(prompts.asked.back(),
            "Breakpoint Condition|Stop at line 9 only when this holds (as a block IF writes it, e.g. x > 10); "
            "empty: always:");
  QString tOnEnd;
  atPause.push_back([&] {
    // Double-click the value of t and type a new one.
    QTreeWidget& t = debug.Variables().Tree();
    QTreeWidgetItem* row = t.findItems("t", Qt::MatchExactly).value(0);
    ASSERT_NE(row, nullptr);
    emit t.itemDoubleClicked(row, 2);
    auto* editor = t.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("typed");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the view commits an edit after the key
    EXPECT_EQ(Variables(), (QStringList{"i=3", "s=3", "t=\"typed\""}));
    w.MenuAction(menu::StepOver)->trigger();
  });
  atPause.push_back([&] {
    tOnEnd = QString::fromStdString(*ide.Runner().interp().vars().GetString("t"));
    w.MenuAction(menu::DebugContinue)->trigger();
  });
  w.MenuAction(menu::DebugContinue)->trigger();
  EXPECT_EQ(pausedLines, (std::vector<int>{9, 10}));
  EXPECT_EQ(tOnEnd, "typed");
}

TEST_F(Debugging, StepIntoStartsPausedAndStopEndsThePause) {
  QString noteOnEdit;
  atPause.push_back([&] {
    // Editing the paused script is allowed, and the editor says what it does.
    ed.insertAt("' a comment\r\n", 0, 0);
    noteOnEdit = w.Status().Note();
    w.MenuAction(menu::StepInto)->trigger();
  });
  atPause.push_back([&] { w.MenuAction(menu::Stop)->trigger(); });
  w.MenuAction(menu::StepInto)->trigger();
  EXPECT_EQ(pausedLines, (std::vector<int>{1, 2}));
  EXPECT_EQ(noteOnEdit, "The paused run goes on with the text it started with; your changes count from the next run.");
  EXPECT_FALSE(ide.Runner().Running());
  EXPECT_EQ(w.OutputBox().toPlainText(), "Stopped.");
}

TEST_F(Debugging, PauseStopsARunawayLoopWhereItIs) {
  ed.setText("DEFNUM s\r\nLABEL again\r\ns = s + 1\r\nGOTO again\r\n");
  QTimer::singleShot(100, &w, [&] { w.ToolAction(oz::ide::tool::DebugPause)->trigger(); });
  float counted = 0;
  atPause.push_back([&] {
    counted = Num("s");
    w.MenuAction(menu::StepInto)->trigger();
  });
  atPause.push_back([&] { w.MenuAction(menu::Stop)->trigger(); });
  w.MenuAction(menu::DebugContinue)->trigger();
  ASSERT_EQ(pausedLines.size(), 2u);
  EXPECT_TRUE(pausedLines[0] == 3 || pausedLines[0] == 4);
  EXPECT_EQ(pausedLines[1], pausedLines[0] == 3 ? 4 : 3);
  EXPECT_GT(counted, 0.0f);
  EXPECT_FALSE(ide.Runner().Running());
}

TEST_F(Debugging, PauseWhileTheWindowWaitsStopsInTheNextEvent) {
  ed.setText(
      "DEFNUM n\r\nWIN 10 10 200 100 WS_CAPTION \"w\"\r\nWCONTROL WBUTTON 10 10 80 25 SYS_TYPE 100\r\nWAIT\r\n"
      "SUBID 100\r\nn = n + 1\r\nENDSUB\r\n");
  w.MenuAction(menu::DebugContinue)->trigger();
  ASSERT_TRUE(ide.Runner().WindowOpen());
  w.MenuAction(menu::DebugPause)->trigger();
  EXPECT_EQ(w.Status().Note(), "The script waits for events: it pauses at the first line the next one runs.");
  QStringList stack;
  atPause.push_back([&] {
    stack = Rows(debug.CallStack().Tree());
    w.MenuAction(menu::DebugContinue)->trigger();
  });
  ide.Runner().interp().Deliver(oz::ScriptEvent{oz::EventKind::Control, 100, 0});
  EXPECT_EQ(pausedLines, std::vector<int>{6});
  EXPECT_EQ(stack, (QStringList{"6|n = n + 1", "5|SUBID 100 \u2190 click"}));
  EXPECT_EQ(Num("n"), 1.0f);
  w.MenuAction(menu::Stop)->trigger();
}

TEST_F(Debugging, RunScriptPassesBreakpointsBy) {
  ClickMargin(8);
  w.MenuAction(menu::RunScript)->trigger();
  EXPECT_TRUE(pausedLines.empty());
  // And the debugger's own run stops there again.
  w.MenuAction(menu::DebugContinue)->trigger();
  EXPECT_EQ(pausedLines, (std::vector<int>{9, 9, 9}));
}

TEST_F(Debugging, BreakpointsComeBackWithTheirFile) {
  QTemporaryDir dir;
  const QString path = oz::test::WriteScratch(dir, "b.obx", kScript);
  ASSERT_TRUE(ide.OpenPath(path));
  ClickMargin(4);
  prompts.numbers = {2};
  debug.Marks().AskHitCount(8);
  oz::test::ScriptedPrompts otherPrompts;
  oz::ide::Ide other{otherPrompts};
  ASSERT_TRUE(other.OpenPath(path));
  const std::vector<oz::BreakpointSpec> back = other.Debugging().Marks().Current();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].line, 4);
  EXPECT_EQ(back[1].line, 8);
  EXPECT_EQ(back[1].hitCount, 2u);
}

}  // namespace

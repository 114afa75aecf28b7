// Controls on the real script window: what WCONTROL makes of each type and
// style word, the commands' results and messages, notifications reaching
// SUBID subroutines, and colours as the user sees them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include "gui/browser_view.h"
#include "gui/event_player.h"
#include "gui_run.h"
#include "gui/user_actions.h"

namespace {

using oz::test::ErrorOf;
using oz::test::GuiRun;

// Each test makes its own GuiRun, feeds it script lines that usually begin with kWin (a 400 x 300
// window) and then checks both sides of a command: the interpreter's variables and error text, and
// the Qt widgets the run built. ControlWidget finds a control's widget from its script ID through
// the window's control table, and Str reads a string variable. The notification tests run the
// script only as far as its WAIT, then drive the widgets with the event player or QTest, so the
// SUBID subroutines run afterwards. BrowserTest swaps the browser factory in SetUp and resets it
// in TearDown, so each browser test reads only its own RecordingBrowser log.
constexpr const char* kWin = "WIN 0 0 400 300 WS_CAPTION \"form\"";

// Yields nullptr when no control has that ID, which several tests use to prove a command made
// nothing. It dereferences run.Window() without a check, so the window must still be open.
QWidget* ControlWidget(GuiRun& run, int id) { return run.Window()->ScriptControlsOf().Widget(id); }

std::string Str(GuiRun& run, const char* name) {
  const std::string* s = run.interp.vars().GetString(name);
  return s ? *s : "<none>";
}

// Each case gets a fresh GuiRun, so ID 150 never clashes between rows. Every control is made at
// 10,20 with size 120 x 40, and its widget must have exactly that geometry, be visible and match
// its row's class, font size and extra check.
TEST(Controls, EachTypeAndStyleWordMakesItsWidget) {
  const struct {
    const char* type;
    const char* style;
    const char* widgetClass;
    int fontPoints;  // 0: the toolkit's font
    // Extra check on the built widget; nullptr skips it, as for BMP_TYPE and the check box and
    // radio button styles.
    std::function<bool(QWidget*)> settings;
  } cases[] = {
      {"WBUTTON", "SYS_TYPE", "QPushButton", 8, [](QWidget* w) { return !static_cast<QPushButton*>(w)->isFlat(); }},
      {"WBUTTON", "FLAT_TYPE", "QPushButton", 8,
       [](QWidget* w) { return static_cast<QPushButton*>(w)->isFlat() && w->focusPolicy() == Qt::NoFocus; }},
      {"WBUTTON", "XP_TYPE", "QPushButton", 8, [](QWidget* w) { return w->focusPolicy() == Qt::NoFocus; }},
      {"WBUTTON", "BMP_TYPE", "QPushButton", 0, nullptr},
      {"WEDITBOX", "CLASSIC", "QLineEdit", 0, [](QWidget* w) { return static_cast<QLineEdit*>(w)->hasFrame(); }},
      {"WEDITBOX", "FLAT", "QLineEdit", 8, [](QWidget* w) { return !static_cast<QLineEdit*>(w)->hasFrame(); }},
      {"WEDITBOX", "MULTILINE", "QPlainTextEdit", 0, nullptr},
      {"WRICHEDIT", "SINGLE", "QTextEdit", 0,
       [](QWidget* w) { return static_cast<QTextEdit*>(w)->lineWrapMode() == QTextEdit::NoWrap; }},
      {"WRICHEDIT", "MULTILINE", "QTextEdit", 0,
       [](QWidget* w) { return static_cast<QTextEdit*>(w)->lineWrapMode() != QTextEdit::NoWrap; }},
      {"WCOMBOBOX", "DROPLIST", "QComboBox", 9, [](QWidget* w) { return !static_cast<QComboBox*>(w)->isEditable(); }},
      {"WCOMBOBOX", "DROPDOWN", "QComboBox", 9, [](QWidget* w) { return static_cast<QComboBox*>(w)->isEditable(); }},
      {"WLISTBOX", "LSORT", "QListWidget", 8, [](QWidget* w) { return static_cast<QListWidget*>(w)->isSortingEnabled(); }},
      {"WLISTBOX", "LSTANDARD", "QListWidget", 8,
       [](QWidget* w) { return !static_cast<QListWidget*>(w)->isSortingEnabled(); }},
      {"WLISTBOX", "LSTANDARD|LNOTIFY", "QListWidget", 8, nullptr},
      {"WSCROLLBAR", "HSCROLL", "QScrollBar", 0,
       [](QWidget* w) { return static_cast<QScrollBar*>(w)->orientation() == Qt::Horizontal; }},
      {"WSCROLLBAR", "VSCROLL", "QScrollBar", 0,
       [](QWidget* w) { return static_cast<QScrollBar*>(w)->orientation() == Qt::Vertical; }},
      {"WLISTVIEW", "NORMAL", "QTreeWidget", 0,
       [](QWidget* w) { return !static_cast<QTreeWidget*>(w)->rootIsDecorated(); }},
      {"WLISTVIEW", "FULLSELECT", "QTreeWidget", 0,
       [](QWidget* w) { return static_cast<QTreeWidget*>(w)->selectionBehavior() == QAbstractItemView::SelectRows; }},
      {"WLISTVIEW", "EXTENDED", "QTreeWidget", 0, nullptr},
      {"WCHECKBOX", "BORDER", "QCheckBox", 8, nullptr},
      {"WCHECKBOX", "NORMAL", "QCheckBox", 8, nullptr},
      {"WCHECKBOX", "FLAT", "QCheckBox", 8, nullptr},
      {"WRADIOBUTTON", "BORDER", "QRadioButton", 8, nullptr},
      {"WRADIOBUTTON", "NORMAL", "QRadioButton", 8, nullptr},
      {"WSTATICBOX", "BORDER", "QLabel", 8, [](QWidget* w) { return static_cast<QLabel*>(w)->frameShape() == QFrame::Box; }},
      {"WSTATICBOX", "NORMAL", "QLabel", 8,
       [](QWidget* w) { return static_cast<QLabel*>(w)->frameShape() == QFrame::NoFrame; }},
      {"WSTATICBOX", "BITMAP", "QLabel", 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.style);
    GuiRun run;
    // The line reads WCONTROL <type> 10 20 120 40 <style> 150. The c_str() pointer stays valid for
    // the call because the temporary string lives until the end of the full expression.
    run.Run({kWin, (std::string("WCONTROL ") + c.type + " 10 20 120 40 " + c.style + " 150").c_str()});
    ASSERT_EQ(run.Error(), "");
    QWidget* w = ControlWidget(run, 150);
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), c.widgetClass);
    EXPECT_EQ(w->geometry(), QRect(10, 20, 120, 40));
    EXPECT_TRUE(w->isVisible());
    // Zero leaves the font size unchecked.
    if (c.fontPoints) {
      EXPECT_EQ(w->font().pointSize(), c.fontPoints);
    }
    // Only rows with a settings function get this check, such as flatness, frame, wrap mode,
    // editability, sorting, orientation or frame shape.
    if (c.settings) {
      EXPECT_TRUE(c.settings(w));
    }
  }
}

// Style words are case-sensitive and belong to their type. Lower-case sys_type, and FLAT on a list
// box (a word other types take), both make no widget and leave the error text empty.
TEST(Controls, AStyleWordTheTypeDoesNotKnowMakesNothingAndSaysNothing) {
  GuiRun run;
  run.Run({kWin, "WCONTROL wbutton 10 10 80 25 sys_type 100", "WCONTROL WLISTBOX 0 0 9 9 FLAT 101"});
  EXPECT_EQ(run.Error(), "");
  EXPECT_EQ(ControlWidget(run, 100), nullptr);
  EXPECT_EQ(ControlWidget(run, 101), nullptr);
  GuiRun again;
  again.Run({kWin, "WCONTROL wbutton 10 10 80 25 SYS_TYPE 100"});  // the type word in any case
  EXPECT_NE(ControlWidget(again, 100), nullptr);
}

TEST(Controls, MessagesWithTheirLines) {
  const struct {
    std::vector<const char*> lines;
    const char* report;
  } cases[] = {
      {{"WCONTROL WBUTTON 10 10 80 25 SYS_TYPE 100"}, "Error:Window is not open!,line: 1"},
      {{kWin, "WCONTROL WBUTTON 10 10 80 25 SYS_TYPE 100", "WCONTROL WBUTTON 10 10 80 25 SYS_TYPE 100"},
       "Error:Duplicate ID!,line: 3"},
      {{kWin, "WCONTROL WBUTTON 10 10 80 25 SYS_TYPE 99"}, "Error:Invalid ID!,line: 2"},
      {{kWin, "WCONTROL WBUTTON 10 10 80 25 SYS_TYPE #1"}, "Error:Variable for ID,Not Found!'#1',line: 2"},
      {{kWin, "WCONTROL WBUTTON 10 10 80 25  100"}, "Error:Control Style Not Define!,line: 2"},
      {{kWin, "WCONTROL  10 10 80 25 SYS_TYPE 100"}, "Error:Control Type Not Define!,line: 2"},
      {{kWin, "WCONTROL WBUTTONS 10 10 80 25 SYS_TYPE 100"}, "Error:Invalid Control!,line: 2"},
      {{kWin, "WCONTROL WBUTTON 10 10 80  SYS_TYPE 100"}, "Error:Invalid Control Parametars!,line: 2"},
      {{kWin, "WCONTROL WBUTTON # # # # SYS_TYPE 100"}, "Error:Variable for dimension,Not Found!,line: 2"},
      {{kWin, "SETTEXT #x \"a\""}, "Error(ID):Variable not found!'#x',line: 2"},
      {{kWin, "SETTEXT 100"}, "1.Error:String missing or invalid!,line: 2"},
      {{kWin, "SETTEXT 100 \"open"}, "Error:Invalid String!,line: 2"},
      {{kWin, "SETTEXT 100 nothere"}, "Error(ST):String Variable Not Found!'nothere',line: 2"},
      {{kWin, "SETTEXT 100 \"a\""}, "Error:Control not found!,line: 2"},
      {{kWin, "CLEARCONTROL 100"}, "Error: ID Not Found!,line: 2"},
      {{kWin, "GETSTRING #a 0 s"}, "Error(ID):Varible Not Found!'#a',line: 2"},
      {{kWin, "WCONTROL WLISTBOX 0 0 90 90 LSTANDARD 100", "GETSTRING 100 # s"}, "Error:Varible Not Found!'#',line: 3"},
      {{kWin, "WCONTROL WLISTBOX 0 0 90 90 LSTANDARD 100", "GETSTRING 100 0 s"},
       "Error:Variable Not Found!'s',line: 3"},
      {{kWin, "GETITEMCOUNT 100 n"}, "Error(ID):Control Not Found!,line: 2"},
      {{kWin, "GETLINECOUNT 100 n"}, "Error(ID):Control Not Found!,line: 2"},
      {{kWin, "DEFSTR s", "GETLINE 100 0 s"}, "Error(ID):Control Not Found!,line: 3"},
      {{kWin, "GETSTATE 100 n"}, "Error(ID):Control Not Found!,line: 2"},
      {{kWin, "DELETEITEM 100 #"}, "Error:Varible Not Found!'#',line: 2"},
      {{kWin, "WCONTROL WLISTBOX 0 0 90 90 LSTANDARD 100", "GETITEMCOUNT 100 n"}, "Error:Varible Not Found!'n',line: 3"},
      {{kWin, "GETSCROLLPOSITION # p"}, "Error(ID):Variable Not Found!'#',line: 2"},
      {{kWin, "CONTROLNOTIFY 100 # 0 0"}, "Error:Variable not found!'#',line: 2"},
      {{kWin, "GETSTATE 100"}, "Error:Wrong Number of Parametars!,line: 2"},
      {{kWin, "SHOWCONTROL 50 <HIDE>"}, "Error(ID):Invalid ID!'50',line: 2"},
      {{kWin, "SHOWCONTROL 100 <HIDE>"}, "Error(ID):Control Not Found!,line: 2"},
      {{kWin, "SETCONTROLSIZE 100 1 2 3"}, "Error:Wrong Number of Parametars!,line: 2"},
      {{kWin, "SETCONTROLSIZE 100 # # # #"}, "Error:Parametars,Variable Not Found!,line: 2"},
      {{kWin, "SETCONTROLSIZE 100 1 2 3 4"}, "Error(ID):Control Not Found!,line: 2"},
      {{kWin, "GETLONGTEXT 100"}, "Error: Missing String Variable!,line: 2"},
      {{kWin, "GETLONGTEXT 100 l"}, "GS-Error:Variable Not Found!'l',line: 2"},
      {{kWin, "DEFLSTR l", "GETLONGTEXT 100 l"}, "Error: ID Not Found!,line: 3"},
      {{kWin, "DEFSTR s", "s = GETTEXT 100"}, "Error: ID Not Found!,line: 3"},
      {{kWin, "DEFSTR s", "s = GETTEXT"}, "Error: Missing parametar!,line: 3"},
      {{kWin, "SETSCROLLRANGE 100 0 10"}, "Error(SR):ID Not Found!,line: 2"},
      {{kWin, "ADDLVCOLUMN 100 0"}, "Error:Wrong number of parameters!,line: 2"},
      {{kWin, "CONTROLCOLOR # RGB 1 2 3 4 5 6"}, "Error:Invalid control ID!,line: 2"},
      {{kWin, "CONTROLCOLOR 100 RBG 1 2 3 4 5 6"}, "Error:Keyword 'RGB' Not found!,line: 2"},
      {{kWin, "CONTROLCOLOR 100 RGB 1 2 # 4 5 6"}, "Error:Variable not found!'#',line: 2"},
      {{kWin, "SETTEXT@STARTPATH 100 \"a\" &"}, "Operator '&' exists,string after missing or space is to big!,line: 2"},
      {{kWin, "SETTEXT@STARTPATH 100 \"a\" & nope"}, "Error:String Variable after '&' ,Not Found!'nope',line: 2"},
      {{kWin, "SETTEXT@STARTPATH 100 nope"}, "Error(ST2):String Variable Not Found!'nope',line: 2"},
      {{kWin, "SETTEXT@STARTPATH 100 \"a\""}, "Control not found!,line: 2"},
  };
  for (const auto& c : cases) {
    // The failing script's last line goes into the failure message to identify the case.
    EXPECT_EQ(ErrorOf(c.lines), c.report) << c.lines.back();
  }
}

TEST(Controls, AControlOnAClosedWindowEndsTheRunWithABox) {
  GuiRun run;
  run.Run({kWin, "CLOSEWIN", "DEFNUM after", "WCONTROL WBUTTON 10 10 80 25 SYS_TYPE 100", "after = 1"});
  ASSERT_EQ(run.boxes.size(), 1u);
  EXPECT_EQ(run.boxes[0], "Control ID Error|Window Not Open ,line:  4");
  EXPECT_EQ(run.Error(), "");
  EXPECT_EQ(run.Num("after"), 0.0f);
}

TEST(Controls, ItemsTextLinesAndStates) {
  GuiRun run;
  run.Run({kWin, "DEFSTR s t first second none line long", "DEFNUM n sel lines state row",
           "WCONTROL WLISTBOX 0 0 100 100 LSTANDARD 100", "t = \"beta\"", "ADDSTRING 100 \"alpha\"", "ADDSTRING 100 t",
           "INSERTSTRING 100 0 \"zero\"", "DELETEITEM 100 1", "GETITEMCOUNT 100 n", "GETSTRING 100 0 first",
           "GETSTRING 100 1 second", "GETSTRING 100 7 none", "GETSELECTED 100 sel",
           "WCONTROL WEDITBOX 0 110 100 60 MULTILINE 101", "SETTEXT 101 \"one\"", "GETLINECOUNT 101 lines",
           "GETLINE 101 0 line", "s = GETTEXT 101", "WCONTROL WCHECKBOX 0 180 100 20 NORMAL 102", "SETSTATE 102 1",
           "GETSTATE 102 state", "WCONTROL WLISTVIEW 110 0 200 100 NORMAL 103", "ADDLVCOLUMN 103 0 \"Name\"",
           "ADDLVCOLUMN 103 1 \"Age\"", "ADDLVITEM 103 0 \"Ann\"", "ADDLVTEXT 103 0 1 \"7\"", "GETLVTEXT 103 0 1 long",
           "GETLVSELECTED 103 row", "SETTEXT 100 (n*2)"});
  ASSERT_EQ(run.Error(), "");
  // Trace: ADDSTRING gives [alpha], then [alpha, beta]; INSERTSTRING at 0 gives [zero, alpha,
  // beta]; DELETEITEM 1 removes alpha, leaving [zero, beta]. So n is 2, index 0 is zero and index
  // 1 is beta.
  EXPECT_EQ(run.Num("n"), 2.0f);
  EXPECT_EQ(Str(run, "first"), "zero");
  EXPECT_EQ(Str(run, "second"), "beta");
  // Index 7 is past the end: GETSTRING gives an empty string and no error.
  EXPECT_EQ(Str(run, "none"), "");
  // Nothing was selected, so GETSELECTED gives -1, as GETLVSELECTED does for the list view below.
  EXPECT_EQ(run.Num("sel"), -1.0f);
  EXPECT_EQ(run.Num("lines"), 1.0f);
  EXPECT_EQ(Str(run, "line"), "one");
  EXPECT_EQ(Str(run, "s"), "one");
  EXPECT_EQ(run.Num("state"), 1.0f);
  EXPECT_EQ(Str(run, "long"), "7");
  EXPECT_EQ(run.Num("row"), -1.0f);
  // ADDLVCOLUMN's index picks the header column: 0 gets Name and 1 gets Age.
  auto* view = static_cast<QTreeWidget*>(ControlWidget(run, 103));
  EXPECT_EQ(view->headerItem()->text(0), "Name");
  EXPECT_EQ(view->headerItem()->text(1), "Age");

  // LBRESETCONTENT empties a combo box as well, and SHOWCONTROL <HIDE> and SETCONTROLSIZE act on
  // that same widget, setting its visibility and its x, y, width and height.
  GuiRun combo;
  combo.Run({kWin, "DEFNUM n", "WCONTROL WCOMBOBOX 0 0 100 30 DROPLIST 100", "ADDSTRING 100 \"a\"",
             "ADDSTRING 100 \"b\"", "LBRESETCONTENT 100", "GETITEMCOUNT 100 n", "SHOWCONTROL 100 <HIDE>",
             "SETCONTROLSIZE 100 5 6 70 20"});
  ASSERT_EQ(combo.Error(), "");
  EXPECT_EQ(combo.Num("n"), 0.0f);
  EXPECT_FALSE(ControlWidget(combo, 100)->isVisible());
  EXPECT_EQ(ControlWidget(combo, 100)->geometry(), QRect(5, 6, 70, 20));
}

// ID -2 reaches the window's own vertical bar, since SETSCROLLRANGE -2 0 100 sets its maximum.
// Right after a range is set, the position reads back as the range's minimum: 20 for the control
// and 0 for the window's bar.
TEST(Controls, ScrollRangesOfControlsAndTheWindowsOwnBars) {
  GuiRun run;
  run.Run({"WIN 0 0 300 200 VSCROLL \"bars\"", "DEFNUM p q", "WCONTROL WSCROLLBAR 10 10 200 16 HSCROLL 100",
           "SETSCROLLRANGE 100 20 40", "GETSCROLLPOSITION 100 p", "SETSCROLLRANGE -2 0 100", "GETSCROLLPOSITION -2 q"});
  ASSERT_EQ(run.Error(), "");
  EXPECT_EQ(run.Num("p"), 20.0f);
  EXPECT_EQ(run.Num("q"), 0.0f);
  auto* bar = static_cast<QScrollBar*>(ControlWidget(run, 100));
  EXPECT_EQ(bar->minimum(), 20);
  EXPECT_EQ(bar->maximum(), 40);
  EXPECT_EQ(run.Window()->ScrollBar(Qt::Vertical)->maximum(), 100);
}

// A screen reader reads a control as a sighted user does: by its caption,
// kept current as the script changes it; the ID is in its description.
TEST(Controls, AssistiveTechnologyReadsCaptionsAndFindsIds) {
  GuiRun run;
  run.Run({kWin, "WCONTROL WBUTTON 10 10 80 25 SYS_TYPE 100", "SETTEXT 100 \"OK\"",
           "WCONTROL WCHECKBOX 10 40 80 25 NORMAL 101", "SETTEXT 101 \"Sound\"",
           "WCONTROL WSTATICBOX 10 70 80 25 NORMAL 102", "SETTEXT 102 \"Score\""});
  ASSERT_EQ(run.Error(), "");
  const struct {
    int id;
    const char* name;
  } cases[] = {{100, "OK"}, {101, "Sound"}, {102, "Score"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // queryAccessibleInterface can return null, hence the ASSERT before reading Name and
    // Description. The description is "Control " followed by the ID.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(ControlWidget(run, c.id));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), c.name);
    EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("Control %1").arg(c.id));
  }
  GuiRun changed;
  // Two SETTEXTs in a row: the accessible name must be the second caption, not the first.
  changed.Run({kWin, "WCONTROL WBUTTON 10 10 80 25 SYS_TYPE 100", "SETTEXT 100 \"Start\"", "SETTEXT 100 \"Stop\""});
  ASSERT_EQ(changed.Error(), "");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(ControlWidget(changed, 100))->text(QAccessible::Name), "Stop");
}

TEST(Controls, NotificationsRunTheirSubroutines) {
  GuiRun run;
  // The edit box gets its text before the button is clicked, so the GETTEXT 102 inside SUBID 100
  // reads "hi there". Each control's events reach only the SUBID with that control's ID.
  run.Run({kWin, "DEFNUM clicks picks", "DEFSTR typed", "WCONTROL WBUTTON 10 10 80 25 SYS_TYPE 100",
           "WCONTROL WLISTBOX 10 40 100 100 LSTANDARD 101", "ADDSTRING 101 \"a\"", "ADDSTRING 101 \"b\"",
           "WCONTROL WEDITBOX 120 10 100 20 CLASSIC 102", "WAIT", "SUBID 100", "clicks = clicks + 1", "typed = GETTEXT 102",
           "ENDSUB", "SUBID 101", "picks = picks + 1", "ENDSUB"});
  ASSERT_EQ(run.Error(), "");
  std::vector<oz::UserAction> actions;
  std::string error;
  // The action list is separated by semicolons; each action names the control ID and, for list
  // boxes, the item index.
  ASSERT_TRUE(oz::ParseUserActions("type 102 hi there; click 100; select 101 1; dblclick 101 0", actions, error));
  oz::PlayUserActions(run.host, actions);
  EXPECT_EQ(run.Num("clicks"), 1.0f);
  EXPECT_EQ(Str(run, "typed"), "hi there");
  // A selection (code 1) and a double click (code 1, then 2) each run it.
  EXPECT_GE(run.Num("picks"), 2.0f);
  // Kept for the check at the end, after the second run's actions have been played.
  const float afterPlain = run.Num("picks");

  // With <LBDCLICK> a selection no longer runs it; a double click does.
  GuiRun notify;
  notify.Run({kWin, "DEFNUM picks", "WCONTROL WLISTBOX 10 40 100 100 LSTANDARD|LNOTIFY 101", "ADDSTRING 101 \"a\"",
           "ADDSTRING 101 \"b\"", "CONTROLNOTIFY 101 0 0 <LBDCLICK>", "WAIT", "SUBID 101", "picks = picks + 1", "ENDSUB"});
  actions.clear();
  ASSERT_TRUE(oz::ParseUserActions("select 101 1", actions, error));
  oz::PlayUserActions(notify.host, actions);
  // After CONTROLNOTIFY with <LBDCLICK> on the LNOTIFY list box, a plain selection leaves picks at
  // 0 and one double click brings it to 1.
  EXPECT_EQ(notify.Num("picks"), 0.0f);
  actions.clear();
  ASSERT_TRUE(oz::ParseUserActions("dblclick 101 0", actions, error));
  oz::PlayUserActions(notify.host, actions);
  EXPECT_EQ(notify.Num("picks"), 1.0f);
  EXPECT_GT(afterPlain, 0.0f);
}

TEST(Controls, EnterAndTabReachTheScriptOnlyWhereAsked) {
  GuiRun run;
  // After CONTROLNOTIFY 100 1 1 0, Return and Tab in box 100 each run SUBID 100. Box 101 got no
  // CONTROLNOTIFY, so its Return runs nothing. A total of exactly 2 proves both halves, because
  // any run of SUBID 101 would add 100.
  run.Run({kWin, "DEFNUM reports", "WCONTROL WEDITBOX 10 10 100 20 CLASSIC 100",
           "WCONTROL WEDITBOX 10 40 100 20 CLASSIC 101", "CONTROLNOTIFY 100 1 1 0", "WAIT", "SUBID 100",
           "reports = reports + 1", "ENDSUB", "SUBID 101", "reports = reports + 100", "ENDSUB"});
  ASSERT_EQ(run.Error(), "");
  QTest::keyClick(ControlWidget(run, 100), Qt::Key_Return);
  QTest::keyClick(ControlWidget(run, 100), Qt::Key_Tab);
  QTest::keyClick(ControlWidget(run, 101), Qt::Key_Return);  // not asked: nothing
  EXPECT_EQ(run.Num("reports"), 2.0f);
}

TEST(Controls, AScrollBarControlMovesByItsStepsThenTheWindowsBarFollows) {
  GuiRun run;
  run.Run({"WIN 0 0 300 200 VSCROLL \"bars\"", "DEFNUM p w events",
           "WCONTROL WSCROLLBAR 10 10 16 150 VSCROLL 100", "WAIT", "SUBVSCROLL", "events = events + 1",
           "GETSCROLLPOSITION 100 p", "GETSCROLLPOSITION -2 w", "ENDSUB"});
  ASSERT_EQ(run.Error(), "");
  auto* bar = static_cast<QScrollBar*>(ControlWidget(run, 100));
  // Each triggerAction fires SUBVSCROLL once, so events reaches 2. The subroutine samples both
  // positions after every move, so p and w hold the values after the page step.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(run.Num("events"), 2.0f);
  EXPECT_EQ(run.Num("p"), 11.0f);  // +1, +10
  EXPECT_EQ(run.Num("w"), 60.0f);  // +10, +50
}

TEST(Controls, ControlColorPaintsTextAndBackground) {
  GuiRun run;
  // CONTROLCOLOR takes six numbers after RGB, and the last three are the background: 0 0 160 for
  // the static box and 250 200 0 for the button.
  run.Run({kWin, "WCONTROL WSTATICBOX 10 10 120 30 NORMAL 100", "SETTEXT 100 \"I\"",
           "CONTROLCOLOR 100 RGB 255 255 255 0 0 160", "WCONTROL WBUTTON 10 50 120 30 SYS_TYPE 101",
           "CONTROLCOLOR 101 RGB 0 0 0 250 200 0"});
  ASSERT_EQ(run.Error(), "");
  // Repainted first so that the captured image shows the new colours.
  run.Window()->repaint();
  const QImage shot = run.Window()->ClientPicture();
  // Sample points fall inside each control: the static box covers 10..129 by 10..39 and the button
  // covers 10..129 by 50..79.
  EXPECT_EQ(shot.pixelColor(118, 25), QColor(0, 0, 160));  // the static box's background
  EXPECT_EQ(shot.pixelColor(100, 65), QColor(250, 200, 0));  // the button's
}

TEST(Controls, SetTextAtStartPathStartsWithTheProgramsFolder) {
  GuiRun run;
  // SETTEXT@STARTPATH joins the start folder, the quoted part and the string variable after the &,
  // in that order.
  run.Run({kWin, "DEFSTR name", "name = \"pic.bmp\"", "WCONTROL WSTATICBOX 0 0 200 20 NORMAL 100",
           "SETTEXT@STARTPATH 100 \"img/\" & name", "DEFSTR got", "got = GETTEXT 100"});
  ASSERT_EQ(run.Error(), "");
  EXPECT_EQ(Str(run, "got"), "img/pic.bmp");  // the test host's start folder is empty
}

}  // namespace

namespace {

// A stand-in for the browser engine that records what it is asked.
class RecordingBrowser final : public oz::BrowserView {
 public:
  // The widget gets the given parent, so Qt's parent deletes it. log_ is a reference into the
  // fixture, so the fixture must outlive the browser.
  RecordingBrowser(QWidget* parent, std::vector<QString>& log) : widget_(new QWidget(parent)), log_(log) {}
  QWidget* Widget() override { return widget_; }
  void Open(const QString& address) override { log_.push_back("open " + address); }
  void Back() override { log_.push_back("back"); }
  void Forward() override { log_.push_back("forward"); }
  void Stop() override { log_.push_back("stop"); }
  void Reload() override { log_.push_back("reload"); }

 private:
  QWidget* widget_;
  std::vector<QString>& log_;
};

struct BrowserTest : testing::Test {
  std::vector<QString> log;
  void SetUp() override {
    // Every browser the window asks for writes into this fixture's log. The lambda captures this,
    // which is why TearDown must reset the factory.
    oz::SetBrowserFactory([this](QWidget* parent) { return std::make_unique<RecordingBrowser>(parent, log); });
  }
  // Resetting to an empty factory after each test keeps later tests from reaching a log that no
  // longer exists.
  void TearDown() override { oz::SetBrowserFactory({}); }
};

TEST_F(BrowserTest, WBrowserOpensItsAddressAndObeysTheBrowseCommands) {
  GuiRun run;
  run.Run({kWin, "DEFSTR page other", "page = \"https://example.org/\"", "other = \"about:blank\"",
           "WCONTROL WBROWSER 10 20 300 200 BORDER page", "BROWSE other", "BROWSEBACK", "BROWSEFORWARD", "BROWSESTOP",
           "BROWSEREFRESH", "BROWSEHOME", "SETWINSIZE 5 6 200 100 @BROWSER"});
  ASSERT_EQ(run.Error(), "");
  // The first open is the address given to WBROWSER and the second is BROWSE's. BROWSEHOME opens a
  // fixed home address, the last entry.
  EXPECT_EQ(log, (std::vector<QString>{"open https://example.org/", "open about:blank", "back", "forward", "stop",
                                        "reload", "open https://orlo-zivir.example.org/"}));
  ASSERT_NE(run.Window()->BrowserWidget(), nullptr);
  EXPECT_EQ(run.Window()->BrowserWidget()->geometry(), QRect(5, 6, 200, 100));
  // @BROWSER moves the browser, not the window.
  EXPECT_EQ(run.Window()->ClientSize().width, 400);
}

TEST_F(BrowserTest, WithoutAnEngineItSaysWhereOneComesFrom) {
  // A factory that yields an empty pointer means no engine. The window then shows a QLabel named
  // BrowserMissing in place of the browser, and BROWSEHOME still reports no error.
  oz::SetBrowserFactory([](QWidget*) { return std::unique_ptr<oz::BrowserView>(); });
  GuiRun run;
  run.Run({kWin, "WCONTROL WBROWSER 0 0 300 200 BORDER", "BROWSEHOME"});
  ASSERT_EQ(run.Error(), "");
  const auto* note = run.Window()->findChild<QLabel*>(QStringLiteral("BrowserMissing"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), QStringLiteral("The web browser is not available here: it comes with the orlo-zivir-browser package"));
}

TEST_F(BrowserTest, WithoutAnAddressItStartsEmptyAndAnUnknownStyleMakesNothing) {
  GuiRun run;
  // With no address word, WBROWSER builds the browser without calling Open.
  run.Run({kWin, "WCONTROL WBROWSER 0 0 300 200 BORDER"});
  ASSERT_EQ(run.Error(), "");
  ASSERT_NE(run.Window()->BrowserWidget(), nullptr);
  EXPECT_TRUE(log.empty());

  GuiRun none;
  // FLAT is not a browser style, so no browser is made; BROWSEHOME then logs nothing and leaves
  // the error text empty.
  none.Run({kWin, "WCONTROL WBROWSER 0 0 300 200 FLAT", "BROWSEHOME"});
  EXPECT_EQ(none.Error(), "");
  EXPECT_EQ(none.Window()->BrowserWidget(), nullptr);
  EXPECT_TRUE(log.empty());
}

}  // namespace

namespace {

TEST(ControlFiles, WholeTextsAndListsGoBetweenFilesAndControls) {
  // The process ID in the folder name keeps test processes running in parallel from sharing the
  // folder.
  const std::string dir = (std::filesystem::temp_directory_path() / ("ozcf_" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(dir);
  {
    // Each ofstream is a temporary, closed and flushed at the end of its statement, so both files
    // are complete before the script runs. Binary mode writes the CRLF and mixed line ends exactly
    // as given.
    std::ofstream(dir + "/text.txt", std::ios::binary) << "first\r\nsecond\r\n";
    std::ofstream(dir + "/lines.txt", std::ios::binary) << "one\ntwo\r\n";
  }
  GuiRun run;
  // One CRLF-separated text with the folder paths spliced in, given whole to StartRun.
  const std::string script = "WIN 0 0 400 300 WS_CAPTION \"files\"\r\n"
                             "WCONTROL WEDITBOX 0 0 200 100 MULTILINE 100\r\n"
                             "WCONTROL WLISTBOX 0 110 200 100 LSTANDARD 101\r\n"
                             "ADDSTRING 101 \"old\"\r\n"
                             "LOADFILEFAST \"" + dir + "/text.txt\" 100\r\n"
                             "SAVEFILEFAST \"" + dir + "/copy.txt\" 100\r\n"
                             "FILETOLISTBOX 101 \"" + dir + "/lines.txt\"\r\n"
                             "LISTBOXTOFILE 101 \"" + dir + "/list.txt\"\r\n";
  run.interp.StartRun(script);
  ASSERT_EQ(run.Error(), "");
  // Reads a whole file in binary, so line ends compare exactly; a missing file reads as an empty
  // string.
  auto slurp = [&](const char* name) {
    std::ifstream in(dir + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // LOADFILEFAST turns each CRLF into a plain newline in the edit box, and SAVEFILEFAST writes
  // CRLF back. FILETOLISTBOX takes both \n and \r\n endings, and LISTBOXTOFILE ends every line
  // with \r\n.
  EXPECT_EQ(static_cast<QPlainTextEdit*>(ControlWidget(run, 100))->toPlainText(), "first\nsecond\n");
  EXPECT_EQ(slurp("copy.txt"), "first\r\nsecond\r\n");
  // The file's lines come first, in file order, before what the list held.
  EXPECT_EQ(slurp("list.txt"), "one\r\ntwo\r\nold\r\n");

  GuiRun missing;
  // FILETOLISTBOX on a file that does not exist stops the run before "after = 1" without any error
  // text.
  missing.interp.StartRun("WIN 0 0 400 300 WS_CAPTION \"files\"\r\nDEFNUM after\r\n"
                          "WCONTROL WLISTBOX 0 0 200 100 LSTANDARD 101\r\nFILETOLISTBOX 101 \"" + dir +
                          "/none.txt\"\r\nafter = 1\r\n");
  EXPECT_EQ(missing.Error(), "");
  EXPECT_EQ(missing.Num("after"), 0.0f);  // the error state: the run stopped, quietly
  std::filesystem::remove_all(dir);
}

}  // namespace

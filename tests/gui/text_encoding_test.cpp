// Text in any language: what a script's bytes show as in its window, its
// controls, menus and boxes, and what the script reads back, in a run of
// either encoding (a UTF-8 script, and a Latin-1 one).
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "base/messages.h"
#include "gui/qt_text.h"
#include "gui_run.h"

namespace {

using oz::test::GuiRun;

// A script text's bytes and what the user sees of them.
struct Sample {
  const char* name;
  std::string bytes;
  QString shown;
};

const Sample kSamples[] = {
    {"ascii", "Hello", QStringLiteral("Hello")},
    {"latin1 bytes", "Gr\xFC\xDF" "e", QStringLiteral("Gr\u00FC\u00DFe")},
    {"utf8 accents", "Gr\xC3\xBC\xC3\x9F" "e", QStringLiteral("Gr\u00FC\u00DFe")},
    {"cjk", "\xE4\xB8\x96\xE7\x95\x8C", QStringLiteral("\u4E16\u754C")},
    {"emoji", "\xF0\x9F\x98\x80", QStringLiteral("\U0001F600")},
    {"invalid utf8", "\xC3(", QStringLiteral("\u00C3(")},
    {"lone high byte", "\xE9", QStringLiteral("\u00E9")},
};

// Typed as an input method hands text over: the way CJK and emoji come in.
void Type(QWidget* w, const QString& text) {
  QInputMethodEvent e;
  e.setCommitString(text);
  QApplication::sendEvent(w, &e);
}

// A window opened by a script in `latin1` or UTF-8: a comment with a
// Latin-1 byte makes the script Latin-1.
void OpenWindow(GuiRun& run, bool latin1) {
  std::string script = latin1 ? "' caf\xE9\r\n" : "' cafe\r\n";
  script += "WIN 0 0 400 300 WS_CAPTION \"form\"\r\nWCONTROL WBUTTON 0 0 80 20 SYS_TYPE 100\r\n"
            "WCONTROL WLISTBOX 0 30 80 80 LSTANDARD 101\r\nWCONTROL WEDITBOX 100 0 80 20 CLASSIC 102\r\n"
            "WCONTROL WLISTVIEW 100 30 200 80 NORMAL 103\r\nWCONTROL WCOMBOBOX 0 120 80 80 DROPLIST 104\r\n";
  run.interp.StartRun(script);
  ASSERT_EQ(run.Error(), "");
  ASSERT_NE(run.Window(), nullptr);
}

// Everything a script sets shows as the same characters whatever the run's
// encoding, and reads back as the very bytes it was set with.
TEST(TextEncoding, ScriptTextShowsRightAndReadsBackAsSet) {
  for (const bool latin1 : {false, true}) {
    GuiRun run;
    OpenWindow(run, latin1);
    oz::ScriptWindow& w = *run.Window();
    oz::ScriptControls& c = w.ScriptControlsOf();
    c.AddColumn(103, 0, "Name");
    for (const Sample& s : kSamples) {
      SCOPED_TRACE(std::string(s.name) + (latin1 ? " in a Latin-1 run" : " in a UTF-8 run"));
      w.SetCaption(s.bytes);
      EXPECT_EQ(w.windowTitle(), s.shown);
      c.SetText(100, s.bytes);
      EXPECT_EQ(static_cast<QPushButton*>(c.Widget(100))->text(), s.shown);
      EXPECT_EQ(c.Text(100), s.bytes);
      c.ClearItems(101);
      c.AddItem(101, s.bytes);
      EXPECT_EQ(static_cast<QListWidget*>(c.Widget(101))->item(0)->text(), s.shown);
      EXPECT_EQ(c.Item(101, 0), s.bytes);
      c.SetText(102, s.bytes);
      EXPECT_EQ(static_cast<QLineEdit*>(c.Widget(102))->text(), s.shown);
      EXPECT_EQ(c.Text(102), s.bytes);
      c.AddRow(103, 0, s.bytes);
      EXPECT_EQ(static_cast<QTreeWidget*>(c.Widget(103))->topLevelItem(0)->text(0), s.shown);
      EXPECT_EQ(c.Cell(103, 0, 0), s.bytes);
      c.ClearItems(104);
      c.AddItem(104, s.bytes);
      EXPECT_EQ(c.Item(104, 0), s.bytes);
      const int32_t bar = w.CreateMenu(false), popup = w.CreateMenu(true);
      ASSERT_TRUE(w.AddMenuItem(popup, 1, s.bytes));
      ASSERT_TRUE(w.InsertSubmenu(bar, 0, popup, s.bytes));
      ASSERT_TRUE(w.SetMenu(bar));
      const QAction* title = w.ScriptMenuBar()->actions().value(0);
      ASSERT_NE(title, nullptr);
      EXPECT_EQ(title->text(), s.shown);
      EXPECT_EQ(title->menu()->actions().value(0)->text(), s.shown);
    }
    EXPECT_TRUE(run.notes.empty());
  }
}

// What the user types reaches the script in the run's encoding; Latin-1
// keeps what it can, and the script is told once what it could not.
TEST(TextEncoding, TypedTextComesInInTheRunsEncoding) {
  const struct {
    QString typed;
    const char* utf8;
    const char* latin1;
  } cases[] = {
      {QStringLiteral("Hello"), "Hello", "Hello"},
      {QStringLiteral("Gr\u00FC\u00DFe"), "Gr\xC3\xBC\xC3\x9F" "e", "Gr\xFC\xDF" "e"},
      {QStringLiteral("\u4E16\u754C"), "\xE4\xB8\x96\xE7\x95\x8C", "??"},
      {QStringLiteral("\U0001F600!"), "\xF0\x9F\x98\x80!", "?!"},
      {QStringLiteral("wait\u2026"), "wait\xE2\x80\xA6", "wait..."},
      {QStringLiteral("\u20AC5"), "\xE2\x82\xAC" "5", "?5"},
  };
  for (const bool latin1 : {false, true}) {
    GuiRun run;
    OpenWindow(run, latin1);
    oz::ScriptControls& c = run.Window()->ScriptControlsOf();
    auto* edit = static_cast<QLineEdit*>(c.Widget(102));
    for (const auto& k : cases) {
      SCOPED_TRACE(k.typed.toStdString() + (latin1 ? " in a Latin-1 run" : " in a UTF-8 run"));
      edit->clear();
      Type(edit, k.typed);
      EXPECT_EQ(edit->text(), k.typed);
      EXPECT_EQ(c.Text(102), latin1 ? k.latin1 : k.utf8);
    }
    if (latin1) EXPECT_EQ(run.notes, std::vector<std::string>{std::string(oz::msg::kNoteTextLost)});
    else EXPECT_TRUE(run.notes.empty());
  }
}

// GETTEXT in a script, after the user typed: the bytes STRLEN counts.
TEST(TextEncoding, GettextGivesTheBytesAndStrlenCountsThem) {
  GuiRun run;
  run.Run({"WIN 0 0 300 200 WS_CAPTION \"form\"", "DEFSTR s", "DEFNUM n", "WCONTROL WEDITBOX 0 0 80 20 CLASSIC 100",
           "WCONTROL WBUTTON 0 30 80 20 SYS_TYPE 101", "WAIT", "SUBID 101", "s = GETTEXT 100", "n = STRLEN(s)",
           "ENDSUB"});
  ASSERT_EQ(run.Error(), "");
  Type(run.Window()->ScriptControlsOf().Widget(100), QStringLiteral("\u00E9t\u00E9"));
  static_cast<QPushButton*>(run.Window()->ScriptControlsOf().Widget(101))->click();
  QTest::qWait(50);
  EXPECT_EQ(run.Num("n"), 5.0f);  // three characters, five bytes in UTF-8
  ASSERT_TRUE(run.interp.vars().GetString("s"));
  EXPECT_EQ(*run.interp.vars().GetString("s"), "\xC3\xA9t\xC3\xA9");
}

// PRINT draws every character (from a fallback font where the window's has
// none) and hands on the bytes as they are.
TEST(TextEncoding, PrintDrawsAnyScript) {
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.name);
    GuiRun run;
    OpenWindow(run, false);
    oz::ScriptWindow& w = *run.Window();
    const int32_t width = w.Text(10, 10, s.bytes, oz::kBlack, oz::kWhite);
    EXPECT_GT(width, 0);
    int inked = 0;
    for (int y = 10; y < 30; ++y)
      for (int x = 10; x < 10 + width; ++x) inked += run.Pixel(x, y) != oz::kWhite;
    EXPECT_GT(inked, 0);
    EXPECT_EQ(run.printed, std::vector<std::string>{s.bytes});
  }
}

// A message box shows its caption and text decoded as everything else is.
TEST(TextEncoding, MessageBoxShowsAnyScript) {
  oz::QtRunHost host(oz::QtRunHost::Options{});
  QString title, text;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      title = box->windowTitle();
      text = box->text();
      box->accept();
    }
  });
  poll.start(10);
  host.ShowMessage("\xCE\x93\xCE\xB5\xCE\xB9\xCE\xAC", "caf\xE9 \xE4\xB8\x96\xE7\x95\x8C");
  EXPECT_EQ(title, QStringLiteral("\u0393\u03B5\u03B9\u03AC"));
  // Not valid UTF-8 as a whole: every byte its Latin-1 character.
  EXPECT_EQ(text, QStringLiteral("caf\u00E9 \u00E4\u00B8\u0096\u00E7\u0095\u008C"));
}

// File names reach the disk as the script spells them, through every
// command that touches a file.
TEST(TextEncoding, FilesNamedInAnyScript) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "oz_names_test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string base = folder.string() + "/";
  for (const std::string name : {"caf\xC3\xA9", "\xE6\x97\xA5\xE6\x9C\xAC", "a blank", "caf\xE9"}) {
    SCOPED_TRACE(name);
    GuiRun run;
    const std::string text = base + name + ".txt", picture = base + name + ".bmp";
    run.Run({"WIN 0 0 100 100 WS_CAPTION \"files\"", "DEFSTR t p line w", "DEFNUM h", "DEFFILE f", "w = \"written\"",
             ("t = \"" + text + "\"").c_str(), ("p = \"" + picture + "\"").c_str(), "OPENFILE f <WRITE> t",
             "WRITEFILE f w", "CLOSEFILE f", "OPENFILE f <READ> t", "READSTRING f line", "CLOSEFILE f",
             "RECT 0 0 10 10 RGB 255 0 0 255 0 0", "SAVEBITMAP p", "LOADIMAGE h <BITMAP> p"});
    ASSERT_EQ(run.Error(), "");
    EXPECT_TRUE(std::filesystem::exists(text));  // the very bytes, not a re-encoding
    EXPECT_TRUE(std::filesystem::exists(picture));
    EXPECT_EQ(*run.interp.vars().GetString("line"), "written");
    EXPECT_EQ(run.Num("h"), 1.0f);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

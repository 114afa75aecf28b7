// What the IDE keeps across starts (recent files, window place, editor
// options) and its dark look.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QListWidget>
#include <QTemporaryDir>
#include <cmath>

#include "base/version.h"
#include "ide/editor/editor_look.h"
#include "ide/ide.h"
#include "ide/ide_window.h"
#include "ide/documents/recent_files.h"
#include "ide/editor/script_editor.h"
#include "ide/editor/script_text.h"
#include "scratch_files.h"
#include "scripted_prompts.h"

namespace {

using oz::ide::SciColor;
using Sci = QsciScintillaBase;

// Reads the path stored as the data of each item in menu action 102's submenu, in menu order.
QStringList RecentLabels(oz::ide::Ide& ide) {
  QStringList out;
  for (QAction* a : ide.Window().MenuAction(102)->menu()->actions()) out << a->data().toString();
  return out;
}

TEST(Desktop, RecentFilesAcrossARestart) {
  QTemporaryDir dir;
  const QString a = oz::test::WriteScratch(dir, "a.obx", "DEFNUM a\r\n");
  const QString b = oz::test::WriteScratch(dir, "b.obx", "DEFNUM b\r\n");
  {
    oz::test::ScriptedPrompts prompts;
    oz::ide::Ide ide(prompts);
    ASSERT_TRUE(ide.OpenPath(a));
    ASSERT_TRUE(ide.OpenPath(b));
    ASSERT_TRUE(ide.OpenPath(a));  // opened again: first on the list, once
  }
  oz::test::ScriptedPrompts prompts;
  oz::ide::Ide ide(prompts);
  // a, opened last, comes first and b follows; the second opening of a left no duplicate.
  EXPECT_EQ(RecentLabels(ide), (QStringList{a, b}));
  EXPECT_TRUE(ide.Window().MenuAction(102)->isEnabled());

  // Picking one opens it.
  ide.Window().MenuAction(102)->menu()->actions()[1]->trigger();
  EXPECT_EQ(oz::ide::EditorBytes(ide.Window().Editor()), "DEFNUM b\r\n");

  // A file that has gone is taken off the list, with a word to the user.
  QFile::remove(a);
  ide.Recent().Pick(a);
  ASSERT_FALSE(prompts.asked.empty());
  // Prompts are recorded as "title|message".
  EXPECT_EQ(prompts.asked.back(), "Open Recent|" + a + " is no longer there; it has been taken off the list.");
  EXPECT_EQ(RecentLabels(ide), QStringList{b});
}

TEST(Desktop, TheListKeepsTheLastTen) {
  QTemporaryDir dir;
  oz::test::ScriptedPrompts prompts;
  oz::ide::Ide ide(prompts);
  // Twelve adds with the newest first: the two oldest, f0 and f1, drop off, leaving f11 down to
  // f2.
  for (int i = 0; i < 12; ++i) ide.Recent().Add(dir.filePath(QStringLiteral("f%1.obx").arg(i)));
  const QStringList paths = ide.Recent().Paths();
  ASSERT_EQ(paths.size(), 10);
  EXPECT_EQ(paths.first(), dir.filePath("f11.obx"));
  EXPECT_EQ(paths.last(), dir.filePath("f2.obx"));
}

TEST(Desktop, WindowPlaceFontSizeAndLookAreRemembered) {
  QRect placed;
  {
    oz::test::ScriptedPrompts prompts;
    oz::ide::Ide ide(prompts);
    ide.Window().show();
    ide.Window().setGeometry(40, 50, 800, 560);
    QApplication::processEvents();
    placed = ide.Window().geometry();
    ide.Window().MenuAction(31)->trigger();  // SetFont 10
    ide.Window().MenuAction(35)->trigger();  // LightBlue
    ASSERT_TRUE(ide.Window().close());
  }
  oz::test::ScriptedPrompts prompts;
  oz::ide::Ide ide(prompts);
  ide.Window().show();
  QApplication::processEvents();
  // Only the size is compared, not the position.
  EXPECT_EQ(ide.Window().geometry().size(), placed.size());
  QsciScintilla& ed = ide.Window().Editor();
  EXPECT_EQ(ed.SendScintilla(Sci::SCI_STYLEGETSIZE, 0UL), 10);
  EXPECT_EQ(ed.SendScintilla(Sci::SCI_STYLEGETBACK, 0UL), SciColor(240, 240, 248));
  EXPECT_EQ(ed.SendScintilla(Sci::SCI_STYLEGETFORE, 7UL), SciColor(136, 0, 0));
  // The menu shows the remembered choices as the ones in force.
  EXPECT_TRUE(ide.Window().MenuAction(31)->isChecked());
  // The two font items are exclusive, so the other one is unchecked.
  EXPECT_FALSE(ide.Window().MenuAction(30)->isChecked());
  EXPECT_TRUE(ide.Window().MenuAction(35)->isChecked());
}

// WCAG 2 contrast of two Scintilla colours.
double Luminance(long c) {
  // Channels are taken low byte first: red in bits 0-7, green in 8-15 and blue in 16-23, each
  // linearized by the sRGB curve before the weighted sum.
  auto channel = [](long v) {
    const double s = double(v & 0xFF) / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c) + 0.7152 * channel(c >> 8) + 0.0722 * channel(c >> 16);
}
double Contrast(long a, long b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The ratio runs from 1 to 21; black on white gives (1.0+0.05)/(0+0.05) = 21. The tests below
  // require at least 4.5.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Each Option item is one of a set, checked while it is in force.
TEST(Desktop, OptionItemsShowTheChoiceInForce) {
  oz::test::ScriptedPrompts prompts;
  oz::ide::Ide ide(prompts);
  oz::ide::IdeWindow& w = ide.Window();
  const int fonts[] = {30, 31}, looks[] = {32, 33, 34, 35, 36, 105};
  // Returns the checked items among `numbers`; an item that cannot be checked never counts as
  // chosen.
  auto checked = [&w](std::initializer_list<int> numbers) {
    std::vector<int> on;
    for (int n : numbers)
      if (w.MenuAction(n)->isCheckable() && w.MenuAction(n)->isChecked()) on.push_back(n);
    return on;
  };
  EXPECT_EQ(checked({30, 31}), std::vector<int>{30});  // SetFont 9 at start
  EXPECT_EQ(checked({32, 33, 34, 35, 36, 105}), std::vector<int>{});  // the start-up look is none of them
  for (int f : fonts) {
    w.MenuAction(f)->trigger();
    EXPECT_EQ(checked({30, 31}), std::vector<int>{f});
  }
  for (int l : looks) {
    w.MenuAction(l)->trigger();
    // After each trigger exactly one look item is checked, the one just triggered, 105 included.
    EXPECT_EQ(checked({32, 33, 34, 35, 36, 105}), std::vector<int>{l});
  }
}

// A light option after the dark look sets every colour the dark look set:
// the editor is then exactly as the same option makes it from the start.
TEST(Desktop, ALightOptionAfterDarkLeavesNoDarkColour) {
  // Gathers the fore and back colours of several styles, among them the default and line-number
  // styles, plus the caret line, caret and sub-panel palette, so that no colour the dark look
  // touched is missed.
  auto colours = [](oz::ide::Ide& ide) {
    QsciScintilla& ed = ide.Window().Editor();
    std::vector<long> out;
    for (unsigned long style : {0UL, 1UL, 7UL, 12UL, static_cast<unsigned long>(Sci::STYLE_DEFAULT),
                                static_cast<unsigned long>(Sci::STYLE_LINENUMBER)}) {
      out.push_back(ed.SendScintilla(Sci::SCI_STYLEGETFORE, style));
      out.push_back(ed.SendScintilla(Sci::SCI_STYLEGETBACK, style));
    }
    out.push_back(ed.SendScintilla(Sci::SCI_GETCARETLINEBACK));
    out.push_back(ed.SendScintilla(Sci::SCI_GETCARETFORE));
    const QPalette panel = ide.Window().SubPanel().palette();
    out.push_back(long(panel.color(QPalette::Text).rgb()));
    out.push_back(long(panel.color(QPalette::Base).rgb()));
    return out;
  };
  oz::test::ScriptedPrompts prompts;
  oz::ide::Ide fresh(prompts);
  fresh.Window().MenuAction(33)->trigger();  // SoftWhite
  // The second Ide shares the same prompts; only its look history differs from the fresh one.
  oz::ide::Ide back(prompts);
  back.Window().MenuAction(105)->trigger();  // Dark
  back.Window().MenuAction(33)->trigger();
  EXPECT_EQ(colours(back), colours(fresh));
  // The line numbers in particular are dark on light again.
  const long numbers = back.Window().Editor().SendScintilla(Sci::SCI_STYLEGETFORE,
                                                            static_cast<unsigned long>(Sci::STYLE_LINENUMBER));
  // A luminance below 0.2 means the line numbers are dark.
  EXPECT_LT(Luminance(numbers), 0.2);
}

// --help and --version need no display: they answer and exit 0 without one.
TEST(Desktop, HelpAndVersionWorkWithoutADisplay) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Removes the variables that tell Qt where to find a display, so the child process has to answer
  // without one.
  for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(QString::fromLatin1(v));
  const struct {
    const char* option;
    QString starts;
  } cases[] = {{"--help", QStringLiteral("Usage: ")},
               {"--version", QStringLiteral("ozivir %1").arg(QString::fromLatin1(oz::kVersion))}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    QProcess p;
    p.setProcessEnvironment(env);
    // OZIVIR_PATH is a macro holding the path of the program under test.
    p.start(QStringLiteral(OZIVIR_PATH), {QString::fromLatin1(c.option)});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    // When the exit code is not 0, the child's standard error is shown with the failure.
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(QString::fromLocal8Bit(p.readAllStandardOutput()).startsWith(c.starts));
  }
}

TEST(Desktop, TheDarkLookKeepsEveryStyleReadableAndApart) {
  oz::test::ScriptedPrompts prompts;
  oz::ide::Ide ide(prompts);
  ide.Window().MenuAction(105)->trigger();  // Dark
  QsciScintilla& ed = ide.Window().Editor();
  const long back = ed.SendScintilla(Sci::SCI_STYLEGETBACK, 0UL);
  EXPECT_EQ(back, oz::ide::kDarkBackground);
  // Styles 0 to 12 all keep the dark background, and each foreground reaches at least 4.5 contrast
  // against it.
  for (unsigned long style = 0; style <= 12; ++style) {
    const long fore = ed.SendScintilla(Sci::SCI_STYLEGETFORE, style);
    EXPECT_EQ(ed.SendScintilla(Sci::SCI_STYLEGETBACK, style), back) << style;
    EXPECT_GE(Contrast(fore, back), 4.5) << "style " << style;
  }
  // Comments, numbers, the four keyword lists, strings, operators and names
  // stay distinguishable from one another.
  for (unsigned long a = 1; a <= 10; ++a)
    for (unsigned long b = a + 1; b <= 10; ++b)
      EXPECT_NE(ed.SendScintilla(Sci::SCI_STYLEGETFORE, a), ed.SendScintilla(Sci::SCI_STYLEGETFORE, b)) << a << " " << b;
  EXPECT_TRUE(ide.Window().DarkLook());
  const QPalette out = ide.Window().OutputBox().palette();
  // The palette colours are packed with SciColor so that the same Contrast applies to the output
  // box.
  EXPECT_GE(Contrast(SciColor(out.color(QPalette::Text).red(), out.color(QPalette::Text).green(),
                              out.color(QPalette::Text).blue()),
                     SciColor(out.color(QPalette::Base).red(), out.color(QPalette::Base).green(),
                              out.color(QPalette::Base).blue())),
            4.5);

  // A light option brings the written look back.
  ide.Window().MenuAction(32)->trigger();
  // Option 32 restores its own background and style 7's foreground, and the window no longer
  // reports the dark look.
  EXPECT_EQ(ed.SendScintilla(Sci::SCI_STYLEGETBACK, 0UL), SciColor(250, 250, 230));
  EXPECT_EQ(ed.SendScintilla(Sci::SCI_STYLEGETFORE, 7UL), SciColor(136, 0, 0));
  EXPECT_FALSE(ide.Window().DarkLook());
}

TEST(Desktop, ADarkDesktopStartsTheIdeDark) {
  // The application palette is process-wide, so the light one is saved here and restored below;
  // otherwise later tests would start dark.
  const QPalette light = QApplication::palette();
  QApplication::setPalette(oz::ide::DarkPalette());
  {
    oz::test::ScriptedPrompts prompts;
    oz::ide::Ide ide(prompts);
    // An Ide built while the application palette is dark starts in the dark look, with the dark
    // editor background.
    EXPECT_TRUE(ide.Window().DarkLook());
    EXPECT_EQ(ide.Window().Editor().SendScintilla(Sci::SCI_STYLEGETBACK, 0UL), oz::ide::kDarkBackground);
  }
  QApplication::setPalette(light);
  oz::test::ScriptedPrompts prompts;
  oz::ide::Ide ide(prompts);
  // With the light palette back, a new Ide starts light.
  EXPECT_FALSE(ide.Window().DarkLook());
}

}  // namespace

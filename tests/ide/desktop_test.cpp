// What the IDE keeps across starts (recent files, window place, editor
// options) and its dark look.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>

#include "ide/editor_look.h"
#include "ide/ide.h"
#include "ide/ide_window.h"
#include "ide/recent_files.h"
#include "ide/script_editor.h"
#include "ide/script_text.h"
#include "scripted_prompts.h"

namespace {

using oz::ide::SciColor;
using Sci = QsciScintillaBase;

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return path;
}

QStringList RecentLabels(oz::ide::Ide& ide) {
  QStringList out;
  for (QAction* a : ide.Window().MenuAction(102)->menu()->actions()) out << a->data().toString();
  return out;
}

TEST(Desktop, RecentFilesAcrossARestart) {
  QTemporaryDir dir;
  const QString a = WriteFile(dir, "a.obx", "DEFNUM a\r\n");
  const QString b = WriteFile(dir, "b.obx", "DEFNUM b\r\n");
  {
    oz::test::ScriptedPrompts prompts;
    oz::ide::Ide ide(prompts);
    ASSERT_TRUE(ide.OpenPath(a));
    ASSERT_TRUE(ide.OpenPath(b));
    ASSERT_TRUE(ide.OpenPath(a));  // opened again: first on the list, once
  }
  oz::test::ScriptedPrompts prompts;
  oz::ide::Ide ide(prompts);
  EXPECT_EQ(RecentLabels(ide), (QStringList{a, b}));
  EXPECT_TRUE(ide.Window().MenuAction(102)->isEnabled());

  // Picking one opens it.
  ide.Window().MenuAction(102)->menu()->actions()[1]->trigger();
  EXPECT_EQ(oz::ide::EditorBytes(ide.Window().Editor()), "DEFNUM b\r\n");

  // A file that has gone is taken off the list, with a word to the user.
  QFile::remove(a);
  ide.Recent().Pick(a);
  ASSERT_FALSE(prompts.asked.empty());
  EXPECT_EQ(prompts.asked.back(), "Open Recent|" + a + " is no longer there; it has been taken off the list.");
  EXPECT_EQ(RecentLabels(ide), QStringList{b});
}

TEST(Desktop, TheListKeepsTheLastTen) {
  QTemporaryDir dir;
  oz::test::ScriptedPrompts prompts;
  oz::ide::Ide ide(prompts);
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
  EXPECT_EQ(ide.Window().geometry().size(), placed.size());
  QsciScintilla& ed = ide.Window().Editor();
  EXPECT_EQ(ed.SendScintilla(Sci::SCI_STYLEGETSIZE, 0UL), 10);
  EXPECT_EQ(ed.SendScintilla(Sci::SCI_STYLEGETBACK, 0UL), SciColor(240, 240, 248));
  EXPECT_EQ(ed.SendScintilla(Sci::SCI_STYLEGETFORE, 7UL), SciColor(136, 0, 0));
}

// WCAG 2 contrast of two Scintilla colours.
double Luminance(long c) {
  auto channel = [](long v) {
    const double s = double(v & 0xFF) / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c) + 0.7152 * channel(c >> 8) + 0.0722 * channel(c >> 16);
}
double Contrast(long a, long b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Desktop, TheDarkLookKeepsEveryStyleReadableAndApart) {
  oz::test::ScriptedPrompts prompts;
  oz::ide::Ide ide(prompts);
  ide.Window().MenuAction(105)->trigger();  // Dark
  QsciScintilla& ed = ide.Window().Editor();
  const long back = ed.SendScintilla(Sci::SCI_STYLEGETBACK, 0UL);
  EXPECT_EQ(back, oz::ide::kDarkBackground);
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
  EXPECT_GE(Contrast(SciColor(out.color(QPalette::Text).red(), out.color(QPalette::Text).green(),
                              out.color(QPalette::Text).blue()),
                     SciColor(out.color(QPalette::Base).red(), out.color(QPalette::Base).green(),
                              out.color(QPalette::Base).blue())),
            4.5);

  // A light option brings the written look back.
  ide.Window().MenuAction(32)->trigger();
  EXPECT_EQ(ed.SendScintilla(Sci::SCI_STYLEGETBACK, 0UL), SciColor(250, 250, 230));
  EXPECT_EQ(ed.SendScintilla(Sci::SCI_STYLEGETFORE, 7UL), SciColor(136, 0, 0));
  EXPECT_FALSE(ide.Window().DarkLook());
}

TEST(Desktop, ADarkDesktopStartsTheIdeDark) {
  const QPalette light = QApplication::palette();
  QApplication::setPalette(oz::ide::DarkPalette());
  {
    oz::test::ScriptedPrompts prompts;
    oz::ide::Ide ide(prompts);
    EXPECT_TRUE(ide.Window().DarkLook());
    EXPECT_EQ(ide.Window().Editor().SendScintilla(Sci::SCI_STYLEGETBACK, 0UL), oz::ide::kDarkBackground);
  }
  QApplication::setPalette(light);
  oz::test::ScriptedPrompts prompts;
  oz::ide::Ide ide(prompts);
  EXPECT_FALSE(ide.Window().DarkLook());
}

}  // namespace

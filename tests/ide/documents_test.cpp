// The IDE's documents on the real widgets: each tab its own text, undo and
// caret; files told apart by where they are, not by their names; the panel,
// status and title following the tab; the files of the last session opened
// again; a file changed by another program never written over unasked; and
// the outline's go-to-definition and references.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "ide/editor/completion.h"
#include "ide/editor/definitions.h"
#include "ide/documents/file_tabs.h"
#include "ide/documents/session.h"
#include "ide/ide.h"
#include "ide/ide_window.h"
#include "ide/language/keyword_lists.h"
#include "ide/editor/line_styles.h"
#include "ide/editor/script_editor.h"
#include "ide/editor/script_text.h"
#include "ide/status_bar.h"
#include "interp/dispatch.h"
#include "scratch_files.h"
#include "scripted_prompts.h"

namespace {

using Choice = oz::ide::Prompts::SaveChoice;

struct Docs : testing::Test {
  QTemporaryDir dir;
  oz::test::ScriptedPrompts prompts;
  std::unique_ptr<oz::ide::Ide> ide = std::make_unique<oz::ide::Ide>(prompts);
  oz::ide::IdeWindow* w = &ide->Window();

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    w->show();
    QApplication::processEvents();
  }
  oz::ide::ScriptEditor& Ed() const { return w->Editor(); }
  QString Write(const QString& name, const QByteArray& bytes) { return oz::test::WriteScratch(dir, name, bytes); }
  static QByteArray Read(const QString& path) { return oz::test::ReadScratch(path); }
  void Type(const char* text) { QTest::keyClicks(Ed().viewport(), QString::fromLatin1(text)); }
  QByteArray Text() const { return oz::ide::EditorBytes(Ed()); }
  QStringList Tabs() const {
    QStringList out;
    for (int i = 0; i < w->FileTabs().count(); ++i) out << w->FileTabs().tabText(i);
    return out;
  }
  void Show(int tab) { w->FileTabs().setCurrentIndex(tab); }
  int CaretLine() const {
    int line = 0, index = 0;
    Ed().getCursorPosition(&line, &index);
    return line;
  }
};

TEST_F(Docs, FilesWithEqualNamesStayApartThroughSwitchesEditsAndSaves) {
  const QString one = Write("game/main.obx", "DEFNUM one\r\n");
  const QString two = Write("demo/main.obx", "DEFNUM two\r\n");
  const QString a1 = Write("a.1.obx", "' first\r\n");
  const QString a2 = Write("a.2.obx", "' second\r\n");
  for (const QString& p : {one, two, a1, a2}) ASSERT_TRUE(ide->OpenPath(p));
  EXPECT_EQ(Tabs(), (QStringList{"main.obx \u2014 game", "main.obx \u2014 demo", "a.1.obx", "a.2.obx"}));

  Show(1);
  Type("x ");
  Show(0);  // the switch writes the text left to its own file, and only there
  EXPECT_EQ(Read(two), "x DEFNUM two\r\n");
  EXPECT_EQ(Read(one), "DEFNUM one\r\n");
  EXPECT_EQ(Text(), "DEFNUM one\r\n");
  Type("y ");
  w->MenuAction(6)->trigger();
  EXPECT_EQ(Read(one), "y DEFNUM one\r\n");
  EXPECT_EQ(Read(two), "x DEFNUM two\r\n");
  Show(3);
  Type("z");
  w->MenuAction(6)->trigger();
  EXPECT_EQ(Read(a2), "z' second\r\n");
  EXPECT_EQ(Read(a1), "' first\r\n");
  Show(2);
  EXPECT_EQ(Text(), "' first\r\n");
  EXPECT_EQ(ide->State().CurrentPath(), a1);
}

TEST_F(Docs, EachTabKeepsItsUndoCaretAndModifiedState) {
  Type("one\rtwo");
  Ed().setCursorPosition(0, 2);
  w->MenuAction(11)->trigger();
  Type("second");
  w->MenuAction(11)->trigger();
  Type("third");
  EXPECT_EQ(Tabs(), (QStringList{"*New*", "*New*", "*New*"}));
  EXPECT_TRUE(prompts.asked.empty());

  Show(0);
  EXPECT_EQ(Text(), "one\ntwo");
  int line = 0, index = 0;
  Ed().getCursorPosition(&line, &index);
  EXPECT_EQ(line, 0);
  EXPECT_EQ(index, 2);
  EXPECT_TRUE(Ed().isModified());
  EXPECT_TRUE(w->isWindowModified());
  // Undo goes back through what was typed here, and no further.
  while (Ed().isUndoAvailable()) Ed().undo();
  EXPECT_TRUE(Text().isEmpty());
  EXPECT_FALSE(Ed().isModified());
  EXPECT_EQ(Tabs(), (QStringList{"*New", "*New*", "*New*"}));
  Show(1);
  EXPECT_EQ(Text(), "second");
  Ed().undo();
  EXPECT_TRUE(Text().isEmpty());
  Show(2);
  EXPECT_EQ(Text(), "third");
}

TEST_F(Docs, OpeningAnOpenFileShowsItsTab) {
  const QString a = Write("a.obx", "DEFNUM a\r\n");
  const QString b = Write("b.obx", "DEFNUM b\r\n");
  ASSERT_TRUE(ide->OpenPath(a));
  ASSERT_TRUE(ide->OpenPath(b));
  ASSERT_TRUE(ide->OpenPath(dir.filePath("./a.obx")));  // another spelling of the same file
  EXPECT_EQ(Tabs(), (QStringList{"a", "b"}));
  EXPECT_EQ(w->FileTabs().currentIndex(), 0);
  EXPECT_EQ(Text(), "DEFNUM a\r\n");
}

TEST_F(Docs, PanelStatusAndTitleFollowTheTab) {
  const QString a = Write("a.obx", "DEFNUM a\r\nSUB one\r\nRETURN\r\n");
  const QString b = Write("b.obx", "WAIT\r\nSUBID 100\r\nENDSUB\r\nSUB two\r\nRETURN\r\n");
  ASSERT_TRUE(ide->OpenPath(a));
  ASSERT_TRUE(ide->OpenPath(b));
  auto panel = [this] {
    QStringList out;
    for (int i = 0; i < w->SubPanel().count(); ++i) out << w->SubPanel().item(i)->text();
    return out;
  };
  const struct {
    int tab;
    QString path;
    QStringList entries;
    const char* lines;
  } cases[] = {
      {0, a, {"SUB:: one"}, "Lines: 4"},
      {1, b, {"SUBID:: 100", "SUB:: two"}, "Lines: 6"},
      {0, a, {"SUB:: one"}, "Lines: 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    Show(c.tab);
    EXPECT_EQ(panel(), c.entries);
    EXPECT_EQ(w->Status().Part(0), "Location:" + c.path);
    EXPECT_EQ(w->Status().Part(1), c.lines);
    EXPECT_EQ(w->windowTitle(), "OZivir:" + c.path + "[*]");
  }
  // An edit shows in the panel and the status once typing pauses, unsaved.
  Show(1);
  Ed().setCursorPosition(5, 0);
  Type("SUB three\rRETURN\r");
  QTRY_COMPARE(panel(), (QStringList{"SUBID:: 100", "SUB:: two", "SUB:: three"}));
  EXPECT_EQ(w->Status().Part(1), "Lines: 8");
  EXPECT_TRUE(Ed().isModified());
}

TEST_F(Docs, TheLastSessionsFilesOpenAgain) {
  const QString a = Write("a.obx", "DEFNUM a\r\n");
  const QString b = Write("b.obx", "DEFNUM b\r\n' 2\r\n' 3\r\n");
  const QString gone = Write("gone.obx", "DEFNUM g\r\n");
  ASSERT_TRUE(ide->OpenPath(a));
  ASSERT_TRUE(ide->OpenPath(gone));
  ASSERT_TRUE(ide->OpenPath(b));
  Ed().setCursorPosition(2, 0);
  Show(0);  // a shown at the quit
  ASSERT_TRUE(w->close());
  ide.reset();
  ASSERT_TRUE(QFile::remove(gone));

  ide = std::make_unique<oz::ide::Ide>(prompts);
  w = &ide->Window();
  ide->ReopenLastFiles();
  EXPECT_EQ(Tabs(), (QStringList{"a", "b"}));
  EXPECT_EQ(ide->State().CurrentPath(), a);
  Show(1);
  EXPECT_EQ(CaretLine(), 2);
  EXPECT_EQ(w->OutputBox().toPlainText(), "Not reopened: " + gone + " is no longer there.");
}

// Another program writes the open file: an unchanged text is offered the
// new one; a changed text is kept when the user says so, and then saving
// it asks before writing over the newer file.
TEST_F(Docs, AFileChangedByAnotherProgramIsNeverWrittenOverUnasked) {
  const QString path = Write("shared.obx", "DEFNUM a\r\n");
  ASSERT_TRUE(ide->OpenPath(path));
  prompts.answers = {true};
  Write("shared.obx", "DEFNUM b\r\n");
  QTRY_COMPARE_WITH_TIMEOUT(prompts.asked.size(), size_t(1), 5000);
  EXPECT_EQ(prompts.asked[0], "File changed|" + path +
                                  " has been changed by another program. Reload it? Changes made here since it was last "
                                  "saved would be lost.");
  EXPECT_EQ(Text(), "DEFNUM b\r\n");
  EXPECT_FALSE(Ed().isModified());

  Type("mine ");
  prompts.asked.clear();
  prompts.answers = {false};  // keep my text
  Write("shared.obx", "DEFNUM c\r\n");
  QTRY_COMPARE_WITH_TIMEOUT(prompts.asked.size(), size_t(1), 5000);
  EXPECT_TRUE(prompts.asked[0].startsWith("File changed|" + path + " was changed by another program, and your changes"));
  EXPECT_EQ(Text(), "mine DEFNUM b\r\n");
  EXPECT_TRUE(Ed().isModified());

  prompts.asked.clear();
  prompts.answers = {false};  // do not write over it
  w->MenuAction(6)->trigger();
  EXPECT_EQ(prompts.asked, std::vector<QString>{"File changed|" + path +
                                                " was changed by another program since it was opened here. Save your "
                                                "text over it?"});
  EXPECT_EQ(Read(path), "DEFNUM c\r\n");
  EXPECT_TRUE(Ed().isModified());
  prompts.answers = {true};
  w->MenuAction(6)->trigger();
  EXPECT_EQ(Read(path), "mine DEFNUM b\r\n");
  EXPECT_FALSE(Ed().isModified());
}

TEST_F(Docs, GoToDefinitionAndFindAllReferences) {
  Ed().setText(
      "DEFNUM score list[3]\r\n"
      "GOSUB draw\r\n"
      "score = score + list.2\r\n"
      "PRINT 1 1 \"score\"\r\n"
      "' score in a comment\r\n"
      "sub draw\r\n"
      "SUB draw\r\n"
      "RETURN\r\n");
  oz::ide::Definitions* definitions = &ide->Defs();
  const struct {
    int line, index;
    int goesTo;  // -1: nowhere
  } cases[] = {
      {1, 8, 6},   // GOSUB draw: the SUB that GOSUB finds, in capitals
      {2, 2, 0},   // score: its declaration
      {2, 19, 0},  // list.2: the array's declaration
      {3, 0, -1},  // PRINT: no name of the script's
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line * 100 + c.index);
    Ed().setCursorPosition(c.line, c.index);
    w->MenuAction(111)->trigger();
    if (c.goesTo >= 0) EXPECT_EQ(CaretLine(), c.goesTo);
    else EXPECT_EQ(w->Status().Note(), "'PRINT' is defined nowhere in this script.");
  }
  // Ctrl+click does the same.
  const long at = Ed().SendScintilla(QsciScintillaBase::SCI_FINDCOLUMN, 2UL, 3L);
  const QPoint point(int(Ed().SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, at)) + 2,
                     int(Ed().SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, at)) + 2);
  Ed().setCursorPosition(7, 0);
  QTest::mouseClick(Ed().viewport(), Qt::LeftButton, Qt::ControlModifier, point);
  EXPECT_EQ(CaretLine(), 0);

  // References: code only, not texts in quotes or comments.
  EXPECT_EQ(definitions->FindReferencesTo("score"), (std::vector<int>{0, 2}));
  EXPECT_EQ(definitions->FindReferencesTo("list"), (std::vector<int>{0, 2}));
  EXPECT_EQ(w->OutputBox().toPlainText(),
            "list: used on 2 lines (double-click a line to go there)\n"
            "line 1: DEFNUM score list[3]\n"
            "line 3: score = score + list.2");
  // A double click on a listed line goes there.
  QPlainTextEdit& out = w->OutputBox();
  QTextCursor third(out.document()->findBlockByNumber(2));
  const QPoint onIt = out.cursorRect(third).center();
  Ed().setCursorPosition(7, 0);
  QTest::mouseDClick(out.viewport(), Qt::LeftButton, Qt::NoModifier, onIt);
  EXPECT_EQ(CaretLine(), 2);
}

// Every command word the interpreter knows is coloured as a keyword and
// offered by completion after three letters.
TEST_F(Docs, EveryCommandWordIsHighlightedAndCompleted) {
  const oz::ide::KeywordSet keywords(oz::ide::KeywordLists());
  int checked = 0;
  for (const oz::Command& c : oz::CommandTable()) {
    const QString word = QString::fromLatin1(c.word.data(), qsizetype(c.word.size()));
    if (word.size() < 3 || c.role == oz::Role::Implicit) continue;
    SCOPED_TRACE(word.toStdString());
    EXPECT_GE(keywords.ListOf(c.word), 0);
    EXPECT_TRUE(ide->Completer().Candidates(word.left(3).toLower()).contains(word));
    ++checked;
  }
  EXPECT_GT(checked, 100);
  for (const char* word : {"GET_HDC", "RELEASE_HDC", "SETSTATE"}) EXPECT_GE(keywords.ListOf(word), 0) << word;
}

}  // namespace

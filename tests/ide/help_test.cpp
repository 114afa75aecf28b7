// The language reference and how the IDE teaches with it: one entry for
// every word the interpreter knows, messages that are the catalog's own,
// examples that run, the help window with F1, completion and call tips,
// Find Next and Go to Line.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "check/lint.h"
#include "interp/dispatch.h"
#include "ide/editor/completion.h"
#include "ide/editor/find_box.h"
#include "ide/language/help_window.h"
#include "ide/ide.h"
#include "ide/ide_window.h"
#include "ide/language/language_words.h"
#include "ide/editor/lint_marks.h"
#include "ide/language/reference_book.h"
#include "ide/editor/script_editor.h"
#include "ide/editor/script_text.h"
#include "ozrun_process.h"
#include "scripted_prompts.h"

namespace {

using oz::ide::LanguageWords;
using oz::ide::ReferenceBook;
using oz::ide::ReferenceEntry;
using Sci = QsciScintillaBase;

const ReferenceBook& Book() { return ReferenceBook::BuiltIn(); }

TEST(Reference, EveryWordTheInterpreterKnowsHasOneEntryAndNoEntryIsStale) {
  ASSERT_FALSE(Book().Entries().isEmpty()) << "the built-in reference did not load";
  for (const oz::ide::LanguageWord& w : LanguageWords()) {
    int entries = 0;
    for (const ReferenceEntry& e : Book().Entries()) entries += e.word == w.word;
    EXPECT_EQ(entries, 1) << w.word.toStdString() << ": a word needs one entry in docs/reference.md";
  }
  for (const ReferenceEntry& e : Book().Entries()) {
    EXPECT_NE(oz::ide::FindLanguageWord(e.word), nullptr) << e.word.toStdString() << " is no word of the language";
    EXPECT_FALSE(e.syntax.isEmpty()) << e.word.toStdString() << " has no line of words";
    EXPECT_EQ(e.examples.size(), 1) << e.word.toStdString() << " needs one example";
  }
  // Each command row of the interpreter, the event heads among them, is a word.
  for (const char* word : {"PRINT", "LOADIMAGE@STARTPATH", "'", "SUBTIMER", "SUBID", "LEFT$", "INSTR", "ATAN"})
    EXPECT_NE(oz::ide::FindLanguageWord(QString::fromLatin1(word)), nullptr) << word;
}

// The catalog's texts as patterns: "{}" stands for any word of the script.
QList<QRegularExpression> CatalogPatterns() {
  QFile f(QStringLiteral(OZ_SOURCE_DIR "/src/base/messages.h"));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  const QString header = QString::fromLatin1(f.readAll());
  QList<QRegularExpression> out;
  static const QRegularExpression constant(QStringLiteral("std::string_view k\\w+ = \"((?:[^\"\\\\]|\\\\.)*)\""));
  for (auto it = constant.globalMatch(header); it.hasNext();) {
    QString text = it.next().captured(1);
    text.replace(QLatin1String("\\\""), QLatin1String("\""));
    QString pattern = QRegularExpression::escape(text);
    pattern.replace(QLatin1String("\\{\\}"), QLatin1String(".*"));
    out << QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'));
  }
  return out;
}

// The words each command takes come from the command list: the reference
// shows the same form the call tips, the checker and the hints show.
TEST(Reference, EachCommandsFormIsTheCommandListsOwn) {
  int forms = 0;
  for (const oz::Command& c : oz::CommandTable()) {
    if (c.role == oz::Role::Implicit) continue;
    const QString word = QString::fromLatin1(c.word.data(), qsizetype(c.word.size()));
    SCOPED_TRACE(word.toStdString());
    const ReferenceEntry* e = Book().Find(word);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->syntax, QString::fromUtf8(c.form.data(), qsizetype(c.form.size())));
    ++forms;
  }
  EXPECT_GT(forms, 100);
}

TEST(Reference, EveryMessageAnEntryNamesIsTheCatalogsOwnText) {
  const QList<QRegularExpression> catalog = CatalogPatterns();
  ASSERT_GT(catalog.size(), 50);
  int named = 0;
  for (const ReferenceEntry& e : Book().Entries()) {
    for (const QString& message : e.errors) {
      ++named;
      bool found = false;
      for (const QRegularExpression& p : catalog) found = found || p.match(message).hasMatch();
      EXPECT_TRUE(found) << e.word.toStdString() << ": \"" << message.toStdString() << "\" is not in the catalog";
    }
  }
  EXPECT_GT(named, 100);
}

// A sample script run under ozrun in a folder of its own (its files land
// there), headless, with its variables dumped.
oz::test::OzrunResult RunUnderOzrun(const QString& sample) {
  QTemporaryDir dir;
  EXPECT_TRUE(dir.isValid());
  QFile script(dir.filePath(QStringLiteral("example.obx")));
  EXPECT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(sample.toUtf8());
  script.close();
  return oz::test::RunOzrunIn(dir.path(),
                              {QStringLiteral("--headless"), QStringLiteral("--dump-vars"), QStringLiteral("example.obx")},
                              sample.contains(QLatin1String("WBROWSER")));
}

// The sample's comments say what it leaves ("' gives x = 1") or the report
// it stops with ("' reports Error..."); without a report it must end clean.
void ExpectItDoesWhatItSays(const QString& sample) {
  const oz::test::OzrunResult r = RunUnderOzrun(sample);
  const QString out = QString::fromUtf8(r.out), err = QString::fromUtf8(r.err);
  static const QRegularExpression gives(QStringLiteral("^' gives (.*)$"), QRegularExpression::MultilineOption);
  static const QRegularExpression reports(QStringLiteral("^' reports (.*)$"), QRegularExpression::MultilineOption);
  const QRegularExpressionMatch report = reports.match(sample);
  if (report.hasMatch()) {
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(err.startsWith(report.captured(1) + QStringLiteral(",line: "))) << err.toStdString();
  } else {
    EXPECT_EQ(r.exitCode, 0) << err.toStdString();
    EXPECT_FALSE(err.contains(QLatin1String(",line:"))) << err.toStdString();
  }
  for (auto it = gives.globalMatch(sample); it.hasNext();) {
    const QString line = it.next().captured(1);
    EXPECT_TRUE(out.split(QLatin1Char('\n')).contains(line)) << line.toStdString() << "\n" << out.toStdString();
  }
}

TEST(Reference, EveryExampleRunsWithoutAReportAndGivesWhatItSays) {
  int ran = 0;
  for (const ReferenceEntry& e : Book().Entries()) {
    for (const QString& example : e.examples) {
      SCOPED_TRACE(e.word.toStdString());
      EXPECT_FALSE(example.contains(QLatin1String("' reports"))) << "a reference example runs clean";
      ExpectItDoesWhatItSays(example);
      EXPECT_TRUE(oz::Lint(example.toStdString()).empty()) << "an example shows no trap";
      ++ran;
    }
  }
  EXPECT_EQ(ran, Book().Entries().size());
}

TEST(LanguageTour, EverySampleRunsAndDoesWhatItSays) {
  QFile f(QStringLiteral(OZ_SOURCE_DIR "/docs/language.md"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString tour = QString::fromUtf8(f.readAll());
  static const QRegularExpression sample(QStringLiteral("```obx\n(.*?)```"),
                                         QRegularExpression::DotMatchesEverythingOption);
  int samples = 0;
  for (auto it = sample.globalMatch(tour); it.hasNext(); ++samples) {
    const QString code = it.next().captured(1);
    SCOPED_TRACE(code.toStdString());
    ExpectItDoesWhatItSays(code);
  }
  EXPECT_GE(samples, 12);
}

TEST(Reference, PagesCarryTheSummaryFromTheInterpretersList) {
  const ReferenceEntry* e = Book().Find(QStringLiteral("showcontrol"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->word, "SHOWCONTROL");
  EXPECT_EQ(e->syntax, "SHOWCONTROL id <HIDE>");
  const QString page = Book().Page(*e);
  EXPECT_TRUE(page.startsWith("# SHOWCONTROL\n\n*Hides or shows a control: id \\<HIDE\\> or \\<SHOW\\>*\n\n"))
      << page.toStdString();
  EXPECT_EQ(Book().FindAnchor(QStringLiteral("loadimagestartpath"))->word, "LOADIMAGE@STARTPATH");
  EXPECT_EQ(Book().FindAnchor(QStringLiteral("-comment"))->word, "'");
}

struct Teach : testing::Test {
  oz::test::ScriptedPrompts prompts;
  oz::ide::Ide ide{prompts};
  oz::ide::IdeWindow& w = ide.Window();
  oz::ide::ScriptEditor& ed = w.Editor();
  oz::ide::HelpWindow& help = ide.Help();

  void SetUp() override {
    w.show();
    QApplication::processEvents();
  }
  void Type(const char* text) { QTest::keyClicks(ed.viewport(), QString::fromLatin1(text)); }
  bool ListShown() const { return ed.SendScintilla(Sci::SCI_AUTOCACTIVE) != 0; }
  bool TipShown() const { return ed.SendScintilla(Sci::SCI_CALLTIPACTIVE) != 0; }
};

TEST_F(Teach, HelpOpensTheFrontPageAndLinksLeadToEntries) {
  EXPECT_FALSE(help.isVisible());
  w.ToolAction(25)->trigger();
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.CurrentWord(), "");
  EXPECT_TRUE(help.Page().toPlainText().contains("Orlo Zivir language reference"));
  // A link of the front page, as a click on it sends it.
  emit help.Page().anchorClicked(QUrl(QStringLiteral("#gosub")));
  EXPECT_EQ(help.CurrentWord(), "GOSUB");
  EXPECT_TRUE(help.Page().toPlainText().contains("Runs SUB name up to RETURN"));
  w.MenuAction(9)->trigger();
  EXPECT_EQ(help.CurrentWord(), "");
}

TEST_F(Teach, AnEntrysExampleOpensAsANewText) {
  ed.setText("DEFNUM mine\n");
  ed.setModified(false);
  help.ShowWord(QStringLiteral("circle"));
  EXPECT_TRUE(help.Page().toMarkdown().contains("example:CIRCLE"));
  emit help.Page().anchorClicked(QUrl(QStringLiteral("example:CIRCLE")));
  EXPECT_EQ(ed.text(), Book().Find("CIRCLE")->examples.first());
  EXPECT_TRUE(ed.isModified());
  EXPECT_EQ(w.FileTabs().count(), 2);  // the text there was keeps its tab
}

TEST_F(Teach, F1OpensTheEntryOfTheWordUnderTheCaret) {
  ed.setText("DEFSTR s t\nWIN 0 0 10 10 WS_CAPTION \"x\"\ns = LEFT$ t 2\n' a note\ncount = 1\nPRINT \n");
  const struct {
    int line, index;
    const char* word;
  } cases[] = {{1, 1, "WIN"}, {0, 6, "DEFSTR"}, {2, 7, "LEFT$"}, {3, 3, "'"}, {5, 6, "PRINT"}};
  for (const auto& c : cases) {
    ed.setCursorPosition(c.line, c.index);
    QTest::keyClick(ed.viewport(), Qt::Key_F1);
    EXPECT_EQ(help.CurrentWord(), c.word);
    EXPECT_TRUE(help.isVisible());
  }
  // A name of the script's own: the front page, the contents narrowed to it.
  ed.setCursorPosition(4, 2);
  w.MenuAction(107)->trigger();
  EXPECT_EQ(help.CurrentWord(), "");
  EXPECT_EQ(help.SearchBox().text(), "count");
}

TEST_F(Teach, TheSearchBoxNarrowsTheContentsAndEnterOpensTheFirst) {
  w.MenuAction(9)->trigger();
  QListWidget& list = help.Contents();
  auto visibleWords = [&] {
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
      if (!list.item(i)->isHidden()) out << list.item(i)->text().trimmed();
    return out;
  };
  help.SearchBox().setText(QStringLiteral("scroll"));
  const QStringList shown = visibleWords();
  EXPECT_TRUE(shown.contains("GETSCROLLPOSITION"));
  EXPECT_TRUE(shown.contains("SUBVSCROLL"));
  EXPECT_FALSE(shown.contains("PRINT"));
  EXPECT_TRUE(shown.contains("Commands"));  // a section's title stays over what it holds
  EXPECT_FALSE(shown.contains("Functions"));
  QTest::keyClick(&help.SearchBox(), Qt::Key_Return);
  EXPECT_EQ(help.CurrentWord(), "SHOWIMAGE@GETSCROLL");
  help.SearchBox().clear();
  EXPECT_EQ(visibleWords().size(), list.count());
}

TEST(Completion, TheScriptsOwnNamesAsDeclared) {
  const QString script = QStringLiteral(
      "DEFNUM Score lives scores[10]\r\n"
      "  DEFSTR playerName\r\n"
      "LABEL again\r\n"
      "SUB drawBoard\r\n"
      "label lower\r\n"
      "Score = 1\r\n"
      "DEFNUM Score\r\n");
  EXPECT_EQ(oz::ide::ScriptNamesIn(script),
            (QStringList{"Score", "lives", "scores", "playerName", "again", "drawBoard", "lower"}));
}

TEST_F(Teach, CompletionOffersWordsAndNamesAndForgetsDeletedNames) {
  oz::ide::Completion& c = ide.Completer();
  ed.setText("DEFNUM printed prism\nLABEL printing\n");
  c.RefreshNames();
  EXPECT_EQ(c.Candidates("pri"), (QStringList{"PRINT", "printed", "printing", "prism"}));
  EXPECT_EQ(c.Candidates("SUBM").first(), "SUBMAUSEMOVE");
  // The list follows the script: a name taken out is offered no more.
  ed.setText("DEFNUM prism\n");
  QTRY_COMPARE(c.Candidates("pri"), (QStringList{"PRINT", "prism"}));
}

TEST_F(Teach, TypingThreeLettersShowsTheListAndEnterPutsTheWordIn) {
  ed.setText("DEFNUM distance\n");
  ide.Completer().RefreshNames();
  ed.setCursorPosition(1, 0);
  Type("pr");
  EXPECT_FALSE(ListShown());
  Type("i");
  ASSERT_TRUE(ListShown());
  QTest::keyClick(ed.viewport(), Qt::Key_Return);
  EXPECT_EQ(ed.text(1), "PRINT");
  // A name goes in as it was declared.
  Type(" 1 1 DIS");
  ASSERT_TRUE(ListShown());
  QTest::keyClick(ed.viewport(), Qt::Key_Return);
  EXPECT_EQ(ed.text(1), "PRINT 1 1 distance");
}

// Enter on a list whose choice is the word already typed puts the word in
// (in its own spelling) and ends the line as well; on a word still short
// of its choice it only completes.
TEST_F(Teach, EnterAfterAWholeWordAlsoEndsTheLine) {
  const struct {
    const char* typed;
    QString firstLine;
    int lines;
  } cases[] = {{"WAIT", "WAIT\n", 2}, {"wait", "WAIT\n", 2}, {"WAI", "WAIT", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ed.setText("");
    Type(c.typed);
    ASSERT_TRUE(ListShown());
    QTest::keyClick(ed.viewport(), Qt::Key_Return);
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(ed.text(0), c.firstLine);
    EXPECT_EQ(ed.lines(), c.lines);
  }
}

// The IDE's own texts reach the editor whole: in a UTF-8 text as they are,
// in a Latin-1 text each character kept in a plain form ("…" as "...").
TEST(EditorText, EveryCallTipKeepsItsCharacters) {
  QsciScintilla editor;
  const QString mixed = QStringLiteral("caf\u00E9 \u2013 \u201Cx\u201D \uFB01 \U0001F600");
  editor.setUtf8(true);
  EXPECT_EQ(oz::ide::EditorTextBytes(editor, mixed), mixed.toUtf8());
  editor.setUtf8(false);
  EXPECT_EQ(oz::ide::EditorTextBytes(editor, QStringLiteral("DEFNUM name1 name2 \u2026 name16")),
            "DEFNUM name1 name2 ... name16");
  EXPECT_EQ(oz::ide::EditorTextBytes(editor, mixed), "caf\xE9 - \"x\" fi ?");
  for (const oz::ide::ReferenceEntry& e : Book().Entries()) {
    const QByteArray shown = oz::ide::EditorTextBytes(editor, e.syntax);
    EXPECT_EQ(shown.count('?'), e.syntax.count(QLatin1Char('?'))) << e.syntax.toStdString();
  }
}

TEST_F(Teach, NothingIsOfferedInCommentsOrQuotes) {
  ed.setText("DEFNUM printed\n");
  ide.Completer().RefreshNames();
  ed.setCursorPosition(1, 0);
  Type("' pri");
  EXPECT_FALSE(ListShown());
  ed.setText("DEFNUM printed\n");
  ed.setCursorPosition(1, 0);
  Type("PRINT 1 1 \"pri");
  EXPECT_FALSE(ListShown());
  Type(" the \" pri");  // out of the quotes again
  EXPECT_TRUE(ListShown());
}

TEST_F(Teach, ACommandWordAndABlankShowTheWordsItTakes) {
  ed.setText("");
  Type("circle ");
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(Book().Find("CIRCLE")->syntax, "CIRCLE x y radius");
  QTest::keyClick(ed.viewport(), Qt::Key_Return);
  EXPECT_FALSE(TipShown());
  // A second word, or a name that is no command, shows nothing.
  Type("x = ");
  EXPECT_FALSE(TipShown());
}

TEST_F(Teach, FindNextRepeatsTheLastSearchAndGoToLineMovesTheCaret) {
  ed.setText("PRINT 1\nGOTO a\nPRINT 2\nPRINT 3\n");
  ed.setCursorPosition(0, 0);
  w.MenuAction(108)->trigger();  // nothing searched yet: the box opens
  EXPECT_TRUE(ide.Finder().isVisible());
  ide.Finder().SearchText().setText(QStringLiteral("PRINT"));
  ide.Finder().hide();
  int line = 0, index = 0;
  for (int expected : {0, 2, 3}) {
    w.MenuAction(108)->trigger();
    ed.getCursorPosition(&line, &index);
    EXPECT_EQ(line, expected);
  }
  EXPECT_FALSE(ide.Finder().isVisible());

  prompts.numbers = {2};
  w.MenuAction(109)->trigger();
  EXPECT_EQ(prompts.asked.back(), "Go to Line|Line (1 to 5):");
  ed.getCursorPosition(&line, &index);
  EXPECT_EQ(line, 1);
  w.MenuAction(109)->trigger();  // cancelled: the caret stays
  ed.getCursorPosition(&line, &index);
  EXPECT_EQ(line, 1);
}

TEST_F(Teach, TheCheckersWarningsShowAsSquigglesWithTheirText) {
  oz::ide::LintMarks& marks = ide.Marks();
  auto marked = [&](int line) {
    const long at = ed.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)) + 1;
    return ed.SendScintilla(Sci::SCI_INDICATORVALUEAT, static_cast<unsigned long>(oz::ide::kLintIndicator), at) != 0;
  };
  ed.setText("DEFNUM a\nIF a >= 5 THEN a = 1\nPRNT a\na = 2\n");
  QTRY_COMPARE(marks.MarkedLines(), 2);
  EXPECT_FALSE(marked(0));
  EXPECT_TRUE(marked(1));
  EXPECT_TRUE(marked(2));
  EXPECT_FALSE(marked(3));
  EXPECT_EQ(marks.WarningsAt(2), "PRNT is not a command; did you mean PRINT?");
  // Mended, the marks go; typing does not wait for the check.
  ed.setCursorPosition(2, 2);
  Type("I");
  EXPECT_TRUE(marks.Busy());
  EXPECT_EQ(marks.MarkedLines(), 2);
  QTRY_COMPARE(marks.MarkedLines(), 1);
  EXPECT_FALSE(marked(2));
}

// The traps a learner meets first, squiggled where they stand.
TEST_F(Teach, TheNewerTrapsShowAsSquigglesToo) {
  oz::ide::LintMarks& marks = ide.Marks();
  ed.setText(
      "DEFNUM x b\n"
      "LINE 10 10 100\n"
      "IF x < 29 OR x > 60 THEN b = 1\n"
      "PRINT 10 10 \"Score: \" + x\n"
      "IF x = 1\n"
      "b = 2\n");
  QTRY_COMPARE(marks.MarkedLines(), 4);
  EXPECT_EQ(marks.WarningsAt(1),
            "LINE takes 4 words after it (LINE x1 y1 x2 y2 [RGB red green blue]); this line gives 3, so the run stops "
            "here");
  EXPECT_TRUE(marks.WarningsAt(2).startsWith("OR works only in a block IF"));
  EXPECT_TRUE(marks.WarningsAt(3).startsWith("PRINT writes one text"));
  EXPECT_TRUE(marks.WarningsAt(4).contains("IF without ENDIF"));
}

TEST_F(Teach, ALongScriptIsCheckedAfterThePauseNotAtEveryKey) {
  QByteArray script;
  for (int i = 0; i < 20000; ++i) script += "x = x + 1\n";
  ed.setText(QString::fromLatin1("DEFNUM x\nPRNT x\n" + script));
  oz::ide::LintMarks& marks = ide.Marks();
  QTRY_COMPARE(marks.MarkedLines(), 1);
  ed.setCursorPosition(20001, 0);
  for (int i = 0; i < 5; ++i) {
    Type("y");
    EXPECT_TRUE(marks.Busy());  // each key only restarts the pause
  }
  QTRY_COMPARE(marks.MarkedLines(), 2);  // and now also: yyyyyx is not declared
}

}  // namespace

// The IDE at work: files in and out byte for byte, runs and their errors,
// Stop, the subroutine panel, the file tabs, the find box, and the guard
// that never drops unsaved text without asking.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "base/version.h"
#include "gui/script_window.h"
#include "ide/editor/editor_look.h"
#include "ide/documents/examples_menu.h"
#include "ide/documents/file_commands.h"
#include "ide/documents/file_tabs.h"
#include "ide/editor/find_box.h"
#include "ide/ide.h"
#include "ide/ide_window.h"
#include "ide/info_commands.h"
#include "ide/run/run_commands.h"
#include "ide/editor/script_editor.h"
#include "ide/run/script_runner.h"
#include "ide/editor/script_text.h"
#include "ide/documents/session.h"
#include "ide/status_bar.h"
#include "ide/sub_panel.h"
#include "ozrun_process.h"
#include "popup_picker.h"
#include "scratch_files.h"
#include "scripted_prompts.h"

namespace {

using oz::ide::Prompts;
using Choice = Prompts::SaveChoice;

// Each test builds a fresh fixture: a scratch folder, prompts that answer dialogs from queues
// filled by the test, and a shown IDE. Members are built in declaration order, so prompts must
// come before ide, which is given it, and w and ed come last because they are references into ide.
struct Work : testing::Test {
  QTemporaryDir dir;
  // Tests queue answers in paths, answers and saveChoices before a command runs, then read back in
  // asked what the command showed, as "title|text" strings.
  oz::test::ScriptedPrompts prompts;
  oz::ide::Ide ide{prompts};
  oz::ide::IdeWindow& w = ide.Window();
  // ed is the window's own editor, so the helpers below read and drive the same widget that the
  // menus and the toolbar act on.
  oz::ide::ScriptEditor& ed = w.Editor();

  void SetUp() override {
    // Asserted first, so that no test writes into a folder that could not be made.
    ASSERT_TRUE(dir.isValid());
    w.show();
    // Lets showing and the first layout finish, so visibility and tab state are settled before a
    // test starts.
    QApplication::processEvents();
  }

  // Returns the full path of the written file, so a test can hand it straight to OpenPath or
  // compare it against the window title.
  QString Write(const QString& name, const QByteArray& bytes) { return oz::test::WriteScratch(dir, name, bytes); }
  // Reads the raw bytes as stored, so comparisons are byte for byte, with no decoding or line-end
  // changes.
  static QByteArray Read(const QString& path) { return oz::test::ReadScratch(path); }
  // Sends real key clicks to the viewport, so the text goes through the editor's input handling
  // and marks it modified. Only Latin-1 text can pass through here; other characters are sent as
  // hand-made key events.
  void Type(const char* text) { QTest::keyClicks(ed.viewport(), QString::fromLatin1(text)); }
  // The editor's text as the bytes a save would write, in the shown tab's encoding, so a Latin-1
  // script comes back one byte per character.
  QByteArray Text() const { return oz::ide::EditorBytes(ed); }
  // Tab labels from left to right; the tests expect "*New" for an untouched new text and a
  // trailing "*" on a changed one.
  QStringList Tabs() const {
    QStringList out;
    for (int i = 0; i < w.FileTabs().count(); ++i) out << w.FileTabs().tabText(i);
    return out;
  }
  QString Output() const { return w.OutputBox().toPlainText(); }
  QColor OutputBackground() const { return w.OutputBox().palette().color(QPalette::Base); }
  // Toolbar slot 19 is Run, which is greyed while the text has no file of its own.
  bool RunEnabled() const { return w.ToolAction(19)->isEnabled(); }
  // Part 0 holds the location, 1 the line count, 2 the load count and 3 the text encoding.
  QString StatusPart(int k) const { return w.Status().Part(k); }
  // Scintilla returns a bitmask for the line: bit n is set when marker n is on it, so the tests
  // check 1u << n.
  unsigned Markers(int line) const {
    return unsigned(ed.SendScintilla(QsciScintillaBase::SCI_MARKERGET, static_cast<unsigned long>(line)));
  }
};

// Menu 7 is Open; the single queued path answers its "Load file" dialog.
TEST_F(Work, OpenFromTheMenuShowsTheFileEverywhere) {
  const QString path = Write("first.obx", "DEFNUM x\r\nSUB one\r\nRETURN\r\n");
  prompts.paths = {path};
  w.MenuAction(7)->trigger();
  EXPECT_EQ(prompts.asked, std::vector<QString>{"Load file"});
  EXPECT_EQ(Text(), "DEFNUM x\r\nSUB one\r\nRETURN\r\n");
  EXPECT_EQ(w.windowTitle(), "OZivir:" + path + "[*]");
  EXPECT_FALSE(w.isWindowModified());
  EXPECT_EQ(StatusPart(0), "Location:" + path);
  // Three lines ending in CR LF count as 4, because the empty line after the last line end is
  // counted too.
  EXPECT_EQ(StatusPart(1), "Lines: 4");
  EXPECT_EQ(StatusPart(2), "Load: 1");
  EXPECT_TRUE(RunEnabled());
  // The tab shows the file name without its .obx extension.
  EXPECT_EQ(Tabs(), QStringList{"first"});
  // The bytes a run would use are exactly the bytes just loaded.
  EXPECT_EQ(ide.State().RunBytes(), Text());
  ASSERT_EQ(w.SubPanel().count(), 1);
  EXPECT_EQ(w.SubPanel().item(0)->text(), "SUB:: one");
}

// With no path queued, the open dialog returns nothing; that counts as a cancel, so the title
// keeps its unnamed form and Run stays greyed.
TEST_F(Work, ACancelledOpenChangesNothing) {
  ed.setText("keep");
  w.MenuAction(7)->trigger();  // no path queued: cancelled
  EXPECT_EQ(Text(), "keep");
  EXPECT_EQ(w.windowTitle(), "OZivir:[*]");
  EXPECT_FALSE(RunEnabled());
}

// Byte 0 is left out; every other byte value appears once. The line ends mix CR LF, LF and a lone
// CR, and the last line has no end, so any change to line ends shows up.
TEST_F(Work, EveryByteAndLineEndOpensSavesAndReopensAsItWas) {
  QByteArray every;
  for (int b = 1; b <= 255; ++b) every += char(b);
  const QByteArray ends = "\r\nCR LF\r\nLF\nCR\rend";
  // Both encodings: any bytes that are not UTF-8 (Latin-1), and UTF-8 text
  // in five scripts and an emoji.
  const struct {
    QByteArray bytes;
    const char* encoding;
  } cases[] = {
      {every + ends, "Latin-1"},
      {"PRINT 10 10 \"Gr\xC3\xBC\xC3\x9F" "e \xCE\x93\xCE\xB5\xCE\xB9\xCE\xAC \xD0\x9F\xD1\x80\xD0\xB8 "
       "\xE4\xB8\x96\xE7\x95\x8C \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \xF0\x9F\x98\x80\"" + ends,
       "UTF-8"},
      {"s = \"caf\xE9\"\nt = \"\xC3\"" + ends, "Latin-1"},  // a lone lead byte: not UTF-8
  };
  // n gives each case its own file names, so a case never reopens the file of the case before it.
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.encoding);
    const QString in = Write(QStringLiteral("bytes%1.obx").arg(++n), c.bytes);
    // OpenPath opens without a dialog, so nothing is asked of prompts here.
    ASSERT_TRUE(ide.OpenPath(in));
    EXPECT_EQ(Text(), c.bytes);
    EXPECT_EQ(ide.State().RunBytes(), c.bytes);
    EXPECT_EQ(StatusPart(3), c.encoding);
    // The editor's UTF-8 mode must agree with the encoding shown in the status bar.
    EXPECT_EQ(ed.isUtf8(), QString::fromLatin1(c.encoding) == "UTF-8");

    const QString out = dir.filePath(QStringLiteral("copy%1.obx").arg(n));
    prompts.paths = {out};
    // Menu 101 is Save As and takes the queued path; reopening the copy checks that a save
    // followed by a load gives back the same bytes.
    w.MenuAction(101)->trigger();  // Save As
    EXPECT_EQ(Read(out), c.bytes);
    ASSERT_TRUE(ide.OpenPath(out));
    EXPECT_EQ(Text(), c.bytes);
  }
}

// The same script gives the same bytes from the IDE and from ozrun, in
// either encoding: what it writes, what it reads back from its controls.
TEST_F(Work, TheIdeAndOzrunRunAScriptToTheSameBytes) {
  // The first comment is plain ASCII. The second holds a byte that is not valid UTF-8, so in that
  // pass the same script is taken as Latin-1. The IDE's output must still match ozrun's in both
  // passes.
  for (const QByteArray& comment : {QByteArray("' UTF-8"), QByteArray("' Latin-1: caf\xE9")}) {
    SCOPED_TRACE(comment.toStdString());
    // The path the script writes to is spliced into the script as UTF-8.
    const QString out = dir.filePath("out.txt");
    const QByteArray script = comment + "\r\n"
        "WIN 0 0 300 200 WS_CAPTION \"Gr\xC3\xBC\xC3\x9F" "e \xE4\xB8\x96\xE7\x95\x8C\"\r\n"
        "DEFSTR s t u\r\nDEFFILE f\r\n"
        "WCONTROL WEDITBOX 0 0 100 20 CLASSIC 100\r\nWCONTROL WLISTBOX 0 30 100 60 LSTANDARD 101\r\n"
        "SETTEXT 100 \"\xCE\x93\xCE\xB5\xCE\xB9\xCE\xAC \xD0\x9F\xD1\x80\xD0\xB8\"\r\ns = GETTEXT 100\r\n"
        "ADDSTRING 101 \"\xF0\x9F\x98\x80 \xE9t\xE9\"\r\nGETSTRING 101 0 t\r\nu = s + t\r\n"
        "OPENFILE f <WRITE> \"" + out.toUtf8() + "\"\r\nWRITEFILE f u\r\nCLOSEFILE f\r\n";
    const QString path = Write("same.obx", script);
    // ozrun runs the file headless first; what it writes is the reference the IDE run must match.
    const oz::test::OzrunResult r = oz::test::RunOzrunIn(dir.path(), {QStringLiteral("--headless"), path});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, QByteArray());
    const QByteArray fromOzrun = Read(out);
    // Removed, so the IDE run has to create the file again; a file left over from ozrun would
    // otherwise pass the check.
    QFile::remove(out);
    ASSERT_TRUE(ide.OpenPath(path));
    w.MenuAction(8)->trigger();
    EXPECT_EQ(Read(out), fromOzrun);
    // The file holds what was read back from the edit box, then the list box string, then CR LF.
    EXPECT_EQ(fromOzrun, "\xCE\x93\xCE\xB5\xCE\xB9\xCE\xAC \xD0\x9F\xD1\x80\xD0\xB8\xF0\x9F\x98\x80 \xE9t\xE9\r\n");
    ASSERT_NE(ide.Runner().Window(), nullptr);
    EXPECT_EQ(ide.Runner().Window()->windowTitle(), QStringLiteral("Gr\u00FC\u00DFe \u4E16\u754C"));
    // The script's window stays open after the run; Stop closes it before the next pass.
    w.MenuAction(100)->trigger();  // Stop
  }
}

// Each added line is 11 bytes. The loop stops at 10 + 11k >= 40000, so k = 3636 and the text is
// 40006 bytes, well past 32768.
TEST_F(Work, ATextLongerThan32KBytesRunsAndSavesWhole) {
  QByteArray big = "DEFNUM n\r\n";
  while (big.size() < 40000) big += "n = n + 1\r\n";
  oz::ide::SetEditorBytes(ed, big);
  const QString out = dir.filePath("big.obx");
  prompts.paths = {out};
  // Toolbar slot 14 is Save File; the text has no file yet, so the queued path answers the save
  // dialog.
  w.ToolAction(14)->trigger();
  EXPECT_EQ(Read(out), big);
  w.MenuAction(8)->trigger();
  float n = 0;
  ide.Runner().interp().vars().GetNumericValue("n", n);
  // n starts at 0 and gains 1 on each of the 3636 lines, so 3636 proves that every line ran,
  // including those past 32K.
  EXPECT_EQ(n, float(big.count("n = n + 1")));
}

TEST_F(Work, SaveWritesWholeOrNotAtAllAndSaysWhy) {
  ed.setText("DEFNUM x\n");
  // No file can be created under /proc, so the save fails. asked[0] is the save dialog and
  // asked[1] is the error report.
  prompts.paths = {"/proc/oz-cannot-write-here.obx"};
  w.MenuAction(6)->trigger();
  ASSERT_EQ(prompts.asked.size(), 2u);
  EXPECT_TRUE(prompts.asked[1].startsWith("Save|Cannot save /proc/oz-cannot-write-here.obx: ")) << prompts.asked[1].toStdString();
  // After a failed save the text is still changed and still has no file.
  EXPECT_TRUE(ed.isModified());
  EXPECT_TRUE(ide.State().CurrentPath().isEmpty());

  // A failed save over an existing file leaves the old file as it was.
  const QString path = Write("kept.obx", "old text");
  QFile::setPermissions(path, QFileDevice::ReadOwner);
  QDir(dir.path()).mkdir("locked");
  const QString locked = dir.filePath("locked/x.obx");
  Write("locked/x.obx", "old text");
  // The folder loses its write permission, so nothing can be created or renamed inside it, while
  // x.obx stays readable.
  QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  prompts.paths = {locked};
  w.MenuAction(6)->trigger();
  // Root is not held back by permission bits, so when the tests run as root the save succeeds and
  // the file holds the new text.
  EXPECT_EQ(Read(locked), geteuid() == 0 ? QByteArray("DEFNUM x\n") : QByteArray("old text"));
  // Write permission is given back so the scratch folder can be removed when the fixture ends.
  QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(Work, SaveRegistersTheFileAndEnablesRun) {
  ed.setText("DEFNUM x\r\n");
  const QString path = dir.filePath("saved.obx");
  prompts.paths = {path};
  w.ToolAction(14)->trigger();
  EXPECT_EQ(Read(path), "DEFNUM x\r\n");
  EXPECT_TRUE(RunEnabled());
  // "Load: 1" once the text belongs to a file; a new, unnamed text shows "Load: 0".
  EXPECT_EQ(StatusPart(2), "Load: 1");
  EXPECT_EQ(Tabs(), QStringList{"saved"});
  EXPECT_EQ(w.windowTitle(), "OZivir:" + path + "[*]");
  EXPECT_FALSE(ed.isModified());

  // Save again goes to the same file without asking.
  prompts.asked.clear();
  Type("x");
  w.MenuAction(6)->trigger();
  // The caret stays at the start after the save dialog, so the typed x lands before the old text.
  EXPECT_EQ(Read(path), "xDEFNUM x\r\n");
  EXPECT_TRUE(prompts.asked.empty());

  // An empty queue cancels the Save As dialog.
  prompts.paths = {};  // a cancelled Save As keeps the file the text belongs to
  w.MenuAction(101)->trigger();
  EXPECT_EQ(ide.State().CurrentPath(), path);
}

TEST_F(Work, ToolbarNewSavesTheFileFirstAndDisablesRun) {
  const QString path = Write("a.obx", "DEFNUM a\r\n");
  ASSERT_TRUE(ide.OpenPath(path));
  Type("x");
  // Toolbar slot 12, New File, writes the typed edit into a.obx without a prompt and then opens an
  // empty "*New" tab after it.
  w.ToolAction(12)->trigger();
  EXPECT_EQ(Read(path), "xDEFNUM a\r\n");
  EXPECT_TRUE(Text().isEmpty());
  EXPECT_FALSE(RunEnabled());
  EXPECT_EQ(StatusPart(2), "Load: 0");
  EXPECT_EQ(Tabs(), (QStringList{"a", "*New"}));
  EXPECT_EQ(w.FileTabs().currentIndex(), 1);
  EXPECT_TRUE(ide.State().CurrentPath().isEmpty());
  EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(Work, UnsavedTextIsNeverDroppedWithoutAsking) {
  const QString other = Write("other.obx", "DEFNUM o\r\n");
  const struct {
    const char* path;
    // std::function lets each case drive the fixture through a reference to it.
    std::function<void(Work&)> act;
  } paths[] = {
      {"close the tab", [](Work& t) { t.ide.Tabs().Close(t.w.FileTabs().currentIndex()); }},
      {"File > Close", [](Work& t) { t.w.MenuAction(110)->trigger(); }},
      {"quit", [](Work& t) { t.w.close(); }},
  };
  for (const auto& p : paths) {
    SCOPED_TRACE(p.path);
    // Resets to an empty, unmodified text; the typing below then makes it changed and unnamed,
    // which is the case the guard must catch.
    ed.setText("");
    ed.setModified(false);
    Type("precious");
    prompts.asked.clear();
    prompts.saveChoices = {Choice::Cancel};
    // Cancel is tried first: the command must stop, and the text and window must stay.
    p.act(*this);
    ASSERT_FALSE(prompts.asked.empty());
    EXPECT_EQ(prompts.asked[0], "Unsaved changes|Save changes to *New?");
    EXPECT_EQ(Text(), "precious");
    EXPECT_TRUE(w.isVisible());

    // Save: the text goes to a file first, then the command goes on.
    const QString saved = dir.filePath(QStringLiteral("saved-%1.obx").arg(prompts.asked.size()));
    prompts.asked.clear();
    prompts.saveChoices = {Choice::Save};
    prompts.paths = {saved};
    // The Save choice is followed by the queued path, which answers the save dialog of the unnamed
    // text.
    p.act(*this);
    EXPECT_EQ(Read(saved), "precious");
    // Quitting hides the window, so it is shown again before the next path.
    if (!w.isVisible()) w.show();
    // Moves on to a saved file and then to a fresh text, so the next path starts without a pending
    // change.
    ide.OpenPath(other);  // leaves the IDE on a saved file for the next path
    ide.Files().New(false);
  }
}

// New and Open let no text go: the text shown stays in its own tab, as it
// was, and nobody is asked anything.
TEST_F(Work, NewAndOpenKeepTheTextInItsOwnTab) {
  const QString other = Write("other.obx", "DEFNUM o\r\n");
  Type("first");
  // Menu 11, New, keeps "first" in its own changed tab; toolbar slot 13 opens other.obx in a third
  // tab.
  w.MenuAction(11)->trigger();
  Type("second");
  prompts.paths = {other};
  w.ToolAction(13)->trigger();
  // Only the open dialog was shown: neither changed text caused a question.
  EXPECT_TRUE(prompts.asked == std::vector<QString>{"Load file"});
  EXPECT_EQ(Tabs(), (QStringList{"*New*", "*New*", "other"}));
  EXPECT_EQ(Text(), "DEFNUM o\r\n");
  w.FileTabs().setCurrentIndex(0);
  EXPECT_EQ(Text(), "first");
  // Switching away from an unnamed text neither saves it nor clears its changed state.
  EXPECT_TRUE(ed.isModified());
  w.FileTabs().setCurrentIndex(1);
  EXPECT_EQ(Text(), "second");
}
TEST_F(Work, DiscardLetsTheCommandGoOn) {
  Type("scrap");
  prompts.saveChoices = {Choice::Discard};
  // Discard is taken for the only tab, so a fresh "*New" takes its place.
  w.MenuAction(110)->trigger();
  EXPECT_TRUE(Text().isEmpty());
  EXPECT_FALSE(ed.isModified());
  EXPECT_EQ(Tabs(), QStringList{"*New"});
}
TEST_F(Work, AnErrorShowsInTheOutputBoxAndMarksTheLine) {
  ed.setText("DEFNUM x\r\nx = 1\r\ny = 2\r\nx = 3\r\n");
  w.MenuAction(8)->trigger();
  // The report, and below it what explains it.
  EXPECT_EQ(Output(),
            "Error(LET):Variable not found!'y',line: 3\n"
            "hint: 'y' is not declared: declare it with DEFNUM or DEFSTR before it is used (names are case-sensitive)");
  // The error background; a clean run sets the pale colour checked in
  // ToolbarRunSavesChecksAndSaysOk.
  EXPECT_EQ(OutputBackground(), QColor(255, 150, 150));
  int line = -1, index = -1;
  ed.getCursorPosition(&line, &index);
  // The caret is moved to the error line.
  EXPECT_EQ(line, 2);
  EXPECT_EQ(ide.Runs().MarkedLine(), 2);
  EXPECT_TRUE(Markers(2) & (1u << oz::ide::kMarkerErrorLine));
  EXPECT_TRUE(Markers(2) & (1u << oz::ide::kMarkerErrorDot));
  // lineStart + 1 is a position inside the error line, where the indicator must read 1.
  const long lineStart = ed.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 2UL);
  EXPECT_EQ(ed.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, static_cast<unsigned long>(oz::ide::kErrorIndicator),
                             lineStart + 1),
            1);

  // The mark goes with the next edit.
  Type("z");
  // The typed z is a change, and any change clears the mark, the line markers and the indicator.
  EXPECT_EQ(ide.Runs().MarkedLine(), -1);
  EXPECT_EQ(Markers(2) & (1u << oz::ide::kMarkerErrorLine), 0u);
  EXPECT_EQ(ed.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, static_cast<unsigned long>(oz::ide::kErrorIndicator),
                             lineStart + 1),
            0);
}

// Notes beside a run, below what the output box said, unless Option > Run
// Notes is off.
TEST_F(Work, RunNotesShowBelowTheOutputUnlessTurnedOff) {
  // No control 555 was ever made, so ADDSTRING finds nothing to act on; the run goes on and leaves
  // a note.
  ed.setText("WIN 0 0 100 100 WS_CAPTION \"w\"\r\nADDSTRING 555 \"x\"\r\n");
  w.MenuAction(8)->trigger();
  EXPECT_EQ(Output(), "Ready...\nnote: ADDSTRING found no control 555: nothing happened");
  // Stop closes the window opened by WIN before the next run.
  w.MenuAction(100)->trigger();
  // Menu 113 is a checkable toggle, so each trigger flips it.
  w.MenuAction(113)->trigger();  // Run Notes off
  EXPECT_FALSE(w.MenuAction(113)->isChecked());
  w.MenuAction(8)->trigger();
  EXPECT_EQ(Output(), "Ready...");
  w.MenuAction(100)->trigger();
  // Turned back on, so the second half sees notes again.
  w.MenuAction(113)->trigger();

  // A report at the end keeps the notes of the run above it below it.
  ed.setText("WIN 0 0 100 100 WS_CAPTION \"w\"\r\nADDSTRING 555 \"x\"\r\nLINE 10 10 100\r\n");
  w.MenuAction(8)->trigger();
  EXPECT_TRUE(Output().startsWith("Error:Wrong number of parametars!,line: 3\nhint: LINE takes 4 words"));
  // The error report comes first, and the note from earlier in the run comes last.
  EXPECT_TRUE(Output().endsWith("\nnote: ADDSTRING found no control 555: nothing happened"));
}

TEST_F(Work, AQuietStopSaysWhereItStopped) {
  // s has a single element, and s.i with i = 4 names no element, so GETSTRDIM stops the run
  // without an error report.
  ed.setText("DEFSTR s[1] u\r\nDEFNUM i\r\ni = 4\r\nGETSTRDIM u = s.i\r\n");
  w.MenuAction(8)->trigger();
  EXPECT_EQ(Output(), "Stopped at line 4.\nGETSTRDIM: there is no element 's.i'");
  EXPECT_EQ(ide.Runs().MarkedLine(), 3);
}

// Toolbar Run (slot 19) saves first, then runs with the balance check, which catches the IF that
// has no ENDIF.
TEST_F(Work, ToolbarRunSavesChecksAndSaysOk) {
  const QString path = Write("run.obx", "DEFNUM x\r\n");
  ASSERT_TRUE(ide.OpenPath(path));
  // setText only changes the editor, so reading the file afterwards shows that the run saved
  // before it checked.
  ed.setText("DEFNUM x\r\nIF x = 0\r\nx = 1\r\n");
  w.ToolAction(19)->trigger();
  EXPECT_EQ(Read(path), "DEFNUM x\r\nIF x = 0\r\nx = 1\r\n");  // saved before the run
  EXPECT_EQ(Output(), "Error(IF/ENDIF):IF without ENDIF!,line: 2");

  // The menu's run skips the balance check and runs the same text.
  w.MenuAction(8)->trigger();
  EXPECT_EQ(Output(), "Ready...");
  float x = 0;
  ide.Runner().interp().vars().GetNumericValue("x", x);
  EXPECT_EQ(x, 1.0f);

  ed.setText("DEFNUM x\r\nx = 2\r\n");
  w.ToolAction(19)->trigger();
  EXPECT_EQ(Output(), "OK...");
  EXPECT_EQ(OutputBackground(), QColor(245, 242, 214));
  // Two CR LF lines show as 3, because the empty line after the last line end is counted.
  EXPECT_EQ(StatusPart(1), "Lines: 3");
}

TEST_F(Work, ARunDrawsInItsWindowAndASecondRunStartsFresh) {
  // n rises by 1 in each run; if the second run kept the first run's variables, n would read 2.
  ed.setText("DEFNUM n\r\nn = n + 1\r\nWIN 10 10 200 120 WS_CAPTION \"t\"\r\nRECT 10 10 50 50 RGB 255 0 0 255 0 0\r\nWAIT\r\n");
  for (int run = 0; run < 2; ++run) {
    w.MenuAction(8)->trigger();
    ASSERT_TRUE(ide.Runner().WindowOpen()) << "run " << run << ": " << Output().toStdString();
    // The point (20,20) lies inside the red rectangle drawn from (10,10).
    EXPECT_EQ(ide.Runner().Window()->Image().pixelColor(20, 20), QColor(255, 0, 0));
    float n = 0;
    ide.Runner().interp().vars().GetNumericValue("n", n);
    EXPECT_EQ(n, 1.0f);
  }
  // Closed the way a user would; processEvents lets the close reach the runner before the check.
  ide.Runner().Window()->close();  // the user closes it
  QApplication::processEvents();
  EXPECT_FALSE(ide.Runner().WindowOpen());
}

TEST_F(Work, StopEndsARunawayRunAndTheIdeStaysResponsive) {
  // Both scripts run far longer than the test: a two-billion-step FOR loop and a GOTO loop with no
  // exit.
  const char* runaways[] = {
      "DEFNUM i s\r\nFOR i = 1 TO 2000000000\r\ns = s + 1\r\nNEXT i\r\n",
      "DEFNUM s\r\nLABEL again\r\ns = s + 1\r\nGOTO again\r\n",
  };
  for (const char* script : runaways) {
    SCOPED_TRACE(script);
    ed.setText(QString::fromLatin1(script));
    bool idePainted = false;
    // The timer can only fire if the run hands control back to the event loop, so idePainted being
    // true proves the IDE kept answering during the run.
    QTimer::singleShot(150, &w, [&] {
      // The IDE answers while the script runs: it repaints and takes a click.
      w.OutputBox().repaint();
      idePainted = true;
      w.MenuAction(100)->trigger();  // Stop
    });
    // trigger returns only when the run has ended, so the checks after it see the stopped state.
    w.MenuAction(8)->trigger();  // returns once stopped
    EXPECT_TRUE(idePainted);
    EXPECT_EQ(Output(), "Stopped.");
    EXPECT_FALSE(ide.Runner().Running());
  }
  // A script with a window: Stop closes it.
  ed.setText("WIN 10 10 100 100 WS_CAPTION \"w\"\r\nWAIT\r\n");
  w.MenuAction(8)->trigger();
  ASSERT_TRUE(ide.Runner().WindowOpen());
  // Toolbar slot 100 stops the run just as menu 100 does, closing the script's window.
  w.ToolAction(100)->trigger();
  EXPECT_FALSE(ide.Runner().WindowOpen());
  EXPECT_EQ(Output(), "Stopped.");
}

TEST_F(Work, RunWhileARunIsGoingOnIsRefused) {
  // The loop never ends, so the nested Run from the timer arrives while the first run is still
  // going; its refusal is read from the status note before Stop ends the first run.
  ed.setText("DEFNUM s\r\nLABEL again\r\ns = s + 1\r\nGOTO again\r\n");
  QString note;
  QTimer::singleShot(100, &w, [&] {
    w.MenuAction(8)->trigger();  // a second Run, from inside the first
    note = w.Status().Note();
    w.MenuAction(100)->trigger();
  });
  w.MenuAction(8)->trigger();
  EXPECT_EQ(note, "A script is running: stop it first (Shift+F5).");
}

TEST(SubPanel, EntriesAndMarkersOfAScript) {
  // The scan works on raw bytes with no window. The line ends mix CR LF, LF and a lone CR, and one
  // header is indented with spaces and a body line with a tab, so line counting and header
  // matching are both tested.
  const QByteArray script =
      "DEFNUM x\r\n"       // 0
      "sub helper\r\n"     // 1: lower case
      "RETURN\r\n"         // 2
      "WAIT\r\n"           // 3
      "SUBID 101\r\n"      // 4
      "x = 1\r\n"          // 5
      "ENDSUB\r\n"         // 6
      "SUBTIMER\n"         // 7
      "x = 2\n"            // 8
      "ENDSUB\r"           // 9
      "  SUBMENUID 3\r\n"  // 10: indented
      "\tx = 3\r\n"        // 11
      "ENDSUB";            // 12
  std::vector<oz::ide::PanelEntry> entries;
  std::vector<oz::ide::PanelMarks> marks;
  // entries gets one panel row per subroutine header; marks gets (line, marker) pairs.
  oz::ide::ScanSubroutines(script, entries, marks);
  std::vector<std::pair<QString, int>> got;
  for (const auto& e : entries) got.emplace_back(e.text, e.line);
  // A lower-case sub is listed too, written as SUB. A SUB header gets a panel row but no markers,
  // as the marks below show.
  EXPECT_EQ(got, (std::vector<std::pair<QString, int>>{
                     {"SUB:: helper", 1}, {"SUBID:: 101", 4}, {"SUBTIMER::", 7}, {"SUBMENUID:: 3", 10}}));
  std::vector<std::pair<int, int>> gotMarks;
  for (const auto& m : marks) gotMarks.emplace_back(m.line, m.marker);
  // Each SUBID, SUBTIMER and SUBMENUID block gets marker 6 on its header, 9 on each body line and
  // 16 on its ENDSUB.
  EXPECT_EQ(gotMarks, (std::vector<std::pair<int, int>>{
                          {4, 6}, {5, 9}, {6, 16}, {7, 6}, {8, 9}, {9, 16}, {10, 6}, {11, 9}, {12, 16}}));
}

TEST_F(Work, PanelMarkersAndTheDoubleClickJump) {
  const QString path = Write("panel.obx", "WAIT\r\nSUBID 100\r\nx = 1\r\nENDSUB\r\nSUB tail\r\nRETURN\r\n");
  ASSERT_TRUE(ide.OpenPath(path));
  // SUBID 100 and SUB tail give two rows; the SUB line gets no marker, hence Markers(4) is 0.
  ASSERT_EQ(w.SubPanel().count(), 2);
  EXPECT_EQ(w.SubPanel().item(1)->text(), "SUB:: tail");
  EXPECT_TRUE(Markers(1) & (1u << 6));
  EXPECT_TRUE(Markers(2) & (1u << 9));
  EXPECT_TRUE(Markers(3) & (1u << 16));
  EXPECT_EQ(Markers(4), 0u);
  // Row 1 is SUB tail, so the caret jumps to its line, 4.
  ide.Panel().GoTo(1);
  int line = -1, index = -1;
  ed.getCursorPosition(&line, &index);
  EXPECT_EQ(line, 4);

  // A rebuild takes the old markers away.
  ed.setText("DEFNUM y\r\n");
  w.MenuAction(8)->trigger();
  // The new text has no subroutines, so the rebuild leaves no rows and takes the old markers off.
  ide.Panel().Rebuild();
  EXPECT_EQ(w.SubPanel().count(), 0);
  EXPECT_EQ(Markers(1), 0u);
}

TEST_F(Work, TabsRegisterSwitchAndClose) {
  const QString a = Write("a.obx", "DEFNUM a\r\n");
  const QString b = Write("b.obx", "DEFNUM b\r\n");
  // The open replaces the untouched "*New" tab instead of adding a tab beside it.
  ASSERT_TRUE(ide.OpenPath(a));  // the first "*New" tab, empty and untouched, becomes a
  ASSERT_TRUE(ide.OpenPath(b));  // b gets a tab of its own
  EXPECT_EQ(Tabs(), (QStringList{"a", "b"}));
  EXPECT_EQ(w.FileTabs().currentIndex(), 1);

  // Switching saves the shown file's text to its own file, and shows the
  // other's as it was left.
  Type("1");
  // Leaving b writes its typed edit into b.obx; a is untouched.
  w.FileTabs().setCurrentIndex(0);
  EXPECT_EQ(Read(b), "1DEFNUM b\r\n");
  EXPECT_EQ(Read(a), "DEFNUM a\r\n");
  EXPECT_EQ(Text(), "DEFNUM a\r\n");
  EXPECT_EQ(ide.State().CurrentPath(), a);
  EXPECT_EQ(ide.State().RunBytes(), "DEFNUM a\r\n");

  // A new text keeps its tab and its text while another is shown.
  w.MenuAction(11)->trigger();
  Type("draft");
  // Leaving an unnamed text asks nothing and writes nowhere.
  w.FileTabs().setCurrentIndex(1);
  EXPECT_TRUE(prompts.asked.empty());
  EXPECT_EQ(Text(), "1DEFNUM b\r\n");
  EXPECT_EQ(Read(a), "DEFNUM a\r\n");  // nothing written into another file
  EXPECT_EQ(Tabs(), (QStringList{"a", "b", "*New*"}));
  w.FileTabs().setCurrentIndex(2);
  EXPECT_EQ(Text(), "draft");

  // Closing a tab shows the last one left; closing the last leaves "*New".
  prompts.saveChoices = {Choice::Discard};
  // The single Discard answers the changed unnamed tab; tabs a and b have no unsaved changes, so
  // closing them asks nothing.
  ide.Tabs().Close(2);
  EXPECT_EQ(Tabs(), (QStringList{"a", "b"}));
  EXPECT_EQ(Text(), "1DEFNUM b\r\n");
  ide.Tabs().Close(1);
  EXPECT_EQ(Tabs(), QStringList{"a"});
  EXPECT_EQ(Text(), "DEFNUM a\r\n");
  ide.Tabs().Close(0);
  EXPECT_EQ(Tabs(), QStringList{"*New"});
  EXPECT_TRUE(Text().isEmpty());
  // Only the "*New" text is left in the state.
  EXPECT_EQ(ide.State().Count(), 1);
}
// Close from a tab's context menu, as the user picks it.
void CloseFromTheMenu(oz::ide::IdeWindow& w, int tab) {
  // The pick of the first item is queued first; then the signal opens the tab's popup at its
  // centre, as a right click would.
  oz::test::PickFromNextPopup(w, 1);  // Close, the first item
  emit w.FileTabs().customContextMenuRequested(w.FileTabs().tabRect(tab).center());
}

TEST_F(Work, ClosingAChangedTabFromItsMenuAsksFirst) {
  const QString a = Write("a.obx", "DEFNUM a\r\n");
  ASSERT_TRUE(ide.OpenPath(a));
  Type("edit ");

  // Cancel keeps everything as it was.
  prompts.saveChoices = {Choice::Cancel};
  CloseFromTheMenu(w, 0);
  EXPECT_EQ(prompts.asked, std::vector<QString>{"Unsaved changes|Save changes to a?"});
  // "a*" shows that the text is still changed.
  EXPECT_EQ(Tabs(), QStringList{"a*"});
  EXPECT_EQ(Text(), "edit DEFNUM a\r\n");
  EXPECT_TRUE(ed.isModified());
  EXPECT_EQ(Read(a), "DEFNUM a\r\n");

  // Discard lets the text go, and the file keeps what it had.
  prompts.asked.clear();
  prompts.saveChoices = {Choice::Discard};
  CloseFromTheMenu(w, 0);
  EXPECT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(Tabs(), QStringList{"*New"});
  EXPECT_EQ(Read(a), "DEFNUM a\r\n");

  // Save writes the edit to its file before the tab goes.
  ASSERT_TRUE(ide.OpenPath(a));
  Type("kept ");
  prompts.saveChoices = {Choice::Save};
  CloseFromTheMenu(w, 0);
  EXPECT_EQ(Read(a), "kept DEFNUM a\r\n");
  EXPECT_EQ(Tabs(), QStringList{"*New"});
}

TEST_F(Work, ClosingATabThatIsNotShownKeepsTheShownText) {
  const QString a = Write("a.obx", "DEFNUM a\r\n");
  const QString b = Write("b.obx", "DEFNUM b\r\n");
  ASSERT_TRUE(ide.OpenPath(a));
  ASSERT_TRUE(ide.OpenPath(b));
  Type("edit ");
  // Tab 0 holds a, which has no changes, so it closes with no question, and b's changed text in
  // the shown tab is left alone.
  CloseFromTheMenu(w, 0);
  EXPECT_TRUE(prompts.asked.empty());
  EXPECT_EQ(Tabs(), QStringList{"b*"});
  // b moves from index 1 to 0 once a's tab is gone.
  EXPECT_EQ(w.FileTabs().currentIndex(), 0);
  EXPECT_EQ(Text(), "edit DEFNUM b\r\n");
  EXPECT_TRUE(ed.isModified());
  EXPECT_EQ(ide.State().CurrentPath(), b);
}

// Start Build proposes the script's name as programs are named here, and
// refuses any name that would write over a script, a text open in the IDE
// or something that is not a plain file, before anything is written.
TEST_F(Work, StartBuildNeverWritesOverAScript) {
  const QByteArray text = "DEFNUM x\r\n";
  const QString calc = Write("calc.obx", text);
  const QString notes = Write("notes.obx", text);
  const QString plain = Write("plain", text);  // a script saved without the extension, and open
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  ASSERT_TRUE(ide.OpenPath(plain));
  // calc is opened last, so it is the shown script and the proposed name comes from it.
  ASSERT_TRUE(ide.OpenPath(calc));
  const struct {
    const char* target;
    const char* says;
  } refused[] = {
      {"calc.obx", "has a script's name (.obx); give the program a name of its own."},
      {"notes.obx", "has a script's name (.obx); give the program a name of its own."},
      {"plain", "is open in the editor; give the program a name of its own."},
      {"folder", "is not a plain file, and a program is never written over it."},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.target);
    prompts.proposed.clear();
    prompts.paths = {dir.filePath(r.target)};
    w.MenuAction(22)->trigger();
    // The dialog is offered the script's path without .obx, with a "Programs (*)" filter.
    EXPECT_EQ(prompts.proposed, std::vector<QString>{dir.filePath("calc") + "|Programs (*)|"});
    // The refused path is shown with the platform's own separators.
    EXPECT_EQ(Output(), "Not built: " + QDir::toNativeSeparators(dir.filePath(r.target)) + " " + r.says);
    EXPECT_EQ(OutputBackground(), QColor(255, 150, 150));
  }
  // None of the scripts was written over by any refused build.
  for (const QString& script : {calc, notes, plain}) EXPECT_EQ(Read(script), text);
  EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());

  prompts.paths = {dir.filePath("calc")};
  w.MenuAction(22)->trigger();
  // The build goes on in ozrun while the IDE answers; Start Build waits.
  EXPECT_EQ(Output(), QString::fromUtf8("Building ") + dir.filePath("calc") + QString::fromUtf8("\u2026"));
  EXPECT_FALSE(w.MenuAction(22)->isEnabled());
  EXPECT_FALSE(w.ToolAction(20)->isEnabled());
  QTRY_VERIFY_WITH_TIMEOUT(!Output().startsWith("Building"), 120000);
  EXPECT_TRUE(w.MenuAction(22)->isEnabled());
  EXPECT_TRUE(w.ToolAction(20)->isEnabled());
  EXPECT_EQ(Output(), "Built " + dir.filePath("calc") + ".");
  EXPECT_TRUE(QFileInfo(dir.filePath("calc")).isExecutable());
  EXPECT_EQ(Read(calc), text);
}

TEST_F(Work, FindWithEachFlagCombination) {
  oz::ide::FindBox& find = ide.Finder();
  // Toolbar slot 23 opens the find box.
  w.ToolAction(23)->trigger();
  EXPECT_TRUE(find.isVisible());
  EXPECT_EQ(find.windowTitle(), "Find...");
  EXPECT_TRUE(find.FindWord().isChecked());
  EXPECT_FALSE(find.FindMatch().isChecked());

  // Offsets: "Total" 0, "total" 6, "totals" 12, "x.y" 19, "xzy" 23. From 20 the only forward match
  // for x.y is xzy at 23; "tota" has no whole word; "Total" from 1 is not found, since its only
  // match is at 0.
  ed.setText("Total total totals x.y xzy");
  const struct {
    bool backward, whole, matchCase;
    const char* text;
    int from;   // caret before the search
    int start;  // selection start of the match, -1 for none
    // Any case without whole words searches by regular expression; whole words gives
    // SCFIND_WHOLEWORD; match case gives SCFIND_MATCHCASE alone, even with whole words checked.
    int flags;
  } cases[] = {
      {false, false, false, "tot", 0, 0, QsciScintillaBase::SCFIND_REGEXP},  // regular expression, any case
      {false, false, false, "x.y", 0, 19, QsciScintillaBase::SCFIND_REGEXP},  // "." is any character
      {false, false, false, "x.y", 20, 23, QsciScintillaBase::SCFIND_REGEXP},
      {false, true, false, "total", 2, 6, QsciScintillaBase::SCFIND_WHOLEWORD},
      {false, true, false, "tota", 0, -1, QsciScintillaBase::SCFIND_WHOLEWORD},
      {false, false, true, "Total", 1, -1, QsciScintillaBase::SCFIND_MATCHCASE},
      {false, true, true, "tota", 0, 6, QsciScintillaBase::SCFIND_MATCHCASE},  // Match only wins: not whole-word
      {true, false, false, "tot", 12, 6, QsciScintillaBase::SCFIND_REGEXP},      // backward
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    find.FindButton();  // exists
    // Clicking FindMatch picks the backward search and FindWord the forward one; whole words is
    // greyed while searching backward.
    if (c.backward) QTest::mouseClick(&find.FindMatch(), Qt::LeftButton);
    else QTest::mouseClick(&find.FindWord(), Qt::LeftButton);
    EXPECT_EQ(find.WholeOnly().isEnabled(), !c.backward);
    find.WholeOnly().setChecked(c.whole);
    find.MatchOnly().setChecked(c.matchCase);
    EXPECT_EQ(find.Flags(), c.flags);
    find.SearchText().setText(QString::fromLatin1(c.text));
    // With the anchor and the caret both at from, the selection is empty and the search starts
    // there.
    ed.SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(c.from), long(c.from));
    prompts.asked.clear();
    const bool found = find.Find();
    EXPECT_EQ(found, c.start >= 0);
    if (c.start >= 0) {
      EXPECT_EQ(ed.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), c.start);
      EXPECT_TRUE(prompts.asked.empty());
    } else {
      // With no match the user is told so, and the find box stays open.
      EXPECT_EQ(prompts.asked, std::vector<QString>{"Search|No matches found"});
      EXPECT_TRUE(find.isVisible());
    }
  }
}

TEST_F(Work, FindTextInEitherEncoding) {
  oz::ide::FindBox& find = ide.Finder();
  w.ToolAction(23)->trigger();
  // Forward, not whole words, any case, for every case below.
  find.FindWord().setChecked(true);
  find.WholeOnly().setChecked(false);
  find.MatchOnly().setChecked(false);
  const struct {
    QByteArray file;
    QString wanted;
    // start counts bytes in the file as stored, not characters.
    int start;  // byte position of the match, -1 for none
  } cases[] = {
      {"s = \"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\"\r\n", QStringLiteral("\u0440\u0438\u0432"), 7},
      {"s = \"caf\xE9 ...\"\r\n", QStringLiteral("caf\u00E9"), 5},
      // Latin-1 has no "…": not found, though "..." is there.
      {"s = \"caf\xE9 ...\"\r\n", QStringLiteral("\u2026"), -1},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wanted.toStdString());
    ASSERT_TRUE(ide.OpenPath(Write(QStringLiteral("find%1.obx").arg(++n), c.file)));
    find.SearchText().setText(c.wanted);
    ed.SendScintilla(QsciScintillaBase::SCI_SETSEL, 0UL, 0L);
    prompts.asked.clear();
    EXPECT_EQ(find.Find(), c.start >= 0);
    if (c.start >= 0) {
      EXPECT_EQ(ed.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), c.start);
    }
  }
}

TEST_F(Work, AboutWebPageAndPrint) {
  // About from menu 21 and Info from toolbar slot 22 must show the same text.
  w.MenuAction(21)->trigger();
  w.ToolAction(22)->trigger();
  ASSERT_EQ(prompts.asked.size(), 2u);
  // Menu and toolbar show the one version of this build, as --version does.
  const QString about = QStringLiteral(
                            "About Orlo Zivir  |Orlo Zivir is basic-like \nprogramming language \nversion :%1 \n"
                            "author :the Orlo Zivir developers ")
                            .arg(QString::fromLatin1(oz::kVersion));
  EXPECT_EQ(prompts.asked[0], about);
  EXPECT_EQ(prompts.asked[1], about);
  // Toolbar slot 21 records the page it would open in prompts.started; no browser is started.
  w.ToolAction(21)->trigger();
  EXPECT_EQ(prompts.started, std::vector<QString>{"https://orlo-zivir.example.org/"});
  EXPECT_EQ(prompts.started.size(), 1u);
  // The print dialog is the last thing asked.
  w.ToolAction(24)->trigger();  // Print asks for a printer; cancelled here
  EXPECT_EQ(prompts.asked.back(), "Print");
}

TEST_F(Work, StartBuildSavesFirstWhenAskedThenBuildsAProgram) {
  const QString path = Write("game.obx", "DEFNUM x\r\n");
  ASSERT_TRUE(ide.OpenPath(path));
  Type("x = 1 ");
  // The text was changed after the save, so Build asks to save first; No builds nothing and leaves
  // the file as it was.
  prompts.answers = {false};  // not saved: nothing is built
  w.MenuAction(22)->trigger();
  ASSERT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(prompts.asked[0], "Build program|A program is built from the saved file. Save game now?");
  EXPECT_EQ(Read(path), "DEFNUM x\r\n");

  prompts.asked.clear();
  prompts.answers = {true};
  const QString program = dir.filePath("game-program");
  prompts.paths = {program};
  // Toolbar slot 20 with Yes queued saves game.obx, then takes the queued program path.
  w.ToolAction(20)->trigger();
  EXPECT_EQ(Read(path), "x = 1 DEFNUM x\r\n");
  QTRY_VERIFY_WITH_TIMEOUT(!Output().startsWith("Building"), 120000);
  EXPECT_EQ(Output(), "Built " + program + ".");
  EXPECT_TRUE(QFileInfo(program).isExecutable());

  // A script that does not balance builds nothing, and says why.
  ed.setText("IF x = 1\r\n");
  // The unbalanced text is saved first, so the build reads it from the file.
  w.MenuAction(6)->trigger();
  prompts.paths = {dir.filePath("never")};
  w.MenuAction(22)->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(!Output().startsWith("Building"), 120000);
  // ozrun's own report is passed on after "Not built: ".
  EXPECT_EQ(Output(), "Not built: ozrun: nothing built: Error(IF/ENDIF):IF without ENDIF!,line: 1");
  EXPECT_EQ(OutputBackground(), QColor(255, 150, 150));
  // A failed build leaves no file at the target.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("never")));
}

TEST_F(Work, ExamplesOpenAsCopiesByTheirTitles) {
  const std::vector<oz::ide::Example> listed = oz::ide::ListExamples(QStringLiteral(OZ_EXAMPLES_DIR));
  QStringList titles;
  for (const auto& e : listed) titles << e.title;
  EXPECT_TRUE(titles.contains("To-do list"));
  EXPECT_TRUE(titles.contains("Hello, window"));
  EXPECT_TRUE(titles.contains("The sieve of Eratosthenes"));
  // Every example has its title line.
  for (const auto& e : listed) EXPECT_FALSE(e.title.endsWith(".obx")) << e.path.toStdString();

  QMenu* menu = w.MenuAction(106)->menu();
  // The Examples menu (106) has exactly one item per listed example.
  ASSERT_EQ(menu->actions().size(), qsizetype(listed.size()));
  QAction* todo = nullptr;
  for (QAction* a : menu->actions())
    if (a->text() == "To-do list") todo = a;
  ASSERT_NE(todo, nullptr);
  const QString original = QStringLiteral(OZ_EXAMPLES_DIR "/todo.obx");
  const QByteArray before = Read(original);
  // The example opens as a changed, unnamed copy, so the file in the examples folder is never
  // written.
  todo->trigger();
  EXPECT_EQ(Text(), before);
  EXPECT_TRUE(ed.isModified());
  EXPECT_TRUE(ide.State().CurrentPath().isEmpty());  // a copy: saving asks where
  EXPECT_EQ(Read(original), before);
  EXPECT_GE(w.SubPanel().count(), 3);
}

TEST_F(Work, ANewTextIsUtf8AndTakesAnyCharacter) {
  EXPECT_EQ(StatusPart(3), "UTF-8");
  Type("ab");
  // A key event carrying text can send characters that the Latin-1 Type helper cannot.
  QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\u20ac"));
  QApplication::sendEvent(ed.viewport(), &euro);
  QApplication::clipboard()->setText(QString::fromUtf8("x\u0142y\U0001F600"));  // ł and an emoji
  ed.paste();
  // The typed and pasted characters are stored as their UTF-8 bytes, and nothing is asked.
  EXPECT_EQ(Text(), "ab\xE2\x82\xAC" "x\xC5\x82y\xF0\x9F\x98\x80");
  EXPECT_TRUE(prompts.asked.empty());
  // Convert to UTF-8 is greyed because the text already is UTF-8, while Convert to Latin-1 can be
  // chosen.
  EXPECT_FALSE(w.MenuAction(122)->isEnabled());  // Convert to UTF-8: it is
  EXPECT_TRUE(w.MenuAction(123)->isEnabled());
}

// A character Latin-1 lacks, typed or pasted into a Latin-1 script, asks
// once; refused, it never turns into "?", and the script stays as it was.
TEST_F(Work, ALatin1TextAsksOnceBeforeBecomingUtf8) {
  const QByteArray latin1 = "s = \"\xE9t\xE9\"\r\n";
  ASSERT_TRUE(ide.OpenPath(Write("old.obx", latin1)));
  EXPECT_EQ(StatusPart(3), "Latin-1");
  // The editor shows decoded characters, while Text() gives back the Latin-1 bytes.
  EXPECT_EQ(ed.text(0), QString::fromUtf8("s = \"\u00e9t\u00e9\"\r\n"));
  ed.setCursorPosition(1, 0);
  const QString question =
      "Text encoding|old is kept in Latin-1, which has no \u20ac.\n\nConvert the script to UTF-8 so that it can hold "
      "any character? Its text stays as it is; the undo history starts again from here.";
  QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\u20ac"));
  // No is queued, so the character is refused and the script stays Latin-1.
  prompts.answers = {false};
  QApplication::sendEvent(ed.viewport(), &euro);
  EXPECT_EQ(prompts.asked, std::vector<QString>{question});
  EXPECT_EQ(Text(), latin1);
  EXPECT_EQ(w.Status().Note(), QString::fromUtf8("Not inserted: \u20ac has no Latin-1 form, and this script is kept in "
                                                 "Latin-1 (File \u25B8 Convert to UTF-8 changes that)."));
  // Not asked again; pasted text is stopped the same way, Latin-1 goes in.
  QApplication::clipboard()->setText(QString::fromUtf8("x\u0142y"));
  ed.paste();
  QApplication::sendEvent(ed.viewport(), &euro);
  // The question is asked once per script; later characters without a Latin-1 form are refused
  // without asking.
  EXPECT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(Text(), latin1);
  QApplication::clipboard()->setText(QString::fromLatin1("\xFC"));  // ü
  // ü has a Latin-1 form, so it goes in as a single byte.
  ed.paste();
  EXPECT_EQ(Text(), latin1 + "\xFC");
  EXPECT_EQ(StatusPart(3), "Latin-1");
}

TEST_F(Work, PastingIntoLatin1ConvertsWhenTheUserSaysSo) {
  ASSERT_TRUE(ide.OpenPath(Write("paste.obx", "s = \"\xE9\"\r\n")));
  ed.setCursorPosition(0, 6);  // after the é
  prompts.answers = {true};
  QApplication::clipboard()->setText(QString::fromUtf8("\u65E5\u672C"));  // 日本
  // Yes converts the whole script to UTF-8, then the pasted characters go in at the caret, after
  // the é.
  ed.paste();
  EXPECT_EQ(Text(), "s = \"\xC3\xA9\xE6\x97\xA5\xE6\x9C\xAC\"\r\n");
  EXPECT_EQ(StatusPart(3), "UTF-8");
}

// Each tab keeps its own encoding: the editor reads whichever is shown in
// that tab's, and typing goes in as that tab's bytes.
TEST_F(Work, EachTabKeepsItsEncoding) {
  const QString latin1 = Write("old.obx", "s = \"\xE9\"\r\n"), utf8 = Write("new.obx", "s = \"\xC3\xA9\"\r\n");
  ASSERT_TRUE(ide.OpenPath(latin1));
  ASSERT_TRUE(ide.OpenPath(utf8));
  EXPECT_EQ(StatusPart(3), "UTF-8");
  w.FileTabs().setCurrentIndex(0);
  EXPECT_EQ(StatusPart(3), "Latin-1");
  EXPECT_FALSE(ed.isUtf8());
  EXPECT_EQ(ed.text(0), QString::fromUtf8("s = \"\u00e9\"\r\n"));
  QKeyEvent u(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\u00fc"));  // ü
  ed.setCursorPosition(1, 0);
  // In the Latin-1 tab the ü goes in as one byte; in the UTF-8 tab it takes two.
  QApplication::sendEvent(ed.viewport(), &u);
  EXPECT_EQ(Text(), "s = \"\xE9\"\r\n\xFC");
  w.FileTabs().setCurrentIndex(1);
  EXPECT_TRUE(ed.isUtf8());
  ed.setCursorPosition(1, 0);
  QApplication::sendEvent(ed.viewport(), &u);
  EXPECT_EQ(Text(), "s = \"\xC3\xA9\"\r\n\xC3\xBC");
  EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(Work, ConvertingKeepsTheTextAndTheCaret) {
  const QByteArray latin1 = "s = \"\xE9t\xE9\"\r\nPRINT s\r\n";
  const QString path = Write("convert.obx", latin1);
  ASSERT_TRUE(ide.OpenPath(path));
  // Each character is one byte in Latin-1, so column 8 is just after the second é.
  ed.setCursorPosition(0, 8);  // after the second é
  // Yes: the script becomes UTF-8 and the character goes in where typed.
  prompts.answers = {true};
  QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\u20ac"));
  QApplication::sendEvent(ed.viewport(), &euro);
  EXPECT_EQ(Text(), "s = \"\xC3\xA9t\xC3\xA9\xE2\x82\xAC\"\r\nPRINT s\r\n");
  EXPECT_EQ(StatusPart(3), "UTF-8");
  EXPECT_TRUE(ed.isModified());
  w.MenuAction(6)->trigger();  // Save
  // Saved in UTF-8: the file holds exactly the editor's bytes.
  EXPECT_EQ(Read(path), Text());
  // Back to Latin-1 only when every character fits.
  prompts.asked.clear();
  // The € has no Latin-1 form, so the conversion back is refused with a message naming it.
  w.MenuAction(123)->trigger();
  EXPECT_EQ(prompts.asked, std::vector<QString>{QString::fromUtf8(
                               "Text encoding|convert has characters Latin-1 cannot hold (the first is \u20ac), so it "
                               "stays in UTF-8.")});
  EXPECT_EQ(StatusPart(3), "UTF-8");
  // Undo removes the typed €, but the conversion stays, since the undo history starts again when
  // it happens.
  ed.undo();
  EXPECT_EQ(Text(), "s = \"\xC3\xA9t\xC3\xA9\"\r\nPRINT s\r\n");
  // Now every character fits, so the script goes back to Latin-1 bytes.
  w.MenuAction(123)->trigger();
  EXPECT_EQ(Text(), "s = \"\xE9t\xE9\"\r\nPRINT s\r\n");
  EXPECT_EQ(StatusPart(3), "Latin-1");
  EXPECT_EQ(w.Status().Note(), "convert is now kept in Latin-1; it is saved that way from now on.");
  int line = -1, index = -1;
  ed.getCursorPosition(&line, &index);
  EXPECT_EQ(line, 0);
  // The caret stays after the second é, checked by the characters to the left of it.
  EXPECT_EQ(ed.text(0).left(index), QString::fromUtf8("s = \"\u00e9t\u00e9"));
}

TEST_F(Work, AFileChangedOnDiskOffersToReload) {
  const QString path = Write("watched.obx", "DEFNUM a\r\n");
  ASSERT_TRUE(ide.OpenPath(path));
  // Yes is queued, so the reload question is answered as soon as the change on disk is seen; QTRY
  // waits up to five seconds for it.
  prompts.answers = {true};
  Write("watched.obx", "DEFNUM changed\r\n");
  QTRY_COMPARE_WITH_TIMEOUT(Text(), QByteArray("DEFNUM changed\r\n"), 5000);
  EXPECT_EQ(prompts.asked.back(),
            "File changed|" + path +
                " has been changed by another program. Reload it? Changes made here since it was last saved would be lost.");
  // Our own saves are not taken for someone else's.
  prompts.asked.clear();
  Type("y");
  w.MenuAction(6)->trigger();
  // 300 ms gives the file watcher time to react to the IDE's own save; nothing may be asked.
  QTest::qWait(300);
  EXPECT_TRUE(prompts.asked.empty());
  EXPECT_EQ(Read(path), "yDEFNUM changed\r\n");
}

}  // namespace

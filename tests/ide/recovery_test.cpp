// Recovery: unsaved text survives a killed IDE and is offered back at the
// next start; a clean exit leaves nothing behind.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "ide/ide.h"
#include "ide/ide_window.h"
#include "ide/documents/recovery.h"
#include "ide/editor/script_editor.h"
#include "ide/editor/script_text.h"
#include "ide/documents/session.h"
#include "scripted_prompts.h"

namespace {

// Each test gets a recovery folder of its own.
struct RecoveryTest : testing::Test {
  // Removed with the fixture, so any copy or lock a test leaves behind goes with it.
  QTemporaryDir folder;
  // Read when the fixture is built, before SetUp overwrites it, so TearDown can put the earlier
  // value back.
  QByteArray before = qgetenv("OZIVIR_RECOVERY_DIR");
  void SetUp() override { qputenv("OZIVIR_RECOVERY_DIR", folder.path().toLocal8Bit()); }
  void TearDown() override { qputenv("OZIVIR_RECOVERY_DIR", before); }

  // Counts only the `.obx` copies directly in the folder; the `.lock` files that the signal test
  // waits for are not included.
  QStringList Copies() const { return QDir(folder.path()).entryList({QStringLiteral("*.obx")}, QDir::Files); }

  // The IDE as its own process, offscreen, its settings in `config`, with
  // `text` piped in as a new unsaved text.
  void StartIde(QProcess& ide, const QTemporaryDir& config, const QByteArray& text, const char* recoverySeconds) {
    // Starts from the test's own environment and changes only what the IDE needs; offscreen lets
    // it run with no display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("OZIVIR_NO_NOTICE", "1");
    // A null `recoverySeconds` leaves the variable unset; the signal test relies on this to have
    // no timed copy before its signal.
    if (recoverySeconds) env.insert("OZIVIR_RECOVERY_SECONDS", recoverySeconds);
    // The same folder that `Copies()` lists, so the child's copies can be seen and counted here.
    env.insert("OZIVIR_RECOVERY_DIR", folder.path());
    // Points the child's settings into `config`, so the test run neither reads nor changes the
    // user's own settings.
    env.insert("XDG_CONFIG_HOME", config.path());
    ide.setProcessEnvironment(env);
    ide.start(QStringLiteral(OZIVIR_PATH), {QStringLiteral("-")});
    // An ASSERT here only returns from this helper, so each caller checks HasFatalFailure itself.
    ASSERT_TRUE(ide.waitForStarted(10000));
    ide.write(text);
    // Closing the write side sends end of file, which marks the piped text as complete.
    ide.closeWriteChannel();
  }
};

// Traced: the file holds "DEFNUM a\r\n", and "x = 1 " is typed at the cursor's start position, so
// the restored bytes are "x = 1 DEFNUM a\r\n", with its CRLF kept.
TEST_F(RecoveryTest, AnIdeThatDiedOffersItsTextBackWithItsPath) {
  QTemporaryDir files;
  const QString script = files.filePath("mine.obx");
  {
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("DEFNUM a\r\n");
  }
  {
    oz::test::ScriptedPrompts prompts;
    oz::ide::Ide first(prompts);
    ASSERT_TRUE(first.OpenPath(script));
    QTest::keyClicks(first.Window().Editor().viewport(), "x = 1 ");
    // Writes the copy at once instead of waiting for a timer; leaving the scope then destroys the
    // Ide without a clean exit.
    first.Recover().SaveNow();
    ASSERT_EQ(Copies().size(), 1);
    // Gone without a clean exit.
  }
  oz::test::ScriptedPrompts prompts;
  // The one queued Yes answers the restore question; with no answer left, ScriptedPrompts would
  // say No and the copy would be discarded.
  prompts.answers = {true};
  oz::ide::Ide next(prompts);
  next.Recover().OfferRestore();
  ASSERT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(prompts.asked[0], "Recover unsaved text|The IDE ended without saving " + QDir::toNativeSeparators(script) +
                                  ". Restore the text it had? (No discards it.)");
  EXPECT_EQ(oz::ide::EditorBytes(next.Window().Editor()), "x = 1 DEFNUM a\r\n");
  EXPECT_TRUE(next.Window().Editor().isModified());
  EXPECT_EQ(next.State().CurrentPath(), script);
  // The trailing "*" is the tab's mark for unsaved changes, which follows from the isModified
  // check above.
  EXPECT_EQ(next.Window().FileTabs().tabText(next.Window().FileTabs().currentIndex()), "mine*");
  EXPECT_TRUE(Copies().isEmpty()) << "an offered copy is not offered twice";
}

TEST_F(RecoveryTest, ACleanExitLeavesNothingToOffer) {
  {
    oz::test::ScriptedPrompts prompts;
    // Closing a window with unsaved text asks whether to save; Discard lets close() return true
    // without a save dialog.
    prompts.saveChoices = {oz::ide::Prompts::SaveChoice::Discard};
    oz::ide::Ide first(prompts);
    first.Window().show();
    QTest::keyClicks(first.Window().Editor().viewport(), "draft");
    first.Recover().SaveNow();
    ASSERT_EQ(Copies().size(), 1);
    ASSERT_TRUE(first.Window().close());
  }
  // After a clean close the copy written by SaveNow is gone, so the next start has nothing to ask
  // about.
  EXPECT_TRUE(Copies().isEmpty());
  oz::test::ScriptedPrompts prompts;
  oz::ide::Ide next(prompts);
  next.Recover().OfferRestore();
  EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(RecoveryTest, TheTextIsCopiedBeforeEveryRun) {
  oz::test::ScriptedPrompts prompts;
  oz::ide::Ide ide(prompts);
  QTest::keyClicks(ide.Window().Editor().viewport(), "DEFNUM n");
  // Menu action 8 must leave exactly one copy, holding the typed text byte for byte and with no
  // line end added.
  ide.Window().MenuAction(8)->trigger();
  ASSERT_EQ(Copies().size(), 1);
  QFile copy(ide.Recover().OwnCopy());
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), "DEFNUM n");
}

TEST_F(RecoveryTest, AKilledIdeProcessLosesNoText) {
  QTemporaryDir config;
  QProcess ide;
  // "1" sets recovery seconds so that a timed copy appears well within the 15 s poll below.
  StartIde(ide, config, "DEFNUM precious\r\nprecious = 42\r\n", "1");
  if (HasFatalFailure()) return;
  QElapsedTimer waited;
  waited.start();
  while (Copies().isEmpty() && waited.elapsed() < 15000) QTest::qWait(100);
  ASSERT_EQ(Copies().size(), 1) << "no recovery copy within 15 s";
  ::kill(pid_t(ide.processId()), SIGKILL);
  ASSERT_TRUE(ide.waitForFinished(10000));

  oz::test::ScriptedPrompts prompts;
  prompts.answers = {true};
  oz::ide::Ide next(prompts);
  next.Recover().OfferRestore();
  ASSERT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(oz::ide::EditorBytes(next.Window().Editor()), "DEFNUM precious\r\nprecious = 42\r\n");
  // The text came from standard input and was never saved, so the restored document has no path.
  EXPECT_TRUE(next.State().CurrentPath().isEmpty());
}

// The session ends the IDE (logout, `kill`): no question can be asked, so
// the unsaved text stays in its copy for the next start, and the lock goes
// with the process, which ends cleanly.
TEST_F(RecoveryTest, AnIdeEndedBySignalKeepsItsTextAndFreesItsLock) {
  // Each round has its own process and config but shares the recovery folder, which is why the
  // round ends with CleanExit.
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    QTemporaryDir config;
    QProcess ide;
    StartIde(ide, config, "DEFNUM precious\r\n", nullptr);
    if (HasFatalFailure()) return;
    const QDir dir(folder.path());
    QElapsedTimer waited;
    waited.start();
    // A lock file in the folder is the sign that the IDE is up; the 300 ms that follows gives it
    // time to take in the piped text.
    while (dir.entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty() && waited.elapsed() < 15000)
      QTest::qWait(50);
    QTest::qWait(300);  // the text read from standard input is in the editor
    ASSERT_EQ(Copies().size(), 0);  // no timed copy yet: the signal makes it
    ::kill(pid_t(ide.processId()), signal);
    ASSERT_TRUE(ide.waitForFinished(10000));
    // A normal exit with code 0 shows that the signal was handled and did not simply kill the
    // process.
    EXPECT_EQ(ide.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ide.exitCode(), 0);
    EXPECT_TRUE(dir.entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty());

    oz::test::ScriptedPrompts prompts;
    prompts.answers = {true};
    oz::ide::Ide next(prompts);
    next.Recover().OfferRestore();
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(oz::ide::EditorBytes(next.Window().Editor()), "DEFNUM precious\r\n");
    // Ends `next` cleanly so that its restored, still unsaved text leaves no copy behind to be
    // counted by the second signal's round.
    next.Recover().CleanExit();
  }
}

}  // namespace

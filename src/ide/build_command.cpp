/*
 * Builds a standalone program from the saved script by running the ozrun tool that sits beside the
 * IDE executable, then reports the result in the output box. The script is saved first if it has
 * unsaved changes or no file. The user then picks the program's name. AttachBuildCommand connects
 * the Start menu's Build entry and the toolbar's Build button to this same routine.
 */
#include "ide/build_command.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "ide/file_commands.h"
#include "ide/ide_commands.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/prompts.h"
#include "ide/script_editor.h"
#include "ide/session.h"

namespace oz::ide {

namespace {

QString Tr(const char* s) { return QString::fromLatin1(s); }

void Build(Session& s, FileCommands& files) {
  IdeWindow& w = s.window;
  // The program is built from the file: unsaved changes are saved first,
  // when the user agrees.
  if (w.Editor().isModified() || s.CurrentPath().isEmpty()) {
    const QString name = s.CurrentPath().isEmpty() ? Tr(text::kNewTab) : BaseName(s.CurrentPath());
    if (!s.prompts.AskYesNo(&w, Tr(text::kBuildTitle), Tr(text::kSaveBeforeBuild).arg(name))) return;
    files.Save();
    // Save can fail or be cancelled, so the state is checked again after it rather than trusting
    // the answer to the question.
    if (w.Editor().isModified() || s.CurrentPath().isEmpty()) return;  // not saved: nothing to build
  }
  const QFileInfo script(s.CurrentPath());
  // The suggested name is the script's path without its last suffix. For example, /work/pong.oz
  // suggests /work/pong.
  const QString suggested = script.dir().filePath(script.completeBaseName());
  const QString program = s.prompts.SaveFileName(&w, Tr(text::kBuildTitle), suggested, Tr(text::kProgramFilter));
  if (program.isEmpty()) return;

  QProcess ozrun;
  // Merged channels let a single readAll collect both what ozrun prints and its errors, in order.
  ozrun.setProcessChannelMode(QProcess::MergedChannels);
  ozrun.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ozrun")),
              {QStringLiteral("--build"), s.CurrentPath(), QStringLiteral("-o"), program});
  // Waits up to 120000 ms (two minutes). This is false on a timeout or when ozrun could not start.
  const bool ran = ozrun.waitForFinished(120000);
  const QString said = QString::fromLocal8Bit(ozrun.readAll()).trimmed();
  if (ran && ozrun.exitStatus() == QProcess::NormalExit && ozrun.exitCode() == 0) {
    w.SetOutput(Tr(text::kBuilt).arg(QDir::toNativeSeparators(program)), IdeWindow::Tone::Quiet);
    return;
  }
  // ozrun's own words come first. Qt's errorString covers the cases where ozrun printed nothing,
  // such as failing to start or timing out.
  const QString why = !said.isEmpty() ? said : ozrun.errorString();
  w.SetOutput(Tr(text::kBuildFailed).arg(why), IdeWindow::Tone::Error);
}

}  // namespace

void AttachBuildCommand(Session& session, FileCommands& files) {
  Session* s = &session;
  FileCommands* f = &files;
  // Only pointers are captured, so the session and the file commands must stay alive as long as
  // the window's actions can fire.
  for (QAction* a : {session.window.MenuAction(menu::StartBuild), session.window.ToolAction(tool::Build)})
    QObject::connect(a, &QAction::triggered, &session.window, [s, f] { Build(*s, *f); });
}

}  // namespace oz::ide

#include "ide/run/build_command.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "ide/documents/file_commands.h"
#include "ide/documents/session.h"
#include "ide/editor/script_editor.h"
#include "ide/ide_commands.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/prompts.h"
#include "platform/platform.h"

namespace oz::ide {

namespace {

// Why the program must not be written at `program`; empty when it may.  A
// build never replaces a script, a text open in the IDE or anything that
// is not a plain file (ozrun refuses the same, and says so).
QString RefusedTarget(const QString& program, const Session& s) {
  const QFileInfo target(program);
  const QString shown = QDir::toNativeSeparators(program);
  if (target.suffix().compare(QStringLiteral("obx"), Qt::CaseInsensitive) == 0)
    return Tr(text::kBuildOverScript).arg(shown);
  if (!target.exists() && !target.isSymLink()) return {};
  if (s.Find(program) >= 0) return Tr(text::kBuildOverOpenFile).arg(shown);
  if (!target.isFile() || target.isSymLink()) return Tr(text::kBuildOverNonFile).arg(shown);
  return {};
}

void SetBuildEnabled(IdeWindow& w, bool on) {
  w.MenuAction(menu::StartBuild)->setEnabled(on);
  w.ToolAction(tool::Build)->setEnabled(on);
}

void Build(Session& s, FileCommands& files) {
  IdeWindow& w = s.window;
  // The program is built from the file: unsaved changes are saved first,
  // when the user agrees.
  if (w.Editor().isModified() || s.CurrentPath().isEmpty()) {
    const QString name = s.CurrentPath().isEmpty() ? Tr(text::kNewTab) : BaseName(s.CurrentPath());
    if (!s.prompts.AskYesNo(&w, Tr(text::kBuildTitle), Tr(text::kSaveBeforeBuild).arg(name))) return;
    files.Save();
    if (w.Editor().isModified() || s.CurrentPath().isEmpty()) return;  // not saved: nothing to build
  }
  // The program is proposed beside the script, under the script's name as
  // programs are named here; never under a script's name.
  const QFileInfo script(s.CurrentPath());
  const QString suffix = QString::fromLatin1(platform::kProgramSuffix);
  QString suggested = script.dir().filePath(script.completeBaseName());
  if (!suffix.isEmpty()) suggested += QLatin1Char('.') + suffix;
  const QString program =
      s.prompts.SaveFileName(&w, Tr(text::kBuildTitle), suggested, Tr(text::kProgramFilter), suffix);
  if (program.isEmpty()) return;
  if (const QString refused = RefusedTarget(program, s); !refused.isEmpty()) {
    w.SetOutput(Tr(text::kBuildFailed).arg(refused), IdeWindow::Tone::Error);
    return;
  }

  // ozrun builds in a process of its own while the IDE goes on: packing the
  // Qt a program carries takes seconds.  Start Build waits until it ends.
  auto* ozrun = new QProcess(&w);
  ozrun->setProcessChannelMode(QProcess::MergedChannels);
  SetBuildEnabled(w, false);
  w.SetOutput(Tr(text::kBuilding).arg(QDir::toNativeSeparators(program)), IdeWindow::Tone::Quiet);
  const auto done = [&w, ozrun, program](bool built) {
    const QString said = QString::fromLocal8Bit(ozrun->readAll()).trimmed();
    SetBuildEnabled(w, true);
    if (built) {
      w.SetOutput(Tr(text::kBuilt).arg(QDir::toNativeSeparators(program)), IdeWindow::Tone::Quiet);
    } else {
      const QString why = !said.isEmpty() ? said : ozrun->errorString();
      w.SetOutput(Tr(text::kBuildFailed).arg(why), IdeWindow::Tone::Error);
    }
    ozrun->deleteLater();
  };
  QObject::connect(ozrun, &QProcess::finished, &w, [ozrun, done](int code, QProcess::ExitStatus status) {
    done(status == QProcess::NormalExit && code == 0);
  });
  QObject::connect(ozrun, &QProcess::errorOccurred, &w, [ozrun, done](QProcess::ProcessError error) {
    // A process that never started sends no finished().
    if (error == QProcess::FailedToStart) done(false);
  });
  ozrun->start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ozrun")),
               {QStringLiteral("--build"), s.CurrentPath(), QStringLiteral("-o"), program});
}

}  // namespace

void AttachBuildCommand(Session& session, FileCommands& files) {
  Session* s = &session;
  FileCommands* f = &files;
  for (QAction* a : {session.window.MenuAction(menu::StartBuild), session.window.ToolAction(tool::Build)})
    QObject::connect(a, &QAction::triggered, &session.window, [s, f] { Build(*s, *f); });
}

}  // namespace oz::ide

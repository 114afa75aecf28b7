/*
 * Builds the IDE: the window, runner, session, tabs and every command group. It connects the
 * session's signals to the panel, recent files, recovery and lint marks, and sets the window's
 * close guards. Members are made in the initializer list in order, each from those before it.
 * Closing the window saves geometry and open files, then marks a clean exit for recovery.
 */
#include "ide/ide.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>

#include "commands/command_table.h"
#include "ide/debug/debug_commands.h"
#include "ide/debug/debug_session.h"
#include "ide/run/build_command.h"
#include "ide/editor/definitions.h"
#include "ide/documents/open_files_memory.h"
#include "ide/editor/completion.h"
#include "ide/editor/edit_commands.h"
#include "ide/documents/examples_menu.h"
#include "ide/documents/encoding_commands.h"
#include "ide/documents/file_commands.h"
#include "ide/documents/file_tabs.h"
#include "ide/editor/find_box.h"
#include "ide/language/help_window.h"
#include "ide/ide_commands.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/info_commands.h"
#include "ide/editor/lint_marks.h"
#include "ide/editor/navigation.h"
#include "ide/option_commands.h"
#include "ide/documents/recent_files.h"
#include "ide/documents/recovery.h"
#include "ide/language/reference_book.h"
#include "ide/run/run_commands.h"
#include "ide/editor/script_editor.h"
#include "ide/run/script_runner.h"
#include "ide/documents/session.h"
#include "ide/status_bar.h"
#include "ide/sub_panel.h"

namespace oz::ide {

namespace {
constexpr const char* kGeometryKey = "window/geometry";
}  // namespace

namespace {
// The language's commands, handed to the interpreter before anything is
// loaded (the members below load and check scripts).
Prompts& WithCommands(Prompts& prompts) {
  // Runs inside the initializer list, so the commands are open before the window is built.
  OpenCommands();
  return prompts;
}
}  // namespace

// Each member is built from ones before it; members are made in declaration order, so the header
// must declare them in this order.
Ide::Ide(Prompts& prompts)
    : window_(std::make_unique<IdeWindow>(WithCommands(prompts))),
      runner_(std::make_unique<ScriptRunner>()),
      session_(std::make_unique<Session>(*window_, prompts, *runner_)),
      tabs_(std::make_unique<FileTabs>(*session_)),
      panel_(std::make_unique<SubPanelIndex>(*session_)),
      runs_(std::make_unique<RunCommands>(*session_)),
      debug_(std::make_unique<DebugCommands>(*session_, *runs_)),
      files_(std::make_unique<FileCommands>(*session_, *tabs_)),
      find_(std::make_unique<FindBox>(*session_)) {
  // A replaced text rebuilds the panel's index.
  QObject::connect(session_.get(), &Session::textReplaced, window_.get(), [this] { panel_->Rebuild(); });
  AttachEditCommands(*window_);
  AttachOptionCommands(*window_);
  RestoreOptions(*window_);
  AttachInfoCommands(*session_);
  AttachBuildCommand(*session_, *files_);
  for (QAction* a : {window_->ToolAction(tool::Find), window_->MenuAction(menu::Find)})
    QObject::connect(a, &QAction::triggered, window_.get(), [this] { find_->Open(); });
  AttachNavigation(*session_, *find_);
  definitions_ = new Definitions(*session_);
  help_ = new HelpWindow(ReferenceBook::BuiltIn(), window_.get());
  AttachHelp(*window_, *help_);
  help_->openExample = [this](const QString& example) {
    // The example's text is handed over as UTF-8 bytes; the window comes forward only if the copy
    // opened.
    if (OpenCopy(*session_, *tabs_, example.toUtf8())) window_->activateWindow();
  };
  completion_ = new Completion(window_->Editor());
  lintMarks_ = new LintMarks(window_->Editor());
  recent_ = std::make_unique<RecentFiles>(*session_, *files_, *window_->MenuAction(menu::OpenRecent)->menu());
  AttachExamplesMenu(*session_, *tabs_, *window_->MenuAction(menu::Examples)->menu());
  QObject::connect(session_.get(), &Session::fileUsed, window_.get(), [this](const QString& path) { recent_->Add(path); });
  // Geometry is restored only if some was saved.
  if (const QByteArray g = QSettings().value(kGeometryKey).toByteArray(); !g.isEmpty()) window_->restoreGeometry(g);
  const int seconds = qEnvironmentVariableIntValue("OZIVIR_RECOVERY_SECONDS");
  // An unset, zero or negative OZIVIR_RECOVERY_SECONDS gives 30 seconds.
  recovery_ = std::make_unique<Recovery>(*session_, Recovery::DefaultFolder(), seconds > 0 ? seconds : 30);
  // Recovery saves before each run.
  QObject::connect(session_.get(), &Session::aboutToRun, window_.get(), [this] { recovery_->SaveNow(); });
  window_->SetBeforeClose([this] {
    QSettings().setValue(kGeometryKey, window_->saveGeometry());
    RememberOpenFiles(*session_);
    recovery_->CleanExit();
  });

  IdeWindow* w = window_.get();
  // Closing is guarded while a script runs or its window is open; going ahead stops the runner and
  // ends any debug pause.
  w->SetScriptWindowGuard([this] { return runner_->Running() || runner_->WindowOpen(); },
                          [this] {
                            runner_->Stop();
                            debug_->Debug().EndPause();
                          });
  w->SetUnsavedGuard([this] { return session_->MayCloseAll(); });
  encodings_ = std::make_unique<EncodingCommands>(*session_, session_->prompts);
  // Drives the window's modified mark from the editor's state.
  QObject::connect(&w->Editor(), &QsciScintilla::modificationChanged, w, &QWidget::setWindowModified);
  // A switched document is checked at once, not after the next typing pause.
  QObject::connect(session_.get(), &Session::documentSwitched, lintMarks_, [this] { lintMarks_->CheckNow(); });
}

Ide::~Ide() = default;

bool Ide::OpenPath(const QString& path) { return files_->OpenPath(path); }

void Ide::ReopenLastFiles() { ReopenFiles(*session_); }

void Ide::EndWithoutAsking() {
  runner_->Stop();
  debug_->Debug().EndPause();
  // Recovery data is kept for the next start, since nothing was saved or asked.
  recovery_->KeepForNextStart();
  QCoreApplication::exit(0);
}

}  // namespace oz::ide

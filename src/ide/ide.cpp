#include "ide/ide.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>

#include "ide/edit_commands.h"
#include "ide/file_commands.h"
#include "ide/file_tabs.h"
#include "ide/find_box.h"
#include "ide/ide_commands.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/info_commands.h"
#include "ide/option_commands.h"
#include "ide/run_commands.h"
#include "ide/script_editor.h"
#include "ide/script_runner.h"
#include "ide/session.h"
#include "ide/status_bar.h"
#include "ide/sub_panel.h"

namespace oz::ide {

Ide::Ide(Prompts& prompts)
    : window_(std::make_unique<IdeWindow>(prompts)),
      runner_(std::make_unique<ScriptRunner>()),
      session_(std::make_unique<Session>(*window_, prompts, *runner_)),
      tabs_(std::make_unique<FileTabs>(*session_)),
      panel_(std::make_unique<SubPanelIndex>(*session_)),
      runs_(std::make_unique<RunCommands>(*session_)),
      files_(std::make_unique<FileCommands>(*session_, *tabs_)),
      find_(std::make_unique<FindBox>(*session_)) {
  session_->rebuildPanel = [this] { panel_->Rebuild(); };
  AttachEditCommands(*window_);
  AttachOptionCommands(*window_);
  AttachInfoCommands(*session_);
  QObject::connect(window_->ToolAction(tool::Find), &QAction::triggered, window_.get(), [this] { find_->Open(); });

  IdeWindow* w = window_.get();
  w->SetScriptWindowGuard([this] { return runner_->Running() || runner_->WindowOpen(); },
                          [this] { runner_->Stop(); });
  w->SetUnsavedGuard([this] { return session_->MayDiscardEditorText(); });
  w->Editor().refused = [w](const QString& character) {
    w->Status().ShowNote(QString::fromLatin1(text::kNotSingleByte).arg(character));
  };
  QObject::connect(&w->Editor(), &QsciScintilla::modificationChanged, w, &QWidget::setWindowModified);
}

Ide::~Ide() = default;

bool Ide::OpenPath(const QString& path) { return files_->OpenPath(path); }

}  // namespace oz::ide

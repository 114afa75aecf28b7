#include "ide/ide.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTabBar>

#include "ide/edit_commands.h"
#include "ide/ide_commands.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/option_commands.h"
#include "ide/script_runner.h"
#include "ide/script_text.h"
#include "ide/status_bar.h"

namespace oz::ide {

Ide::Ide(Prompts& prompts) : window_(std::make_unique<IdeWindow>(prompts)) {
  ScriptRunner::Callbacks callbacks;
  runner_ = std::make_unique<ScriptRunner>(std::move(callbacks));
  AttachEditCommands(*window_);
  AttachOptionCommands(*window_);
  window_->SetScriptWindowGuard([this] { return runner_->WindowOpen(); }, [this] { runner_->Stop(); });
}

Ide::~Ide() = default;

bool Ide::OpenPath(const QString& path) {
  QByteArray bytes;
  QString error;
  if (!ReadScriptFile(path, bytes, error)) {
    window_->Status().ShowNote(QString::fromLatin1(text::kCannotOpen).arg(path, error));
    return false;
  }
  currentPath_ = QFileInfo(path).absoluteFilePath();
  SetEditorBytes(window_->Editor(), bytes);
  window_->RunBuffer().setPlainText(QString::fromLatin1(bytes));
  window_->SetTitlePath(currentPath_);
  loaded_ = true;
  window_->FileTabs().setTabText(window_->FileTabs().currentIndex(), QFileInfo(currentPath_).baseName());
  window_->ToolAction(tool::Run)->setEnabled(true);
  ShowCounts();
  return true;
}

void Ide::ShowCounts() {
  StatusBar& status = window_->Status();
  status.SetPart(0, QString::fromLatin1(text::kLocation) + currentPath_);
  status.SetPart(1, QString::fromLatin1(text::kLines) + QStringLiteral(" %1").arg(window_->RunBuffer().blockCount()));
  status.SetPart(2, QString::fromLatin1(text::kLoad) + QStringLiteral(" %1").arg(loaded_ ? 1 : 0));
}

}  // namespace oz::ide

#include "ide/documents/file_commands.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QFileInfo>

#include "ide/documents/file_tabs.h"
#include "ide/documents/session.h"
#include "ide/ide_commands.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/prompts.h"
#include "ide/editor/script_editor.h"

namespace oz::ide {


FileCommands::FileCommands(Session& session, FileTabs& tabs) : s_(session), tabs_(tabs) {
  IdeWindow& w = s_.window;
  auto on = [&w](QAction* a, auto f) { QObject::connect(a, &QAction::triggered, &w, f); };
  on(w.MenuAction(menu::New), [this] { New(false); });
  on(w.ToolAction(tool::New), [this] { New(true); });
  on(w.MenuAction(menu::Open), [this] { Open(false); });
  on(w.ToolAction(tool::Open), [this] { Open(true); });
  on(w.MenuAction(menu::Save), [this] { Save(); });
  on(w.ToolAction(tool::Save), [this] { Save(); });
  on(w.MenuAction(menu::SaveAs), [this] { SaveAs(); });
  // Run from the toolbar needs a file: the text shown must have one.
  auto runNeedsFile = [this] { s_.window.ToolAction(tool::Run)->setEnabled(!s_.CurrentPath().isEmpty()); };
  QObject::connect(&s_, &Session::documentSwitched, &w, runNeedsFile);
  QObject::connect(&s_, &Session::pathChanged, &w, runNeedsFile);
}

void FileCommands::New(bool fromToolbar) {
  // The toolbar's New saves a file's text to its file first.
  if (fromToolbar && !s_.AutoSave()) return;
  s_.ResetInterpreter();
  tabs_.AddNewTab();
}

void FileCommands::Open(bool fromToolbar) {
  (void)fromToolbar;  // both Opens copy the text for the run buffer and the panel
  const QString path = s_.prompts.OpenFileName(&s_.window, Tr(text::kLoadFileTitle), Tr(text::kScriptFilter));
  if (path.isEmpty()) return;
  Load(path);
}

bool FileCommands::OpenPath(const QString& path) { return Load(path); }

bool FileCommands::Load(const QString& chosen) {
  if (s_.Find(chosen) < 0) s_.ResetInterpreter();
  return s_.OpenFile(chosen);
}

void FileCommands::Save() {
  if (s_.CurrentPath().isEmpty()) return SaveAs();
  if (s_.SaveEditorTo(s_.CurrentPath())) emit s_.fileUsed(s_.CurrentPath());
  s_.CopyEditorToRunBuffer();
  s_.UpdateCounts();
  s_.TextReplaced();
}

void FileCommands::SaveAs() {
  const QString path = s_.prompts.SaveFileName(&s_.window, Tr(text::kSaveFileTitle), s_.CurrentPath(),
                                               Tr(text::kScriptFilter), QStringLiteral("obx"));
  if (!path.isEmpty()) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Another tab's file is that tab's: two texts never share one file.
    if (const int other = s_.Find(absolute); other >= 0 && other != s_.CurrentIndex()) {
      s_.prompts.Warn(&s_.window, Tr(text::kCannotSaveTitle), Tr(text::kOpenInAnotherTab).arg(absolute));
      return;
    }
    if (s_.SaveEditorTo(absolute, true)) {
      s_.SetLoaded(true);
      emit s_.fileUsed(absolute);
    }
  }
  s_.CopyEditorToRunBuffer();
  s_.UpdateCounts();
  s_.TextReplaced();
}

}  // namespace oz::ide

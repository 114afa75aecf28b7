/*
 * Connects New, Open, Save and Save As to their menu and toolbar actions. These commands drive the
 * session: the editor's text, the run buffer, the interpreter, counts and the panel. The file tabs
 * are kept in step after a load or save. Menu and toolbar differ only for New.
 */
#include "ide/file_commands.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QFileInfo>
#include <QListWidget>

#include "ide/file_tabs.h"
#include "ide/ide_commands.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/script_editor.h"
#include "ide/prompts.h"
#include "ide/session.h"

namespace oz::ide {

namespace {
// Texts are used as they stand, read as Latin-1.
QString Tr(const char* s) { return QString::fromLatin1(s); }
}  // namespace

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
}

void FileCommands::New(bool fromToolbar) {
  // The toolbar's New saves a file's text to its file first.
  if (fromToolbar && !s_.AutoSave()) return;
  if (!s_.MayDiscardEditorText()) return;
  s_.ResetInterpreter();
  s_.window.SubPanel().clear();
  // The interpreter, panel and run buffer are cleared so nothing from the old text can run.
  s_.EmptyRunBuffer();
  s_.window.Editor().clear();
  s_.window.Editor().setModified(false);
  s_.UpdateCounts();
  tabs_.AddNewTab();
  if (fromToolbar) {
    // Only the toolbar's New marks nothing loaded and disables Run.
    s_.SetLoaded(false);
    s_.window.ToolAction(tool::Run)->setEnabled(false);
  }
}

void FileCommands::Open(bool fromToolbar) {
  (void)fromToolbar;  // both Opens copy the text for the run buffer and the panel
  if (!s_.MayDiscardEditorText()) return;
  const QString path = s_.prompts.OpenFileName(&s_.window, Tr(text::kLoadFileTitle), Tr(text::kScriptFilter));
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  Load(path);
}

// Asks about unsaved text first; Load runs only on a yes.
bool FileCommands::OpenPath(const QString& path) { return s_.MayDiscardEditorText() && Load(path); }

bool FileCommands::Load(const QString& chosen) {
  // An absolute path keeps tab records and recent files comparable, whatever form the path was
  // given in.
  const QString path = QFileInfo(chosen).absoluteFilePath();
  s_.ResetInterpreter();
  // Emptied before loading, so a failed load leaves nothing old to run.
  s_.EmptyRunBuffer();
  if (!s_.LoadFileIntoEditor(path)) return false;
  // The path is set before RegisterFile, which names the tab from it.
  s_.SetCurrentPath(path);
  s_.CopyEditorToRunBuffer();
  s_.UpdateCounts();
  s_.SetLoaded(true);
  tabs_.RegisterFile();
  if (s_.rebuildPanel) s_.rebuildPanel();
  s_.window.ToolAction(tool::Run)->setEnabled(true);
  if (s_.fileUsed) s_.fileUsed(path);
  return true;
}

void FileCommands::Save() {
  // A text with no file goes through Save As.
  if (s_.CurrentPath().isEmpty()) return SaveAs();
  // fileUsed is told only when the save succeeded; the run buffer and counts are refreshed either
  // way.
  if (s_.SaveEditorTo(s_.CurrentPath()) && s_.fileUsed) s_.fileUsed(s_.CurrentPath());
  s_.CopyEditorToRunBuffer();
  s_.UpdateCounts();
  if (s_.rebuildPanel) s_.rebuildPanel();
}

void FileCommands::SaveAs() {
  const QString path =
      s_.prompts.SaveFileName(&s_.window, Tr(text::kSaveFileTitle), s_.CurrentPath(), Tr(text::kScriptFilter),
                              QStringLiteral("obx"));
  if (!path.isEmpty()) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The path and the unmodified state change only when the save succeeded.
    if (s_.SaveEditorTo(absolute)) {
      s_.SetCurrentPath(absolute);
      s_.window.Editor().setModified(false);
      if (s_.fileUsed) s_.fileUsed(absolute);
    }
  }
  s_.CopyEditorToRunBuffer();
  // An empty text leaves Run as it was.
  if (s_.RunBytes().isEmpty()) return;
  s_.window.ToolAction(tool::Run)->setEnabled(true);
  s_.SetLoaded(true);
  // A cancelled or failed Save As on an untitled text gets no tab.
  if (!s_.CurrentPath().isEmpty()) tabs_.RegisterFile();
}

}  // namespace oz::ide

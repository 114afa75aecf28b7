// What the IDE knows about the text in its editor, and the steps its
// commands share: the file it belongs to (`CurrentPath`), whether it was
// loaded or saved (`LoadedFlag`), the run buffer (the bytes a run executes),
// loading, saving and auto-saving, and the guard that never lets unsaved
// text go without asking.
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QString>
#include <functional>

namespace oz::ide {

class IdeWindow;
class Prompts;
class ScriptRunner;

class Session {
 public:
  Session(IdeWindow& window, Prompts& prompts, ScriptRunner& runner);

  IdeWindow& window;
  Prompts& prompts;
  ScriptRunner& runner;

  const QString& CurrentPath() const { return currentPath_; }
  // Sets the path and what shows it: the title and status part 0.
  void SetCurrentPath(const QString& path);
  bool Loaded() const { return loaded_; }
  void SetLoaded(bool loaded);
  const QByteArray& RunBytes() const { return runBytes_; }

  // Shared steps.
  void ResetInterpreter();
  void EmptyRunBuffer();
  void CopyEditorToRunBuffer();
  // Line count of the run buffer into status part 1.
  void UpdateCounts();
  // The file's bytes into the editor; false, with the reason told, when it
  // cannot be read (the editor keeps its text).
  bool LoadFileIntoEditor(const QString& path);
  // The editor's bytes into `path`, whole or not at all; false, with the
  // reason told, when that fails (the text stays, marked modified).
  bool SaveEditorTo(const QString& path);
  // Saves to `CurrentPath` without asking, if there is one.
  bool AutoSave();
  // Before the editor's text is replaced: if it has changes never saved,
  // asks "Save changes to NAME?"; false when the user cancels (or the save
  // fails).
  bool MayDiscardEditorText();

  // Set by the features that own them.
  std::function<void()> rebuildPanel;
  std::function<void()> registerFile;  // the file tabs' registration
  // Just before a run starts (for the recovery copy).
  std::function<void()> beforeRun;
  // A file was opened or saved (for the recent files).
  std::function<void(const QString& path)> fileUsed;

 private:
  void Watch();

  QString currentPath_;
  bool loaded_ = false;
  QByteArray runBytes_;
  QFileSystemWatcher watcher_;
  QByteArray lastSavedOrLoaded_;  // of CurrentPath, to tell our own writes from others'
};

// The file's name without its folder and from its first "." on, as tabs
// show it.
QString BaseName(const QString& path);

}  // namespace oz::ide

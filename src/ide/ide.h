// The IDE put together: its window, the features attached to it, and the
// runner that runs scripts in it.
#pragma once

#include <QString>
#include <memory>

namespace oz::ide {

class Completion;
class DebugCommands;
class EncodingCommands;
class Definitions;
class FileCommands;
class FileTabs;
class FindBox;
class HelpWindow;
class IdeWindow;
class LintMarks;
class Prompts;
class RecentFiles;
class Recovery;
class RunCommands;
class ScriptRunner;
class Session;
class SubPanelIndex;

class Ide {
 public:
  explicit Ide(Prompts& prompts);
  ~Ide();

  IdeWindow& Window() const { return *window_; }
  ScriptRunner& Runner() const { return *runner_; }
  Session& State() const { return *session_; }
  FileCommands& Files() const { return *files_; }
  FileTabs& Tabs() const { return *tabs_; }
  SubPanelIndex& Panel() const { return *panel_; }
  RunCommands& Runs() const { return *runs_; }
  FindBox& Finder() const { return *find_; }
  RecentFiles& Recent() const { return *recent_; }
  Recovery& Recover() const { return *recovery_; }
  HelpWindow& Help() const { return *help_; }
  Completion& Completer() const { return *completion_; }
  LintMarks& Marks() const { return *lintMarks_; }
  Definitions& Defs() const { return *definitions_; }
  DebugCommands& Debugging() const { return *debug_; }

  // Opens `path` as the menu's Open does with it; false when the user kept
  // unsaved text or the file could not be read.
  bool OpenPath(const QString& path);
  // Opens the files that were open at the last clean quit.
  void ReopenLastFiles();

  // The session is ending the IDE (SIGTERM, logout): a run stops, unsaved
  // text stays in its recovery copy for the next start, this IDE's lock goes,
  // and the event loop ends without a question.
  void EndWithoutAsking();

 private:
  std::unique_ptr<IdeWindow> window_;
  std::unique_ptr<ScriptRunner> runner_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<FileTabs> tabs_;
  std::unique_ptr<SubPanelIndex> panel_;
  std::unique_ptr<RunCommands> runs_;
  std::unique_ptr<DebugCommands> debug_;  // goes before the runner its debugger is attached to
  std::unique_ptr<FileCommands> files_;
  std::unique_ptr<FindBox> find_;
  std::unique_ptr<RecentFiles> recent_;
  std::unique_ptr<Recovery> recovery_;
  std::unique_ptr<EncodingCommands> encodings_;
  HelpWindow* help_ = nullptr;         // a window of the IDE window's own
  Completion* completion_ = nullptr;   // the editor's
  LintMarks* lintMarks_ = nullptr;     // the editor's
  Definitions* definitions_ = nullptr;  // the IDE window's
};

}  // namespace oz::ide

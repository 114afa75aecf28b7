// The IDE put together: its window, the features attached to it, and the
// runner that runs scripts in it.
#pragma once

#include <QString>
#include <memory>

namespace oz::ide {

class IdeWindow;
class Prompts;
class ScriptRunner;

class Ide {
 public:
  explicit Ide(Prompts& prompts);
  ~Ide();

  IdeWindow& Window() const { return *window_; }
  ScriptRunner& Runner() const { return *runner_; }

  // The file's bytes in the editor, as the menu's Open gives them; false,
  // with a note in the status bar, when it cannot be read.
  bool OpenPath(const QString& path);

  QString CurrentPath() const { return currentPath_; }
  bool Loaded() const { return loaded_; }

 private:
  void ShowCounts();

  std::unique_ptr<IdeWindow> window_;
  std::unique_ptr<ScriptRunner> runner_;
  QString currentPath_;
  bool loaded_ = false;
};

}  // namespace oz::ide

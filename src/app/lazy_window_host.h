// ozrun's host: errors to stderr, and the window side (window_runner.h)
// loaded from its module when the script first needs it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/window_runner.h"

namespace oz {

// Where the window module stands: beside the executable in the build tree,
// in the installed layout's library folder otherwise.
std::string WindowModulePath();

class LazyWindowHost final : public RunHost {
 public:
  explicit LazyWindowHost(WindowRunnerConfig config) : config_(std::move(config)) {}
  ~LazyWindowHost() override;

  // A built program carries its window module: it is loaded from these
  // bytes instead of from a file.
  void UseModuleBytes(std::string bytes) { moduleBytes_ = std::move(bytes); }
  // Written on stderr when the window side is first needed.
  void NoteOnLoad(std::string note) { noteOnLoad_ = std::move(note); }

  void Attach(Interpreter& interp) { interp_ = &interp; }
  // The window side, if a script has needed it.
  WindowRunner* Runner() const { return runner_.get(); }
  // Why the window side could not be loaded; empty when it could.
  const std::string& LoadError() const { return loadError_; }

  void ShowError(std::string_view message, int line) override;
  void StoppedWithoutMessage(int line, std::string_view reason) override;
  void Note(std::string_view text) override;
  void ShowMessage(std::string_view caption, std::string_view text) override;
  void ProcessPendingEvents() override;
  void OpenWindow(const WindowRequest& request) override;
  void CloseWindow() override;
  // The window side's own window: everything a script does to its window
  // goes straight there, whatever the window side learns to do.
  WindowHost* Window() const override;
  // The folder of the program itself (a built program's own folder).
  std::string StartFolder() const override;
  // Headless, a file dialog is written ("FILEDIALOG open|save filter") and
  // answered from this list, in order; none left is a cancel.
  void AnswerDialogsWith(std::vector<std::string> answers) {
    answers_ = std::move(answers);
    answerDialogs_ = true;
  }
  std::optional<std::string> ChooseFile(std::string_view title, std::string_view filter, bool save,
                                        std::string_view defaultExtension) override;

 private:
  // The window side's host once it is loaded; null until then, or when it
  // cannot be.
  RunHost* Loaded() const { return runner_ ? &runner_->Host() : nullptr; }
  RunHost* Load();

  WindowRunnerConfig config_;
  Interpreter* interp_ = nullptr;
  std::unique_ptr<WindowRunner> runner_;
  std::string loadError_;
  std::string moduleBytes_;
  std::string noteOnLoad_;
  bool answerDialogs_ = false;
  std::vector<std::string> answers_;
  size_t nextAnswer_ = 0;
};

}  // namespace oz

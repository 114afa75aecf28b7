// ozrun's host: errors to stderr, and the window side (window_runner.h)
// loaded from its module when the script first needs it.
#pragma once

#include <memory>
#include <string>

#include "app/window_runner.h"

namespace oz {

class LazyWindowHost final : public ScriptHost {
 public:
  explicit LazyWindowHost(WindowRunnerConfig config) : config_(std::move(config)) {}
  ~LazyWindowHost() override;

  void Attach(Interpreter& interp) { interp_ = &interp; }
  // The window side, if a script has needed it.
  WindowRunner* Runner() const { return runner_.get(); }
  // Why the window side could not be loaded; empty when it could.
  const std::string& LoadError() const { return loadError_; }

  void ShowError(std::string_view message, int line) override;
  void ProcessPendingEvents() override;
  void OpenWindow(const WindowSpec& spec) override;
  void CloseWindow() override;
  bool WindowExists() const override;
  void SetCaption(std::string_view caption) override;
  void MoveWindow(int32_t left, int32_t top, int32_t width, int32_t height) override;
  AreaSize ClientSize() const override;
  ScriptCanvas* Canvas() override;
  void Repaint() override;
  void StartTimer(int32_t milliseconds) override;
  void StopTimer() override;
  void ShowMessage(std::string_view caption, std::string_view text) override;

 private:
  // The window side's host once it is loaded; null until then, or when it
  // cannot be.
  ScriptHost* Loaded() const { return runner_ ? &runner_->Host() : nullptr; }
  ScriptHost* Load();

  WindowRunnerConfig config_;
  Interpreter* interp_ = nullptr;
  std::unique_ptr<WindowRunner> runner_;
  std::string loadError_;
};

}  // namespace oz

/*
 * Errors, quiet stops and notes go straight to the config's callbacks, while everything that needs
 * a window goes to a window side loaded from its module on first need. Load finds the module
 * beside the executable or in the installed folder, unpacks a carried bundle into the cache, or
 * loads raw carried bytes, then makes the runner and attaches the interpreter. Calls that only
 * query or tidy up use Loaded, so they never cause a load. Headless file dialogs are answered from
 * a list instead.
 */
#include "app/lazy_window_host.h"

#include <filesystem>
#include <iostream>

#include "app/bundle.h"
#include "platform/platform.h"

namespace oz {

namespace {

// The module stands beside the executable in the build tree, and in the
// library folder of the installed layout (OZ_MODULE_DIR, relative to the
// executable's folder).
std::filesystem::path ModuleFile() {
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::path(platform::SelfPath()).parent_path();
  const std::filesystem::path beside = here / platform::ModuleFileName("ozwindow");
#ifdef OZ_MODULE_DIR
  // A failed existence check counts as absent, so the installed location is tried;
  // lexically_normal folds the relative OZ_MODULE_DIR into a plain path.
  if (!std::filesystem::exists(beside, ec))
    return (here / OZ_MODULE_DIR / platform::ModuleFileName("ozwindow")).lexically_normal();
#endif
  return beside;
}

}  // namespace

std::string WindowModulePath() { return ModuleFile().string(); }

LazyWindowHost::~LazyWindowHost() = default;

RunHost* LazyWindowHost::Load() {
  // Only one attempt is made: a runner or a recorded error returns at once, so a failed load is
  // not retried and its error is printed once.
  if (runner_ || !loadError_.empty()) return Loaded();
  if (!noteOnLoad_.empty()) std::cerr << noteOnLoad_ << '\n';
  void* entry = nullptr;
  if (moduleBytes_.empty()) {
    entry = platform::LoadModuleEntry(ModuleFile(), kMakeWindowRunner, loadError_);
  } else if (IsBundle(moduleBytes_)) {
    // A program that carries its Qt: unpacked once into the cache.
    std::filesystem::path module;
    if (OpenBundle(moduleBytes_, platform::CacheFolder(), module, loadError_))
      entry = platform::LoadModuleEntry(module, kMakeWindowRunner, loadError_);
  } else {
    entry = platform::LoadModuleEntryFromBytes(moduleBytes_, "ozwindow", kMakeWindowRunner, loadError_);
  }
  // Entry stays null when any step fails, with loadError_ holding the reason.
  auto make = reinterpret_cast<MakeWindowRunnerFn>(entry);
  if (make) {
    runner_.reset(make(config_));
    // Attach is needed here when the interpreter was attached before the window side existed.
    if (interp_) runner_->Attach(*interp_);
  } else {
    std::cerr << "ozrun: cannot open the script window: " << loadError_ << '\n';
  }
  return Loaded();
}

void LazyWindowHost::ShowError(std::string_view message, int line) {
  if (config_.showError) config_.showError(message, line);
}

void LazyWindowHost::StoppedWithoutMessage(int line, std::string_view reason) {
  if (config_.stoppedQuietly) config_.stoppedQuietly(line, reason);
}

void LazyWindowHost::Note(std::string_view text) {
  if (config_.note) config_.note(text);
}

void LazyWindowHost::ShowMessage(std::string_view caption, std::string_view text) {
  // A box that is written instead of shown needs no window side.
  if (config_.messageBoxSink) return config_.messageBoxSink(caption, text);
  if (RunHost* h = Load()) h->ShowMessage(caption, text);
}

void LazyWindowHost::ProcessPendingEvents() {
  if (RunHost* h = Loaded()) h->ProcessPendingEvents();
}

void LazyWindowHost::OpenWindow(const WindowRequest& request) {
  if (RunHost* h = Load()) h->OpenWindow(request);
}

void LazyWindowHost::CloseWindow() {
  if (RunHost* h = Loaded()) h->CloseWindow();
}

std::optional<std::string> LazyWindowHost::ChooseFile(std::string_view title, std::string_view filter, bool save,
                                                      std::string_view defaultExtension) {
  if (answerDialogs_) {
    std::cout << "FILEDIALOG " << (save ? "save" : "open") << '|' << filter << '\n' << std::flush;
    // With answers {"a.txt", ""} the first call returns a.txt, the second cancels on the empty
    // answer, the third cancels past the end; each call advances the index.
    if (nextAnswer_ >= answers_.size() || answers_[nextAnswer_].empty()) {
      ++nextAnswer_;
      return std::nullopt;
    }
    return answers_[nextAnswer_++];
  }
  if (RunHost* h = Load()) return h->ChooseFile(title, filter, save, defaultExtension);
  return std::nullopt;
}

std::string LazyWindowHost::StartFolder() const {
  const std::string self = platform::SelfPath();
  // The empty last part adds a trailing separator to the folder.
  return self.empty() ? std::string() : (std::filesystem::path(self).parent_path() / "").string();
}

WindowHost* LazyWindowHost::Window() const {
  const RunHost* h = Loaded();
  return h ? h->Window() : nullptr;
}

}  // namespace oz

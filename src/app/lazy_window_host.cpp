#include "app/lazy_window_host.h"

#include <filesystem>
#include <iostream>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "base/platform.h"

namespace oz {

namespace {

// The module stands beside the executable in the build tree, and in the
// library folder of the installed layout (OZ_MODULE_DIR, relative to the
// executable's folder).
std::filesystem::path ModuleFile() {
#ifdef _WIN32
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  return std::filesystem::path(self).parent_path() / "ozwindow.dll";
#else
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::path(platform::SelfPath()).parent_path();
  const std::filesystem::path beside = here / "ozwindow.so";
#ifdef OZ_MODULE_DIR
  if (!std::filesystem::exists(beside, ec)) return (here / OZ_MODULE_DIR / "ozwindow.so").lexically_normal();
#endif
  return beside;
#endif
}

// The module's entry point, or null with `error` set.  The module stays
// loaded until the process ends.
MakeWindowRunnerFn FindEntry(const std::filesystem::path& path, std::string& error) {
#ifdef _WIN32
  HMODULE module = LoadLibraryA(path.string().c_str());
  if (!module) {
    error = "cannot load " + path.string();
    return nullptr;
  }
  auto entry = reinterpret_cast<MakeWindowRunnerFn>(GetProcAddress(module, kMakeWindowRunner));
#else
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    error = dlerror();
    return nullptr;
  }
  auto entry = reinterpret_cast<MakeWindowRunnerFn>(dlsym(module, kMakeWindowRunner));
#endif
  if (!entry) error = path.string() + " has no " + kMakeWindowRunner;
  return entry;
}

#ifndef _WIN32
// The module's bytes as a file that exists only in memory, for dlopen.
std::filesystem::path MemoryFile(const std::string& bytes, std::string& error) {
  const int fd = int(::syscall(SYS_memfd_create, "ozwindow", 0u));
  if (fd < 0) {
    error = "cannot hold the window module in memory";
    return {};
  }
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) {
      error = "cannot hold the window module in memory";
      return {};
    }
    written += size_t(n);
  }
  // The descriptor stays open for the life of the process, as the module does.
  return "/proc/self/fd/" + std::to_string(fd);
}
#endif

}  // namespace

std::string WindowModulePath() { return ModuleFile().string(); }

LazyWindowHost::~LazyWindowHost() = default;

RunHost* LazyWindowHost::Load() {
  if (runner_ || !loadError_.empty()) return Loaded();
  if (!noteOnLoad_.empty()) std::cerr << noteOnLoad_ << '\n';
  std::filesystem::path path = ModuleFile();
#ifndef _WIN32
  if (!moduleBytes_.empty()) path = MemoryFile(moduleBytes_, loadError_);
#endif
  MakeWindowRunnerFn make = loadError_.empty() ? FindEntry(path, loadError_) : nullptr;
  if (make) {
    runner_.reset(make(config_));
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
  return self.empty() ? std::string() : (std::filesystem::path(self).parent_path() / "").string();
}

WindowHost* LazyWindowHost::Window() const {
  const RunHost* h = Loaded();
  return h ? h->Window() : nullptr;
}

}  // namespace oz

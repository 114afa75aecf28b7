/*
 * Wraps what differs between Windows and POSIX systems behind one set of functions: file names
 * given as UTF-8 bytes turned into paths and opened, files copied, the running program's own file
 * found, modules loaded from a file or from bytes in memory, the environment set, and termination
 * signals turned into a readable pipe. Independently of any loader, it reads little-endian ELF
 * headers straight from bytes to find where an image's linked part ends and which libraries it
 * needs or names itself. Each function has one signature and a branch per platform, chosen by
 * _WIN32.
 */
#include "platform/platform.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <link.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "base/little_endian.h"
#include "base/text_encoding.h"

namespace oz::platform {

namespace {

#ifndef _WIN32
// The pipe's write end; it stays -1 until TerminationSignalPipe makes the pipe, so a signal before
// then writes nothing.
int signalWriteEnd = -1;

// Writes one byte so that whoever watches the read end wakes; errno is put back so the interrupted
// code sees its own value.
extern "C" void OnTerminationSignal(int) {
  // Only what is safe in a signal handler: one write, errno kept.
  const int saved = errno;
  if (signalWriteEnd >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalWriteEnd, &byte, 1);
  }
  errno = saved;
}
#endif

}  // namespace

#ifdef _WIN32
// Valid UTF-8 is decoded into UTF-16; any other name takes each byte as one character.
std::filesystem::path FilePath(std::string_view name) {
  std::wstring wide;
  if (IsValidUtf8(name)) {
    // UTF-8 to UTF-16 by hand, so that no locale or code page takes part.
    for (size_t i = 0; i < name.size();) {
      const auto c = static_cast<unsigned char>(name[i]);
      // The lead byte gives the count of continuation bytes and its payload bits: for "é" (0xC3
      // 0xA9), more is 1, u starts at 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9.
      const int more = int(Utf8SequenceLength(c)) - 1;
      char32_t u = more == 0 ? c : more == 1 ? (c & 0x1F) : more == 2 ? (c & 0x0F) : (c & 0x07);
      for (int k = 1; k <= more; ++k) u = (u << 6) | (static_cast<unsigned char>(name[i + size_t(k)]) & 0x3F);
      i += size_t(more) + 1;
      // Code points beyond 0xFFFF need a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving
      // 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
      if (u >= 0x10000) {
        wide += wchar_t(0xD800 + ((u - 0x10000) >> 10));
        wide += wchar_t(0xDC00 + ((u - 0x10000) & 0x3FF));
      } else {
        wide += wchar_t(u);
      }
    }
  } else {
    for (const char c : name) wide += wchar_t(static_cast<unsigned char>(c));
  }
  return std::filesystem::path(wide);
}

std::FILE* OpenFile(std::string_view name, const char* mode) {
  // The mode is widened byte by byte, so it is expected in ASCII ("rb", "w").
  const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
  return ::_wfopen(FilePath(name).c_str(), wideMode.c_str());
}
#else
std::filesystem::path FilePath(std::string_view name) { return std::filesystem::path(std::string(name)); }

std::FILE* OpenFile(std::string_view name, const char* mode) { return std::fopen(std::string(name).c_str(), mode); }
#endif

#ifdef _WIN32
// FALSE lets the copy replace an existing file.
bool CopyFileOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  return CopyFileW(from.c_str(), to.c_str(), FALSE) != 0;
}
#else
bool CopyFileOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  // The error_code form turns failure into false instead of an exception.
  return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
}
#endif

#ifdef _WIN32
std::string SelfPath() {
  // The buffer holds the longest Windows path; a result that fills it counts as cut and gives an
  // empty string.
  wchar_t self[32768] = {};
  const DWORD n = GetModuleFileNameW(nullptr, self, DWORD(std::size(self)));
  return n == 0 || n >= std::size(self) ? std::string() : std::filesystem::path(self).string();
}

std::string ModuleFileOf(const void* address) {
  HMODULE module = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          static_cast<LPCWSTR>(address), &module))
    return {};
  wchar_t file[32768] = {};
  const DWORD n = GetModuleFileNameW(module, file, DWORD(std::size(file)));
  return n == 0 || n >= std::size(file) ? std::string() : std::filesystem::path(file).string();
}
#else
std::string SelfPath() {
  std::error_code ec;
  // The /proc link names the running program; an empty string when it cannot be read.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

std::string ModuleFileOf(const void* address) {
  Dl_info info{};
  // The file of the loaded module holding `address`; empty when dladdr finds none.
  if (dladdr(address, &info) == 0 || !info.dli_fname) return {};
  return info.dli_fname;
}
#endif

// Byte 5 equal to 1 means little-endian and byte 4 the class (1 for 32-bit, 2 for 64-bit); the
// section header offset, entry size and entry count are read from their class's places. With
// offset 0x3000, 64-byte entries and 30 of them, the end is 0x3000 + 1920 = 0x3780. A zero field
// or an offset past 2^40 gives 0.
uint64_t ExecutableImageEnd(std::string_view head) {
  // ELF, little-endian: the section header table stands at the end of what
  // the linker wrote.
  if (head.size() < kExecutableHeadBytes || head.substr(0, 4) != "\x7F" "ELF" || head[5] != 1) return 0;
  auto get = [&head](size_t at, size_t bytes) {
    uint64_t v = 0;
    GetLittleEndian(head, at, bytes, v);
    return v;
  };
  const bool wide = head[4] == 2;
  if (!wide && head[4] != 1) return 0;
  const uint64_t offset = wide ? get(0x28, 8) : get(0x20, 4);
  const uint64_t entry = wide ? get(0x3A, 2) : get(0x2E, 2);
  const uint64_t count = wide ? get(0x3C, 2) : get(0x30, 2);
  if (offset == 0 || entry == 0 || count == 0 || offset > (uint64_t(1) << 40)) return 0;
  return offset + entry * count;
}

namespace {

// An ELF64 little-endian image's dynamic entries of `tag`, as strings of its
// dynamic string table; nothing when the image is not one.
std::vector<std::string> DynamicStrings(std::string_view image, uint64_t tag) {
  // False when the field does not lie inside `image`.
  auto get = [&image](uint64_t at, size_t bytes, uint64_t& v) { return GetLittleEndian(image, at, bytes, v); };
  std::vector<std::string> out;
  if (image.size() < 64 || image.substr(0, 4) != "\x7F" "ELF" || image[4] != 2 || image[5] != 1) return out;
  uint64_t phoff = 0, phentsize = 0, phnum = 0;
  // Only 64-bit images pass, and program header entries shorter than 56 bytes cannot hold the
  // fields read below.
  if (!get(0x20, 8, phoff) || !get(0x36, 2, phentsize) || !get(0x38, 2, phnum) || phentsize < 56) return out;
  // The loadable segments map addresses to file offsets; the dynamic
  // segment lists the entries.
  struct Load {
    uint64_t vaddr, offset, size;
  };
  std::vector<Load> loads;
  uint64_t dynOffset = 0, dynSize = 0;
  for (uint64_t i = 0; i < phnum; ++i) {
    const uint64_t at = phoff + i * phentsize;
    uint64_t type = 0, offset = 0, vaddr = 0, filesz = 0;
    if (!get(at, 4, type) || !get(at + 8, 8, offset) || !get(at + 16, 8, vaddr) || !get(at + 32, 8, filesz)) return out;
    // Type 1 is a loadable segment and type 2 the dynamic one; offset, address and file size sit
    // at 8, 16 and 32 in each entry.
    if (type == 1) loads.push_back({vaddr, offset, filesz});
    if (type == 2) {
      dynOffset = offset;
      dynSize = filesz;
    }
  }
  // Finds the loadable segment holding the address: with a segment at 0x400000, file offset 0 and
  // size 0x1000, address 0x400300 maps to offset 0x300.
  auto fileOffset = [&loads](uint64_t vaddr, uint64_t& offset) {
    for (const Load& l : loads)
      if (vaddr >= l.vaddr && vaddr - l.vaddr < l.size) return offset = l.offset + (vaddr - l.vaddr), true;
    return false;
  };
  uint64_t strtab = 0;
  std::vector<uint64_t> names;
  // Entries are 16 bytes, a tag and a value, ended by tag 0; without a dynamic segment dynSize is
  // 0 and none are read.
  for (uint64_t at = dynOffset; dynSize >= 16 && at + 16 <= dynOffset + dynSize; at += 16) {
    uint64_t t = 0, v = 0;
    if (!get(at, 8, t) || !get(at + 8, 8, v) || t == 0) break;
    if (t == 5) strtab = v;  // DT_STRTAB
    if (t == tag) names.push_back(v);
  }
  uint64_t base = 0;
  // The string table's address must fall in a loaded segment; each value found is an offset into
  // that table.
  if (names.empty() || !fileOffset(strtab, base)) return out;
  for (const uint64_t n : names) {
    // A name past the image's end is skipped; one without a closing NUL runs to the end.
    if (base + n >= image.size()) continue;
    const std::string_view rest = image.substr(base + n);
    out.emplace_back(rest.substr(0, rest.find('\0')));
  }
  return out;
}

}  // namespace

// Tag 1 lists each library the image needs.
std::vector<std::string> NeededLibraries(std::string_view image) { return DynamicStrings(image, 1); }

// Tag 14 is the name the library gives itself; only the first one counts.
std::string LibraryName(std::string_view image) {
  std::vector<std::string> name = DynamicStrings(image, 14);
  return name.empty() ? std::string() : name.front();
}

#ifdef _WIN32
// The loaded module stays loaded for the process; a missing symbol gives null with `error` set.
void* LoadModuleEntry(const std::filesystem::path& path, const char* symbol, std::string& error) {
  HMODULE module = LoadLibraryW(path.c_str());
  if (!module) {
    error = "cannot load " + path.string();
    return nullptr;
  }
  void* entry = reinterpret_cast<void*>(GetProcAddress(module, symbol));
  if (!entry) error = path.string() + " has no " + symbol;
  return entry;
}

// Windows loads a module only from a file: the bytes go to one in the
// temporary folder, named by the process so that two programs never share it.
void* LoadModuleEntryFromBytes(const std::string& bytes, const char* name, const char* symbol, std::string& error) {
  std::error_code ec;
  // The process ID in the name keeps two programs apart; "wb" replaces a file left there before.
  const std::filesystem::path file = std::filesystem::temp_directory_path(ec) /
                                     (std::string(name) + "-" + std::to_string(GetCurrentProcessId()) + kModuleSuffix);
  std::FILE* f = ec ? nullptr : ::_wfopen(file.c_str(), L"wb");
  // Writing counts only when every byte went out.
  const bool written = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (f) std::fclose(f);
  if (!written) {
    error = "cannot hold the window module in a file";
    return nullptr;
  }
  return LoadModuleEntry(file, symbol, error);
}

bool HasDisplay() { return true; }

bool LoadSharedLibrary(const std::filesystem::path& path, std::string& error) {
  if (LoadLibraryW(path.c_str())) return true;
  error = "cannot load " + path.string();
  return false;
}

// Looks only among modules already loaded; nothing is loaded by asking.
bool IsLibraryLoaded(const std::string& name) {
  return GetModuleHandleW(std::filesystem::path(name).c_str()) != nullptr;
}

std::vector<std::string> LoadedLibraryFiles() { return {}; }  // programs carry no libraries here

// An empty path when LOCALAPPDATA is unset or empty.
std::filesystem::path CacheFolder() {
  const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
  return local && *local ? std::filesystem::path(local) : std::filesystem::path();
}

void SetEnvironment(const char* name, const std::string& value) { _putenv_s(name, value.c_str()); }

bool MakeExecutable(const std::string&) { return true; }  // a program's name ending in .exe is enough

int TerminationSignalPipe() { return -1; }  // a Windows session ends a program by closing its windows

void DrainSignalPipe(int) {}
#else
void* LoadModuleEntry(const std::filesystem::path& path, const char* symbol, std::string& error) {
  // RTLD_NOW resolves every symbol at once, so a missing one fails here; RTLD_LOCAL keeps the
  // module's symbols from modules loaded later.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* why = dlerror();
    error = why ? why : "cannot load " + path.string();
    return nullptr;
  }
  void* entry = dlsym(module, symbol);
  if (!entry) error = path.string() + " has no " + symbol;
  return entry;
}

// The bytes become a file that exists only in memory, whose descriptor
// stays open for the life of the process, as the module does.
void* LoadModuleEntryFromBytes(const std::string& bytes, const char* name, const char* symbol, std::string& error) {
  // The descriptor is never closed on success, so the /proc path built from it stays valid while
  // the module is loaded.
  const int fd = int(::syscall(SYS_memfd_create, name, 0u));
  if (fd < 0) {
    error = "cannot hold the window module in memory";
    return nullptr;
  }
  size_t written = 0;
  // Short writes are continued from where they stopped; a write of nothing or an error gives up
  // and closes the descriptor.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) {
      error = "cannot hold the window module in memory";
      ::close(fd);
      return nullptr;
    }
    written += size_t(n);
  }
  return LoadModuleEntry("/proc/self/fd/" + std::to_string(fd), symbol, error);
}

bool HasDisplay() {
  // Any one of these variables set and non-empty counts as a display.
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(v);
    if (value && *value) return true;
  }
  return false;
}

bool LoadSharedLibrary(const std::filesystem::path& path, std::string& error) {
  // RTLD_GLOBAL lets modules loaded later use this library's symbols.
  if (dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL)) return true;
  const char* why = dlerror();
  error = why ? why : "cannot load " + path.string();
  return false;
}

bool IsLibraryLoaded(const std::string& name) {
  // RTLD_NOLOAD only asks whether the library is already in the process; it loads nothing.
  return dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD) != nullptr;
}

std::vector<std::string> LoadedLibraryFiles() {
  std::vector<std::string> files;
  // Only absolute names are kept, which leaves out the main program, whose name is empty;
  // returning 0 goes on to the next module.
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        if (info->dlpi_name && info->dlpi_name[0] == '/')
          static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
        return 0;
      },
      &files);
  return files;
}

std::filesystem::path CacheFolder() {
  // XDG_CACHE_HOME counts only when absolute; otherwise HOME/.cache, and an empty path when HOME
  // is unset too.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/') return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache";
  return {};
}

void SetEnvironment(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

// Owner may read, write and run; everyone else may read and run.
bool MakeExecutable(const std::string& path) { return ::chmod(path.c_str(), 0755) == 0; }

int TerminationSignalPipe() {
  int fds[2];
  // Non-blocking, so the handler's write never waits and DrainSignalPipe stops once the pipe is
  // empty; close-on-exec keeps the pipe out of started programs.
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  signalWriteEnd = fds[1];
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART resumes system calls the signal interrupted instead of failing them.
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGHUP, &action, nullptr);
  // The caller watches this read end for readability, then calls DrainSignalPipe.
  return fds[0];
}

void DrainSignalPipe(int fd) {
  char buffer[64];
  // Empties the pipe until read fails or returns nothing, so several signals leave one wake-up.
  while (::read(fd, buffer, sizeof buffer) > 0) {
  }
}
#endif

// Puts `folder` before the current list: /opt/x with "/usr/lib" already set gives
// "/opt/x:/usr/lib", and with the variable unset just "/opt/x".
void PrependLibrarySearchPath(const std::filesystem::path& folder) {
#ifdef _WIN32
  const char* const name = "PATH";
  const char separator = ';';
#else
  const char* const name = "LD_LIBRARY_PATH";
  const char separator = ':';
#endif
  const char* before = std::getenv(name);
  SetEnvironment(name, folder.string() + (before && *before ? separator + std::string(before) : std::string()));
}

}  // namespace oz::platform

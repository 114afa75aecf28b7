// The one place that asks the operating system for what neither Qt nor the
// C++ library gives: where this program's own file is, file names, file
// modes, loading a module, whether there is a display, and the signals a
// desktop session ends a program with.  platform.cpp keeps each Linux form
// beside its Windows form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace oz::platform {

// How a program's file name ends on this system: nothing here, ".exe" on
// Windows.
#ifdef _WIN32
inline constexpr const char* kProgramSuffix = "exe";
inline constexpr const char* kModuleSuffix = ".dll";
#else
inline constexpr const char* kProgramSuffix = "";
inline constexpr const char* kModuleSuffix = ".so";
#endif

// The file name of the module called `name` ("ozwindow" is ozwindow.so here).
inline std::string ModuleFileName(std::string_view name) { return std::string(name) + kModuleSuffix; }

// Loads the module in file `path` and finds its entry point `symbol`; null
// with `error` said when either fails.  The module stays loaded until the
// process ends.
void* LoadModuleEntry(const std::filesystem::path& path, const char* symbol, std::string& error);

// The same for a module held in memory (a sealed program carries its window
// module inside itself); `name` names it in messages.
void* LoadModuleEntryFromBytes(const std::string& bytes, const char* name, const char* symbol, std::string& error);

// Loads the library in file `path` for everything loaded after it: a library
// or module that needs it by name finds this one.  False with `error` said
// when it cannot be loaded.
bool LoadSharedLibrary(const std::filesystem::path& path, std::string& error);

// Whether a library known by `name` is loaded into this process already.
bool IsLibraryLoaded(const std::string& name);

// The files of every library and module loaded into this process so far
// (the program itself left out).
std::vector<std::string> LoadedLibraryFiles();

// The names of the libraries an executable or library image needs (its
// DT_NEEDED entries here), and the name it is known by (its DT_SONAME);
// empty when the image is no shared object this system knows.
std::vector<std::string> NeededLibraries(std::string_view image);
std::string LibraryName(std::string_view image);

// The folder for this user's cached files: $XDG_CACHE_HOME, else ~/.cache
// (%LOCALAPPDATA% on Windows); empty if there is none.
std::filesystem::path CacheFolder();

// Sets an environment variable for this process and what it starts.
void SetEnvironment(const char* name, const std::string& value);

// Puts `folder` first where the programs this process starts look for
// their libraries (LD_LIBRARY_PATH here, PATH on Windows).
void PrependLibrarySearchPath(const std::filesystem::path& folder);

// Whether a window could be shown: on Linux a display is named (X11,
// Wayland, or a Qt platform chosen outright); a Windows desktop always has one.
bool HasDisplay();


// A file name as a script holds it (bytes) in the form the system's file
// calls take.  Every command that touches the disk comes through here, so a
// name reaches the disk the same way whichever command uses it.  On Linux a
// name is bytes and goes through unchanged; where the system wants UTF-16
// the bytes are read as UTF-8 when they are valid UTF-8, else as Latin-1.
std::filesystem::path FilePath(std::string_view name);

// fopen of a script's file name (through FilePath).
std::FILE* OpenFile(std::string_view name, const char* mode);

// Copies file `from` over `to` (made or replaced); false if it failed.
// (libstdc++'s copy_file cannot replace a file on Windows.)
bool CopyFileOver(const std::filesystem::path& from, const std::filesystem::path& to);

// The path of the running program's own file; empty if it cannot be told.
std::string SelfPath();

// The file of the library, module or program whose code holds `address`;
// empty if it cannot be told.
std::string ModuleFileOf(const void* address);

// Where the executable image that starts `head` (the first bytes of a
// program's file, at least 64 of them) ends: anything past it was appended.
// 0 when `head` is no executable this system knows.
uint64_t ExecutableImageEnd(std::string_view head);
inline constexpr size_t kExecutableHeadBytes = 64;

// Marks a file runnable by everyone who may read it; false if that failed.
bool MakeExecutable(const std::string& path);

// From now on SIGTERM and SIGHUP (logout, `kill`) do not end the process:
// each writes one byte to a pipe whose reading end is returned, for the
// event loop to notice and close down in order.  -1 if the pipe could not be
// made (the signals then keep their default effect).
int TerminationSignalPipe();

// Reads what the signals wrote, so that the pipe can be waited on again.
void DrainSignalPipe(int fd);

}  // namespace oz::platform

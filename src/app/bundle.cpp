#include "app/bundle.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <vector>

#define XXH_INLINE_ALL
#include <xxhash.h>

#include "app/pack.h"
#include "base/little_endian.h"
#include "platform/platform.h"

namespace oz {

namespace {

// The bundle: magic, the number of files, then each file: its kind, its
// path in the unpacked folder, its size, its XXH3-64 and its size packed
// (little-endian), and its bytes packed with zlib.  Libraries stand in the
// order they must be loaded: each after the ones it needs.
constexpr std::array<char, 10> kMagic = {'O', 'Z', 'B', 'U', 'N', 'D', 'L', 'E', '\x01', '\n'};
enum class Kind : uint8_t { Module, Library, Plugin, Data, Program };
constexpr uint64_t kLastKind = uint64_t(Kind::Program);

// Where the browser engine's files stand in the unpacked folder.
constexpr const char* kEngineProgram = "libexec/QtWebEngineProcess";
constexpr const char* kEngineResources = "resources";
constexpr const char* kEngineLocales = "translations/qtwebengine_locales";

struct Entry {
  Kind kind = Kind::Library;
  std::string path;
  uint64_t size = 0, hash = 0;
  std::string_view packed;
};

// Qt's plugin folders a script window may use, and, of the platforms,
// those of a desktop (X11, Wayland) and of a run without a display.
constexpr const char* kPluginFolders[] = {
    "platforms",        "imageformats",        "platforminputcontexts",   "xcbglintegrations",
    "iconengines",      "wayland-shell-integration", "wayland-decoration-client",
    "wayland-graphics-integration-client",
};
bool WantedPlatform(const std::string& file) {
  return file == "libqxcb.so" || file == "libqoffscreen.so" || file.starts_with("libqwayland");
}

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const char c : bytes) {
    out += kDigits[(static_cast<unsigned char>(c) >> 4) & 0xF];
    out += kDigits[static_cast<unsigned char>(c) & 0xF];
  }
  return out;
}

// Reads the entries of `bundle`; false when it does not hold together.
bool ReadEntries(std::string_view bundle, std::vector<Entry>& entries) {
  size_t at = kMagic.size();
  auto get = [&](size_t bytes, uint64_t& v) {
    if (!GetLittleEndian(bundle, at, bytes, v)) return false;
    at += bytes;
    return true;
  };
  uint64_t count = 0;
  if (!IsBundle(bundle) || !get(4, count)) return false;
  for (uint64_t i = 0; i < count; ++i) {
    Entry e;
    uint64_t kind = 0, pathSize = 0, packedSize = 0;
    if (!get(1, kind) || kind > kLastKind || !get(2, pathSize) || pathSize > bundle.size() - at) return false;
    e.kind = Kind(kind);
    e.path.assign(bundle.substr(at, pathSize));
    at += pathSize;
    // A path stays inside the folder it is unpacked into.
    if (e.path.empty() || e.path[0] == '/' || e.path.find("..") != std::string::npos) return false;
    if (!get(8, e.size) || !get(8, e.hash) || !get(8, packedSize) || packedSize > bundle.size() - at) return false;
    e.packed = bundle.substr(at, packedSize);
    at += packedSize;
    entries.push_back(std::move(e));
  }
  return at == bundle.size();
}


// Writes every file of the bundle into `folder`, each checked against its
// checksum as it comes out.
bool Unpack(const std::vector<Entry>& entries, const std::filesystem::path& folder, std::string& error) {
  for (const Entry& e : entries) {
    std::string bytes(e.size, '\0');
    uLongf size = uLongf(e.size);
    if (uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(e.packed.data()),
                   uLong(e.packed.size())) != Z_OK ||
        size != e.size || XXH3_64bits(bytes.data(), bytes.size()) != e.hash) {
      error = "the program's " + e.path + " is damaged";
      return false;
    }
    const std::filesystem::path file = folder / e.path;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    if (!out || (e.kind == Kind::Program && !platform::MakeExecutable(file.string()))) {
      error = "cannot unpack into " + folder.string();
      return false;
    }
  }
  std::ofstream(folder / "complete") << "unpacked whole\n";
  return true;
}

// A folder is used again when it was unpacked whole (every file checked
// against its checksum as it came out) and every file still has its size:
// reading every library again at each start would cost more than the
// start itself.
bool Usable(const std::filesystem::path& folder, const std::vector<Entry>& entries) {
  std::error_code ec;
  if (!std::filesystem::exists(folder / "complete", ec)) return false;
  return std::all_of(entries.begin(), entries.end(), [&](const Entry& e) {
    std::error_code sizeError;
    return std::filesystem::file_size(folder / e.path, sizeError) == e.size && !sizeError;
  });
}

// A file the bundle carries: where it goes in the unpacked folder, and its bytes.
struct File {
  Kind kind;
  std::string path, bytes;
};

bool AddFile(Kind kind, const std::filesystem::path& from, std::string path, std::vector<File>& files, std::string& error) {
  files.push_back({kind, std::move(path), {}});
  if (ReadWholeFile(from.string(), files.back().bytes)) return true;
  error = "cannot read " + from.string();
  return false;
}

// The browser module and what Qt's browser engine needs beside its
// libraries; the module is loaded, so that its libraries are found with the
// rest.  Its developer tools' resources are left out.
bool AddEngine(const std::string& modulePath, std::vector<File>& files, std::string& error) {
  const std::string name = platform::ModuleFileName("ozbrowser");
  const std::filesystem::path browserModule = std::filesystem::path(modulePath).parent_path() / name;
  std::string why;
  if (!platform::LoadSharedLibrary(browserModule, why)) {
    error = "the script makes a browser, and this runner has no browser module to carry (" + browserModule.string() +
            ": " + why + "); it comes with the orlo-zivir-browser package";
    return false;
  }
  if (!AddFile(Kind::Module, browserModule, name, files, error)) return false;
  using EnginePaths = const char* (*)();
  auto enginePaths = reinterpret_cast<EnginePaths>(platform::LoadModuleEntry(modulePath, "oz_qt_engine_paths", error));
  if (!enginePaths) return false;
  std::vector<std::filesystem::path> places;
  for (std::string_view rest = enginePaths(); !rest.empty();) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    places.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  if (places.size() != 3) {
    error = "the window module does not say where Qt's browser engine is";
    return false;
  }
  if (!AddFile(Kind::Program, places[0] / "QtWebEngineProcess", kEngineProgram, files, error)) return false;
  std::error_code ec;
  std::vector<std::filesystem::path> resources;
  for (const auto& item : std::filesystem::directory_iterator(places[1] / "resources", ec))
    if (item.is_regular_file() && item.path().filename().string().find("devtools") == std::string::npos)
      resources.push_back(item.path());
  std::sort(resources.begin(), resources.end());
  if (resources.empty()) {
    error = "cannot find Qt's browser engine resources in " + (places[1] / "resources").string();
    return false;
  }
  for (const std::filesystem::path& r : resources)
    if (!AddFile(Kind::Data, r, std::string(kEngineResources) + "/" + r.filename().string(), files, error)) return false;
  // Pages are shown in English where the user's language is not carried.
  return AddFile(Kind::Data, places[2] / "qtwebengine_locales" / "en-US.pak", std::string(kEngineLocales) + "/en-US.pak",
                 files, error);
}

}  // namespace

bool OnEveryDesktop(std::string_view name) {
  static const std::set<std::string_view> kNames = {
      // The C library and the C++ runtime.
      "ld-linux-x86-64.so.2", "ld-linux.so.2", "libc.so.6", "libm.so.6", "libmvec.so.1", "libdl.so.2",
      "libpthread.so.0", "librt.so.1", "libresolv.so.2", "libutil.so.1", "libanl.so.1", "libBrokenLocale.so.1",
      "libthread_db.so.1", "libcidn.so.1", "libstdc++.so.6", "libgcc_s.so.1",
      // What every desktop session has loaded already.
      "libz.so.1", "libexpat.so.1", "libuuid.so.1", "libcom_err.so.2", "libgpg-error.so.0", "libp11-kit.so.0",
      "libusb-1.0.so.0", "libasound.so.2", "libjack.so.0", "libfontconfig.so.1", "libfreetype.so.6",
      "libharfbuzz.so.0", "libfribidi.so.0", "libthai.so.0", "libglib-2.0.so.0", "libgobject-2.0.so.0",
      "libgio-2.0.so.0", "libgdk_pixbuf-2.0.so.0", "libpango-1.0.so.0", "libpangocairo-1.0.so.0",
      "libpangoft2-1.0.so.0", "libICE.so.6", "libSM.so.6",
      // OpenGL, which comes with the graphics driver.
      "libdrm.so.2", "libgbm.so.1", "libglapi.so.0", "libGLdispatch.so.0", "libGL.so.1", "libGLX.so.0",
      "libEGL.so.1", "libOpenGL.so.0",
  };
  if (kNames.count(name) != 0) return true;
  // Name services, and the X11 and Wayland client libraries.
  for (const std::string_view family : {"libnss_", "libX", "libxcb", "libxkbcommon", "libwayland-"})
    if (name.starts_with(family)) return true;
  return false;
}

bool IsBundle(std::string_view modulePart) {
  return modulePart.size() >= kMagic.size() && std::memcmp(modulePart.data(), kMagic.data(), kMagic.size()) == 0;
}

bool MakeBundle(const std::string& modulePath, bool browser, std::string& bundle, BundleSize& size, std::string& error) {
  // What the runner loads itself (it starts every program) is never carried:
  // a second copy of a library in one process is trouble.
  std::set<std::string> runnerHas;
  for (const std::string& path : platform::LoadedLibraryFiles()) {
    std::string bytes;
    if (ReadWholeFile(path, bytes)) runnerHas.insert(platform::LibraryName(bytes));
  }
  // The module is loaded, and with it Qt, so that every library is found
  // where the system's loader finds it; Qt says where its plugins are.
  using PluginsPath = const char* (*)();
  auto pluginsPath = reinterpret_cast<PluginsPath>(platform::LoadModuleEntry(modulePath, "oz_qt_plugins_path", error));
  if (!pluginsPath) return false;
  const std::filesystem::path plugins = pluginsPath();

  std::vector<File> files;
  files.push_back({Kind::Module, "ozwindow.so", {}});
  if (!ReadWholeFile(modulePath, files.back().bytes)) {
    error = "cannot read the window module " + modulePath;
    return false;
  }
  for (const char* folder : kPluginFolders) {
    std::error_code ec;
    std::vector<std::filesystem::path> found;
    for (const auto& item : std::filesystem::directory_iterator(plugins / folder, ec))
      if (item.path().extension() == ".so") found.push_back(item.path());
    std::sort(found.begin(), found.end());
    for (const std::filesystem::path& plugin : found) {
      const std::string name = plugin.filename().string();
      if (std::string_view(folder) == "platforms" && !WantedPlatform(name)) continue;
      std::string ignored;
      // A plugin whose libraries this system lacks is one no script here can use.
      if (!platform::LoadSharedLibrary(plugin, ignored)) continue;
      if (!AddFile(Kind::Plugin, plugin, std::string("plugins/") + folder + "/" + name, files, error)) return false;
    }
  }

  if (browser && !AddEngine(modulePath, files, error)) return false;

  // Every library loaded now, by the name others need it by.
  std::map<std::string, std::string> loaded;
  for (const std::string& path : platform::LoadedLibraryFiles()) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) continue;
    std::string name = platform::LibraryName(bytes);
    if (name.empty()) name = std::filesystem::path(path).filename().string();
    loaded.emplace(name, path);
  }
  // The libraries the module and the plugins need, each after those it
  // needs in turn.
  std::set<std::string> visited;
  std::vector<File> libraries;
  std::function<bool(const std::string&)> add = [&](const std::string& bytes) {
    for (const std::string& name : platform::NeededLibraries(bytes)) {
      if (OnEveryDesktop(name) || runnerHas.count(name) != 0 || !visited.insert(name).second) continue;
      const auto it = loaded.find(name);
      File library{Kind::Library, "lib/" + name, {}};
      if (it == loaded.end() || !ReadWholeFile(it->second, library.bytes)) {
        error = "cannot find the library " + name + " to carry";
        return false;
      }
      if (!add(library.bytes)) return false;
      libraries.push_back(std::move(library));
    }
    return true;
  };
  for (const File& f : files)
    if (f.kind != Kind::Data && !add(f.bytes)) return false;
  files.insert(files.begin() + 1, std::make_move_iterator(libraries.begin()), std::make_move_iterator(libraries.end()));

  bundle.assign(kMagic.data(), kMagic.size());
  PutLittleEndian(bundle, files.size(), 4);
  size = {};
  for (const File& f : files) {
    uLongf packedSize = compressBound(uLong(f.bytes.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(f.bytes.data()),
                  uLong(f.bytes.size()), 6) != Z_OK) {
      error = "cannot pack " + f.path;
      return false;
    }
    packed.resize(packedSize);
    bundle.push_back(char(f.kind));
    PutLittleEndian(bundle, f.path.size(), 2);
    bundle += f.path;
    PutLittleEndian(bundle, f.bytes.size());
    PutLittleEndian(bundle, XXH3_64bits(f.bytes.data(), f.bytes.size()));
    PutLittleEndian(bundle, packed.size());
    bundle += packed;
    ++size.files;
    size.unpacked += f.bytes.size();
  }
  return true;
}

bool OpenBundle(std::string_view bundle, const std::filesystem::path& cache, std::filesystem::path& module,
                std::string& error) {
  std::vector<Entry> entries;
  if (!ReadEntries(bundle, entries)) {
    error = "the program's libraries do not hold together";
    return false;
  }
  if (cache.empty()) {
    error = "there is no cache folder to unpack the program's libraries into";
    return false;
  }
  XXH128_canonical_t key;
  XXH128_canonicalFromHash(&key, XXH3_128bits(bundle.data(), bundle.size()));
  const std::filesystem::path folder =
      cache / "orlozivir" / "programs" / Hex(std::string_view(reinterpret_cast<const char*>(key.digest), 16));

  if (!Usable(folder, entries)) {
    // Unpacked beside the folder under a name of its own, then renamed to
    // it: a folder by the checksum's name is always whole.
    std::error_code ec;
    std::filesystem::create_directories(folder.parent_path(), ec);
    std::random_device random;
    const std::filesystem::path part =
        folder.string() + ".part-" + std::to_string(random()) + "-" + std::to_string(random());
    std::filesystem::remove_all(part, ec);
    std::filesystem::create_directories(part, ec);
    if (ec || !Unpack(entries, part, error)) {
      if (error.empty()) error = "cannot unpack into " + part.string();
      std::filesystem::remove_all(part, ec);
      return false;
    }
    std::filesystem::rename(part, folder, ec);
    if (ec) {
      // Another start got there first, or a damaged folder stands in the way.
      if (!Usable(folder, entries)) {
        const std::filesystem::path broken = folder.string() + ".broken-" + std::to_string(random());
        std::filesystem::rename(folder, broken, ec);
        std::filesystem::remove_all(broken, ec);
        ec.clear();
        std::filesystem::rename(part, folder, ec);
      }
      std::error_code ignored;
      std::filesystem::remove_all(part, ignored);
      if (!Usable(folder, entries)) {
        error = "cannot unpack into " + folder.string();
        return false;
      }
    }
  }
  for (const Entry& e : entries) {
    if (e.kind != Kind::Library) continue;
    // One already in the process serves (its name is the library's).
    if (platform::IsLibraryLoaded(e.path.substr(e.path.rfind('/') + 1))) continue;
    if (!platform::LoadSharedLibrary(folder / e.path, error)) return false;
  }
  platform::SetEnvironment("QT_PLUGIN_PATH", (folder / "plugins").string());
  std::error_code ec;
  if (std::filesystem::exists(folder / kEngineProgram, ec)) {
    platform::SetEnvironment("QTWEBENGINEPROCESS_PATH", (folder / kEngineProgram).string());
    platform::SetEnvironment("QTWEBENGINE_RESOURCES_PATH", (folder / kEngineResources).string());
    platform::SetEnvironment("QTWEBENGINE_LOCALES_PATH", (folder / kEngineLocales).string());
    // The engine's helper runs as a process of its own: the loader finds
    // the carried libraries for it by its search path.
    platform::PrependLibrarySearchPath(folder / "lib");
  }
  module = folder / "ozwindow.so";
  return true;
}

}  // namespace oz

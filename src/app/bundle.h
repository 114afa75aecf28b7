// A built program that starts where Qt is not installed carries, beside its
// window module, the Qt libraries and plugins a script window needs, as one
// compressed bundle.  Its first start unpacks the bundle into the user's
// cache, in a folder named by the bundle's checksum; later starts (of this
// program, or any other built by the same runner) check that folder and
// reuse it.  A folder appears whole or not at all, so two programs starting
// at once never use each other's half-unpacked files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace oz {

// Whether a library of this name is one every Linux desktop has, which a
// bundle leaves out: the C and C++ runtimes, the X11 and Wayland client
// libraries, OpenGL, fontconfig, freetype and the rest of the AppImage
// project's exclusion list.
bool OnEveryDesktop(std::string_view libraryName);

struct BundleSize {
  int files = 0;
  uint64_t unpacked = 0;
};

// The bundle for the window module at `modulePath`: the module, Qt's plugins
// for windows on X11 and Wayland (and offscreen), pictures and input methods,
// and every library they need that is not OnEveryDesktop().  With `browser`
// (a script that makes a WBROWSER) also the browser module beside the
// window module and Qt's browser engine: its helper program, its resources
// and its English texts.  False with `error` said when something cannot be
// found or read.
bool MakeBundle(const std::string& modulePath, bool browser, std::string& bundle, BundleSize& size, std::string& error);

// Whether a program's module part is a bundle (else it is the module alone).
bool IsBundle(std::string_view modulePart);

// Unpacks `bundle` under `cache` (or finds it there intact), loads its
// libraries and points Qt at its plugins (and its browser engine, when it
// carries one); `module` is then the window module's file.  False with
// `error` said.
bool OpenBundle(std::string_view bundle, const std::filesystem::path& cache, std::filesystem::path& module,
                std::string& error);

}  // namespace oz

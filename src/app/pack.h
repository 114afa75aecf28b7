// A built program: the runner's own executable with the window module and a
// script appended, and a sealed trailer at the very end that says where each
// part starts and holds a checksum over the parts and itself.  The runner
// looks at its own file at start-up: one with nothing appended is plain
// ozrun; one with anything appended is a built program, which runs only
// when every part is exactly as it was built.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace oz {

struct PackedProgram {
  std::string module;  // the window module's bytes, or a bundle (bundle.h)
  std::string script;
};

enum class Packed { None, Sealed, Damaged };

// The whole of the file at `path`; false if it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& out);

// What the program file `bytes` carries.  Damaged, with `damage` saying
// how, when something was appended but the parts or their seal do not hold
// together (a changed byte, a cut or padded file).
Packed ReadPackedBytes(std::string_view bytes, PackedProgram& out, std::string& damage);
// The same for the file at `exePath`: only its header is read when nothing
// is appended.
Packed ReadPacked(const std::string& exePath, PackedProgram& out, std::string& damage);

// A built program's bytes: `runner` (an executable image with nothing
// appended), then the module, the script and the sealed trailer.
std::string PackBytes(std::string_view runner, std::string_view module, std::string_view script);

// Writes `program` from the runner at `runnerPath` (without anything packed
// into it), `modulePart` (the window module's bytes, or a bundle of it with
// the Qt it needs) and `script`.  The file appears whole or not at all;
// false with `error` saying why.
bool WritePacked(const std::string& runnerPath, std::string_view modulePart, std::string_view script,
                 const std::string& program, std::string& error);

}  // namespace oz

// A built program: the runner's own executable with the window module and a
// script appended, and a trailer at the very end that says where each part
// starts.  The runner looks for the trailer in its own file at start-up; a
// runner without one is plain ozrun.
#pragma once

#include <string>
#include <string_view>

namespace oz {

struct PackedProgram {
  std::string module;  // the window module's bytes
  std::string script;
};

// What `exePath` carries; false when it is not a built program.
bool ReadPacked(const std::string& exePath, PackedProgram& out);

// Writes `program` from the runner at `runnerPath` (without anything packed
// into it), the module at `modulePath` and `script`.  The file appears
// whole or not at all; false with `error` saying why.
bool WritePacked(const std::string& runnerPath, const std::string& modulePath, std::string_view script,
                 const std::string& program, std::string& error);

}  // namespace oz

// Runs script text on the core with a recording host.
#pragma once

#include <filesystem>
#include <string>

#include "interp/interpreter.h"
#include "support/recording_host.h"

namespace oz::test {

struct ScriptRun {
  RecordingHost host;
  Interpreter interp{host};

  // The report shown, or "" when the run ended without one.
  std::string Error() const { return host.errors.empty() ? std::string() : host.errors.back(); }
  float Num(std::string_view name) const {
    float v = 0;
    interp.vars().GetNumericValue(name, v);
    return v;
  }
  std::string Str(std::string_view name) const {
    const std::string* s = interp.vars().GetString(name);
    return s ? *s : std::string("<none>");
  }
};

// A file's bytes, or "" when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// A test name for a script case: "<feature>_<case>", other characters as "_".
std::string ScriptCaseName(const std::filesystem::path& script);

// Builds a script from lines joined with CR LF.
std::string Lines(std::initializer_list<std::string_view> lines);

// The transcript a script test compares: "! <report>" when one was shown,
// then the variable dump.
std::string Transcript(ScriptRun& run);

}  // namespace oz::test

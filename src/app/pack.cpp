#include "app/pack.h"

#include "base/platform.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace oz {

namespace {

constexpr std::array<char, 8> kMagic = {'O', 'Z', 'P', 'A', 'C', 'K', '\x01', '\n'};

// The trailer: magic, then the sizes of the runner, module and script parts,
// little-endian, 8 bytes each.
constexpr size_t kTrailer = kMagic.size() + 3 * 8;

void PutU64(std::string& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
uint64_t GetU64(const char* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | uint8_t(p[i]);
  return v;
}

bool ReadAll(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return !in.bad();
}

// The runner part of an executable's bytes: all of them unless something is
// packed into it already.
std::string_view RunnerPart(std::string_view exe) {
  if (exe.size() < kTrailer || std::memcmp(exe.data() + exe.size() - kTrailer, kMagic.data(), kMagic.size()) != 0)
    return exe;
  const uint64_t runner = GetU64(exe.data() + exe.size() - kTrailer + kMagic.size());
  return runner <= exe.size() ? exe.substr(0, runner) : exe;
}

}  // namespace

bool ReadPacked(const std::string& exePath, PackedProgram& out) {
  std::ifstream in(exePath, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const auto size = uint64_t(in.tellg());
  if (size < kTrailer) return false;
  std::array<char, kTrailer> trailer{};
  in.seekg(std::streamoff(size - kTrailer));
  if (!in.read(trailer.data(), std::streamsize(trailer.size()))) return false;
  if (std::memcmp(trailer.data(), kMagic.data(), kMagic.size()) != 0) return false;
  const uint64_t runner = GetU64(trailer.data() + 8), module = GetU64(trailer.data() + 16),
                 script = GetU64(trailer.data() + 24);
  if (runner > size || module > size || script > size || runner + module + script + kTrailer != size) return false;
  out.module.resize(module);
  out.script.resize(script);
  in.seekg(std::streamoff(runner));
  return bool(in.read(out.module.data(), std::streamsize(module))) &&
         bool(in.read(out.script.data(), std::streamsize(script)));
}

bool WritePacked(const std::string& runnerPath, const std::string& modulePath, std::string_view script,
                 const std::string& program, std::string& error) {
  std::string runner, module;
  if (!ReadAll(runnerPath, runner)) {
    error = "cannot read the runner " + runnerPath;
    return false;
  }
  if (!ReadAll(modulePath, module)) {
    error = "cannot read the window module " + modulePath;
    return false;
  }
  const std::string_view runnerPart = RunnerPart(runner);
  std::string trailer(kMagic.data(), kMagic.size());
  PutU64(trailer, runnerPart.size());
  PutU64(trailer, module.size());
  PutU64(trailer, script.size());

  // Written beside the target and renamed over it: a failed build leaves
  // no half program, and an older one stays as it was.
  const std::string temporary = program + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(runnerPart.data(), std::streamsize(runnerPart.size()));
    out.write(module.data(), std::streamsize(module.size()));
    out.write(script.data(), std::streamsize(script.size()));
    out.write(trailer.data(), std::streamsize(trailer.size()));
    out.close();
    if (!out) {
      std::remove(temporary.c_str());
      error = "cannot write " + program;
      return false;
    }
  }
  platform::MakeExecutable(temporary);
  std::error_code ec;
  std::filesystem::rename(temporary, program, ec);
  if (ec) {
    std::remove(temporary.c_str());
    error = "cannot write " + program + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace oz

#include "app/pack.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

// The seal's hash, compiled in: a built program needs no library for it.
#define XXH_INLINE_ALL
#include <xxhash.h>

#include "base/little_endian.h"
#include "platform/platform.h"

namespace oz {

namespace {

constexpr std::array<char, 8> kMagic = {'O', 'Z', 'P', 'A', 'C', 'K', '\x02', '\n'};

// The trailer: magic, the sizes of the runner, module and script parts
// (little-endian, 8 bytes each), then the seal: a 128-bit XXH3 hash of the
// module, the script and the trailer before the seal.
constexpr size_t kSealed = kMagic.size() + 3 * 8;
constexpr size_t kTrailer = kSealed + 16;

uint64_t GetU64(std::string_view trailer, size_t at) {
  uint64_t v = 0;
  GetLittleEndian(trailer, at, 8, v);
  return v;
}

std::string Seal(std::string_view module, std::string_view script, std::string_view sealed) {
  XXH3_state_t state;
  XXH3_128bits_reset(&state);
  XXH3_128bits_update(&state, module.data(), module.size());
  XXH3_128bits_update(&state, script.data(), script.size());
  XXH3_128bits_update(&state, sealed.data(), sealed.size());
  XXH128_canonical_t canonical;
  XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(&state));
  return std::string(reinterpret_cast<const char*>(canonical.digest), sizeof canonical.digest);
}

// The runner part of an executable's bytes: its image, without anything
// appended to it.
std::string_view RunnerPart(std::string_view exe) {
  const uint64_t end = platform::ExecutableImageEnd(exe);
  return end > 0 && end <= exe.size() ? exe.substr(0, end) : exe;
}

}  // namespace

bool ReadWholeFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return !in.bad();
}

Packed ReadPackedBytes(std::string_view bytes, PackedProgram& out, std::string& damage) {
  const uint64_t image = platform::ExecutableImageEnd(bytes);
  if (image == 0 || image == bytes.size()) return Packed::None;
  if (image > bytes.size()) {
    damage = "it is shorter than its own program part";
    return Packed::Damaged;
  }
  if (bytes.size() - image < kTrailer) {
    damage = "what follows the runner is too short to be a script";
    return Packed::Damaged;
  }
  const std::string_view trailer = bytes.substr(bytes.size() - kTrailer);
  if (std::memcmp(trailer.data(), kMagic.data(), kMagic.size()) != 0) {
    damage = "its end is not the end of a built program";
    return Packed::Damaged;
  }
  const uint64_t runner = GetU64(trailer, 8), module = GetU64(trailer, 16),
                 script = GetU64(trailer, 24);
  const uint64_t parts = bytes.size() - kTrailer - image;
  if (runner != image || module > parts || script != parts - module) {
    damage = "its parts are not the sizes it was built with";
    return Packed::Damaged;
  }
  const std::string_view moduleBytes = bytes.substr(image, module), scriptBytes = bytes.substr(image + module, script);
  if (Seal(moduleBytes, scriptBytes, trailer.substr(0, kSealed)) != trailer.substr(kSealed)) {
    damage = "its checksum does not match what it holds";
    return Packed::Damaged;
  }
  out.module.assign(moduleBytes);
  out.script.assign(scriptBytes);
  return Packed::Sealed;
}

Packed ReadPacked(const std::string& exePath, PackedProgram& out, std::string& damage) {
  std::ifstream in(platform::FilePath(exePath), std::ios::binary | std::ios::ate);
  if (!in) return Packed::None;
  const auto size = uint64_t(in.tellg());
  std::string head(platform::kExecutableHeadBytes, '\0');
  in.seekg(0);
  if (!in.read(head.data(), std::streamsize(head.size()))) return Packed::None;
  // Plain ozrun, the common case, reads no more than its header.
  if (const uint64_t image = platform::ExecutableImageEnd(head); image == 0 || image == size) return Packed::None;
  std::string bytes;
  if (!ReadWholeFile(platform::FilePath(exePath), bytes)) {
    damage = "it cannot read itself";
    return Packed::Damaged;
  }
  return ReadPackedBytes(bytes, out, damage);
}

std::string PackBytes(std::string_view runner, std::string_view module, std::string_view script) {
  std::string trailer(kMagic.data(), kMagic.size());
  PutLittleEndian(trailer, runner.size());
  PutLittleEndian(trailer, module.size());
  PutLittleEndian(trailer, script.size());
  trailer += Seal(module, script, trailer);
  std::string bytes;
  bytes.reserve(runner.size() + module.size() + script.size() + trailer.size());
  bytes.append(runner).append(module).append(script).append(trailer);
  return bytes;
}

bool WritePacked(const std::string& runnerPath, std::string_view modulePart, std::string_view script,
                 const std::string& program, std::string& error) {
  std::string runner;
  if (!ReadWholeFile(platform::FilePath(runnerPath), runner)) {
    error = "cannot read the runner " + runnerPath;
    return false;
  }
  const std::string bytes = PackBytes(RunnerPart(runner), modulePart, script);

  // Written beside the target and renamed over it: a failed build leaves
  // no half program, and an older one stays as it was.
  const std::string temporary = program + ".part";
  std::error_code ignored;  // a leftover part is not worth a second error
  {
    std::ofstream out(platform::FilePath(temporary), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
      std::filesystem::remove(platform::FilePath(temporary), ignored);
      error = "cannot write " + program;
      return false;
    }
  }
  platform::MakeExecutable(temporary);
  std::error_code ec;
  std::filesystem::rename(platform::FilePath(temporary), platform::FilePath(program), ec);
  if (ec) {
    std::filesystem::remove(platform::FilePath(temporary), ignored);
    error = "cannot write " + program + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace oz

// The reader of built programs: arbitrary bytes must never be taken for a
// sealed program unless they are one, and a sealed program changed in any
// byte of its module, script or trailer must be refused as damaged.  The
// first byte chooses: even, the input is read as a program's file as it
// is; odd, the rest is a module and a script, packed behind a made-up
// executable header, with the byte at a place the input names flipped.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/pack.h"

namespace {

// An ELF header whose section table ends at byte 128: the image is the
// header and 64 bytes after it.
std::string FakeRunner() {
  std::string runner(128, '\0');
  runner.replace(0, 4, "\x7F" "ELF");
  runner[4] = 2;     // 64-bit
  runner[5] = 1;     // little-endian
  runner[0x28] = 64;  // section headers at 64
  runner[0x3A] = 64;  // of 64 bytes
  runner[0x3C] = 1;   // one of them
  return runner;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  oz::PackedProgram read;
  std::string damage;
  if (data[0] % 2 == 0) {
    (void)oz::ReadPackedBytes(input, read, damage);
    return 0;
  }
  if (input.size() < 4) return 0;
  const size_t flipAt = uint8_t(input[0]) | size_t(uint8_t(input[1])) << 8;
  const size_t moduleSize = uint8_t(input[2]);
  const std::string_view rest = input.substr(3);
  const std::string_view module = rest.substr(0, std::min(moduleSize, rest.size()));
  const std::string_view script = rest.substr(module.size());
  const std::string runner = FakeRunner();
  std::string program = oz::PackBytes(runner, module, script);
  if (oz::ReadPackedBytes(program, read, damage) != oz::Packed::Sealed || read.module != module ||
      read.script != script)
    std::abort();  // a program as built must read back as built
  // One bit flipped past the runner: never sealed any more.
  const size_t at = runner.size() + flipAt % (program.size() - runner.size());
  program[at] = char(program[at] ^ (1 << (uint8_t(input[1]) % 8)));
  if (oz::ReadPackedBytes(program, read, damage) == oz::Packed::Sealed) std::abort();
  return 0;
}

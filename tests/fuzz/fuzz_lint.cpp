// Arbitrary script text through the checker, which the editor runs on
// whatever is typed, on a thread of its own: it must never crash or hang.
#include <cstdint>
#include <string_view>

#include "check/lint.h"
#include "commands/command_table.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  oz::OpenCommands();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)oz::Lint(text);
  // A report's hint looks the checker up by line.
  (void)oz::HintFor(text, int(size % 8));
  return 0;
}

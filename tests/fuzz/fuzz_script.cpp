// Arbitrary script text through the whole core, with a bound on executed
// lines so that a script's own endless loop ends.  The target works in a
// folder of its own: a fuzzed script may name any path.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "interp/interpreter.h"
#include "null_host.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/oz_fuzz_XXXXXX";
  if (const char* dir = ::mkdtemp(pattern)) std::filesystem::current_path(dir);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  oz::fuzz::NullHost host;
  oz::Interpreter interp(host);
  interp.random().Seed(1);
  interp.SetLineLimit(20000);
  // Half the inputs with the IF/ENDIF check, half without, which lets
  // unbalanced scripts run.
  interp.StartRun(text, size % 2 ? oz::Interpreter::Check::Balance : oz::Interpreter::Check::None);
  return 0;
}

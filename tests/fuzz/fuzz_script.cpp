// Arbitrary script text through the whole core (fuzz_run.h: bounded, its
// files confined).  The target works in a folder of its own: a fuzzed
// script may name any path.
#include <cstdint>
#include <string_view>

#include "commands/command_table.h"
#include "interp/interpreter.h"
#include "fuzz_run.h"
#include "null_host.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  oz::OpenCommands();
  oz::fuzz::WorkInScratchFolder("oz_fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    oz::fuzz::NullHost host;
    oz::Interpreter interp(host);
    oz::fuzz::PrepareRun(interp);
    // Half the inputs with the IF/ENDIF check, half without, which lets
    // unbalanced scripts run.
    interp.StartRun(text, size % 2 ? oz::Interpreter::Check::Balance : oz::Interpreter::Check::None);
    oz::fuzz::PlayEveryEventAndClose(interp);
  }
  // Endless made-up scripts make endless distinct messages; none is held
  // past the interpreter.
  oz::Status::ForgetInternedErrors();
  return 0;
}

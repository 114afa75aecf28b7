// Arbitrary expression text, up to the 255 characters a line can give, with
// a few numeric and string variables and array elements to find.
#include <cstdint>
#include <string_view>

#include "commands/command_table.h"
#include "interp/interpreter.h"
#include "null_host.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  oz::OpenCommands();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 255) return 0;
  // A fresh interpreter each time: compiled texts are kept for a run, and a
  // run here would otherwise see every input ever tried.
  {
    oz::fuzz::NullHost host;
    oz::Interpreter interp(host);
    interp.StartRun("DEFNUM x y rate a[3]\nDEFSTR s t\nx = 3\ny = -2.5\ns = \"abc\"\nt = \"b\"\n");
    interp.random().Seed(1);
    float v;
    (void)interp.EvalExpr(std::string_view(reinterpret_cast<const char*>(data), size), v);
  }
  oz::Status::ForgetInternedErrors();  // see fuzz_script.cpp
  return 0;
}

// Arbitrary expression text, up to the 255 characters a line can give, with
// a few numeric and string variables and array elements to find.
#include <cstdint>
#include <string_view>

#include "interp/interpreter.h"
#include "null_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 255) return 0;
  static oz::fuzz::NullHost host;
  static oz::Interpreter* interp = [] {
    auto* m = new oz::Interpreter(host);
    m->StartRun("DEFNUM x y rate a[3]\nDEFSTR s t\nx = 3\ny = -2.5\ns = \"abc\"\nt = \"b\"\n");
    return m;
  }();
  interp->random().Seed(1);
  float v;
  if (oz::Status st = interp->EvalExpr(std::string_view(reinterpret_cast<const char*>(data), size), v); !st)
    (void)st.take();
  return 0;
}

// Arbitrary script text run under the debugger: breakpoints with
// conditions taken from the script's own words, steps of every kind, Step
// Back over what the lines changed, watches and values set at the pauses.
// What a pause does next is drawn from the input, so a finding replays.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/text.h"
#include "commands/command_table.h"
#include "interp/debugger.h"
#include "interp/interpreter.h"
#include "fuzz_run.h"
#include "null_host.h"
#include "scratch_folder.h"

namespace {

class Driver final : public oz::DebugHost {
 public:
  Driver(oz::Interpreter& m, std::string_view text) : m_(m), text_(text), debugger_(m, *this) {
    for (const unsigned char c : text) seed_ = seed_ * 31u + c;
    // A breakpoint on a few lines, some with the text of another line as
    // their condition.
    std::vector<oz::BreakpointSpec> points;
    for (int k = 0; k < 3; ++k) {
      oz::BreakpointSpec p;
      p.line = int32_t(Next() % 64);
      if (Next() % 2) p.condition = std::string(Fragment());
      p.hitCount = Next() % 3;
      points.push_back(p);
    }
    debugger_.SetBreakpoints(points);
    debugger_.PauseAtStart(Next() % 2);
  }

  void Paused(int32_t, oz::PauseCause) override {
    if (++pauses_ > 300) return debugger_.Continue();
    (void)debugger_.Variables();
    (void)debugger_.CallStack();
    std::string value;
    (void)debugger_.Evaluate(Fragment(), value);
    if (Next() % 8 == 0) {
      const auto vars = debugger_.Variables();
      if (!vars.empty()) (void)debugger_.SetValue(vars[Next() % vars.size()].name, Fragment());
    }
    for (uint32_t back = Next() % 4; back > 0; --back)
      if (debugger_.StepBack() != oz::UndoLog::Back::Done) break;
    switch (Next() % 6) {
      case 0: return debugger_.StepInto();
      case 1: return debugger_.StepOver();
      case 2: return debugger_.StepOut();
      case 3: return debugger_.RunTo(int32_t(Next() % 64));
      case 4: return debugger_.Continue();
      default: return m_.CloseRequested();
    }
  }

 private:
  uint32_t Next() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return seed_ >> 8;
  }
  // A piece of the script: a watch or a condition of sorts.
  std::string_view Fragment() {
    if (text_.empty()) return {};
    const size_t from = Next() % text_.size();
    return text_.substr(from, Next() % 24);
  }

  oz::Interpreter& m_;
  std::string_view text_;
  uint32_t seed_ = 2166136261u;
  int pauses_ = 0;
  oz::Debugger debugger_;
};

}  // namespace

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
    Driver driver(interp, text);
    interp.StartRun(text, oz::Interpreter::Check::None);
    oz::fuzz::PlayEveryEventAndClose(interp);
  }
  oz::Status::ForgetInternedErrors();
  return 0;
}

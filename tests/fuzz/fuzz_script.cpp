// Arbitrary script text through the whole core, with a bound on executed
// lines so that a script's own endless loop ends.  The target works in a
// folder of its own: a fuzzed script may name any path.
#include <cstdint>
#include <string_view>

#include "commands/command_table.h"
#include "interp/interpreter.h"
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
    interp.random().Seed(1);
    interp.SetLineLimit(20000);
    // Files only below the scratch folder the target works in.
    interp.files().ConfineToCurrentFolder(true);
    // Half the inputs with the IF/ENDIF check, half without, which lets
    // unbalanced scripts run.
    interp.StartRun(text, size % 2 ? oz::Interpreter::Check::Balance : oz::Interpreter::Check::None);
    // After WAIT, one event of each kind, then the user's close.
    using oz::EventKind;
    const oz::ScriptEvent events[] = {
        {EventKind::Timer},        {EventKind::KeyDown, 0, 65},     {EventKind::MouseMove, 0, 0, 3, 4},
        {EventKind::LeftDown},     {EventKind::LeftUp},             {EventKind::RightDown},
        {EventKind::RightUp},      {EventKind::Size},               {EventKind::VScroll, 0, 1},
        {EventKind::HScroll},      {EventKind::Control, 101, 0},    {EventKind::Menu, 1},
    };
    for (const oz::ScriptEvent& e : events) interp.Deliver(e);
    interp.CloseRequested();
  }
  // Endless made-up scripts make endless distinct messages; none is held
  // past the interpreter.
  oz::Status::ForgetInternedErrors();
  return 0;
}

// Comments, STOP, ENDSUB, WAIT and subroutine heads met in the flow.
#include "commands/handlers.h"
#include "interp/interpreter.h"
#include "base/messages.h"

namespace oz {

Status CmdComment(Interpreter&, const Statement& st) {
  st.fast.op = LineOp::Nothing;
  return Ok();
}

// A subroutine head reached by the flow of the program does nothing.
Status CmdSubHead(Interpreter&, const Statement& st) {
  st.fast.op = LineOp::Nothing;
  return Ok();
}

Status CmdStop(Interpreter&, const Statement&) { return Status::Error(msg::kProgramStop); }

Status CmdEndSub(Interpreter& m, const Statement&) {
  m.LeaveLoop();
  return Ok();
}

Status CmdWait(Interpreter& m, const Statement&) {
  RunState& s = m.state();
  s.waitReached = true;
  s.startLine = s.waitLine = s.currentLine;
  m.LeaveLoop();
  return Ok();
}

}  // namespace oz

#include "interp/interpreter.h"

#include "data/assign.h"
#include "data/text.h"
#include "interp/commands.h"
#include "interp/conditions.h"
#include "interp/messages.h"

namespace oz {

void Interpreter::Reset() {
  program_.Clear();
  evaluator_.Clear();
  vars_.Clear();
  forStack_.Clear();
  returnStack_.Clear();
  state_ = RunState{};
  deferred_.reset();
  lineText_ = {};
  linesRun_ = 0;
}

void Interpreter::StartRun(std::string_view text, Check check) {
  Reset();
  program_.Load(text);
  if (check == Check::Balance) {
    if (Status st = CheckIfBalance(*this); !st) Report(*st.take());
  }
  if (!state_.stop) RunLoop();
  if (!state_.stop && state_.waitReached) state_.startLine += 1;
}

void Interpreter::Report(ScriptError e) {
  if (!e.silent) host_.ShowError(e.message, state_.currentLine + 1);
  if (host_.WindowOpen()) host_.CloseWindow();
  state_.stop = true;
}

Status Interpreter::Dispatch(const Statement& st) {
  const Command* c = st.command;
  if (!c) return Ok();
  state_.recognised = true;
  if (c->needsWindow && !host_.WindowOpen()) return Status::Error(msg::kWindowNotOpen);
  return c->handler(*this, st);
}

void Interpreter::RunLoop() {
  RunState& s = state_;
  s.currentLine = s.startLine;
  s.leaveLoop = false;
  for (;;) {
    if (s.currentLine > program_.LineCount()) return;
    if (lineLimit_ != 0 && ++linesRun_ > lineLimit_) {
      Report(ScriptError{std::string(msg::kLineLimit)});
      return;
    }
    if (s.noSleep) host_.ProcessPendingEvents();

    const Statement* st = &program_.At(s.currentLine);
    for (;;) {
      s.recognised = false;
      if (s.skip) {
        if (!st->endsSkip) break;
        s.skip = false;
      }
      lineText_ = st->text;
      Status result = Dispatch(*st);
      if (result.ok() && !s.recognised) {
        if (st->text.empty() || st->text[0] == '\'') s.recognised = true;  // a comment
        else result = Assign(*this, *st);
      }
      if (!result.ok() || deferred_) {
        Report(result.ok() ? std::move(*deferred_) : *result.take());
        deferred_.reset();
        return;
      }
      if (s.stop || s.leaveLoop) return;
      if (!s.thenTail) break;
      st = s.thenTail;
      s.thenTail = nullptr;
    }
    ++s.currentLine;
  }
}

Status Interpreter::EvalExpr(std::string_view text, float& out) {
  EvalContext ctx{vars_, random_, lineText_, deferred_};
  return evaluator_.EvalExpr(ctx, text, out);
}

const std::string& Interpreter::GetStringValue(std::string_view name) {
  static const std::string kEmpty;
  if (const std::string* v = vars_.GetString(name)) return *v;
  Defer(ScriptError{msg::Quoted(msg::kGetStringValueNotFound, name)});
  return kEmpty;
}

}  // namespace oz

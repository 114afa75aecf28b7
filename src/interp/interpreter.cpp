#include "interp/interpreter.h"

#include "data/text.h"
#include "interp/commands.h"
#include "interp/conditions.h"
#include "interp/messages.h"

namespace oz {

void Interpreter::Reset() {
  ++resets_;
  program_.Clear();
  evaluator_.Clear();
  vars_.Clear();
  forStack_.Clear();
  returnStack_.Clear();
  state_ = RunState{};
  deferred_.reset();
  lineText_ = &kNoLine;
  linesLeft_ = lineLimit_ ? lineLimit_ + 1 : UINT64_MAX;
}

void Interpreter::StartRun(std::string_view text, Check check) {
  Reset();
  program_.Load(text);
  if (check == Check::Balance) {
    if (Status st = CheckIfBalance(*this); !st) Report(st.take());
  }
  if (!state_.stop) RunLoop();
  if (!state_.stop && state_.waitReached) state_.startLine += 1;
}

void Interpreter::Report(ScriptError e) {
  if (!e.silent) host_.ShowError(e.message, state_.currentLine + 1);
  if (host_.WindowOpen()) host_.CloseWindow();
  state_.stop = true;
}

void Interpreter::RunLoop() {
  RunState& s = state_;
  s.currentLine = s.startLine;
  s.leaveLoop = false;
  attention_ = false;
  // The script does not change while the loop runs, unless an event the
  // host delivers ends the run (checked below).
  const Statement* const lines = program_.Lines();
  const uint32_t last = uint32_t(program_.LineCount());
  const uint64_t resets = resets_;
  for (;;) {
    if (uint32_t(s.currentLine) > last) return;
    if (--linesLeft_ == 0) {
      Report(ScriptError{std::string(msg::kLineLimit)});
      return;
    }
    if (s.noSleep) {
      host_.ProcessPendingEvents();
      if (resets_ != resets || s.stop) return;
    }

    const Statement* st = lines + s.currentLine;
    if (s.skip) {
      if (!st->endsSkip) {
        ++s.currentLine;
        continue;
      }
      s.skip = false;
    }
    for (;;) {
      lineText_ = &st->text;
      Status result;
      if (st->handler) {
        if (st->needsWindow && !host_.WindowOpen()) result = Status::Error(msg::kWindowNotOpen);
        else result = st->handler(*this, *st);
      }
      if (result.ok() && !attention_) break;

      attention_ = false;
      if (!result.ok() || deferred_) {
        Report(result.ok() ? std::move(*deferred_) : result.take());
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
  return evaluator_.EvalExpr(evalContext_, text, out);
}

const std::string& Interpreter::GetStringValue(std::string_view name) {
  static const std::string kEmpty;
  if (const std::string* v = vars_.GetString(name)) return *v;
  Defer(ScriptError{msg::Quoted(msg::kGetStringValueNotFound, name)});
  return kEmpty;
}

}  // namespace oz

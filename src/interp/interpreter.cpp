#include "interp/interpreter.h"

#include <algorithm>
#include <chrono>

#include "base/messages.h"
#include "base/text.h"
#include "interp/balance_check.h"
#include "interp/debugger.h"

namespace oz {

void Interpreter::Reset() {
  ++resets_;
  program_.Clear();
  evaluator_.Clear();
  vars_.Clear();
  forStack_.Clear();
  returnStack_.Clear();
  files_.CloseAll();
  notes_.clear();
  state_ = RunState{};
  window_.ResetRunFlags();
  events_.Clear();
  pending_.clear();
  closePending_ = false;
  (void)pendingFailure_.Take();
  lineText_ = {};
  linesLeft_ = lineLimit_ ? lineLimit_ + 1 : UINT64_MAX;
  countdown_ = stretch_ = 1;
}

void Interpreter::StartRun(std::string_view text, Check check) {
  Reset();
  program_.Load(text);
  if (debugger_) debugger_->Loaded();
  if (check == Check::Balance) {
    int32_t line = 0;
    if (Status st = CheckIfBalance(program_, line); !st) {
      state_.currentLine = line;
      Report(st);
    }
  }
  if (!state_.stop && !window_.active) RunLoop();
  if (!state_.stop && state_.waitReached) {
    state_.startLine += 1;
    events_.LookUp(program_, vars_, state_.startLine, window_);
  } else {
    // The run is over: what it wrote reaches the disk now.
    files_.CloseAll();
  }
  Settle();
}

void Interpreter::Note(std::string_view text) {
  constexpr size_t kNotesPerRun = 5;
  if (notes_.size() >= kNotesPerRun) return;
  for (const std::string& given : notes_)
    if (given == text) return;
  notes_.emplace_back(text);
  host_.Note(text);
}

void Interpreter::Report(const Status& failure) {
  const ScriptError& e = failure.error();
  if (e.silent) host_.StoppedWithoutMessage(state_.currentLine + 1, e.message);
  else host_.ShowError(e.message, state_.currentLine + 1);
  host_.CloseWindow();
  window_.active = false;
  state_.stop = true;
  files_.CloseAll();
}

void Interpreter::Deliver(const ScriptEvent& e) {
  if (IsMouseEvent(e.kind)) {
    window_.mouseX = arrivedX_ = e.x;
    window_.mouseY = arrivedY_ = e.y;
  }
  if (!state_.waitReached || state_.stop || closePending_) return;
  if (loopDepth_ > 0) {
    // One waiting timer tick or mouse move stands for any number of them.
    constexpr size_t kMaxWaiting = 64;
    if (e.kind == EventKind::Timer || e.kind == EventKind::MouseMove) {
      for (ScriptEvent& w : pending_) {
        if (w.kind == e.kind) {
          w = e;
          return;
        }
      }
    }
    if (pending_.size() < kMaxWaiting) pending_.push_back(e);
    return;
  }
  RunEvent(e);
  Settle();
}

void Interpreter::RunEvent(const ScriptEvent& e) {
  const std::optional<int32_t> head = events_.HeadFor(e, window_);
  if (!head || !state_.waitReached) return;
  state_.startLine = *head + 1;
  runningEvent_ = e;
  runningEventHead_ = *head;
  if (!IsMouseEvent(e.kind)) {
    RunLoop();
  } else {
    // A mouse event that waited runs with its own position; afterwards the
    // position is again that of the last mouse event to arrive.
    window_.mouseX = e.x;
    window_.mouseY = e.y;
    RunLoop();
    window_.mouseX = arrivedX_;
    window_.mouseY = arrivedY_;
  }
  runningEvent_.reset();
  runningEventHead_ = -1;
}

void Interpreter::Settle() {
  if (loopDepth_ > 0) return;
  while (!pending_.empty() && !closePending_ && !state_.stop && state_.waitReached) {
    const ScriptEvent e = pending_.front();
    pending_.pop_front();
    RunEvent(e);
  }
  pending_.clear();
  if (closePending_) CloseByUser();
}

void Interpreter::CloseRequested() {
  if (loopDepth_ > 0) {
    // The loop returns after the line it is on; Settle() then closes.
    closePending_ = true;
    state_.stop = true;
    attention_ = true;
    return;
  }
  CloseByUser();
}

void Interpreter::CloseByUser() {
  if (window_.timerOn) {
    if (WindowHost* w = host_.Window()) w->StopTimer();
  }
  host_.CloseWindow();
  window_ = WindowState{};
  Reset();
}

// The loop jumps from each line's operation straight to the next line's
// (labels as values, a GNU extension GCC and Clang share): one indirect jump
// per operation, which the processor predicts from the operation before.
// Built with OZ_COMPUTED_GOTO=0 (a compiler without the extension), the
// operations go through one switch instead, with the same results.
#ifndef OZ_COMPUTED_GOTO
#if defined(__GNUC__) || defined(__clang__)
#define OZ_COMPUTED_GOTO 1
#else
#define OZ_COMPUTED_GOTO 0
#endif
#endif
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"

void Interpreter::RunLoop() {
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(loopDepth_);
  ++loopSerial_;
  RunState& s = state_;
  s.currentLine = s.startLine;
  s.leaveLoop = false;
  attention_ = false;
  // The script does not change while the loop runs, unless an event the
  // host delivers ends the run (checked below).
  const Statement* const lines = program_.Lines();
  const uint32_t last = uint32_t(program_.LineCount());
  const uint64_t resets = resets_;
  // The line and the countdown stay in registers while lines run in place;
  // handlers, the host and reports read and move them through the run state
  // and countdown_, which are written before and read after each.  `pc` is
  // the line, `st` what runs in it: the line, or the text after its THEN.
  if (uint32_t(s.currentLine) > last) return;
  const Statement* pc = lines + s.currentLine;
  const auto lineOf = [lines](const Statement* at) { return int32_t(at - lines); };
  CheckKinds();
  uint32_t count = countdown_;
  // Passing over the lines of a false block IF one by one: the countdown is
  // kept in `held` and the loop's own countdown set to run out before the
  // next line, so that only the look-up below tests for passing over.
  uint32_t held = 0;
  const auto holdCountdown = [&] {
    held = count;
    count = 1;
  };
  const Statement* st = nullptr;
  // What a handler or the evaluator returned, for Conclude().
  Status result;
  // Passes over the lines before `to`, an ELSE or ENDIF, at once, counting
  // them as the loop would one by one; false when letting events through or
  // the line limit falls among them, and the loop must step over them.
  const auto passOver = [&](uint32_t passed) {
    if (passed >= count) return false;
    count -= passed;
    pc += passed;
    return true;
  };
#if OZ_COMPUTED_GOTO
#define OZ_LINE_OP_LABEL(name) &&op_##name,
  static constexpr const void* kOps[] = {OZ_LINE_OPS(OZ_LINE_OP_LABEL)};
#undef OZ_LINE_OP_LABEL
#define OZ_DISPATCH() goto* kOps[size_t(st->fast.op)]
#else
#define OZ_DISPATCH() goto dispatch
#endif
  // The loop checks that a line is inside the script only where it comes
  // from a handler, the host or passing over lines: every other step ends
  // at a line of the script or at the empty line past its end, which returns.
  // Each operation ends with the steps of `top` below, for a jump of its own.
#define OZ_NEXT_LINE()                          \
  do {                                          \
    ++pc;                                       \
    if (--count == 0) [[unlikely]] goto lookUp; \
    st = pc;                                    \
    OZ_DISPATCH();                              \
  } while (false)
#define OZ_PASS_OVER_FROM_NEXT_LINE() \
  do {                                \
    s.skip = true;                    \
    holdCountdown();                  \
    OZ_NEXT_LINE();                   \
  } while (false)

  if (s.skip) holdCountdown();
top:
  if (--count == 0) [[unlikely]] goto lookUp;
  st = pc;
  OZ_DISPATCH();

  // The shapes of line_op.h; a shape whose guard fails goes to its handler,
  // which decides.
op_Call: {
  s.currentLine = lineOf(pc);
  countdown_ = count;
  lineText_ = st->text();
  result = !st->handler                          ? Ok()
           : (st->needsWindow && !window_.open) ? Status::Error(msg::kWindowNotOpen)
                                                : st->handler(*this, *st);
  count = countdown_;
  program_.NoteDescribed(*st);
  // While the debugger traces, every line runs through its handler, whose
  // writes the undo log sees: no shape is kept.
  if (tracing_) [[unlikely]] program_.Undescribe(*st);
  CheckKinds();
  if (result.ok() && !attention_) goto afterHandler;
}
concluding: {
  const Statement* tail = nullptr;
  switch (Conclude(result, tail)) {
    case AfterLine::Next: goto afterHandler;
    case AfterLine::Tail:
      if (uint32_t(s.currentLine) > last) return;
      pc = lines + s.currentLine;
      st = tail;
      OZ_DISPATCH();
    case AfterLine::Return: return;
  }
}
afterHandler:
  // A handler may have moved the line anywhere, and begun passing over.
  if (uint32_t(++s.currentLine) > last) {
    countdown_ = count;
    return;
  }
  pc = lines + s.currentLine;
  if (s.skip) holdCountdown();
  goto top;

op_End:
  s.currentLine = lineOf(pc) + 1;
  countdown_ = count;
  return;
op_Nothing:
  OZ_NEXT_LINE();
op_Else:
  if (s.elseFlag) s.skip = false;
  else if (!passOver(st->fast.passed)) OZ_PASS_OVER_FROM_NEXT_LINE();
  OZ_NEXT_LINE();
op_LetConst:
  vars_.PutNumeric(st->fast.target, st->fast.value);
  OZ_NEXT_LINE();
op_LetCopy:
  vars_.PutNumeric(st->fast.target, vars_.Numeric(st->fast.left));
  OZ_NEXT_LINE();
#define OZ_LET(name, right, OP)                          \
  op_##name : {                                          \
    const LineOperands& f = st->fast;                    \
    float l = vars_.Numeric(f.left);                     \
    const float r = right;                               \
    if (!Arith<ExprOp::OP>(l, r)) goto op_Call; /* % 0 */ \
    vars_.PutNumeric(f.target, l);                       \
    OZ_NEXT_LINE();                                      \
  }
  OZ_LET(LetAdd, vars_.Numeric(f.right), Add)
  OZ_LET(LetSub, vars_.Numeric(f.right), Sub)
  OZ_LET(LetMul, vars_.Numeric(f.right), Mul)
  OZ_LET(LetDiv, vars_.Numeric(f.right), Div)
  OZ_LET(LetMod, vars_.Numeric(f.right), Mod)
  OZ_LET(LetAddK, f.value, Add)
  OZ_LET(LetSubK, f.value, Sub)
  OZ_LET(LetMulK, f.value, Mul)
  OZ_LET(LetDivK, f.value, Div)
#undef OZ_LET
op_LetModK: {
  // Arith<Mod> by a divisor already whole, as two multiplications; a
  // dividend that would saturate goes to the command.
  const LineOperands& f = st->fast;
  const float l = vars_.Numeric(f.left);
  if (!TruncatesToInt(l)) goto op_Call;
  vars_.PutNumeric(f.target, float(f.remainder.Of(int32_t(l))));
  OZ_NEXT_LINE();
}
op_LetArith: {
  float v;
  if (!EvaluateArith<false>(*st->fast.expr, vars_, v)) goto op_Call;
  vars_.PutNumeric(st->fast.target, v);
  OZ_NEXT_LINE();
}
op_LetArithCall: {
  float v;
  if (!EvaluateArithCall(*st->fast.expr, vars_, v)) goto op_Call;
  vars_.PutNumeric(st->fast.target, v);
  OZ_NEXT_LINE();
}
op_LetExpr: {
  lineText_ = st->text();
  float v;
  result = Evaluate(*st->fast.expr, v);
  if (result.ok()) vars_.PutNumeric(st->fast.target, v);
  if (result.ok() && !attention_) OZ_NEXT_LINE();
  s.currentLine = lineOf(pc);
  countdown_ = count;
  goto concluding;
}
op_IfBlock: {
  const LineOperands& f = st->fast;
  const bool holds = Compare(f.cmp, vars_.Numeric(f.left), RightOf(f, vars_));
  s.elseFlag = !holds;
  if (!holds && !passOver(f.passed)) OZ_PASS_OVER_FROM_NEXT_LINE();
  OZ_NEXT_LINE();
}
op_IfJump: {
  const LineOperands& f = st->fast;
  if (Compare(f.cmp, vars_.Numeric(f.left), RightOf(f, vars_))) pc = lines + f.jump;
  OZ_NEXT_LINE();
}
op_IfTail: {
  const LineOperands& f = st->fast;
  if (!Compare(f.cmp, vars_.Numeric(f.left), RightOf(f, vars_))) OZ_NEXT_LINE();
  st = f.tail;
  OZ_DISPATCH();
}
op_Jump:
  pc = lines + st->fast.jump;
  OZ_NEXT_LINE();
op_Gosub:
  if (!returnStack_.Push(lineOf(pc))) goto op_Call;
  pc = lines + st->fast.jump;
  OZ_NEXT_LINE();
op_Return: {
  int32_t back;
  if (!returnStack_.Pop(back)) goto op_Call;
  pc = lines + back;
  OZ_NEXT_LINE();
}
op_Next: {
  // The counter described is numeric; a step past the 32-bit range goes to
  // the command, which holds the counter within it.
  if (forStack_.empty()) goto op_Call;
  ForEntry& e = forStack_.top();
  int32_t value;
  if (st->fast.counter != e.nextWord || e.value >= e.limit || e.id != st->fast.target ||
      AddOverflows(e.value, e.step, value))
    goto op_Call;
  e.value = value;
  vars_.PutNumeric(e.id, float(value));
  pc = lines + e.forLine;
  OZ_NEXT_LINE();
}
op_SetElement: {
  const LineOperands& f = st->fast;
  const VariableStore::Id element = KnownElement(f, vars_);
  if (element == VariableStore::kNone) goto op_Call;
  vars_.PutNumeric(element, vars_.Numeric(f.target));
  OZ_NEXT_LINE();
}
op_GetElement: {
  const LineOperands& f = st->fast;
  const VariableStore::Id element = KnownElement(f, vars_);
  if (element == VariableStore::kNone) goto op_Call;
  vars_.PutNumeric(f.target, vars_.Numeric(element));
  OZ_NEXT_LINE();
}
op_Join:
  vars_.JoinStrings(st->fast.target, st->fast.left, st->fast.right);
  OZ_NEXT_LINE();
op_Left:
  vars_.SetString(st->fast.target, LeftPart(vars_.String(st->fast.left), st->fast.index));
  OZ_NEXT_LINE();
op_Right:
  vars_.SetString(st->fast.target, RightPart(vars_.String(st->fast.left), st->fast.index));
  OZ_NEXT_LINE();
op_Mid:
  vars_.SetString(st->fast.target, MidPart(vars_.String(st->fast.left), st->fast.index, st->fast.jump));
  OZ_NEXT_LINE();

lookUp: {
  // The countdown ran out before line `pc`: passing over lines, letting
  // events through or the line limit.
  if (held != 0) {
    count = held;
    held = 0;
    if (--count != 0) goto passingOver;
  }
  s.currentLine = lineOf(pc);
  countdown_ = count;
  // NOSLEEP lets the window's events through before every line.  Without
  // it they still get through every so often, so that a long computation
  // leaves its window painted and closable; the subroutines of events that
  // arrive meanwhile wait until the loop returns either way.
  const LookUp look = LookUpFromLines();
  count = countdown_;
  if (look == LookUp::LimitReached) {
    Report(Status::Error(msg::kLineLimit));
    return;
  }
  if (look == LookUp::Pump) {
    host_.ProcessPendingEvents();
    if (resets_ != resets || s.stop) return;
    count = countdown_;
    if (uint32_t(s.currentLine) > last) return;
    pc = lines + s.currentLine;
    CheckKinds();
  }
  // The debugger sees every line that is about to run (not one passed over,
  // nor the empty line past the end).
  if (tracing_ && debugger_ && uint32_t(s.currentLine) < last && !(s.skip && !pc->endsSkip)) {
    debugger_->AtLine(s.currentLine);
    if (resets_ != resets || s.stop) return;
    count = countdown_;
    goto resume;
  }
  goto passingOver;
}
resume:
  // Going on at the run state's line, which a handler, the host or the
  // debugger may have moved.
  if (uint32_t(s.currentLine) > last) return;
  pc = lines + s.currentLine;
  CheckKinds();
passingOver:
  st = pc;
  if (s.skip) {
    if (!st->endsSkip) {
      if (uint32_t(lineOf(++pc)) > last) {
        s.currentLine = lineOf(pc);
        countdown_ = count;
        return;
      }
      holdCountdown();
      goto top;
    }
    s.skip = false;
  }
  OZ_DISPATCH();

op_Break:
  // Untraced, the debugger looks here; tracing, it has looked before the
  // line already.  Either way the handler runs the line.
  if (!tracing_ && debugger_) {
    s.currentLine = lineOf(pc);
    countdown_ = count;
    debugger_->AtBreakpoint(s.currentLine);
    if (resets_ != resets || s.stop) return;
    count = countdown_;
    // Stepping back while paused moved the line.
    if (lineOf(pc) != s.currentLine) goto resume;
  }
  goto op_Call;
#if !OZ_COMPUTED_GOTO
dispatch:
  // The portable form: one jump through a switch, shared by every operation.
  switch (st->fast.op) {
#define OZ_LINE_OP_CASE(name) \
  case LineOp::name: goto op_##name;
    OZ_LINE_OPS(OZ_LINE_OP_CASE)
#undef OZ_LINE_OP_CASE
  }
  goto op_Call;
#endif
#undef OZ_PASS_OVER_FROM_NEXT_LINE
#undef OZ_NEXT_LINE
#undef OZ_DISPATCH
}

#pragma GCC diagnostic pop

Interpreter::AfterLine Interpreter::Conclude(Status result, const Statement*& tail) {
  RunState& s = state_;
  attention_ = false;
  if (!result.ok() || !pendingFailure_.ok()) {
    // A failure of the command itself wins over one pending from it.
    const Status pending = pendingFailure_.Take();
    Report(result.ok() ? pending : result);
    return AfterLine::Return;
  }
  if (s.stop || s.leaveLoop) return AfterLine::Return;
  if (!s.thenTail) return AfterLine::Next;
  tail = s.thenTail;
  s.thenTail = nullptr;
  return AfterLine::Tail;
}

Interpreter::LookUp Interpreter::LookUpFromLines() {
  constexpr uint32_t kLinesBetweenLooks = 4096;
  constexpr auto kInterval = std::chrono::milliseconds(30);
  // The stretch ends with the line about to start, which counts.
  linesLeft_ -= stretch_;
  if (linesLeft_ == 0) {
    countdown_ = stretch_ = 1;
    return LookUp::LimitReached;
  }
  stretch_ = uint32_t(std::min<uint64_t>(state_.noSleep || tracing_ ? 1 : kLinesBetweenLooks, linesLeft_));
  countdown_ = stretch_;
  if (state_.noSleep) return LookUp::Pump;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastPump_ < kInterval) return LookUp::Run;
  lastPump_ = now;
  return LookUp::Pump;
}

Status Interpreter::EvalExpr(std::string_view text, float& out) {
  return evaluator_.EvalExpr(evalContext_, text, out);
}

}  // namespace oz

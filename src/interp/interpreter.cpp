#include "interp/interpreter.h"

#include <algorithm>
#include <chrono>

#include "base/messages.h"
#include "interp/balance_check.h"

namespace oz {

void Interpreter::Reset() {
  ++resets_;
  program_.Clear();
  evaluator_.Clear();
  vars_.Clear();
  forStack_.Clear();
  returnStack_.Clear();
  files_.CloseAll();
  state_ = RunState{};
  window_.ResetRunFlags();
  events_.Clear();
  pending_.clear();
  closePending_ = false;
  (void)pendingFailure_.Take();
  lineText_ = &kNoLine;
  linesLeft_ = lineLimit_ ? lineLimit_ + 1 : UINT64_MAX;
  countdown_ = stretch_ = 1;
}

void Interpreter::StartRun(std::string_view text, Check check) {
  Reset();
  program_.Load(text);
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

void Interpreter::Report(const Status& failure) {
  const ScriptError& e = failure.error();
  if (e.silent) host_.StoppedWithoutMessage(state_.currentLine + 1);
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
  if (!IsMouseEvent(e.kind)) return RunLoop();
  // A mouse event that waited runs with its own position; afterwards the
  // position is again that of the last mouse event to arrive.
  window_.mouseX = e.x;
  window_.mouseY = e.y;
  RunLoop();
  window_.mouseX = arrivedX_;
  window_.mouseY = arrivedY_;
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

void Interpreter::RunLoop() {
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(loopDepth_);
  RunState& s = state_;
  s.currentLine = s.startLine;
  s.leaveLoop = false;
  attention_ = false;
  // The script does not change while the loop runs, unless an event the
  // host delivers ends the run (checked below).
  const Statement* const lines = program_.Lines();
  const uint32_t last = uint32_t(program_.LineCount());
  const uint64_t resets = resets_;
  // The line number stays in a register while lines run in place; handlers,
  // the host and reports read and move it through the run state.
  int32_t line = s.currentLine;
  // Passes over the lines before `to`, an ELSE or ENDIF, at once, counting
  // them as the loop would one by one; false when letting events through or
  // the line limit falls among them, and the loop must step over them.
  const auto passOver = [&](int32_t to) {
    const uint32_t passed = uint32_t(to - line - 1);
    if (to < 0 || passed >= countdown_) return false;
    countdown_ -= passed;
    line = to - 1;
    return true;
  };
  // The loop checks that a line is inside the script only where it comes
  // from a handler, the host or passing over lines: every other step ends
  // at a line of the script or at the empty line past its end, which returns.
  if (uint32_t(line) > last) return;
  for (;;) {
    // NOSLEEP lets the window's events through before every line.  Without
    // it they still get through every so often, so that a long computation
    // leaves its window painted and closable; the subroutines of events that
    // arrive meanwhile wait until the loop returns either way.
    if (--countdown_ == 0) {
      s.currentLine = line;
      const LookUp look = LookUpFromLines();
      if (look == LookUp::LimitReached) {
        Report(Status::Error(msg::kLineLimit));
        return;
      }
      if (look == LookUp::Pump) {
        host_.ProcessPendingEvents();
        if (resets_ != resets || s.stop) return;
        line = s.currentLine;
        if (uint32_t(line) > last) return;
      }
    }

    const Statement* st = lines + line;
    if (s.skip) {
      if (!st->endsSkip) {
        if (uint32_t(++line) > last) {
          s.currentLine = line;
          return;
        }
        continue;
      }
      s.skip = false;
    }
    for (;;) {
      // The shapes of line_op.h run here; a shape whose guard fails falls
      // through to its handler, which decides.
      const LineOperands& f = st->fast;
      Status result;
      switch (f.op) {
        case LineOp::Call:
          break;
        case LineOp::End:
          s.currentLine = line + 1;
          return;
        case LineOp::Nothing:
          goto done;
        case LineOp::Else:
          if (s.elseFlag) s.skip = false;
          else if (!passOver(f.blockEnd)) s.skip = true;
          goto done;
        case LineOp::LetCopy:
          if (vars_.KindChanges() != f.kinds) break;
          vars_.SetNumeric(f.target, LeftOf(f, vars_));
          goto done;
#define OZ_LET(name, operation)                                 \
  case LineOp::name: {                                          \
    if (vars_.KindChanges() != f.kinds) break;                  \
    float l = vars_.Numeric(f.left);                            \
    const float r = RightOf(f, vars_);                          \
    operation;                                                  \
    vars_.SetNumeric(f.target, l);                              \
    goto done;                                                  \
  }
        // + - * / in single precision give exactly the double result
        // rounded to single, as the expression evaluator computes them.
        OZ_LET(LetAdd, l += r)
        OZ_LET(LetSub, l -= r)
        OZ_LET(LetMul, l *= r)
        OZ_LET(LetDiv, l /= r)
        OZ_LET(LetMod, if (!ModuloOf(l, r, l)) break)
#undef OZ_LET
        case LineOp::LetArith: {
          if (vars_.KindChanges() != f.kinds) break;
          float v;
          if (!EvaluateArith(*f.expr, vars_, v)) break;
          vars_.SetNumeric(f.target, v);
          goto done;
        }
        case LineOp::LetExpr: {
          if (vars_.KindChanges() != f.kinds) break;
          lineText_ = &st->text;
          float v;
          result = Evaluate(*f.expr, v);
          if (result.ok()) vars_.SetNumeric(f.target, v);
          goto handled;
        }
        case LineOp::If: {
          if (vars_.KindChanges() != f.kinds) break;
          const bool holds = Compare(f.cmp, vars_.Numeric(f.left), RightOf(f, vars_));
          if (f.form == IfForm::Block) {
            if (holds) {
              s.elseFlag = false;
            } else {
              s.elseFlag = true;
              if (!passOver(f.blockEnd)) s.skip = true;
            }
            goto done;
          }
          if (!holds) goto done;
          if (f.form == IfForm::Jump) {
            line = f.jump;
            goto done;
          }
          st = f.tail;
          continue;
        }
        case LineOp::Jump:
          line = f.jump;
          goto done;
        case LineOp::Gosub:
          if (!returnStack_.Push(line)) break;
          line = f.jump;
          goto done;
        case LineOp::Return: {
          int32_t back;
          if (!returnStack_.Pop(back)) break;
          line = back;
          goto done;
        }
        case LineOp::Next: {
          if (forStack_.empty()) break;
          ForEntry& e = forStack_.top();
          if (f.counter != e.nextWord || e.value >= e.limit || !vars_.HasNumeric(e.id)) break;
          e.value = StepCounter(e);
          vars_.SetNumeric(e.id, float(e.value));
          line = e.forLine;
          goto done;
        }
        case LineOp::SetElement: {
          if (vars_.KindChanges() != f.kinds) break;
          const VariableStore::Id element = KnownElement(f, vars_);
          if (element == VariableStore::kNone) break;
          vars_.SetNumeric(element, vars_.Numeric(f.target));
          goto done;
        }
        case LineOp::GetElement: {
          if (vars_.KindChanges() != f.kinds) break;
          const VariableStore::Id element = KnownElement(f, vars_);
          if (element == VariableStore::kNone) break;
          vars_.SetNumeric(f.target, vars_.Numeric(element));
          goto done;
        }
        case LineOp::Join:
          if (vars_.KindChanges() != f.kinds) break;
          vars_.JoinStrings(f.target, f.left, f.right);
          goto done;
        case LineOp::Left:
          if (vars_.KindChanges() != f.kinds) break;
          vars_.SetString(f.target, LeftPart(vars_.String(f.left), f.index));
          goto done;
        case LineOp::Right:
          if (vars_.KindChanges() != f.kinds) break;
          vars_.SetString(f.target, RightPart(vars_.String(f.left), f.index));
          goto done;
        case LineOp::Mid:
          if (vars_.KindChanges() != f.kinds) break;
          vars_.SetString(f.target, MidPart(vars_.String(f.left), f.index, f.jump));
          goto done;
        default:  // every operation has its case: no range check before the jump
          __builtin_unreachable();
      }
      s.currentLine = line;
      lineText_ = &st->text;
      result = !st->handler                          ? Ok()
               : (st->needsWindow && !window_.open) ? Status::Error(msg::kWindowNotOpen)
                                                    : st->handler(*this, *st);
      line = s.currentLine;
    handled:
      if (result.ok() && !attention_) break;

      attention_ = false;
      s.currentLine = line;
      if (!result.ok() || !pendingFailure_.ok()) {
        // A failure of the command itself wins over one pending from it.
        const Status pending = pendingFailure_.Take();
        Report(result.ok() ? pending : result);
        return;
      }
      if (s.stop || s.leaveLoop) return;
      if (!s.thenTail) break;
      st = s.thenTail;
      s.thenTail = nullptr;
    }
    // After a handler, which may have moved the line anywhere.
    if (uint32_t(++line) > last) {
      s.currentLine = line;
      return;
    }
    continue;
  done:
    ++line;
  }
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
  stretch_ = uint32_t(std::min<uint64_t>(state_.noSleep ? 1 : kLinesBetweenLooks, linesLeft_));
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

#include "interp/undo_log.h"

#include "interp/interpreter.h"

namespace oz {

void UndoLog::Record(Interpreter& m) {
  lines_.clear();
  saved_.clear();
  savedBase_ = 0;
  recording_ = true;
  m.vars().RecordChanges(&saved_);
}

void UndoLog::Stop(Interpreter& m) {
  m.vars().RecordChanges(nullptr);
  recording_ = false;
  lines_.clear();
  saved_.clear();
  savedBase_ = 0;
}

void UndoLog::Begin(const Interpreter& m, int32_t line) {
  if (!recording_) return;
  const RunState& s = m.state();
  const ReturnStack& gosubs = m.returnStack();
  lines_.push_back({line, m.LoopSerial(), s.skip, s.elseFlag, gosubs.size(), gosubs.Top(), m.forStack().Entries(),
                    savedBase_ + saved_.size()});
  while (lines_.size() > kLines + 1 || (saved_.size() > kSavedLimit && lines_.size() > 1)) DropOldest();
}

void UndoLog::DropOldest() {
  lines_.pop_front();
  // Saved variables before the oldest line left are nobody's; they go once
  // they are half of what is kept, so each is moved once on average.
  const size_t dead = lines_.front().saved - savedBase_;
  if (dead > saved_.size() / 2) {
    saved_.erase(saved_.begin(), saved_.begin() + std::ptrdiff_t(dead));
    savedBase_ += dead;
  }
}

UndoLog::Back UndoLog::StepBack(Interpreter& m) {
  if (lines_.size() < 2) return Back::NothingBefore;
  const LineRecord& before = lines_[lines_.size() - 2];
  // The loop that ran it has returned: its place in the C++ stack is gone.
  if (before.serial != m.LoopSerial()) return Back::LoopStart;
  const size_t from = before.saved - savedBase_;
  // Undoing writes the variables back: nothing of it is recorded.
  m.vars().RecordChanges(nullptr);
  m.vars().Undo(saved_.data() + from, saved_.data() + saved_.size());
  m.vars().RecordChanges(&saved_);
  saved_.resize(from);
  RunState& s = m.state();
  s.currentLine = before.line;
  s.skip = before.skip;
  s.elseFlag = before.elseFlag;
  s.thenTail = nullptr;
  m.forStack().Restore(before.loops);
  m.returnStack().Restore(before.returnDepth, before.returnTop);
  lines_.pop_back();
  return Back::Done;
}

}  // namespace oz

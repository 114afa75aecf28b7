// Stepping back: what the last lines run under a debugger changed, so that
// the run can return to the line before with every variable, FOR loop and
// GOSUB as they were.  Drawing, files and controls are the world's, not the
// run's, and are not undone.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "data/variable_store.h"
#include "interp/loops.h"

namespace oz {

class Interpreter;

class UndoLog {
 public:
  static constexpr size_t kLines = 10'000;
  // Saved variables kept at most, whatever the lines: a line that declares a
  // large array saves every element once.  The oldest lines go first.
  static constexpr size_t kSavedLimit = 2'000'000;

  // Starts recording the interpreter's changes (again from nothing), or
  // stops.  Recording stays on for the rest of the run.
  void Record(Interpreter& m);
  void Stop(Interpreter& m);
  bool Recording() const { return recording_; }

  // Line `line` of the loop is about to run: what it changes from here on
  // belongs to it.
  void Begin(const Interpreter& m, int32_t line);

  enum class Back : uint8_t {
    Done,
    NothingBefore,   // no line was recorded before the current one
    LoopStart,       // the line before ran in a loop that has returned
  };
  // Undoes the line before the current one and what the current one changed
  // so far, and makes it the current line (not yet run again).
  Back StepBack(Interpreter& m);

  // Lines that Step Back can go back over, now.
  size_t Depth() const { return lines_.empty() ? 0 : lines_.size() - 1; }

 private:
  struct LineRecord {
    int32_t line;
    uint64_t serial;  // the loop's (Interpreter::LoopSerial)
    bool skip, elseFlag;
    size_t returnDepth;
    int32_t returnTop;
    std::vector<ForEntry> loops;
    size_t saved;  // where its saved variables begin, counted from the first ever
  };
  void DropOldest();

  bool recording_ = false;
  std::deque<LineRecord> lines_;
  std::vector<VariableStore::Saved> saved_;
  size_t savedBase_ = 0;  // saved variables dropped from the front of saved_
};

}  // namespace oz

// A debugger for one interpreter: breakpoints (with a condition and a hit
// count), pausing, stepping into, over and out of GOSUBs, running to a line,
// and stepping back over the last lines run; and what a paused run shows:
// its line, variables, call stack and watches.  Any front end drives it (the
// IDE, a debug adapter) through this class and DebugHost.
//
// What it costs: nothing until the run first pauses, but on the lines that
// have a breakpoint.  From the first pause on, the loop hands it every line
// (tracing), which steps and the undo log need; a run that never pauses runs
// as fast as without a debugger.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "data/variable_store.h"
#include "interp/dispatch.h"
#include "interp/undo_log.h"

namespace oz {

class Interpreter;

enum class PauseCause : uint8_t {
  Breakpoint,
  Step,       // a step or Run to Line ended
  Asked,      // Pause()
};

// What the debugger needs of its front end.
class DebugHost {
 public:
  virtual ~DebugHost() = default;
  // The run has paused before 0-based `line`, which has not run yet.
  // Returns once the front end has said how to go on (Continue(), a step,
  // RunTo()) or has ended the run; meanwhile the front end lets its events
  // through and may inspect, change values and step back.
  virtual void Paused(int32_t line, PauseCause cause) = 0;
};

struct BreakpointSpec {
  int32_t line = 0;       // 0-based, as set; it stops at the next line that runs as a statement
  std::string condition;  // as a block IF writes it; empty: always
  uint32_t hitCount = 0;  // stop from this arrival on (the condition holding); 0: from the first
};

// One line of a paused run's call stack, innermost first.
struct StackFrame {
  enum class Kind : uint8_t {
    Current,  // the line paused at
    Gosub,    // a GOSUB waiting for its RETURN
    Event,    // the event subroutine's head, and the event that started it
    Main,     // the main program
    Loop,     // an open FOR loop
  };
  Kind kind;
  int32_t line;      // 0-based
  std::string text;    // the line's text, or what stands for it
  std::string detail;  // Event: the event that started it
};

class Debugger {
 public:
  Debugger(Interpreter& interp, DebugHost& host);
  ~Debugger();
  Debugger(const Debugger&) = delete;
  Debugger& operator=(const Debugger&) = delete;

  // Breakpoints, as a whole; in force at once in a run going on, and in
  // every run loaded later.
  void SetBreakpoints(std::vector<BreakpointSpec> specs);
  // Where a breakpoint set on `line` stops in the loaded script; -1 if no
  // line that runs follows.
  int32_t StopLineFor(int32_t line) const;

  // Whether the next run pauses before its first line.
  void PauseAtStart(bool on) { pauseAtStart_ = on; }
  // Whether lines run after a pause are recorded for Step Back (the
  // default).  Without, Continue runs at full speed again: for a front end
  // that never steps back.
  void KeepHistory(bool on) { keepHistory_ = on; }

  // How a paused run goes on.  Outside a pause, they say how the next line
  // that runs is met (Pause() does so too while the run goes on).
  void Continue();
  void StepInto();
  void StepOver();  // a GOSUB runs whole
  void StepOut();   // to the line after the current subroutine's GOSUB
  void RunTo(int32_t line);
  void Pause();
  // While paused: back to the line that ran before this one.
  UndoLog::Back StepBack();
  size_t StepBackDepth() const { return undo_.Depth(); }

  bool IsPaused() const { return paused_; }
  int32_t PausedLine() const { return pausedLine_; }
  // Why the last pause happened beyond its cause: a breakpoint condition
  // that failed to evaluate stops the run with its error here.
  const std::string& PauseNote() const { return pauseNote_; }

  std::vector<VariableStore::Shown> Variables() const;
  std::vector<StackFrame> CallStack() const;
  // A watch: a condition gives "true" or "false", a variable its value (a
  // text in quotes), anything else its value as a numeric expression.  Has
  // no effect on the run (RND aside, which draws its next number).
  Status Evaluate(std::string_view expression, std::string& value);
  // Sets variable `name` to `text`, read as its type reads (a number, a
  // text as it is).
  Status SetValue(std::string_view name, std::string_view text);

  // The interpreter's calls.
  void Loaded();                    // a new script is loaded for a run
  void AtBreakpoint(int32_t line);  // untraced, at a line of the Break shape
  void AtLine(int32_t line);        // tracing: every line about to run

 private:
  enum class Mode : uint8_t { Run, Into, Over, Out, To, Pause };
  void Go(Mode mode);
  void PlaceBreakpoints();
  // Whether the breakpoint at `line` (if any) stops this arrival.
  bool Holds(int32_t line);
  void PauseAt(int32_t line, PauseCause cause);
  void StartTracing();

  struct Placed {
    BreakpointSpec spec;
    int32_t at;  // the line it stops at
    uint32_t hits;
    std::unique_ptr<Condition> condition;  // read once; none when empty
  };

  Interpreter& m_;
  DebugHost& host_;
  std::vector<BreakpointSpec> specs_;
  std::vector<Placed> placed_;
  UndoLog undo_;
  Mode mode_ = Mode::Run;
  bool pauseAtStart_ = false;
  bool keepHistory_ = true;
  bool paused_ = false;
  int32_t pausedLine_ = -1;
  std::string pauseNote_;
  // Where a step began: the loop and the GOSUB depth.
  uint64_t stepSerial_ = 0;
  size_t stepDepth_ = 0;
  int32_t runTo_ = -1;
};

}  // namespace oz

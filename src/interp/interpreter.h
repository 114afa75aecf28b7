// The interpreter: the state of one run and the loop that executes it.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "data/expr.h"
#include "data/pending_failure.h"
#include "data/random.h"
#include "data/variable_store.h"
#include "interp/events.h"
#include "interp/loops.h"
#include "interp/open_files.h"
#include "interp/program.h"
#include "interp/run_host.h"
#include "interp/window_state.h"

namespace oz {

class Debugger;

// The run's flags and positions.
struct RunState {
  int32_t currentLine = 0;
  int32_t startLine = 0;
  bool stop = false;
  bool skip = false;      // passing over lines up to the next ELSE or ENDIF
  bool elseFlag = false;  // the last block IF was false
  bool waitReached = false;
  int32_t waitLine = 0;
  bool noSleep = false;
  bool leaveLoop = false;  // ENDSUB or WAIT: return from the loop after this line
  // Set by a true IF ... THEN: the text after THEN runs next as a line of its own.
  const Statement* thenTail = nullptr;
};

class Interpreter {
 public:
  explicit Interpreter(RunHost& host) : host_(host) {}

  enum class Check { Balance, None };
  // Resets, loads `text`, optionally checks IF/ENDIF balance, and runs the
  // main program until it ends, stops, fails or reaches WAIT.
  void StartRun(std::string_view text, Check check = Check::Balance);
  // Executes lines from the start line until the program ends, ENDSUB,
  // WAIT or a stop.
  //
  // The loop's contract, which interpreter.cpp keeps however it is tuned:
  // - Every line runs by its handler (Statement::handler) unless the handler
  //   has described it as one of the shapes of line_op.h; a described line
  //   runs in place with exactly the handler's result, and goes back to the
  //   handler whenever a shape's guard fails.  Descriptions are forgotten
  //   when any variable changes kind (CheckKinds) and while tracing.
  // - The arithmetic of every shape and evaluator is Arith() (data/arith.h).
  // - The current line and the countdown live in the loop's locals while
  //   lines run in place.  Before a handler, the host or the debugger runs,
  //   the loop writes them to state_.currentLine and countdown_, and reads
  //   them back after: that is how a handler jumps (GOTO, GOSUB, NEXT),
  //   begins passing over a false block (state_.skip) or shortens the
  //   countdown.  A handler that needs the loop to look after its line
  //   (leave, run a THEN text, a failure pending) raises attention_.
  // - The countdown runs out before the line limit is passed and often
  //   enough for events to get through (countdown_); nothing else is
  //   checked per line.  Lines passed over are counted as if run.
  // - An event delivered while the loop lets events through may reset the
  //   interpreter (resets_): the loop then returns without touching the
  //   script it was walking.
  void RunLoop();
  // Empties variables, stacks, run state and the script (a new run, or the
  // window closed).  The one place where everything derived from the
  // script's text is dropped together with the variables it points into.
  void Reset();

  // An event of the script window.  Mouse events move the position that
  // GETMOUSEX and GETMOUSEY read; after WAIT, an event with a subroutine
  // runs it.  An event that comes while a subroutine or the main program is
  // running (NOSLEEP, a message box) waits until that run returns: a nested
  // run would leave the interrupted one at its own ENDSUB.
  void Deliver(const ScriptEvent& e);
  // The user closes the script window: it goes, and the interpreter is reset.
  // During a run this happens as soon as the current line is done.
  void CloseRequested();

  // A run that executes more lines than this ends with "Message:Line limit
  // reached!" (a guard for hosts that run untrusted text unattended).  0: no
  // limit.  Each array element a declaration makes counts as a line too, so
  // that the limit bounds the work and not only the lines.
  void SetLineLimit(uint64_t lines) {
    lineLimit_ = lines;
    linesLeft_ = lines ? lines + 1 : UINT64_MAX;
    countdown_ = stretch_ = 1;
  }

  // Everything handlers work on.
  RunHost& host() { return host_; }
  WindowState& window() { return window_; }
  const WindowState& window() const { return window_; }
  EventTable& events() { return events_; }
  RunState& state() { return state_; }
  const RunState& state() const { return state_; }
  VariableStore& vars() { return vars_; }
  const VariableStore& vars() const { return vars_; }
  Program& program() { return program_; }
  const Program& program() const { return program_; }
  ForStack& forStack() { return forStack_; }
  const ForStack& forStack() const { return forStack_; }
  ReturnStack& returnStack() { return returnStack_; }
  const ReturnStack& returnStack() const { return returnStack_; }
  int decimals() const { return decimals_; }
  void setDecimals(int d) { decimals_ = d; }
  Random& random() { return random_; }
  OpenFiles& files() { return files_; }

  // A note to the learner that does not stop the run: each distinct text
  // once a run, and only the first few of them.
  void Note(std::string_view text);

  Status EvalExpr(std::string_view text, float& out);
  // For handlers that keep an expression's compiled form in their cache.
  const ExprCode* CompileExpr(std::string_view text) { return evaluator_.Compile(text); }
  Status Evaluate(const ExprCode& expr, float& out) { return Evaluator::Evaluate(expr, evalContext_, out); }

  // Counts `lines` more against the line limit; false when that passes it.
  bool Charge(uint64_t lines) {
    SettleStretch();
    if (lines >= linesLeft_) {
      linesLeft_ = 1;
      countdown_ = stretch_ = 1;
      return false;
    }
    linesLeft_ -= lines;
    if (countdown_ > linesLeft_) countdown_ = stretch_ = uint32_t(linesLeft_);
    return true;
  }

  // NOSLEEP: with it on, the loop lets events through before every line.
  void SetNoSleep(bool on) {
    state_.noSleep = on;
    if (on) {
      SettleStretch();
      countdown_ = stretch_ = 1;
    }
  }

  // What a handler asks of the loop after its line.
  void LeaveLoop() {
    state_.leaveLoop = true;
    attention_ = true;
  }
  void RunNext(const Statement& tail) {
    state_.thenTail = &tail;
    attention_ = true;
  }
  // A string variable's value; a missing one is reported after the command
  // finishes, which meanwhile works with the empty text.
  const std::string& GetStringValue(std::string_view name) { return StringOrPending(vars_, name, pendingFailure_); }
  const std::string& GetStringValue(const NameRef& name) {
    const VariableStore::Id id = name.Get(vars_);
    return vars_.HasString(id) ? vars_.String(id) : GetStringValue(name.name);
  }

  // Reports a failed Status the way the user sees it and stops the run.
  void Report(const Status& failure);

  bool Stopped() const { return state_.stop; }

  // Debugging.  An attached debugger costs nothing until it asks for
  // something: its breakpoints are lines of the Break shape, met like any
  // other; only while it traces does the loop look up before every line
  // and call it there.  Null detaches.
  void AttachDebugger(Debugger* d) { debugger_ = d; }
  Debugger* AttachedDebugger() const { return debugger_; }
  // Tracing, no line keeps a shape: each runs through its handler, so that
  // the loop's own writes (PutNumeric) never escape the undo log.
  void TraceEveryLine(bool on) {
    tracing_ = on;
    if (on) {
      program_.ForgetShapes();
      SettleStretch();
      countdown_ = stretch_ = 1;
    }
  }
  bool Tracing() const { return tracing_; }
  // Counts the loop's starts: lines run under one serial belong to one run
  // of the main program or of one event subroutine.
  uint64_t LoopSerial() const { return loopSerial_; }
  // The event whose subroutine the loop is running, with its head's line;
  // none for the main program.
  const std::optional<ScriptEvent>& RunningEvent() const { return runningEvent_; }
  int32_t RunningEventHead() const { return runningEventHead_; }
  // A failure noted while the debugger evaluated something for the user: it
  // is the evaluation's and must not end the run.
  Status TakePendingFailure() {
    attention_ = false;
    return pendingFailure_.Take();
  }
  // Whether the run loop is executing lines (the main program or an event
  // subroutine): the host is letting events through from inside it, and a
  // reset now would pull the script from under it.
  bool InLoop() const { return loopDepth_ > 0; }

 private:
  // Runs the subroutine of `e`, if it has one.
  void RunEvent(const ScriptEvent& e);
  // After the outermost loop has returned: the events that waited for it,
  // then a close the user asked for meanwhile.
  void Settle();
  void CloseByUser();
  // What the loop does after a handler, or an expression, has run the
  // current line: go on to the next line, run `tail` (a THEN text) in the
  // same line, or return.
  enum class AfterLine : uint8_t { Next, Tail, Return };
  AfterLine Conclude(Status result, const Statement*& tail);
  // The descriptions of lines may name variables whose kind has changed
  // since: the loop forgets them all.
  void CheckKinds() {
    if (vars_.KindChanges() != seenKinds_) {
      program_.ForgetShapes();
      seenKinds_ = vars_.KindChanges();
    }
  }
  // What the loop does when its countdown runs out (see countdown_).
  enum class LookUp : uint8_t { Run, Pump, LimitReached };
  LookUp LookUpFromLines();
  // Counts the lines of the stretch begun so far against the line limit, so
  // that linesLeft_ is exact and the stretch goes on from here.
  void SettleStretch() {
    linesLeft_ -= stretch_ - countdown_;
    stretch_ = countdown_;
  }

  RunHost& host_;
  RunState state_;
  WindowState window_;
  EventTable events_;
  std::deque<ScriptEvent> pending_;
  int loopDepth_ = 0;
  int32_t arrivedX_ = 0, arrivedY_ = 0;  // of the last mouse event delivered
  // The loop counts lines down in one register-sized counter and looks up
  // from them when it runs out: to let events through (before every line
  // with NOSLEEP, otherwise when 30 ms have passed, looked at every few
  // thousand lines) and to stop at the line limit, which a stretch never
  // goes past.  stretch_ is what the countdown started from.
  uint32_t countdown_ = 1;
  uint32_t stretch_ = 1;
  std::chrono::steady_clock::time_point lastPump_{};
  bool closePending_ = false;
  VariableStore vars_;
  Program program_;
  // The store's KindChanges() when the loop last made sure that no line is
  // described with variables of another kind.
  uint32_t seenKinds_ = 0;
  Evaluator evaluator_;
  ForStack forStack_;
  ReturnStack returnStack_;
  Random random_;
  std::vector<std::string> notes_;  // given in this run
  OpenFiles files_;
  int decimals_ = 2;  // kept across runs
  std::string_view lineText_;
  // Raised by anything that needs the loop to look after a line: leaving the
  // loop, a THEN tail, a failure pending until the end of the command.
  bool attention_ = false;
  PendingFailure pendingFailure_{attention_};
  EvalContext evalContext_{vars_, random_, lineText_, pendingFailure_, {}};
  // Lines the loop may still run before the line limit stops it, as of the
  // start of the countdown's stretch.
  uint64_t lineLimit_ = 0;
  uint64_t linesLeft_ = UINT64_MAX;
  Debugger* debugger_ = nullptr;
  bool tracing_ = false;
  uint64_t loopSerial_ = 0;
  std::optional<ScriptEvent> runningEvent_;
  int32_t runningEventHead_ = -1;
  // Counts resets: a loop that lets the host deliver events checks it after,
  // since an event may end the run and drop the script it was walking.
  uint64_t resets_ = 0;
};

}  // namespace oz

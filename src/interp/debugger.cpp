/*
 * Connects a front end to one interpreter. The constructor attaches the debugger, and the
 * destructor undoes what it set: the breakpoints, undo recording, per-line tracing and finally the
 * attachment. The breakpoint specs are kept whole, and on every load or SetBreakpoints they are
 * placed on statement lines as Placed entries, each with its condition read once. The interpreter
 * reports lines through AtBreakpoint while untraced and through AtLine while tracing. Holds and
 * the step mode decide whether PauseAt runs. PauseAt blocks inside the host's Paused, and only
 * during that call are paused_ and pausedLine_ set for StepBack, CallStack, Evaluate and SetValue.
 */
#include "interp/debugger.h"

#include "base/messages.h"
#include "base/text.h"
#include "interp/dispatch.h"
#include "interp/interpreter.h"

namespace oz {

// The interpreter keeps this pointer until the destructor hands it nullptr as its last step.
Debugger::Debugger(Interpreter& interp, DebugHost& host) : m_(interp), host_(host) { m_.AttachDebugger(this); }

Debugger::~Debugger() {
  m_.program().ClearBreakpoints();
  undo_.Stop(m_);
  m_.TraceEveryLine(false);
  m_.AttachDebugger(nullptr);
}

void Debugger::SetBreakpoints(std::vector<BreakpointSpec> specs) {
  specs_ = std::move(specs);
  PlaceBreakpoints();
}

// Uses the same lookup as PlaceBreakpoints, so the line reported is the line a breakpoint would be
// set on.
int32_t Debugger::StopLineFor(int32_t line) const { return m_.program().StatementLineFrom(line); }

void Debugger::PlaceBreakpoints() {
  Program& program = m_.program();
  // Everything is cleared and set again from specs_, so a spec that was dropped leaves no mark on
  // the program.
  program.ClearBreakpoints();
  std::vector<Placed> placed;
  for (const BreakpointSpec& spec : specs_) {
    const int32_t at = program.StatementLineFrom(spec.line);
    // A negative line means no statement follows. The spec stays in specs_, so a later load can
    // still place it.
    if (at < 0) continue;
    program.SetBreakpoint(at);
    // A breakpoint that stays as it was keeps counting its arrivals.
    uint32_t hits = 0;
    for (const Placed& p : placed_)
      if (p.at == at && p.spec.condition == spec.condition && p.spec.hitCount == spec.hitCount) hits = p.hits;
    // The condition is read here, once per placement. A null condition means the breakpoint stops
    // whenever its hit count allows.
    placed.push_back({spec, at, hits, spec.condition.empty() ? nullptr : ReadCondition(spec.condition)});
  }
  // Replacing the vector whole frees the conditions of the previous placement.
  placed_ = std::move(placed);
}

void Debugger::Loaded() {
  // Clearing first means no hit counts carry into a new run, and conditions read against the old
  // store are not kept.
  placed_.clear();
  PlaceBreakpoints();
  undo_.Stop(m_);
  paused_ = false;
  pausedLine_ = -1;
  pauseNote_.clear();
  m_.TraceEveryLine(false);
  mode_ = Mode::Run;
  // Step Into pauses at the first traced line that is not quiet.
  if (pauseAtStart_) Go(Mode::Into);
}

void Debugger::StartTracing() {
  // Each is turned on only if it is off.
  if (!m_.Tracing()) m_.TraceEveryLine(true);
  if (!undo_.Recording()) undo_.Record(m_);
}

void Debugger::Go(Mode mode) {
  mode_ = mode;
  // The loop serial and GOSUB depth are recorded here, and AtLine compares against them for Over
  // and Out.
  stepSerial_ = m_.LoopSerial();
  stepDepth_ = m_.returnStack().size();
  if (mode != Mode::Run) {
    StartTracing();
  } else if (!keepHistory_) {
    undo_.Stop(m_);
    m_.TraceEveryLine(false);
  }
}

void Debugger::Continue() { Go(Mode::Run); }
void Debugger::StepInto() { Go(Mode::Into); }
void Debugger::StepOver() { Go(Mode::Over); }
void Debugger::StepOut() { Go(Mode::Out); }

void Debugger::RunTo(int32_t line) {
  runTo_ = line;
  Go(Mode::To);
}

void Debugger::Pause() {
  // Asking for a pause while already paused changes nothing. Otherwise the next traced, non-quiet
  // line pauses with cause Asked.
  if (!paused_) Go(Mode::Pause);
}

UndoLog::Back Debugger::StepBack() {
  // Outside a pause the undo log is not touched.
  if (!paused_) return UndoLog::Back::NothingBefore;
  const UndoLog::Back back = undo_.StepBack(m_);
  // The paused line moves only when a step back was done, so CallStack shows the line stepped back
  // to.
  if (back == UndoLog::Back::Done) pausedLine_ = m_.state().currentLine;
  return back;
}

bool Debugger::Holds(int32_t line) {
  bool stops = false;
  // Every breakpoint placed on this line is tested and counts its own hits. The line stops if any
  // of them reaches its count.
  for (Placed& p : placed_) {
    if (p.at != line) continue;
    if (p.condition) {
      bool holds = false;
      Status st = p.condition->Holds(m_, holds);
      // A failure the interpreter held back while testing counts as the condition's failure, but
      // only when the test itself returned success.
      if (Status pending = m_.TakePendingFailure(); st.ok() && !pending.ok()) st = pending;
      if (!st.ok()) {
        // A condition that cannot be read stops the run where it was meant to.
        pauseNote_ = msg::Format(msg::kDebugConditionFailed, p.spec.condition, st.error().message);
        // Returns before any later breakpoints at the same line are counted.
        return true;
      }
      // A false condition does not count as an arrival.
      if (!holds) continue;
    }
    // With hitCount 3, hits goes 1, 2, 3 and the third arrival stops, as does every arrival after
    // it. With hitCount 0, the first arrival stops.
    if (++p.hits >= p.spec.hitCount) stops = true;
  }
  return stops;
}

void Debugger::AtBreakpoint(int32_t line) {
  // Clears any note left by an earlier pause.
  pauseNote_.clear();
  if (!Holds(line)) return;
  // The first breakpoint pause turns tracing on, so AtLine sees every line from here on.
  StartTracing();
  undo_.Begin(m_, line);
  PauseAt(line, PauseCause::Breakpoint);
}

void Debugger::AtLine(int32_t line) {
  // Lines where nothing happens are no step of their own.
  if (m_.program().Lines()[line].quiet) return;
  undo_.Begin(m_, line);
  pauseNote_.clear();
  // While tracing, breakpoints are tested here instead of in AtBreakpoint, and they win over the
  // step mode.
  if (m_.program().Lines()[line].breakpoint && Holds(line)) return PauseAt(line, PauseCause::Breakpoint);
  // A step ends in the loop it began in, at its depth (Over) or above it
  // (Out), or at the first line of any other loop: an event subroutine that
  // runs after the one stepped through.
  const bool otherLoop = m_.LoopSerial() != stepSerial_;
  const size_t depth = m_.returnStack().size();
  bool stop = false;
  switch (mode_) {
    case Mode::Run: break;
    case Mode::Into: stop = true; break;
    // For example, Step Over on a GOSUB at depth 1 passes the subroutine's lines at depth 2, then
    // stops at depth 1 after RETURN. Step Out from depth 1 stops once the depth is 0.
    case Mode::Over: stop = otherLoop || depth <= stepDepth_; break;
    case Mode::Out: stop = otherLoop || depth < stepDepth_; break;
    case Mode::To: stop = line == runTo_; break;
    // Pause stops at the next non-quiet line whatever its loop or depth.
    case Mode::Pause: return PauseAt(line, PauseCause::Asked);
  }
  if (stop) PauseAt(line, PauseCause::Step);
}

void Debugger::PauseAt(int32_t line, PauseCause cause) {
  // The mode is reset before the host is called, so if the host returns without choosing how to go
  // on, the run continues.
  mode_ = Mode::Run;
  paused_ = true;
  pausedLine_ = line;
  // Blocks until the front end decides, so paused_ and pausedLine_ hold only for the length of
  // this call.
  host_.Paused(line, cause);
  paused_ = false;
  pausedLine_ = -1;
}

std::vector<VariableStore::Shown> Debugger::Variables() const { return m_.vars().Listing(); }

std::vector<StackFrame> Debugger::CallStack() const {
  const Program& program = m_.program();
  const auto text = [&](int32_t line) { return std::string(Trim(program.Raw(line))); };
  std::vector<StackFrame> frames;
  // While paused this is the line paused at, or the line stepped back to. Otherwise it is the
  // interpreter's current line.
  const int32_t at = paused_ ? pausedLine_ : m_.state().currentLine;
  frames.push_back({StackFrame::Kind::Current, at, text(at), {}});
  const std::vector<int32_t>& gosubs = m_.returnStack().Lines();
  // Walking backwards puts the innermost GOSUB first.
  for (auto it = gosubs.rbegin(); it != gosubs.rend(); ++it) frames.push_back({StackFrame::Kind::Gosub, *it, text(*it), {}});
  if (const std::optional<ScriptEvent>& e = m_.RunningEvent()) {
    frames.push_back({StackFrame::Kind::Event, m_.RunningEventHead(), text(m_.RunningEventHead()), DescribeEvent(*e)});
  } else {
    frames.push_back({StackFrame::Kind::Main, 0, std::string(msg::kDebugMainProgram), {}});
  }
  const std::vector<ForEntry>& loops = m_.forStack().Entries();
  // Open FOR loops come after, innermost first, each showing its counter, value, limit and step.
  for (auto it = loops.rbegin(); it != loops.rend(); ++it) {
    frames.push_back({StackFrame::Kind::Loop, it->forLine,
                      msg::Format(msg::kDebugForLoop, it->counter, std::to_string(it->value),
                                  std::to_string(it->limit), std::to_string(it->step)),
                      {}});
  }
  return frames;
}

namespace {
// Any of =, < or > makes a watch a condition, so both "x=1" and "a<>b" are tested rather than
// computed.
bool LooksLikeCondition(std::string_view text) { return text.find_first_of("=<>") != std::string_view::npos; }
}  // namespace

Status Debugger::Evaluate(std::string_view expression, std::string& value) {
  const std::string_view text = Trim(expression);
  value.clear();
  if (text.empty()) return Status::Error(msg::kDebugNothingToEvaluate);
  Status st;
  if (LooksLikeCondition(text)) {
    bool holds = false;
    // Read afresh on every evaluation; nothing is cached between watches.
    st = ReadCondition(text)->Holds(m_, holds);
    if (st.ok()) value = holds ? "true" : "false";
  } else if (const std::optional<VariableStore::Shown> v = m_.vars().Show(text)) {
    const bool quoted = v->type == VarType::String || v->type == VarType::LongString;
    // Text variables are shown in quotes, and others are shown as the store formats them.
    value = quoted ? "\"" + v->value + "\"" : v->value;
  } else {
    float number = 0.0f;
    st = m_.EvalExpr(text, number);
    if (st.ok()) value = FormatG9(number);
  }
  // What the evaluation noted for later is the evaluation's failure.
  if (Status pending = m_.TakePendingFailure(); st.ok() && !pending.ok()) st = pending;
  // On failure the value is emptied, so no partial result is shown.
  if (!st.ok()) value.clear();
  return st;
}

Status Debugger::SetValue(std::string_view name, std::string_view text) {
  VariableStore& vars = m_.vars();
  switch (vars.TypeOf(name)) {
    // The text is read as a number. For an Integer variable it is then truncated, so "3.9" stores
    // 3.
    case VarType::Numeric: vars.SetNumericValue(name, Val(text)); break;
    case VarType::String: vars.SetStringValue(name, text); break;
    case VarType::LongString: vars.SetLongStringValue(name, text); break;
    case VarType::Integer: vars.SetIntegerValue(name, TruncToInt(Val(text))); break;
    // File variables cannot be set this way.
    case VarType::File: return Status::Error(msg::Format(msg::kDebugCannotSet, name));
    case VarType::None: return Status::Error(msg::Format(msg::kDebugNoSuchVariable, name));
  }
  return Ok();
}

}  // namespace oz

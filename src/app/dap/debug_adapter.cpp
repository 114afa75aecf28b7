/*
 * Speaks the Debug Adapter Protocol for one script run: Receive parses each JSON request,
 * dispatches it by command name through a static table of member handlers, and emits a response
 * through the send signal, which also carries events. Work that must follow the response, such as
 * the initialized event, starting the run, a stopped event after stepping back, or finishing, is
 * queued in afterReply_ and runs once that response has gone out. The run starts only after both
 * launch and configurationDone have arrived, and it starts from the event loop, in a Session that
 * holds the host, the interpreter and the debugger. While the script is paused, Paused spins a
 * nested event loop that GoOn, Terminate or the destructor quits; resumed_ records whether a
 * continue or a step ended it.
 */
#include "app/dap/debug_adapter.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "app/script_file.h"
#include "base/messages.h"
#include "check/lint.h"
#include "check/outline.h"
#include "gui/qt_text.h"
#include "ide/ide_texts.h"

namespace oz {

namespace {

using ide::Tr;
namespace text = ide::text;

// The one thread id given in threads, stackTrace and stopped replies.
constexpr int kThread = 1;
constexpr int kGlobals = 1;    // the one scope: a script's variables are global
// Array number N in arrays_ gets reference kFirstArray + N, so the first array found is 2 and the
// second is 3; 1 always means the global scope.
constexpr int kFirstArray = 2;  // arrays' references follow

QString Key(const char* s) { return QString::fromLatin1(s); }

// Gives an empty string for VarType::None, and also for any value the switch does not name.
const char* TypeName(VarType t) {
  switch (t) {
    case VarType::Numeric: return "number";
    case VarType::String: return "string";
    case VarType::LongString: return "long string";
    case VarType::Integer: return "integer";
    case VarType::File: return "file";
    case VarType::None: break;
  }
  return "";
}

// "3", ">= 3", ">=3", "== 3": from which arrival a breakpoint stops.
bool ParseHitCount(QString text, uint32_t& count) {
  // Only the ">=" and "==" prefixes are removed, so ">= 3" becomes "3" and gives 3; ">3", "-1" or
  // an empty rest fail toUInt and leave count unchanged.
  text = text.trimmed();
  if (text.startsWith(QLatin1String(">=")) || text.startsWith(QLatin1String("=="))) text = text.mid(2).trimmed();
  bool ok = false;
  const uint value = text.toUInt(&ok);
  if (!ok) return false;
  count = value;
  return true;
}

}  // namespace

DebugAdapter::Session::Session(QtRunHost::Options options, DebugHost& front)
    : host(std::move(options)), debugger(interp, front) {
  // Connects the host to the interpreter once the members are built, so the script's window and
  // output go through the options below.
  host.Attach(interp);
}

DebugAdapter::DebugAdapter(QObject* parent) : QObject(parent) {}

DebugAdapter::~DebugAdapter() {
  // Ends a pause still in progress so that Paused's nested loop returns.
  if (loop_) loop_->quit();
}

QtRunHost::Options DebugAdapter::HostOptions() {
  QtRunHost::Options o;
  // Errors go to the client's stderr with the line appended, plus a hint line when HintFor finds
  // one for that line and message.
  o.showError = [this](std::string_view message, int line) {
    QString said = ToQt(message) + Tr(text::kLineSuffix) + QString::number(line) + QLatin1Char('\n');
    if (const std::string hint = HintFor(script_, line, message); !hint.empty())
      said += ToQt(msg::Format(msg::kHint, hint)) + QLatin1Char('\n');
    Output(Key("stderr"), said);
  };
  o.stoppedWithoutMessage = [this](int line, std::string_view reason) {
    Output(Key("console"), Tr(text::kStoppedAtLine).arg(line) + (reason.empty() ? QString() : QLatin1Char(' ') + ToQt(reason)) +
                               QLatin1Char('\n'));
  };
  o.note = [this](std::string_view note) { Output(Key("console"), ToQt(msg::Format(msg::kNote, note)) + QLatin1Char('\n')); };
  o.printed = [this](std::string_view printed) { Output(Key("stdout"), ToQt(printed) + QLatin1Char('\n')); };
  // Deferred to the event loop, because the window may go away from inside the run's own call
  // stack.
  o.windowGone = [this] { QTimer::singleShot(0, this, &DebugAdapter::EndWhenOver); };
  // headless_ is set by Launch, and these options are built in Run, after launch, so the flag is
  // already known.
  if (headless_) {
    // No box waits for a click: each is said as output and counts as closed.
    o.messageBoxSink = [this](std::string_view caption, std::string_view body) {
      Output(Key("console"), Tr(text::kDapMessageBox).arg(ToQt(caption), ToQt(body)) + QLatin1Char('\n'));
    };
  }
  return o;
}

const QHash<QString, DebugAdapter::Handler>& DebugAdapter::Handlers() {
  // Built once on first use and shared by every adapter; a command missing from it gets an
  // unknown-request failure.
  static const QHash<QString, Handler> table{
      {Key("initialize"), &DebugAdapter::Initialize},
      {Key("launch"), &DebugAdapter::Launch},
      {Key("setBreakpoints"), &DebugAdapter::SetBreakpoints},
      {Key("setExceptionBreakpoints"), &DebugAdapter::SetExceptionBreakpoints},
      {Key("configurationDone"), &DebugAdapter::ConfigurationDone},
      {Key("threads"), &DebugAdapter::Threads},
      {Key("stackTrace"), &DebugAdapter::StackTrace},
      {Key("scopes"), &DebugAdapter::Scopes},
      {Key("variables"), &DebugAdapter::Variables},
      {Key("setVariable"), &DebugAdapter::SetVariable},
      {Key("continue"), &DebugAdapter::Continue},
      {Key("next"), &DebugAdapter::Next},
      {Key("stepIn"), &DebugAdapter::StepIn},
      {Key("stepOut"), &DebugAdapter::StepOut},
      {Key("stepBack"), &DebugAdapter::StepBack},
      {Key("pause"), &DebugAdapter::Pause},
      {Key("evaluate"), &DebugAdapter::Evaluate},
      {Key("disconnect"), &DebugAdapter::Disconnect},
      {Key("terminate"), &DebugAdapter::Terminate},
  };
  return table;
}

void DebugAdapter::Receive(const QByteArray& json) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
  const QJsonObject message = doc.object();
  // Input that is not JSON, not an object, not of type "request", or lacks a string command gets
  // no response, only a stderr line: the parse error, or the first 80 bytes of the input.
  if (error.error != QJsonParseError::NoError || !doc.isObject() || message.value(Key("type")).toString() != Key("request") ||
      !message.value(Key("command")).isString()) {
    const QString why = error.error != QJsonParseError::NoError ? error.errorString() : QString::fromUtf8(json.left(80));
    return Output(Key("stderr"), Tr(text::kDapMalformed).arg(why) + QLatin1Char('\n'));
  }
  const QString command = message.value(Key("command")).toString();
  const auto it = Handlers().constFind(command);
  const Answer answer = it == Handlers().cend() ? Answer{false, Tr(text::kDapUnknownRequest).arg(command), {}}
                                                : (this->*it.value())(message.value(Key("arguments")).toObject());
  // seq_ is shared with Event, so responses and events together count up by one for each message
  // sent.
  QJsonObject response{{Key("seq"), ++seq_},
                       {Key("type"), Key("response")},
                       {Key("request_seq"), message.value(Key("seq")).toInt()},
                       {Key("success"), answer.success},
                       {Key("command"), command}};
  if (!answer.success) response[Key("message")] = answer.message;
  if (!answer.body.isEmpty()) response[Key("body")] = answer.body;
  emit send(QJsonDocument(response).toJson(QJsonDocument::Compact));
  // The queue is taken out before it runs, so callbacks queued while it runs wait for the next
  // reply; running after send makes, for example, "initialized" follow the initialize response.
  for (const auto& then : std::exchange(afterReply_, {})) then();
}

std::string DebugAdapter::ScriptBytes(const QString& text) const { return FromQt(text, EncodingOf(script_)); }

void DebugAdapter::ReceiveMalformed() { Output(Key("stderr"), Tr(text::kDapMalformed).arg(QString()) + QLatin1Char('\n')); }

void DebugAdapter::Event(const QString& name, const QJsonObject& body) {
  QJsonObject event{{Key("seq"), ++seq_}, {Key("type"), Key("event")}, {Key("event"), name}};
  if (!body.isEmpty()) event[Key("body")] = body;
  emit send(QJsonDocument(event).toJson(QJsonDocument::Compact));
}

void DebugAdapter::Output(const QString& category, const QString& output) {
  Event(Key("output"), {{Key("category"), category}, {Key("output"), output}});
}

DebugAdapter::Answer DebugAdapter::Initialize(const QJsonObject& a) {
  lineBase_ = a.value(Key("linesStartAt1")).toBool(true) ? 1 : 0;
  afterReply_.push_back([this] { Event(Key("initialized")); });
  return {true,
          {},
          {{Key("supportsConfigurationDoneRequest"), true},
           {Key("supportsConditionalBreakpoints"), true},
           {Key("supportsHitConditionalBreakpoints"), true},
           {Key("supportsStepBack"), true},
           {Key("supportsSetVariable"), true},
           {Key("supportsEvaluateForHovers"), true},
           {Key("supportsTerminateRequest"), true}}};
}

DebugAdapter::Answer DebugAdapter::Launch(const QJsonObject& a) {
  if (launched_) return {false, Tr(text::kDapLaunchedAlready), {}};
  program_ = a.value(Key("program")).toString();
  if (program_.isEmpty()) return {false, Tr(text::kDapNoProgram), {}};
  std::string error;
  if (!ReadScriptFile(FileNameBytes(program_), script_, error))
    return {false, Tr(text::kDapCannotRead).arg(program_, ToQt(error)), {}};
  stopOnEntry_ = a.value(Key("stopOnEntry")).toBool();
  noDebug_ = a.value(Key("noDebug")).toBool();
  // Headless is set either by the flag or by "--headless" among the launch args.
  headless_ = a.value(Key("headless")).toBool() || a.value(Key("args")).toArray().contains(Key("--headless"));
  launched_ = true;
  // StartWhenReady starts nothing until configurationDone has also come, whichever of the two
  // arrives second.
  afterReply_.push_back([this] { StartWhenReady(); });
  return {};
}

DebugAdapter::Answer DebugAdapter::SetBreakpoints(const QJsonObject& a) {
  const QString path = a.value(Key("source")).toObject().value(Key("path")).toString();
  std::vector<BreakpointSpec> specs;
  QJsonArray shown;
  for (const QJsonValue& v : a.value(Key("breakpoints")).toArray()) {
    const QJsonObject b = v.toObject();
    BreakpointSpec spec;
    // The condition is converted to the script's encoding; an empty one stays empty.
    spec.line = b.value(Key("line")).toInt() - lineBase_;
    spec.condition = ScriptBytes(b.value(Key("condition")).toString().trimmed());
    QJsonObject answer{{Key("verified"), true}, {Key("line"), spec.line + lineBase_}};
    // A hit condition that does not parse leaves the breakpoint out and reports it unverified; a
    // blank one is accepted and keeps spec.hitCount as it was.
    if (const QString hits = b.value(Key("hitCondition")).toString(); !hits.trimmed().isEmpty() && !ParseHitCount(hits, spec.hitCount)) {
      answer = {{Key("verified"), false}, {Key("line"), spec.line + lineBase_}, {Key("message"), Tr(text::kDapBadHitCount)}};
    } else {
      specs.push_back(std::move(spec));
    }
    shown.append(answer);
  }
  // Each call replaces the whole list for that file, keyed by absolute path; only the launched
  // program's list reaches the debugger.
  breakpoints_.insert(QFileInfo(path).absoluteFilePath(), std::move(specs));
  // A run going on follows them at once.
  if (run_ && !noDebug_) run_->debugger.SetBreakpoints(ProgramBreakpoints());
  return {true, {}, {{Key("breakpoints"), shown}}};
}

std::vector<BreakpointSpec> DebugAdapter::ProgramBreakpoints() const {
  return breakpoints_.value(QFileInfo(program_).absoluteFilePath());
}

// No exception filters exist; the request is accepted and ignored.
DebugAdapter::Answer DebugAdapter::SetExceptionBreakpoints(const QJsonObject&) { return {}; }

DebugAdapter::Answer DebugAdapter::ConfigurationDone(const QJsonObject&) {
  configured_ = true;
  afterReply_.push_back([this] { StartWhenReady(); });
  return {};
}

void DebugAdapter::StartWhenReady() {
  // Needs both launch and configuration, and starts at most once.
  if (!launched_ || !configured_ || started_) return;
  started_ = true;
  // The run starts from the event loop, not inside the request that
  // allowed it: it lasts until the main program ends or waits for events.
  QTimer::singleShot(0, this, &DebugAdapter::Run);
}

void DebugAdapter::Run() {
  run_ = std::make_unique<Session>(HostOptions(), *this);
  if (!noDebug_) run_->debugger.SetBreakpoints(ProgramBreakpoints());
  run_->debugger.PauseAtStart(stopOnEntry_ && !noDebug_);
  entryPending_ = stopOnEntry_;
  // If StartRun leaves no window behind, the run is already over; otherwise the window's departure
  // leads to EndWhenOver.
  run_->interp.StartRun(script_, Interpreter::Check::Balance);
  // Its window, if it opened one, serves events until it goes.
  if (!run_->host.Window()) RunEnded();
}

void DebugAdapter::EndWhenOver() {
  if (!run_ || ended_) return;
  // The window went from inside the loop (CLOSEWIN, an error): the run is
  // over once the loop has returned.
  if (run_->interp.InLoop()) return QTimer::singleShot(10, this, &DebugAdapter::EndWhenOver);
  if (!run_->host.Window()) RunEnded();
}

void DebugAdapter::RunEnded() {
  // Sends exited and terminated once, and only after a run has started; the exit code is 1 when
  // the interpreter reports Stopped.
  if (ended_ || !started_) return;
  ended_ = true;
  Event(Key("exited"), {{Key("exitCode"), run_ && run_->interp.Stopped() ? 1 : 0}});
  Event(Key("terminated"));
}

void DebugAdapter::Paused(int32_t, PauseCause cause) {
  // A pending entry stop takes precedence, so with stopOnEntry the first pause is reported as
  // "entry" whatever its cause.
  const char* reason = entryPending_ ? "entry" : cause == PauseCause::Breakpoint ? "breakpoint" : cause == PauseCause::Asked ? "pause" : "step";
  entryPending_ = false;
  // Array references from before this pause are dropped; the next Variables call on the globals
  // rebuilds them.
  arrays_.clear();
  QJsonObject body{{Key("reason"), Key(reason)}, {Key("threadId"), kThread}, {Key("allThreadsStopped"), true}};
  if (!run_->debugger.PauseNote().empty()) body[Key("text")] = ToQt(run_->debugger.PauseNote());
  Event(Key("stopped"), body);
  // The nested loop keeps the interpreter's call inside Paused while requests are still read and
  // answered through the event loop.
  QEventLoop loop;
  loop_ = &loop;
  resumed_ = false;
  // The script's window closed meanwhile: the run is over, and so is the pause.
  QTimer watch;
  // Polls every 50 ms so that a run stopped meanwhile also ends the pause.
  connect(&watch, &QTimer::timeout, &loop, [this, &loop] {
    if (run_->interp.Stopped()) loop.quit();
  });
  watch.start(50);
  loop.exec();
  loop_ = nullptr;
  // Left without Continue or a step (disconnect, terminate): the run ends.
  if (!resumed_) run_->interp.CloseRequested();
}

void DebugAdapter::GoOn(void (Debugger::*how)()) {
  if (!run_) return;
  (run_->debugger.*how)();
  // When the script is running rather than paused, the debugger is told but there is no loop to
  // quit, and resumed_ stays untouched.
  if (!loop_) return;
  resumed_ = true;
  loop_->quit();
}

DebugAdapter::Answer DebugAdapter::Threads(const QJsonObject&) {
  return {true, {}, {{Key("threads"), QJsonArray{QJsonObject{{Key("id"), kThread}, {Key("name"), Tr(text::kDapThread)}}}}}};
}

DebugAdapter::Answer DebugAdapter::StackTrace(const QJsonObject&) {
  QJsonArray frames;
  if (IsPaused()) {
    const QJsonObject source{{Key("name"), QFileInfo(program_).fileName()}, {Key("path"), QFileInfo(program_).absoluteFilePath()}};
    int id = 0;
    // Ids count every frame, including skipped loop frames, so the ids shown may jump by more than
    // one.
    for (const StackFrame& f : run_->debugger.CallStack()) {
      ++id;
      // An open FOR loop is no call: the Variables show its counter.
      if (f.kind == StackFrame::Kind::Loop) continue;
      QString name = ToQt(Trim(f.text));
      if (!f.detail.empty()) name += QStringLiteral(" (") + ToQt(f.detail) + QLatin1Char(')');
      frames.append(QJsonObject{{Key("id"), id},
                                {Key("name"), name},
                                {Key("source"), source},
                                {Key("line"), f.line + lineBase_},
                                {Key("column"), lineBase_}});
    }
  }
  return {true, {}, {{Key("stackFrames"), frames}, {Key("totalFrames"), frames.size()}}};
}

DebugAdapter::Answer DebugAdapter::Scopes(const QJsonObject&) {
  return {true,
          {},
          {{Key("scopes"), QJsonArray{QJsonObject{{Key("name"), Tr(text::kDapScope)},
                                                  {Key("variablesReference"), kGlobals},
                                                  {Key("expensive"), false}}}}}};
}

DebugAdapter::Answer DebugAdapter::Variables(const QJsonObject& a) {
  const int reference = a.value(Key("variablesReference")).toInt();
  QJsonArray out;
  if (!IsPaused()) return {true, {}, {{Key("variables"), out}}};
  auto shown = [](const VariableStore::Shown& v) {
    return QJsonObject{{Key("name"), ToQt(v.name)}, {Key("value"), ToQt(v.value)}, {Key("type"), Key(TypeName(v.type))},
                       {Key("variablesReference"), 0}};
  };
  const std::vector<VariableStore::Shown> all = run_->debugger.Variables();
  if (reference == kGlobals) {
    // An array's elements (a.0, a.1) stand under the array (a[3]).
    std::vector<QString> arrays;
    QHash<QString, int> counts;
    for (const VariableStore::Shown& v : all)
      if (const size_t dot = v.name.find('.'); dot != std::string_view::npos) {
        const QString base = ToQt(v.name.substr(0, dot));
        if (!counts.contains(base)) arrays.push_back(base);
        ++counts[base];
      }
    arrays_ = arrays;
    auto group = [&](const QString& base) { return kFirstArray + int(std::find(arrays.begin(), arrays.end(), base) - arrays.begin()); };
    QSet<QString> placed;
    for (const VariableStore::Shown& v : all) {
      if (v.name.find('.') != std::string_view::npos) continue;
      QJsonObject o = shown(v);
      // A declared entry such as "a[3]", whose DeclaredBase "a" is shorter than its name and
      // matches an array, becomes that array's expandable node.
      if (const QString base = ToQt(DeclaredBase(v.name)); size_t(base.size()) < v.name.size() && counts.contains(base)) {
        o[Key("variablesReference")] = group(base);
        o[Key("indexedVariables")] = counts.value(base);
        placed.insert(base);
      }
      out.append(o);
    }
    // Arrays without a matching declared entry still get a node, named by their base and showing
    // their element count.
    for (const QString& base : arrays)
      if (!placed.contains(base))
        out.append(QJsonObject{{Key("name"), base},
                               {Key("value"), Tr(text::kElements).arg(counts.value(base))},
                               {Key("variablesReference"), group(base)},
                               {Key("indexedVariables"), counts.value(base)}});
  } else if (reference >= kFirstArray && size_t(reference - kFirstArray) < arrays_.size()) {
    const std::string prefix = ScriptBytes(arrays_[size_t(reference - kFirstArray)]) + '.';
    for (const VariableStore::Shown& v : all)
      if (v.name.starts_with(prefix)) out.append(shown(v));
  }
  return {true, {}, {{Key("variables"), out}}};
}

DebugAdapter::Answer DebugAdapter::SetVariable(const QJsonObject& a) {
  if (!IsPaused()) return {false, Tr(text::kDapNotPaused), {}};
  const std::string name = ScriptBytes(a.value(Key("name")).toString());
  const Status st = run_->debugger.SetValue(name, ScriptBytes(a.value(Key("value")).toString()));
  if (!st.ok()) return {false, ToQt(st.error().message), {}};
  // Reads the value back after setting it, so the client sees it as the store holds it.
  const std::optional<VariableStore::Shown> now = run_->interp.vars().Show(name);
  return {true, {}, {{Key("value"), now ? ToQt(now->value) : QString()}}};
}

DebugAdapter::Answer DebugAdapter::Continue(const QJsonObject&) {
  GoOn(&Debugger::Continue);
  return {true, {}, {{Key("allThreadsContinued"), true}}};
}

DebugAdapter::Answer DebugAdapter::Next(const QJsonObject&) {
  GoOn(&Debugger::StepOver);
  return {};
}

DebugAdapter::Answer DebugAdapter::StepIn(const QJsonObject&) {
  GoOn(&Debugger::StepInto);
  return {};
}

DebugAdapter::Answer DebugAdapter::StepOut(const QJsonObject&) {
  GoOn(&Debugger::StepOut);
  return {};
}

DebugAdapter::Answer DebugAdapter::StepBack(const QJsonObject&) {
  if (!IsPaused()) return {false, Tr(text::kDapNotPaused), {}};
  // Stepping back can fail when there is nothing before, or at a loop's start; either failure
  // comes back as a failed response.
  switch (run_->debugger.StepBack()) {
    case UndoLog::Back::NothingBefore: return {false, Tr(text::kStepBackNothing), {}};
    case UndoLog::Back::LoopStart: return {false, Tr(text::kStepBackLoopStart), {}};
    case UndoLog::Back::Done: break;
  }
  // Still paused, one line earlier.
  afterReply_.push_back([this] {
    arrays_.clear();
    Event(Key("stopped"), {{Key("reason"), Key("step")}, {Key("threadId"), kThread}, {Key("allThreadsStopped"), true}});
  });
  return {};
}

DebugAdapter::Answer DebugAdapter::Pause(const QJsonObject&) {
  // Asking for a pause is passed on only while a run exists and is not already paused.
  if (run_ && !IsPaused()) run_->debugger.Pause();
  return {};
}

DebugAdapter::Answer DebugAdapter::Evaluate(const QJsonObject& a) {
  if (!IsPaused()) return {false, Tr(text::kDapNotPaused), {}};
  std::string value;
  const Status st = run_->debugger.Evaluate(ScriptBytes(a.value(Key("expression")).toString()), value);
  if (!st.ok()) return {false, ToQt(st.error().message), {}};
  return {true, {}, {{Key("result"), ToQt(value)}, {Key("variablesReference"), 0}}};
}

DebugAdapter::Answer DebugAdapter::Terminate(const QJsonObject&) {
  // The run ends as the user's closing of its window ends it.
  if (loop_) loop_->quit();
  if (!run_) {
    afterReply_.push_back([this] { Event(Key("terminated")); });
    return {};
  }
  // Asks for a close only while the interpreter's loop is running or a window is still open.
  if (run_->interp.InLoop() || run_->host.Window()) run_->interp.CloseRequested();
  // When the interpreter is outside its loop, the run is ended right after the reply; otherwise
  // the window's going ends it.
  if (!run_->interp.InLoop()) afterReply_.push_back([this] { RunEnded(); });
  return {};
}

DebugAdapter::Answer DebugAdapter::Disconnect(const QJsonObject& a) {
  // Ends the run as Terminate would, then signals finished once the reply has gone out.
  Terminate(a);
  afterReply_.push_back([this] { emit finished(); });
  return {};
}

}  // namespace oz

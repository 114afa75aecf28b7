/*
 * Hosts the debugger core. When the interpreter stops, the core calls Paused from inside the run,
 * and Paused spins a nested QEventLoop until GoOn resumes it, or EndPause or the interpreter
 * stopping ends it. A non-null loop_ is the paused state. Start records the debugged document, its
 * breakpoints and whether to pause at the start, then runs through RunCommands with starting_ set,
 * so the aboutToRun handler does not undo them. The debugged_ field ties breakpoint updates and
 * the paused-line markers to that one document.
 */
#include "ide/debug/debug_session.h"

#include <Qsci/qsciscintilla.h>

#include <QEventLoop>
#include <QSettings>
#include <QTimer>

#include "gui/script_window.h"
#include "gui/qt_text.h"
#include "ide/debug/breakpoint_marks.h"
#include "ide/documents/session.h"
#include "ide/editor/editor_marks.h"
#include "ide/editor/editor_look.h"
#include "ide/editor/script_editor.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/run/run_commands.h"
#include "ide/run/script_runner.h"
#include "ide/status_bar.h"

namespace oz::ide {

namespace {

// Settings key recording that the first Step Back explanation was already shown.
const QString kStepBackExplained = QStringLiteral("debug/stepBackExplained");

}  // namespace

DebugSession::DebugSession(Session& session, RunCommands& runs, BreakpointMarks& marks)
    : QObject(&session.window), s_(session), runs_(runs), marks_(marks), debugger_(session.runner.interp(), *this) {
  QsciScintilla& ed = s_.window.Editor();
  DefineMarker(ed, kMarkerPausedArrow, QsciScintillaBase::SC_MARK_SHORTARROW, SciColor(255, 215, 0), SciColor(90, 70, 0));
  DefineMarker(ed, kMarkerPausedLine, QsciScintillaBase::SC_MARK_BACKGROUND, SciColor(255, 240, 150));
  // A plain run (Run Script, the toolbar's Run) runs without the debugger.
  connect(&s_, &Session::aboutToRun, this, [this] {
    // starting_ is true only during the Run call made by Start. Any other run clears the debugged
    // document, its breakpoints and the pause at start.
    if (starting_) return;
    debugged_ = nullptr;
    debugger_.SetBreakpoints({});
    debugger_.PauseAtStart(false);
  });
  // Breakpoints set or taken away during a run count at once.
  connect(&marks_, &BreakpointMarks::changed, this, [this] {
    // Only the debugged document's breakpoints are sent, and Current reads the shown document, so
    // they are sent only while it is shown.
    if (debugged_ && debugged_ == &s_.Doc(s_.CurrentIndex())) debugger_.SetBreakpoints(marks_.Current());
  });
  // Editing the paused script is allowed; the run keeps the text it has.
  connect(&ed, &QsciScintilla::textChanged, this, [this] {
    // The note appears once per debugged run; Start resets toldEdits_.
    if (IsPaused() && debugged_ == &s_.Doc(s_.CurrentIndex()) && !toldEdits_) {
      toldEdits_ = true;
      s_.window.Status().ShowNote(Tr(text::kEditWhilePaused));
    }
  });
  connect(&s_, &Session::documentLeaving, this, [this] { ClearPausedLine(); });
  connect(&s_, &Session::documentSwitched, this, [this] {
    // Coming back to the debugged document redraws the paused line. documentLeaving has cleared
    // the markers before another document is shown.
    if (IsPaused() && debugged_ == &s_.Doc(s_.CurrentIndex())) ShowPausedLine(pausedLine_);
  });
  connect(&s_, &Session::documentClosed, this, [this] {
    bool open = false;
    for (int i = 0; i < s_.Count(); ++i) open = open || &s_.Doc(i) == debugged_;
    // A closed debugged document is forgotten, so later address comparisons cannot match it.
    if (!open) debugged_ = nullptr;
  });
}

// Quits a pause loop that is still waiting.
DebugSession::~DebugSession() { EndPause(); }

bool DebugSession::RunGoingOn() const { return s_.runner.Running() || s_.runner.WindowOpen(); }

void DebugSession::Start(bool pauseAtStart) {
  if (s_.runner.Running()) {
    s_.window.Status().ShowNote(Tr(text::kRunWhileRunning));
    return;
  }
  debugged_ = &s_.Doc(s_.CurrentIndex());
  toldEdits_ = false;
  debugger_.SetBreakpoints(marks_.Current());
  debugger_.PauseAtStart(pauseAtStart);
  starting_ = true;
  runs_.Run(false);
  starting_ = false;
}

void DebugSession::StartOrContinue() {
  // When not paused, Resume does nothing and returns false, and a new run starts without pausing
  // at its first line.
  if (!Resume(&Debugger::Continue)) Start(false);
}

void DebugSession::Step(void (Debugger::*how)()) {
  if (Resume(how)) return;
  // With nothing running and no window open, the script starts paused at its first line.
  if (!RunGoingOn()) return Start(true);
  // Waiting for events: the step applies from the next line that runs.
  (debugger_.*how)();
  s_.window.Status().ShowNote(Tr(text::kDebugWaiting));
}

void DebugSession::StepInto() { Step(&Debugger::StepInto); }
void DebugSession::StepOver() { Step(&Debugger::StepOver); }
void DebugSession::StepOut() { Step(&Debugger::StepOut); }

void DebugSession::RunToCursor() {
  const int line = s_.CaretLine(s_.CurrentIndex());
  // There are three cases. When paused, it sets the target and goes on. When the run is waiting
  // for events, it only sets the target. When idle, it starts paused and lets Paused forward
  // runTo_. runTo_ holds the line only while Start is running.
  if (IsPaused()) {
    debugger_.RunTo(line);
    return GoOn();
  }
  if (RunGoingOn()) {
    debugger_.RunTo(line);
    return;
  }
  runTo_ = line;
  Start(true);
  runTo_ = -1;
}

void DebugSession::Pause() {
  if (IsPaused()) return;
  if (!RunGoingOn()) {
    s_.window.Status().ShowNote(Tr(text::kNothingToPause));
    return;
  }
  debugger_.Pause();
  // When the interpreter is not executing, the pause takes effect at the next event, hence the
  // note.
  if (!s_.runner.Running()) s_.window.Status().ShowNote(Tr(text::kPauseAtNextEvent), 0);
}

void DebugSession::StepBack() {
  if (!IsPaused()) {
    s_.window.Status().ShowNote(Tr(text::kStepBackNeedsPause));
    return;
  }
  switch (debugger_.StepBack()) {
    case UndoLog::Back::NothingBefore: s_.window.Status().ShowNote(Tr(text::kStepBackNothing)); return;
    case UndoLog::Back::LoopStart: s_.window.Status().ShowNote(Tr(text::kStepBackLoopStart)); return;
    case UndoLog::Back::Done: break;
  }
  QSettings settings;
  // The explanation is given once per settings store, not once per run.
  if (!settings.value(kStepBackExplained).toBool()) {
    settings.setValue(kStepBackExplained, true);
    s_.window.SetOutput(Tr(text::kStepBackFirst), IdeWindow::Tone::Quiet);
  }
  pausedLine_ = debugger_.PausedLine();
  ShowPausedLine(pausedLine_);
  s_.window.Status().ShowNote(Tr(text::kPausedAt).arg(pausedLine_ + 1));
  emit changedWhilePaused();
}

bool DebugSession::Resume(void (Debugger::*how)()) {
  if (!IsPaused()) return false;
  (debugger_.*how)();
  GoOn();
  return true;
}

void DebugSession::GoOn() {
  // resumed_ is set before the quit so that Paused knows the run goes on. Without it, Paused would
  // stop the runner.
  resumed_ = true;
  loop_->quit();
}

void DebugSession::EndPause() {
  // Leaves resumed_ false, so Paused stops the run once its loop returns.
  if (loop_) loop_->quit();
}

void DebugSession::Paused(int32_t line, PauseCause cause) {
  if (runTo_ >= 0 && line != runTo_) {
    // Run to Cursor from the start: the first pause only sets it going.
    debugger_.RunTo(std::exchange(runTo_, -1));
    return;
  }
  pausedLine_ = line;
  // Markers are drawn only when the debugged document is the one shown.
  if (debugged_ == &s_.Doc(s_.CurrentIndex())) ShowPausedLine(line);
  QString note = Tr(cause == PauseCause::Breakpoint ? text::kPausedAtBreakpoint : text::kPausedAt).arg(line + 1);
  if (!debugger_.PauseNote().empty()) note += QLatin1Char(' ') + ToQt(debugger_.PauseNote());
  s_.window.Status().ShowNote(note, 0);
  s_.window.raise();
  s_.window.activateWindow();

  QEventLoop loop;
  loop_ = &loop;
  resumed_ = false;
  emit paused(line);
  // The script's window closed meanwhile: the run is over, and so is the pause.
  QTimer watch;
  // Polls every 50 ms, so that a script window closed during the pause ends the loop.
  connect(&watch, &QTimer::timeout, &loop, [this, &loop] {
    if (s_.runner.interp().Stopped()) loop.quit();
  });
  watch.start(50);
  // A slot of the paused signal may already have resumed; in that case the loop is not entered at
  // all.
  if (!resumed_) loop.exec();
  loop_ = nullptr;
  pausedLine_ = -1;
  ClearPausedLine();
  s_.window.Status().ShowNote(QString());
  // Left without Continue or a step (Stop, the IDE quitting): the run ends.
  if (!resumed_) s_.runner.Stop();
  // The script's window comes back in front of the IDE, as it was.
  if (ScriptWindow* window = s_.runner.Window(); window && resumed_) {
    window->raise();
    window->activateWindow();
  }
  emit resumed();
}

void DebugSession::ShowPausedLine(int line) {
  QsciScintilla& ed = s_.window.Editor();
  ClearPausedLine();
  if (line < 0 || line >= ed.lines()) return;
  using Sci = QsciScintillaBase;
  AddMarker(ed, line, kMarkerPausedArrow);
  AddMarker(ed, line, kMarkerPausedLine);
  // Scrolls the line into view under the visibility policy, then moves the caret to it.
  ed.SendScintilla(Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, static_cast<unsigned long>(line));
  ed.SendScintilla(Sci::SCI_GOTOLINE, static_cast<unsigned long>(line));
  // The caret line's background would hide the paused line's while the
  // caret stands on it: the caret line is not marked during a pause.
  ed.SendScintilla(Sci::SCI_SETCARETLINEVISIBLE, 0UL);
}

void DebugSession::ClearPausedLine() {
  QsciScintilla& ed = s_.window.Editor();
  DeleteMarkers(ed, kMarkerPausedArrow);
  DeleteMarkers(ed, kMarkerPausedLine);
  // Turns the caret-line highlight back on after a pause has turned it off.
  ed.SendScintilla(QsciScintillaBase::SCI_SETCARETLINEVISIBLE, 1UL);
}

}  // namespace oz::ide

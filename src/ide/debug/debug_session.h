// Debugging in the IDE: runs under the debugger core, and what a pause
// does here.  A pause is a nested event loop in the GUI thread: the IDE
// stays usable (panels, edits, watches) while the run waits, deep in its
// own call stack, for Continue, a step or Stop.
#pragma once

#include <QObject>

#include "interp/debugger.h"

class QEventLoop;

namespace oz::ide {

class BreakpointMarks;
class RunCommands;
class Session;
struct Document;

class DebugSession final : public QObject, public DebugHost {
  Q_OBJECT

 public:
  DebugSession(Session& session, RunCommands& runs, BreakpointMarks& marks);
  ~DebugSession() override;

  // F5: a paused run continues; otherwise the script runs under the
  // debugger, as Run Script runs it, stopping at its breakpoints.
  void StartOrContinue();
  // A paused run steps; with nothing running, the script starts paused at
  // its first line (Step Into, Step Over) or runs to the caret's line.
  void StepInto();
  void StepOver();
  void StepOut();
  void RunToCursor();
  void StepBack();
  void Pause();
  // The run is being stopped: a pause ends without going on.
  void EndPause();

  bool IsPaused() const { return loop_ != nullptr; }
  int PausedLine() const { return pausedLine_; }
  Debugger& Core() { return debugger_; }

 signals:
  void paused(int line);
  void resumed();
  // Step Back or a value set while paused: what the panels show changed.
  void changedWhilePaused();

 private:
  void Paused(int32_t line, PauseCause cause) override;
  void Start(bool pauseAtStart);
  // Goes on from a pause in the way `how` says; false when not paused.
  bool Resume(void (Debugger::*how)());
  // Ends the pause, the debugger told how to go on.
  void GoOn();
  // A step: from a pause, from nothing (starting paused), or while the run
  // waits for events (from the next line that runs).
  void Step(void (Debugger::*how)());
  bool RunGoingOn() const;
  void ShowPausedLine(int line);
  void ClearPausedLine();

  Session& s_;
  RunCommands& runs_;
  BreakpointMarks& marks_;
  Debugger debugger_;
  QEventLoop* loop_ = nullptr;
  bool resumed_ = false;
  bool starting_ = false;
  int pausedLine_ = -1;
  bool toldEdits_ = false;  // that edits count from the next run, once a run
  int runTo_ = -1;  // Run to Cursor from the start: the line, once the run pauses at its first
  const Document* debugged_ = nullptr;  // whose breakpoints the run follows
};

}  // namespace oz::ide

// The Debug menu and the toolbar's debugging buttons, the breakpoints in
// the editor, and the panels a paused run fills: the debugger put together.
#pragma once

#include <memory>

namespace oz::ide {

class BreakpointMarks;
class CallStackPanel;
class DebugSession;
class RunCommands;
class Session;
class VariablesPanel;
class WatchPanel;

class DebugCommands {
 public:
  DebugCommands(Session& session, RunCommands& runs);
  ~DebugCommands();

  BreakpointMarks& Marks() const { return *marks_; }
  DebugSession& Debug() const { return *debug_; }
  VariablesPanel& Variables() const { return *variables_; }
  CallStackPanel& CallStack() const { return *stack_; }
  WatchPanel& Watches() const { return *watches_; }

 private:
  Session& s_;
  // QObjects of the IDE window's; the window outlives this.
  BreakpointMarks* marks_;
  DebugSession* debug_;
  VariablesPanel* variables_;
  CallStackPanel* stack_;
  WatchPanel* watches_;
};

}  // namespace oz::ide

#include "ide/debug/debug_commands.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "ide/debug/breakpoint_marks.h"
#include "ide/debug/call_stack_panel.h"
#include "ide/debug/debug_session.h"
#include "ide/debug/variables_panel.h"
#include "ide/debug/watch_panel.h"
#include "ide/documents/session.h"
#include "ide/ide_commands.h"
#include "ide/ide_window.h"

namespace oz::ide {

DebugCommands::DebugCommands(Session& session, RunCommands& runs)
    : s_(session), marks_(new BreakpointMarks(session)), debug_(new DebugSession(session, runs, *marks_)),
      variables_(new VariablesPanel(session.window, *debug_)), stack_(new CallStackPanel(session, *debug_)),
      watches_(new WatchPanel(session.window, *debug_)) {
  IdeWindow& w = s_.window;
  DebugSession* d = debug_;
  const auto wire = [&](int menuNumber, int toolNumber, void (DebugSession::*how)()) {
    QObject::connect(w.MenuAction(menuNumber), &QAction::triggered, d, how);
    if (toolNumber) QObject::connect(w.ToolAction(toolNumber), &QAction::triggered, d, how);
  };
  wire(menu::DebugContinue, tool::DebugContinue, &DebugSession::StartOrContinue);
  wire(menu::DebugPause, tool::DebugPause, &DebugSession::Pause);
  wire(menu::StepInto, tool::StepInto, &DebugSession::StepInto);
  wire(menu::StepOver, tool::StepOver, &DebugSession::StepOver);
  wire(menu::StepOut, tool::StepOut, &DebugSession::StepOut);
  wire(menu::RunToCursor, 0, &DebugSession::RunToCursor);
  wire(menu::StepBack, tool::StepBack, &DebugSession::StepBack);
  // Stop ends a pause too (the run stops as soon as the pause is over).
  wire(menu::Stop, tool::Stop, &DebugSession::EndPause);
  QObject::connect(w.MenuAction(menu::ToggleBreakpoint), &QAction::triggered, marks_,
                   [this] { marks_->Toggle(s_.CaretLine(s_.CurrentIndex())); });

  // Step Back has something to do only while paused.
  const auto canStepBack = [&w](bool on) {
    w.MenuAction(menu::StepBack)->setEnabled(on);
    w.ToolAction(tool::StepBack)->setEnabled(on);
  };
  canStepBack(false);
  QObject::connect(d, &DebugSession::paused, &w, [canStepBack] { canStepBack(true); });
  QObject::connect(d, &DebugSession::resumed, &w, [canStepBack] { canStepBack(false); });

  // The panels stand at the right, hidden until a run first pauses; the
  // Debug menu shows and hides them.
  QMenu* debugMenu = w.MenuAction(menu::DebugContinue)->associatedObjects().isEmpty()
                         ? nullptr
                         : qobject_cast<QMenu*>(w.MenuAction(menu::DebugContinue)->associatedObjects().first());
  QDockWidget* docks[] = {&variables_->Dock(), &stack_->Dock(), &watches_->Dock()};
  if (debugMenu) debugMenu->addSeparator();
  for (QDockWidget* dock : docks) {
    w.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->hide();
    if (debugMenu) debugMenu->addAction(dock->toggleViewAction());
  }
  QObject::connect(d, &DebugSession::paused, &w, [&w, docks, shown = false]() mutable {
    if (shown) return;
    shown = true;
    for (QDockWidget* dock : docks) dock->show();
    // Wide enough for a name, its type and a short text.
    w.resizeDocks({docks[0]}, {w.width() / 3}, Qt::Horizontal);
  });
}

// Before the runner goes: the debugger is attached to its interpreter.
DebugCommands::~DebugCommands() {
  delete watches_;
  delete stack_;
  delete variables_;
  delete debug_;
  delete marks_;
}

}  // namespace oz::ide

// The Call Stack panel of a paused run: the line it stands before, the
// GOSUBs waiting for their RETURN, the event subroutine and the event that
// started it (or the main program), and the FOR loops open.  Double-click
// shows a frame's line.
#pragma once

#include <QObject>

class QDockWidget;
class QTreeWidget;

namespace oz::ide {

class DebugSession;
class Session;

class CallStackPanel final : public QObject {
  Q_OBJECT

 public:
  CallStackPanel(Session& session, DebugSession& debug);
  QDockWidget& Dock() const { return *dock_; }
  QTreeWidget& Tree() const { return *tree_; }

 private:
  void Fill();

  Session& s_;
  DebugSession& debug_;
  QDockWidget* dock_;
  QTreeWidget* tree_;
};

}  // namespace oz::ide

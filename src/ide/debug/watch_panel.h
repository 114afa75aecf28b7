// The Watch panel: expressions and conditions the user keeps an eye on,
// evaluated at every pause, remembered for the next session.  Enter in the
// line above adds one; Delete removes the chosen one.
#pragma once

#include <QObject>
#include <QStringList>

class QDockWidget;
class QLineEdit;
class QTreeWidget;

namespace oz::ide {

class DebugSession;
class IdeWindow;

class WatchPanel final : public QObject {
  Q_OBJECT

 public:
  WatchPanel(IdeWindow& window, DebugSession& debug);
  QDockWidget& Dock() const { return *dock_; }
  QTreeWidget& Tree() const { return *tree_; }
  QLineEdit& Entry() const { return *entry_; }

  void Add(const QString& expression);
  void RemoveChosen();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Evaluate();
  void Remember() const;

  IdeWindow& window_;
  DebugSession& debug_;
  QDockWidget* dock_;
  QLineEdit* entry_;
  QTreeWidget* tree_;
  QStringList watches_;
};

}  // namespace oz::ide

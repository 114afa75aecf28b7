// The Variables panel of a paused run: every declared variable with its
// type and value, arrays grouped by name and opened by element, long texts
// shortened (the whole text on hover), the values the last step changed
// marked, and a value changed by double-clicking it.
#pragma once

#include <QObject>
#include <QString>
#include <map>

class QDockWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace oz::ide {

class DebugSession;
class IdeWindow;

class VariablesPanel final : public QObject {
  Q_OBJECT

 public:
  VariablesPanel(IdeWindow& window, DebugSession& debug);
  QDockWidget& Dock() const { return *dock_; }
  QTreeWidget& Tree() const { return *tree_; }

  // Longer values are shown cut, with the whole on hover.
  static constexpr int kShownLength = 80;
  // An array shows this many elements, then how many more it has.
  static constexpr int kShownElements = 1000;

 private:
  void Fill();
  void Edit(QTreeWidgetItem* item, int column);
  void Changed(QTreeWidgetItem* item, int column);

  IdeWindow& window_;
  DebugSession& debug_;
  QDockWidget* dock_;
  QTreeWidget* tree_;
  std::map<QString, QString> before_;  // name → value at the pause before
  bool filling_ = false;
};

}  // namespace oz::ide

// The file tabs: one tab per file opened or saved, and "*New" for a text
// with no file.  Each tab has a record (name and path); switching to a tab
// loads its file, closing one loads the last tab that is left.  Text that
// was never saved is never dropped without asking, and one file's text is
// never written into another's.
#pragma once

#include <QPoint>
#include <QString>
#include <vector>

namespace oz::ide {

class Session;

struct TabRecord {
  QString name;
  QString path;
};

class FileTabs {
 public:
  explicit FileTabs(Session& session);

  // A "*New" tab at the end, selected; the path becomes empty.
  void AddNewTab();
  // After an Open or Save with a path: the file gets a tab.
  void RegisterFile();
  // What selecting tab `index` does, as the user's click.
  void SwitchTo(int index);
  // The context menu's Close for tab `index`.
  void Close(int index);

  const std::vector<TabRecord>& Records() const { return records_; }

 private:
  // Selects a tab without loading anything.
  void Select(int index);
  // The second half of a switch: the selected tab's text into the editor.
  void ShowSelected();
  void ContextMenu(const QPoint& at);

  Session& s_;
  std::vector<TabRecord> records_;
  int shown_ = 0;         // the tab whose text the editor holds
  bool selecting_ = false;  // a selection made here, not by the user
};

}  // namespace oz::ide

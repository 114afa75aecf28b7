// The file tabs: a view of the session's documents, one tab each, labelled
// by the file's short name (as much more as tells two files apart) with a
// "*" while it has unsaved changes.  A click shows a document, each tab's
// close button, Ctrl+W, File > Close and the tab's context menu (Close,
// Cancel) close one; the session asks about unsaved changes.
#pragma once

#include <QObject>
#include <QPoint>

namespace oz::ide {

class Session;

class FileTabs final : public QObject {
 public:
  explicit FileTabs(Session& session);

  // A "*New" tab at the end, shown.
  void AddNewTab();
  // What selecting tab `index` does, as the user's click.
  void SwitchTo(int index);
  // Closes tab `index` (the session asks about unsaved changes); false when
  // the user kept it.
  bool Close(int index);

 private:
  void Sync();
  void ContextMenu(const QPoint& at);

  Session& s_;
  bool syncing_ = false;  // the bar changed by this view, not by the user
};

}  // namespace oz::ide

// File ▸ Open Recent: the last ten files opened or saved, newest first,
// kept across starts.  A file that has gone is taken off the list when it
// is picked, with a word to the user.
#pragma once

#include <QString>
#include <QStringList>

class QMenu;

namespace oz::ide {

class FileCommands;
class Session;

class RecentFiles {
 public:
  static constexpr int kKept = 10;

  RecentFiles(Session& session, FileCommands& files, QMenu& menu);

  void Add(const QString& path);
  QStringList Paths() const;
  void Pick(const QString& path);

 private:
  void Store(const QStringList& paths);
  void Rebuild();

  Session& s_;
  FileCommands& files_;
  QMenu& menu_;
};

}  // namespace oz::ide

#include "ide/documents/recent_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "ide/documents/file_commands.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/prompts.h"
#include "ide/documents/session.h"

namespace oz::ide {

namespace {
constexpr const char* kKey = "recent/files";
}  // namespace

RecentFiles::RecentFiles(Session& session, FileCommands& files, QMenu& menu)
    : s_(session), files_(files), menu_(menu) {
  Rebuild();
}

QStringList RecentFiles::Paths() const { return QSettings().value(kKey).toStringList(); }

void RecentFiles::Store(const QStringList& paths) {
  QSettings().setValue(kKey, paths.mid(0, kKept));
  Rebuild();
}

void RecentFiles::Add(const QString& path) {
  QStringList paths = Paths();
  paths.removeAll(path);
  paths.prepend(path);
  Store(paths);
}

void RecentFiles::Pick(const QString& path) {
  if (!QFileInfo::exists(path)) {
    QStringList paths = Paths();
    paths.removeAll(path);
    Store(paths);
    s_.prompts.Warn(&s_.window, Tr(text::kOpenRecentTitle),
                    Tr(text::kRecentGone).arg(QDir::toNativeSeparators(path)));
    return;
  }
  files_.OpenPath(path);
}

void RecentFiles::Rebuild() {
  menu_.clear();
  const QStringList paths = Paths();
  menu_.setEnabled(!paths.isEmpty());
  int n = 0;
  for (const QString& path : paths) {
    ++n;
    // "&1 name" so that the first nine have a key of their own.
    const QString label = (n < 10 ? QStringLiteral("&%1 ").arg(n) : QString()) + QFileInfo(path).fileName();
    QAction* a = menu_.addAction(label);
    a->setToolTip(QDir::toNativeSeparators(path));
    a->setData(path);
    QObject::connect(a, &QAction::triggered, &menu_, [this, path] { Pick(path); });
  }
}

}  // namespace oz::ide

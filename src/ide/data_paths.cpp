/*
 * Resolves a data file beside the executable when it exists there, otherwise under
 * ../share/orlozivir relative to it.
 */
#include "ide/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace oz::ide {

QString DataPath(const QString& name) {
  const QDir here(QCoreApplication::applicationDirPath());
  const QString beside = here.filePath(name);
  if (QFileInfo::exists(beside)) return beside;
  return QDir::cleanPath(here.filePath(QStringLiteral("../share/orlozivir/") + name));
}

}  // namespace oz::ide

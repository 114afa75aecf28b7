#include "ide/documents/examples_menu.h"

#include <QDir>
#include <QFile>
#include <QMenu>

#include "ide/data_paths.h"
#include "ide/documents/file_tabs.h"
#include "ide/ide_window.h"
#include "ide/editor/script_editor.h"
#include "ide/editor/script_text.h"
#include "ide/documents/session.h"

namespace oz::ide {

std::vector<Example> ListExamples(const QString& folder) {
  std::vector<Example> out;
  const QDir dir(folder);
  for (const QString& name : dir.entryList({QStringLiteral("*.obx")}, QDir::Files, QDir::Name)) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::ReadOnly)) continue;
    QString first = QString::fromUtf8(f.readLine()).trimmed();
    if (first.startsWith(QLatin1Char('\''))) first = first.mid(1).trimmed();
    const qsizetype colon = first.indexOf(QLatin1Char(':'));
    if (colon > 0) first = first.left(colon);
    out.push_back({first.isEmpty() ? name : first, dir.filePath(name)});
  }
  return out;
}

bool OpenCopy(Session& s, FileTabs&, const QByteArray& bytes) {
  // A copy: a new text with no file, so saving asks where to put it; the
  // text shown keeps its own tab.
  s.ShowUnsavedText(bytes, QString());
  return true;
}

void AttachExamplesMenu(Session& session, FileTabs& tabs, QMenu& menu) {
  const std::vector<Example> examples = ListExamples(DataPath(QStringLiteral("examples")));
  menu.setEnabled(!examples.empty());
  Session* s = &session;
  FileTabs* t = &tabs;
  for (const Example& e : examples) {
    QAction* a = menu.addAction(e.title);
    a->setToolTip(QDir::toNativeSeparators(e.path));
    const QString path = e.path;
    QObject::connect(a, &QAction::triggered, &menu, [s, t, path] {
      QByteArray bytes;
      QString error;
      if (ReadScriptFile(path, bytes, error)) OpenCopy(*s, *t, bytes);
    });
  }
}

}  // namespace oz::ide

/*
 * Fills the Examples menu from the example folder's script files, titled by each file's first
 * line. Choosing one reads the file and opens it as a new untitled copy, so the example on disk is
 * never written to.
 */
#include "ide/examples_menu.h"

#include <QDir>
#include <QFile>
#include <QMenu>

#include "ide/data_paths.h"
#include "ide/file_tabs.h"
#include "ide/ide_window.h"
#include "ide/script_editor.h"
#include "ide/script_text.h"
#include "ide/session.h"

namespace oz::ide {

std::vector<Example> ListExamples(const QString& folder) {
  std::vector<Example> out;
  const QDir dir(folder);
  // Only regular files matching *.obx, sorted by name.
  for (const QString& name : dir.entryList({QStringLiteral("*.obx")}, QDir::Files, QDir::Name)) {
    QFile f(dir.filePath(name));
    // A file that can't be opened gets no entry.
    if (!f.open(QIODevice::ReadOnly)) continue;
    QString first = QString::fromLatin1(f.readLine()).trimmed();
    if (first.startsWith(QLatin1Char('\''))) first = first.mid(1).trimmed();
    const qsizetype colon = first.indexOf(QLatin1Char(':'));
    // The title is the first line up to its first colon, after a leading apostrophe is dropped,
    // e.g. "' Bouncing ball: a demo" gives "Bouncing ball". A colon at position 0 keeps the whole
    // line.
    if (colon > 0) first = first.left(colon);
    out.push_back({first.isEmpty() ? name : first, dir.filePath(name)});
  }
  return out;
}

bool OpenCopy(Session& s, FileTabs& tabs, const QByteArray& bytes) {
  if (!s.MayDiscardEditorText()) return false;
  // A copy: a new text with no file, so saving asks where to put it.
  if (!s.CurrentPath().isEmpty() || !EditorBytes(s.window.Editor()).isEmpty()) tabs.AddNewTab();
  s.SetCurrentPath(QString());
  SetEditorBytes(s.window.Editor(), bytes);
  // Marked modified, so letting the copy go asks first.
  s.window.Editor().setModified(true);
  s.CopyEditorToRunBuffer();
  if (s.rebuildPanel) s.rebuildPanel();
  return true;
}

void AttachExamplesMenu(Session& session, FileTabs& tabs, QMenu& menu) {
  const std::vector<Example> examples = ListExamples(DataPath(QStringLiteral("examples")));
  // An empty folder leaves the menu disabled.
  menu.setEnabled(!examples.empty());
  Session* s = &session;
  FileTabs* t = &tabs;
  for (const Example& e : examples) {
    QAction* a = menu.addAction(e.title);
    a->setToolTip(QDir::toNativeSeparators(e.path));
    // Each action keeps its own copy of the path.
    const QString path = e.path;
    QObject::connect(a, &QAction::triggered, &menu, [s, t, path] {
      QByteArray bytes;
      QString error;
      // When the file can't be read, nothing opens.
      if (ReadScriptFile(path, bytes, error)) OpenCopy(*s, *t, bytes);
    });
  }
}

}  // namespace oz::ide

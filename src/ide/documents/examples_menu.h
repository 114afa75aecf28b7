// File ▸ Examples: the example scripts by their titles (each one's first
// comment line, up to its colon).  Picking one opens a copy as a new text,
// so the example itself stays as it is.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

class QMenu;

namespace oz::ide {

class Session;
class FileTabs;

struct Example {
  QString title;
  QString path;
};

// The examples in `folder`, by file name.
std::vector<Example> ListExamples(const QString& folder);

void AttachExamplesMenu(Session& session, FileTabs& tabs, QMenu& menu);

// Opens `bytes` as a new text with no file (in a new tab unless the editor
// holds an empty, unnamed text), after the unsaved-text question; false if
// the user kept the text there was.
bool OpenCopy(Session& session, FileTabs& tabs, const QByteArray& bytes);

}  // namespace oz::ide

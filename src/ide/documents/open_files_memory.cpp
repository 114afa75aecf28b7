#include "ide/documents/open_files_memory.h"

#include <Qsci/qsciscintilla.h>

#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariantList>

#include "ide/documents/session.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/editor/script_editor.h"

namespace oz::ide {

namespace {
constexpr const char* kFilesKey = "session/files";
constexpr const char* kLinesKey = "session/lines";
constexpr const char* kShownKey = "session/shown";
}  // namespace

void RememberOpenFiles(const Session& s) {
  QStringList files;
  QVariantList lines;
  int shown = -1;
  for (int i = 0; i < s.Count(); ++i) {
    if (s.Doc(i).path.isEmpty()) continue;
    if (i == s.CurrentIndex()) shown = int(files.size());
    files << s.Doc(i).path;
    lines << s.CaretLine(i);
  }
  QSettings settings;
  settings.setValue(kFilesKey, files);
  settings.setValue(kLinesKey, lines);
  settings.setValue(kShownKey, shown);
}

void ReopenFiles(Session& s) {
  const QSettings settings;
  const QStringList files = settings.value(kFilesKey).toStringList();
  const QVariantList lines = settings.value(kLinesKey).toList();
  const int shown = settings.value(kShownKey, -1).toInt();
  QStringList gone;
  int show = -1;
  for (qsizetype k = 0; k < files.size(); ++k) {
    if (!QFileInfo(files[k]).isFile()) {
      gone << Tr(text::kNotReopened).arg(files[k]);
      continue;
    }
    if (!s.OpenFile(files[k])) continue;
    const int line = k < lines.size() ? lines[k].toInt() : 0;
    QsciScintilla& ed = s.window.Editor();
    ed.setCursorPosition(qBound(0, line, qMax(0, ed.lines() - 1)), 0);
    ed.ensureLineVisible(line);
    if (k == shown) show = s.CurrentIndex();
  }
  if (show >= 0) s.SwitchTo(show);
  if (!gone.isEmpty()) s.window.SetOutput(gone.join(QLatin1Char('\n')), IdeWindow::Tone::Quiet);
}

}  // namespace oz::ide

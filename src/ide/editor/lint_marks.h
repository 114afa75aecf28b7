// The script checker's warnings in the editor, as you type: a squiggle under
// each line a warning names, its text as the line's tooltip.  The check runs
// on a worker thread once typing has paused (the editor's TypingPause), on a
// copy of the text, so a long script stays as quick to edit as a short one.
#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include "ide/editor/editor_marks.h"

class QThread;

namespace oz::ide {

class ScriptEditor;


class LintMarks final : public QObject {
 public:
  explicit LintMarks(ScriptEditor& editor);
  ~LintMarks() override;

  // The warnings of a 0-based line, one a line; empty if none.
  QString WarningsAt(int line) const { return warnings_.value(line); }
  int MarkedLines() const { return int(warnings_.size()); }
  // Checks the text now instead of after the pause; the marks follow when
  // the check is done.
  void CheckNow();
  // Whether a check is running or waiting to run.
  bool Busy() const;

 private:
  void Show(const QMap<int, QString>& warnings);
  void Dwell(int position, int x, int y);

  ScriptEditor& editor_;
  QThread* worker_ = nullptr;
  bool again_ = false;  // the text changed while a check ran
  QMap<int, QString> warnings_;
};

}  // namespace oz::ide

// Run Script (menu), Run (toolbar) and Stop, and how a run's end shows: the
// output box, the caret at the failing line and that line marked in the
// editor until the next edit or run.
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

#include "ide/editor/editor_marks.h"

namespace oz::ide {

class Session;

class RunCommands {
 public:
  explicit RunCommands(Session& session);

  // The toolbar's run saves first and checks IF/ENDIF balance; the menu's
  // does neither.
  void Run(bool fromToolbar);
  void Stop();

  int MarkedLine() const { return markedLine_; }

 private:
  void ShowError(std::string_view message, int line);
  void ShowStoppedAt(int line, std::string_view reason);
  void ShowNote(std::string_view text);
  // The output box at a run's error or quiet stop: the report, then the
  // run's notes.
  void ShowEnd(QString report);
  void MarkLine(int line);
  void ClearMark();

  Session& s_;
  int markedLine_ = -1;  // 0-based; -1 when none
  QStringList notes_;    // of the current run
};

}  // namespace oz::ide

// Breakpoints in the editor: a red dot in the symbol margin, set by a click
// there or F9, with a condition and a hit count from the margin's context
// menu.  They belong to their document (the dots move with its edits) and
// are remembered by file for the next session.
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <unordered_map>
#include <vector>

#include "interp/debugger.h"

namespace oz::ide {

struct Document;
class Session;

class BreakpointMarks final : public QObject {
  Q_OBJECT

 public:
  explicit BreakpointMarks(Session& session);

  // Sets a breakpoint on `line` (0-based) of the shown text, or takes it away.
  void Toggle(int line);
  // The shown text's breakpoints, by line.
  std::vector<BreakpointSpec> Current() const;
  void SetCondition(int line, const QString& condition);
  void SetHitCount(int line, int hits);
  // Asks for a condition or hit count of the breakpoint on `line`.
  void AskCondition(int line);
  void AskHitCount(int line);

 signals:
  // The shown text's breakpoints changed.
  void changed();

 private:
  struct Extra {
    QString condition;
    int hits = 0;
  };
  struct Marks {
    std::map<int, Extra> byHandle;  // marker handles of the Scintilla document
    bool restored = false;
  };
  Marks& Shown();
  // The handle of the breakpoint on `line`; -1 if none.
  int HandleAt(int line) const;
  void Add(int line, Extra extra);
  void Redraw(int handle);
  void MarginMenu(int line);
  void Remember();
  void Restore();

  Session& s_;
  std::unordered_map<const Document*, Marks> marks_;
};

}  // namespace oz::ide

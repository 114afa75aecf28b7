// The subroutine panel: the script's subroutines and event subroutines as
// the editor holds them (again whenever typing pauses), with their lines
// marked in the editor; a double click goes to the line.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace oz::ide {

class Session;

struct PanelEntry {
  QString text;
  int line;  // 0-based
};

// Markers of one line of the scan.
struct PanelMarks {
  int line;
  int marker;
};

// The entries and markers the scan of `script` gives.
void ScanSubroutines(const QByteArray& script, std::vector<PanelEntry>& entries, std::vector<PanelMarks>& marks);

class SubPanelIndex {
 public:
  explicit SubPanelIndex(Session& session);

  void Rebuild();
  // The line of entry `row`; -1 if none.
  int LineOf(int row) const;
  void GoTo(int row);

 private:
  Session& s_;
  std::vector<PanelEntry> entries_;
};

}  // namespace oz::ide

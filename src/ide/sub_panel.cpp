#include "ide/sub_panel.h"

#include <Qsci/qsciscintilla.h>

#include <QListWidget>
#include <string_view>

#include "base/text.h"
#include "base/words.h"
#include "ide/editor_look.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/script_editor.h"
#include "ide/documents/session.h"
#include "ide/status_bar.h"

namespace oz::ide {

void ScanSubroutines(const QByteArray& script, std::vector<PanelEntry>& entries, std::vector<PanelMarks>& marks) {
  entries.clear();
  marks.clear();
  const std::string_view all(script.constData(), size_t(script.size()));
  bool inHandler = false;
  int line = 0;
  for (size_t i = 0; i <= all.size(); ++line) {
    size_t j = i;
    while (j < all.size() && all[j] != '\r' && all[j] != '\n') ++j;
    // Up to 254 characters of the line, as the scan has always read them.
    const std::string_view text = TrimLeft(all.substr(i, std::min<size_t>(j - i, 254)));
    const Words w = SplitWords(text);
    const std::string word0 = Upper(w[0]);
    const QString name = QString::fromLatin1(w[1].data(), qsizetype(w[1].size()));
    if (word0 == "SUB") {
      entries.push_back({QStringLiteral("SUB:: ") + name, line});
    } else if (word0 == "SUBID" || word0 == "SUBMENUID") {
      entries.push_back({QString::fromLatin1(word0) + QStringLiteral(":: ") + name, line});
      marks.push_back({line, kMarkerHandlerHead});
      inHandler = true;
    } else if (word0 == "SUBTIMER") {
      entries.push_back({QStringLiteral("SUBTIMER::"), line});
      marks.push_back({line, kMarkerHandlerHead});
      inHandler = true;
    } else if (word0 == "ENDSUB") {
      marks.push_back({line, kMarkerHandlerEnd});
      inHandler = false;
    } else if (inHandler) {
      marks.push_back({line, kMarkerInHandler});
    }
    if (j >= all.size()) break;
    // CR LF, LF and CR each end a line.
    i = j + (all[j] == '\r' && j + 1 < all.size() && all[j + 1] == '\n' ? 2 : 1);
  }
}

SubPanelIndex::SubPanelIndex(Session& session) : s_(session) {
  QObject::connect(&s_.window.SubPanel(), &QListWidget::itemDoubleClicked, &s_.window,
                   [this](QListWidgetItem* item) { GoTo(s_.window.SubPanel().row(item)); });
}

void SubPanelIndex::Rebuild() {
  IdeWindow& w = s_.window;
  std::vector<PanelMarks> marks;
  ScanSubroutines(s_.RunBytes(), entries_, marks);
  w.SubPanel().clear();
  for (const PanelEntry& e : entries_) w.SubPanel().addItem(e.text);
  s_.UpdateCounts();
  QsciScintilla& ed = w.Editor();
  for (int marker : {kMarkerInHandler, kMarkerHandlerHead, kMarkerHandlerEnd})
    ed.SendScintilla(QsciScintillaBase::SCI_MARKERDELETEALL, static_cast<unsigned long>(marker));
  for (const PanelMarks& m : marks)
    if (m.line < ed.lines())
      ed.SendScintilla(QsciScintillaBase::SCI_MARKERADD, static_cast<unsigned long>(m.line), long(m.marker));
}

int SubPanelIndex::LineOf(int row) const {
  return row >= 0 && size_t(row) < entries_.size() ? entries_[size_t(row)].line : -1;
}

void SubPanelIndex::GoTo(int row) {
  const int line = LineOf(row);
  if (line < 0) return;
  QsciScintilla& ed = s_.window.Editor();
  ed.setFocus();
  ed.SendScintilla(QsciScintillaBase::SCI_GOTOLINE, static_cast<unsigned long>(line));
}

}  // namespace oz::ide

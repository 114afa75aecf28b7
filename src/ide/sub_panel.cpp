/*
 * Builds the subroutine list from an outline of the editor's text and marks event subroutines'
 * lines in the editor. ScanSubroutines fills entries and marks; Rebuild runs it once typing
 * pauses, refills the list and replaces the three handler markers. A double-click goes to the
 * entry's line through entries_, whose order matches the list's rows.
 */
#include "ide/sub_panel.h"

#include <Qsci/qsciscintilla.h>

#include <QListWidget>
#include <string_view>

#include "base/text.h"
#include "check/outline.h"
#include "gui/qt_text.h"
#include "ide/editor/editor_look.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/editor/script_editor.h"
#include "ide/editor/script_text.h"
#include "ide/documents/session.h"
#include "ide/status_bar.h"

namespace oz::ide {

void ScanSubroutines(const QByteArray& script, std::vector<PanelEntry>& entries, std::vector<PanelMarks>& marks) {
  entries.clear();
  marks.clear();
  const ScriptOutline outline(std::string_view(script.constData(), size_t(script.size())));
  int handlerFrom = -1;  // the line after an event subroutine's head, while in one
  for (const OutlineEntry& e : outline.Entries()) {
    const std::string head = Upper(e.head);
    // Plain SUB entries are listed but get no marks.
    if (e.kind == OutlineKind::Sub) {
      entries.push_back({QStringLiteral("SUB:: ") + ToQt(e.name), e.line});
    } else if (e.kind == OutlineKind::Event && (head == "SUBID" || head == "SUBMENUID" || head == "SUBTIMER")) {
      // Lines up to another such head are inside the first.
      for (int line = handlerFrom; handlerFrom >= 0 && line < e.line; ++line) marks.push_back({line, kMarkerInHandler});
      entries.push_back({head == "SUBTIMER" ? QStringLiteral("SUBTIMER::")
                                            : QString::fromLatin1(head) + QStringLiteral(":: ") + ToQt(e.name),
                         e.line});
      marks.push_back({e.line, kMarkerHandlerHead});
      handlerFrom = e.line + 1;
    } else if (e.kind == OutlineKind::EndSub) {
      // An ENDSUB with no open event subroutine gets only its end mark.
      for (int line = handlerFrom; handlerFrom >= 0 && line < e.line; ++line) marks.push_back({line, kMarkerInHandler});
      marks.push_back({e.line, kMarkerHandlerEnd});
      handlerFrom = -1;
    }
  }
  // An event subroutine without its ENDSUB runs to the end of the script.
  for (int line = handlerFrom; handlerFrom >= 0 && line <= outline.program().LineCount(); ++line)
    marks.push_back({line, kMarkerInHandler});
}

SubPanelIndex::SubPanelIndex(Session& session) : s_(session) {
  // The panel follows the text as it is typed, once typing pauses.
  QObject::connect(&s_.window.Editor().TypingPause(), &QTimer::timeout, &s_.window, [this] { Rebuild(); });
  QObject::connect(&s_.window.SubPanel(), &QListWidget::itemDoubleClicked, &s_.window,
                   [this](QListWidgetItem* item) { GoTo(s_.window.SubPanel().row(item)); });
}

void SubPanelIndex::Rebuild() {
  IdeWindow& w = s_.window;
  std::vector<PanelMarks> marks;
  // entries_ is refilled in the same pass, so LineOf stays in step with the new rows.
  ScanSubroutines(EditorBytes(w.Editor()), entries_, marks);
  w.SubPanel().clear();
  for (const PanelEntry& e : entries_) w.SubPanel().addItem(e.text);
  // Status part 1 counts the run buffer, which this does not refill.
  s_.UpdateCounts();
  QsciScintilla& ed = w.Editor();
  // Deleting all three markers first drops those of handlers that no longer exist.
  for (int marker : {kMarkerInHandler, kMarkerHandlerHead, kMarkerHandlerEnd})
    ed.SendScintilla(QsciScintillaBase::SCI_MARKERDELETEALL, static_cast<unsigned long>(marker));
  // Marks past the editor's last line, which the trailing loop above can produce, are skipped.
  for (const PanelMarks& m : marks)
    if (m.line < ed.lines())
      ed.SendScintilla(QsciScintillaBase::SCI_MARKERADD, static_cast<unsigned long>(m.line), long(m.marker));
}

int SubPanelIndex::LineOf(int row) const {
  // Any row outside entries_, such as -1 for an item not in the list, gives -1, and GoTo then does
  // nothing.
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

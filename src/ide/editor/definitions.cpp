/*
 * Finds where a name is defined and where it is used in the current script. Definitions come from
 * an outline built from the editor's bytes; references come from NameUsesIn run on each line,
 * marked in the text with an indicator and listed in the output box as "line N: text". A double
 * click on such a line goes back to it, and the marks are cleared by any edit or when the document
 * is left.
 */
#include "ide/editor/definitions.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>

#include "check/name_uses.h"
#include "check/outline.h"
#include "gui/qt_text.h"
#include "ide/documents/session.h"
#include "ide/editor/editor_look.h"
#include "ide/editor/editor_marks.h"
#include "ide/ide_commands.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/editor/script_editor.h"
#include "ide/editor/script_text.h"
#include "ide/status_bar.h"

namespace oz::ide {

namespace {

using Sci = QsciScintillaBase;


QString CaretName(const ScriptEditor& ed) { return ed.NameAt(ed.SendScintilla(Sci::SCI_GETCURRENTPOS)); }

}  // namespace

// Parented to the window, so it lives as long as the window does.
Definitions::Definitions(Session& session) : QObject(&session.window), s_(session) {
  IdeWindow& w = s_.window;
  ScriptEditor& ed = w.Editor();
  connect(w.MenuAction(menu::GoToDefinition), &QAction::triggered, this, [this] { GoToDefinition(); });
  connect(w.MenuAction(menu::FindReferences), &QAction::triggered, this, [this] { FindReferences(); });
  connect(&ed, &ScriptEditor::ctrlClicked, this, [this, &ed](long position) {
    // The caret is moved to the clicked spot first, so the editor shows where the name was taken
    // from.
    ed.SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(position));
    GoToDefinitionOf(ed.NameAt(position));
  });
  // Round boxes drawn under the text at alpha 60, so the marked words stay readable.
  ed.SendScintilla(Sci::SCI_INDICSETSTYLE, static_cast<unsigned long>(kReferenceIndicator), long(Sci::INDIC_ROUNDBOX));
  ed.SendScintilla(Sci::SCI_INDICSETFORE, static_cast<unsigned long>(kReferenceIndicator), SciColor(60, 120, 220));
  ed.SendScintilla(Sci::SCI_INDICSETALPHA, static_cast<unsigned long>(kReferenceIndicator), 60L);
  ed.SendScintilla(Sci::SCI_INDICSETUNDER, static_cast<unsigned long>(kReferenceIndicator), 1L);
  // The marks belong to the search they show: an edit or another text ends them.
  auto clear = [&ed] {
    ed.SendScintilla(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(kReferenceIndicator));
    ed.SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0UL, ed.SendScintilla(Sci::SCI_GETLENGTH));
  };
  connect(&ed, &QsciScintilla::textChanged, this, clear);
  connect(&s_, &Session::documentLeaving, this, clear);
  w.OutputBox().viewport()->installEventFilter(this);
}

void Definitions::GoToLine(int line) {
  ScriptEditor& ed = s_.window.Editor();
  ed.setCursorPosition(line, 0);
  ed.ensureLineVisible(line);
  ed.setFocus();
}

bool Definitions::GoToDefinition() { return GoToDefinitionOf(CaretName(s_.window.Editor())); }

bool Definitions::GoToDefinitionOf(const QString& name) {
  const QByteArray script = EditorBytes(s_.window.Editor());
  const ScriptOutline outline(std::string_view(script.constData(), size_t(script.size())));
  // The name is turned into bytes the way the editor stores them, to match the outline built from
  // those bytes.
  const std::string word = ScriptBytesOf(s_.window.Editor(), name);
  const OutlineEntry* at = DefinitionOf(outline.Entries(), word);
  // No definition leaves the caret where it is and only notes the name in the status bar.
  if (!at) {
    s_.window.Status().ShowNote(Tr(text::kNoDefinition).arg(name));
    return false;
  }
  GoToLine(at->line);
  return true;
}

std::vector<int> Definitions::FindReferences() { return FindReferencesTo(CaretName(s_.window.Editor())); }

std::vector<int> Definitions::FindReferencesTo(const QString& name) {
  std::vector<int> lines;
  // An empty name returns at once, leaving earlier marks and the output box as they were.
  if (name.isEmpty()) return lines;
  ScriptEditor& ed = s_.window.Editor();
  const std::string wanted = ScriptBytesOf(ed, name);
  const std::string_view word(wanted);
  // Old marks are cleared before the new search marks its own.
  ed.SendScintilla(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(kReferenceIndicator));
  ed.SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0UL, ed.SendScintilla(Sci::SCI_GETLENGTH));
  QStringList report;
  for (int line = 0; line < ed.lines(); ++line) {
    const long start = ed.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long end = ed.SendScintilla(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    QByteArray bytes = ed.bytes(int(start), int(end));
    bytes.truncate(qsizetype(end - start));  // bytes() adds a terminating NUL
    const std::string_view text(bytes.constData(), size_t(bytes.size()));
    const std::vector<NameUse> uses = NameUsesIn(text, word);
    for (const NameUse& u : uses)
      ed.SendScintilla(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start + long(u.column)), long(u.length));
    if (uses.empty()) continue;
    lines.push_back(line);
    // Line numbers are shown 1-based; the double click subtracts the 1 again.
    report << Tr(text::kReferenceLine).arg(line + 1).arg(ToQt(text).trimmed());
  }
  // The heading goes first, written once the number of lines found is known.
  report.prepend(Tr(text::kReferencesTo).arg(name).arg(lines.size()));
  s_.window.SetOutput(report.join(QLatin1Char('\n')), IdeWindow::Tone::Quiet);
  return lines;
}

bool Definitions::eventFilter(QObject* watched, QEvent* event) {
  // Only double clicks are handled here; every other event goes on to the default filter.
  if (event->type() != QEvent::MouseButtonDblClick) return QObject::eventFilter(watched, event);
  // A double click on "line N: ..." in the output box goes to line N.
  QPlainTextEdit& out = s_.window.OutputBox();
  const auto* click = static_cast<QMouseEvent*>(event);
  const QString said = out.cursorForPosition(click->position().toPoint()).block().text();
  // Anchored at the start, so the heading and any other output line do not match.
  static const QRegularExpression lineRef(QStringLiteral("^line (\\d+):"));
  const QRegularExpressionMatch m = lineRef.match(said);
  if (!m.hasMatch()) return QObject::eventFilter(watched, event);
  // The event is consumed, so the output box does not also select the word under the click.
  GoToLine(m.captured(1).toInt() - 1);
  return true;
}

}  // namespace oz::ide

/*
 * Keeps breakpoints per open document, keyed by the Document's address. Each breakpoint is stored
 * under its Scintilla marker handle, not its line, so it follows edits; the line is asked of
 * Scintilla whenever it is needed. Margin clicks toggle a breakpoint, and right-clicks open a menu
 * for its condition and hit count. Every change is written to QSettings under the file's path and
 * signalled through changed. Restore brings a file's saved breakpoints back once, when its text is
 * loaded, and documentClosed drops the state of documents that are no longer open.
 */
#include "ide/debug/breakpoint_marks.h"

#include <Qsci/qsciscintilla.h>

#include <QMenu>
#include <QSettings>
#include <algorithm>

#include "gui/qt_text.h"
#include "ide/documents/session.h"
#include "ide/editor/editor_look.h"
#include "ide/editor/editor_marks.h"
#include "ide/editor/script_text.h"
#include "ide/editor/script_editor.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/prompts.h"

namespace oz::ide {

namespace {

// Only clicks in this margin touch breakpoints; clicks in other margins are ignored.
constexpr int kSymbolMargin = 1;

// Our markers are defined through Scintilla itself (DefineMarker), which
// QsciScintilla's marker calls do not know: these go to Scintilla directly.
int MarkerLine(const QsciScintilla& ed, int handle) {
  // Scintilla answers -1 when the handle's marker no longer exists, for example after its line was
  // deleted.
  return int(ed.SendScintilla(QsciScintillaBase::SCI_MARKERLINEFROMHANDLE, static_cast<unsigned long>(handle)));
}
void MarkerDeleteHandle(QsciScintilla& ed, int handle) {
  ed.SendScintilla(QsciScintillaBase::SCI_MARKERDELETEHANDLE, static_cast<unsigned long>(handle));
}
const QString kSettingsKey = QStringLiteral("debug/breakpoints");


// A remembered breakpoint: "line<TAB>hits<TAB>condition".
QString Saved(int line, int hits, const QString& condition) {
  return QString::number(line) + QLatin1Char('\t') + QString::number(hits) + QLatin1Char('\t') + condition;
}

}  // namespace

BreakpointMarks::BreakpointMarks(Session& session) : QObject(&session.window), s_(session) {
  QsciScintilla& ed = s_.window.Editor();
  // Plain breakpoints are red. Those with a condition or a hit count above 1 are orange.
  DefineMarker(ed, kMarkerBreakpoint, QsciScintillaBase::SC_MARK_CIRCLE, SciColor(220, 30, 30), SciColor(120, 0, 0));
  DefineMarker(ed, kMarkerBreakpointIf, QsciScintillaBase::SC_MARK_CIRCLE, SciColor(240, 140, 20), SciColor(120, 0, 0));
  ed.setMarginSensitivity(kSymbolMargin, true);
  connect(&ed, &QsciScintilla::marginClicked, this, [this](int margin, int line, Qt::KeyboardModifiers) {
    if (margin == kSymbolMargin) Toggle(line);
  });
  connect(&ed, &QsciScintilla::marginRightClicked, this, [this](int margin, int line, Qt::KeyboardModifiers) {
    if (margin == kSymbolMargin) MarginMenu(line);
  });
  // A file's breakpoints come back with its text.
  connect(&s_, &Session::textReplaced, this, [this] { Restore(); });
  // Compares each remembered document with every open one by address. Entries of closed documents
  // are erased, so a new Document at a reused address starts empty.
  connect(&s_, &Session::documentClosed, this, [this] {
    for (auto it = marks_.begin(); it != marks_.end();) {
      bool open = false;
      for (int i = 0; i < s_.Count(); ++i) open = open || &s_.Doc(i) == it->first;
      it = open ? std::next(it) : marks_.erase(it);
    }
  });
}

// operator[] creates an empty Marks for the shown document on first use, so callers always get an
// entry to write into.
BreakpointMarks::Marks& BreakpointMarks::Shown() { return marks_[&s_.Doc(s_.CurrentIndex())]; }

// Uses find so that it stays const and adds nothing. It scans every handle of the shown document
// and returns the first whose marker is on the line.
int BreakpointMarks::HandleAt(int line) const {
  const auto it = marks_.find(&s_.Doc(s_.CurrentIndex()));
  if (it == marks_.end()) return -1;
  for (const auto& [handle, extra] : it->second.byHandle)
    if (MarkerLine(s_.window.Editor(), handle) == line) return handle;
  return -1;
}

void BreakpointMarks::Add(int line, Extra extra) {
  // A hit count of 0 or 1 with no condition counts as plain.
  const bool plain = extra.condition.isEmpty() && extra.hits <= 1;
  const int handle = AddMarker(s_.window.Editor(), line, plain ? kMarkerBreakpoint : kMarkerBreakpointIf);
  // A negative handle means no marker was placed, and then nothing is recorded.
  if (handle >= 0) Shown().byHandle[handle] = std::move(extra);
}

void BreakpointMarks::Toggle(int line) {
  // Out-of-range lines change nothing: there is no save and no signal.
  if (line < 0 || line >= s_.window.Editor().lines()) return;
  if (const int handle = HandleAt(line); handle >= 0) {
    MarkerDeleteHandle(s_.window.Editor(), handle);
    Shown().byHandle.erase(handle);
  } else {
    Add(line, {});
  }
  Remember();
  emit changed();
}

std::vector<BreakpointSpec> BreakpointMarks::Current() const {
  std::vector<BreakpointSpec> out;
  const auto it = marks_.find(&s_.Doc(s_.CurrentIndex()));
  if (it == marks_.end()) return out;
  for (const auto& [handle, extra] : it->second.byHandle) {
    const int line = MarkerLine(s_.window.Editor(), handle);
    // Handles are ordered by number, not by line. Deleted lines are skipped, and the result is
    // sorted by line afterwards. Hits are clamped to 0 before the unsigned cast.
    if (line < 0) continue;  // its line was deleted
    out.push_back({line, ScriptBytesOf(s_.window.Editor(), extra.condition), uint32_t(std::max(extra.hits, 0))});
  }
  std::sort(out.begin(), out.end(), [](const BreakpointSpec& a, const BreakpointSpec& b) { return a.line < b.line; });
  return out;
}

// The marker's symbol is chosen in Add, so a change of condition or hit count deletes the marker
// and adds a new one. The entry moves to the new handle, which is why Extra is copied before the
// erase.
void BreakpointMarks::Redraw(int handle) {
  QsciScintilla& ed = s_.window.Editor();
  Marks& marks = Shown();
  const int line = MarkerLine(ed, handle);
  Extra extra = marks.byHandle[handle];
  MarkerDeleteHandle(ed, handle);
  marks.byHandle.erase(handle);
  if (line >= 0) Add(line, std::move(extra));
}

void BreakpointMarks::SetCondition(int line, const QString& condition) {
  // Creates a plain breakpoint first if none is there. It then asks for the handle again, because
  // Add made a new one. Clearing the condition to blanks turns the mark red again when hits is at
  // most 1.
  if (HandleAt(line) < 0) Add(line, {});
  const int handle = HandleAt(line);
  Shown().byHandle[handle].condition = condition.trimmed();
  Redraw(handle);
  Remember();
  emit changed();
}

void BreakpointMarks::SetHitCount(int line, int hits) {
  if (HandleAt(line) < 0) Add(line, {});
  const int handle = HandleAt(line);
  // Negative counts are stored as 0.
  Shown().byHandle[handle].hits = std::max(hits, 0);
  Redraw(handle);
  Remember();
  emit changed();
}

void BreakpointMarks::AskCondition(int line) {
  const int handle = HandleAt(line);
  // The current condition pre-fills the question. The line is shown 1-based.
  const QString current = handle >= 0 ? Shown().byHandle[handle].condition : QString();
  const std::optional<QString> answer = s_.prompts.AskText(
      &s_.window, Tr(text::kBreakpointConditionTitle), Tr(text::kBreakpointConditionAsk).arg(line + 1), current);
  if (answer) SetCondition(line, *answer);
}

void BreakpointMarks::AskHitCount(int line) {
  const int handle = HandleAt(line);
  // Offers the current count, or 1 if it is lower, with a maximum of 1,000,000. Only a positive
  // answer is applied.
  const int current = handle >= 0 ? std::max(Shown().byHandle[handle].hits, 1) : 1;
  const int hits = s_.prompts.AskNumber(&s_.window, Tr(text::kBreakpointHitsTitle),
                                        Tr(text::kBreakpointHitsAsk).arg(line + 1), current, 1'000'000);
  if (hits > 0) SetHitCount(line, hits);
}

void BreakpointMarks::MarginMenu(int line) {
  QMenu menu(&s_.window);
  menu.setAccessibleName(QStringLiteral("Breakpoint menu"));
  const bool has = HandleAt(line) >= 0;
  QAction* toggle = menu.addAction(Tr(has ? text::kMenuRemoveBreakpoint : text::kMenuAddBreakpoint));
  QAction* condition = menu.addAction(Tr(text::kMenuCondition));
  QAction* hits = menu.addAction(Tr(text::kMenuHitCount));
  QsciScintilla& ed = s_.window.Editor();
  // Puts the menu at the top of the line's first character, 4 pixels into the viewport, so it
  // opens beside the clicked line.
  const long y = ed.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL,
                                  ed.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
  QAction* chosen = menu.exec(ed.viewport()->mapToGlobal(QPoint(4, int(y))));
  // A dismissed menu returns null and so matches no action.
  if (chosen == toggle) Toggle(line);
  else if (chosen == condition) AskCondition(line);
  else if (chosen == hits) AskHitCount(line);
}

// Untitled documents are not remembered. The whole map of all files is read, changed for this
// path, and written back. An empty list removes the file's key instead of storing an empty entry.
void BreakpointMarks::Remember() {
  const QString path = s_.Doc(s_.CurrentIndex()).path;
  if (path.isEmpty()) return;
  QStringList saved;
  for (const BreakpointSpec& b : Current())
    saved << Saved(b.line, int(b.hitCount), ToQt(b.condition));
  QSettings settings;
  QVariantMap all = settings.value(kSettingsKey).toMap();
  if (saved.isEmpty()) all.remove(path);
  else all[path] = saved;
  settings.setValue(kSettingsKey, all);
}

void BreakpointMarks::Restore() {
  const Document& doc = s_.Doc(s_.CurrentIndex());
  Marks& marks = Shown();
  // The restored flag makes this run at most once per document, even if textReplaced fires again.
  // An untitled document returns before the flag is set.
  if (marks.restored || doc.path.isEmpty()) return;
  marks.restored = true;
  const QSettings settings;
  const QStringList saved = settings.value(kSettingsKey).toMap().value(doc.path).toStringList();
  for (const QString& entry : saved) {
    const QStringList parts = entry.split(QLatin1Char('\t'));
    if (parts.size() < 3) continue;
    const int line = parts[0].toInt();
    // Skips saved lines past the end of the current text, and lines that already have a
    // breakpoint.
    if (line < 0 || line >= s_.window.Editor().lines() || HandleAt(line) >= 0) continue;
    Add(line, {parts.mid(2).join(QLatin1Char('\t')), parts[1].toInt()});
  }
  // changed is emitted only when something was stored. Remember is not called, so the stored list
  // stays as it was read.
  if (!saved.isEmpty()) emit changed();
}

}  // namespace oz::ide

/*
 * The script editor guards a Latin-1 text against characters it has no byte for. Keys,
 * input-method commits, pastes and drops all pass through Refuse, which asks beyondLatin1 before
 * any such character gets in. It also restarts the typing-pause timer on every change, turns
 * Ctrl+left-click into a position signal, lets Enter both accept a completion and end the line,
 * and reads the name around a position.
 */
#include "ide/editor/script_editor.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "base/text.h"

namespace oz::ide {

namespace {
constexpr int kTypingPauseMs = 400;
}  // namespace

ScriptEditor::ScriptEditor(QWidget* parent) : QsciScintilla(parent) {
  typingPause_.setSingleShot(true);
  typingPause_.setInterval(kTypingPauseMs);
  // Each change restarts the single-shot timer, so it fires only once 400 ms pass with no change;
  // qOverload<> picks the start() that takes no interval.
  connect(this, &QsciScintilla::textChanged, &typingPause_, qOverload<>(&QTimer::start));
}

QString ScriptEditor::FirstWithoutByte(const QString& text) {
  // Works on UTF-16 units: any unit above 0xFF has no Latin-1 byte, e.g. "a€b" gives "€".
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.unicode() <= 0xFF) continue;
    // A character outside the basic plane is a surrogate pair: name both.
    if (c.isHighSurrogate() && i + 1 < text.size()) return text.mid(i, 2);
    // A lone high surrogate at the end comes back on its own.
    return QString(c);
  }
  return {};
}

bool ScriptEditor::Refuse(const QString& text) const {
  // A UTF-8 text takes every character, so nothing is refused.
  if (isUtf8()) return false;
  const QString c = FirstWithoutByte(text);
  if (c.isEmpty()) return false;
  // Refused unless the callback is set and answers true; text with only Latin-1 characters never
  // reaches it.
  return !(beyondLatin1 && beyondLatin1(c));
}

bool ScriptEditor::TypedWordIsTheChoice() {
  if (!isListActive()) return false;
  // Called with no buffer, SCI_AUTOCGETCURRENTTEXT gives the length of the list's current choice.
  const long pos = SendScintilla(SCI_GETCURRENTPOS);
  const long length = SendScintilla(SCI_AUTOCGETCURRENTTEXT, 0UL, static_cast<const char*>(nullptr));
  // A choice longer than the text before the caret cannot already be typed.
  if (length <= 0 || length > pos) return false;
  // One byte more for the NUL Scintilla writes, cut off again below.
  QByteArray chosen(length + 1, '\0');
  SendScintilla(SCI_AUTOCGETCURRENTTEXT, 0UL, chosen.data());
  chosen.truncate(length);
  // The word before the caret is exactly as long as the choice.
  const long start = pos - length;
  // If a name byte comes just before the word, the typed name is longer than the choice, e.g.
  // "myprint" against "print", so it is not the choice.
  if (start > 0) {
    const auto before = char(SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(start - 1)));
    if (IsNameByte(before)) return false;
  }
  // Case is ignored: typed "print" at caret 10 with choice "Print" compares text 5..10 and
  // matches.
  return text(int(start), int(pos)).compare(QString::fromLatin1(chosen), Qt::CaseInsensitive) == 0;
}

void ScriptEditor::keyPressEvent(QKeyEvent* e) {
  if (Refuse(e->text())) {
    // Accepting the event drops the key, so no character is inserted.
    e->accept();
    return;
  }
  // Enter on a list whose choice is the word already typed: the word gets
  // its own spelling and the line ends, as the user meant.
  const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  // Worked out before the base call, since accepting the choice closes the list.
  const bool alsoEndLine = enter && TypedWordIsTheChoice();
  QsciScintilla::keyPressEvent(e);
  // The first call takes the choice; if that closed the list, the same Enter goes in again to end
  // the line.
  if (alsoEndLine && !isListActive()) QsciScintilla::keyPressEvent(e);
}

void ScriptEditor::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && e->modifiers() == Qt::ControlModifier) {
    // Scintilla's points are relative to its viewport, not to this widget.
    const QPoint at = viewport()->mapFrom(this, e->position().toPoint());
    const long position = SendScintilla(SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(at.x()), long(at.y()));
    // POSITIONFROMPOINTCLOSE gives -1 away from any text; then the click is an ordinary one.
    if (position >= 0) {
      emit ctrlClicked(position);
      e->accept();
      return;
    }
  }
  QsciScintilla::mousePressEvent(e);
}

QString ScriptEditor::NameAt(long position) const {
  auto nameAt = [this](long at) { return IsNameByte(char(SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(at)))); };
  const long length = SendScintilla(SCI_GETLENGTH);
  long from = position, to = position;
  while (from > 0 && nameAt(from - 1)) --from;
  while (to < length && nameAt(to)) ++to;
  QString name = text(int(from), int(to));
  // A sentence's full stop is no part of a name.
  while (name.endsWith(QLatin1Char('.'))) name.chop(1);
  return name;
}

void ScriptEditor::inputMethodEvent(QInputMethodEvent* e) {
  if (Refuse(e->commitString())) {
    e->accept();
    return;
  }
  QsciScintilla::inputMethodEvent(e);
}

QByteArray ScriptEditor::fromMimeData(const QMimeData* source, bool& rectangular) const {
  // Covers both paste and drop; an empty, non-rectangular result inserts nothing.
  if (source && source->hasText() && Refuse(source->text())) {
    rectangular = false;
    return {};
  }
  return QsciScintilla::fromMimeData(source, rectangular);
}

}  // namespace oz::ide

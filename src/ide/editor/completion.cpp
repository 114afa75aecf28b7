/*
 * Offers its own list instead of Scintilla's sources: the script's names are gathered at start and
 * on every typing pause, and each typed character goes to CharAdded. That either closes a call tip
 * on a new line, shows a call tip with a lone command word's form after a blank, or, after three
 * name characters, shows Candidates for the word before the caret, language words first and then
 * the script's names, each group sorted.
 */
#include "ide/editor/completion.h"

#include "check/outline.h"
#include "ide/language/language_words.h"
#include "ide/language/reference_book.h"
#include "ide/editor/script_editor.h"
#include "ide/editor/script_text.h"

namespace oz::ide {

namespace {

using Sci = QsciScintillaBase;

// Characters of a word needed before the list opens.
constexpr int kMinimumTyped = 3;

// "$", "@" and "." count as part of a word, so a prefix such as "a.b" is taken whole.
bool IsNameChar(QChar c) {
  return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('@') ||
         c == QLatin1Char('.');
}

}  // namespace

QStringList ScriptNamesIn(const QString& script) {
  QStringList names;
  const QByteArray bytes = script.toLatin1();
  const ScriptOutline outline(std::string_view(bytes.constData(), size_t(bytes.size())));
  for (const ScriptName& n : ScriptNames(outline.Entries()))
    names << QString::fromLatin1(n.name.data(), qsizetype(n.name.size()));
  return names;
}

Completion::Completion(ScriptEditor& editor) : QObject(&editor), editor_(editor) {
  editor_.setAutoCompletionSource(QsciScintilla::AcsNone);  // the list is ours
  editor_.setCallTipsStyle(QsciScintilla::CallTipsNone);
  // Matching ignores case, so "pri" finds a word written "PRINT".
  editor_.SendScintilla(Sci::SCI_AUTOCSETIGNORECASE, 1L);
  editor_.SendScintilla(Sci::SCI_AUTOCSETORDER, 2L);  // SC_ORDER_CUSTOM: shown as given
  // The list shows at most 10 rows at once.
  editor_.SendScintilla(Sci::SCI_AUTOCSETMAXHEIGHT, 10L);
  connect(&editor_.TypingPause(), &QTimer::timeout, this, &Completion::RefreshNames);
  connect(&editor_, &QsciScintillaBase::SCN_CHARADDED, this, &Completion::CharAdded);
  RefreshNames();
}

void Completion::RefreshNames() {
  names_ = ScriptNamesIn(editor_.text());
}

QStringList Completion::Candidates(const QString& prefix) const {
  QStringList words, names;
  for (const LanguageWord* w : LanguageWordsStartingWith(prefix)) words << w->word;
  for (const QString& n : names_)
    if (n.startsWith(prefix, Qt::CaseInsensitive) && !words.contains(n, Qt::CaseInsensitive)) names << n;
  auto byText = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
  std::sort(words.begin(), words.end(), byText);
  std::sort(names.begin(), names.end(), byText);
  // Words come before names; the custom order set above keeps this order on screen.
  return words + names;
}

QString Completion::TextBeforeCaret() const {
  int line = 0, index = 0;
  editor_.getCursorPosition(&line, &index);
  return editor_.text(line).left(index);
}

void Completion::CharAdded(int ch) {
  if (ch == '\n' || ch == '\r') {
    editor_.SendScintilla(Sci::SCI_CALLTIPCANCEL);
    return;
  }
  const QString before = TextBeforeCaret();
  // Nothing is offered in a comment or inside quotes: the words there are
  // the user's own.
  if (before.trimmed().startsWith(QLatin1Char('\'')) || before.count(QLatin1Char('"')) % 2 == 1) return;
  if (ch == ' ') {
    // A command word alone at the start of the line: the words it takes.
    const QString head = before.trimmed();
    // "PRINT " passes; "x = PRINT " has a blank in its head and "PRINT  " ends with two blanks, so
    // neither does.
    if (head.isEmpty() || head.contains(QLatin1Char(' ')) || !before.endsWith(head + QLatin1Char(' '))) return;
    const QString form = FormOf(head);
    if (form.isEmpty()) return;
    editor_.SendScintilla(Sci::SCI_AUTOCCANCEL);  // the blank ended the word
    const QByteArray tip = EditorTextBytes(editor_, form);
    const long pos = editor_.SendScintilla(Sci::SCI_GETCURRENTPOS);
    editor_.SendScintilla(Sci::SCI_CALLTIPSHOW, static_cast<unsigned long>(pos), tip.constData());
    return;
  }
  if (!IsNameChar(QChar(ch))) return;
  qsizetype start = before.size();
  while (start > 0 && IsNameChar(before[start - 1])) --start;
  const QString prefix = before.mid(start);
  // No new list while one is already open.
  if (prefix.size() < kMinimumTyped || editor_.isListActive()) return;
  const QStringList offered = Candidates(prefix);
  // A single candidate equal to the typed word has nothing left to offer.
  if (offered.isEmpty() || (offered.size() == 1 && offered[0] == prefix)) return;
  const QByteArray list = EditorTextBytes(editor_, offered.join(QLatin1Char(' ')));
  editor_.SendScintilla(Sci::SCI_AUTOCSHOW, static_cast<unsigned long>(prefix.size()), list.constData());
}

}  // namespace oz::ide

/*
 * Gathers the words of the language into one list, built once on first use: command rows, string
 * forms, expression functions and event heads, in that order. Each kind comes from the
 * interpreter's own table. FindLanguageWord and LanguageWordsStartingWith both walk this list from
 * the start.
 */
#include "ide/language/language_words.h"

#include <string_view>

#include "commands/string_forms.h"
#include "data/expr_tree.h"
#include "interp/dispatch.h"
#include "interp/events.h"

namespace oz::ide {

namespace {

QString Latin1(std::string_view s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

QList<LanguageWord> Build() {
  QList<LanguageWord> words;
  for (const Command& c : CommandTable()) {
    // Implicit rows are left out. Rows that are also event heads are skipped here, so they appear
    // once, from the event loop below, with its summary.
    if (c.role == Role::Implicit || FindEventHead(c.word)) continue;
    // Subroutine heads stand with the event heads.
    const auto kind = c.role == Role::SubHead ? LanguageWord::Kind::Event : LanguageWord::Kind::Command;
    words.push_back({Latin1(c.word), kind, Latin1(c.summary)});
  }
  for (const StringFormWord& f : kStringFormWords)
    words.push_back({Latin1(f.word), LanguageWord::Kind::StringForm, Latin1(f.summary)});
  for (const ExprFunction& f : ExprFunctions()) {
    if (f.summary.empty()) continue;  // the sign, no function of its own
    words.push_back({Latin1(f.name), LanguageWord::Kind::Function, Latin1(f.summary)});
  }
  // An event head's summary is its table summary prefixed with "Runs on ".
  for (const EventHead& e : EventHeads())
    words.push_back({Latin1(e.word), LanguageWord::Kind::Event, QStringLiteral("Runs on %1").arg(Latin1(e.summary))});
  return words;
}

}  // namespace

const QList<LanguageWord>& LanguageWords() {
  static const QList<LanguageWord> words = Build();
  return words;
}

const LanguageWord* FindLanguageWord(const QString& word) {
  // Words are stored in upper case, so the argument is upper-cased and then compared exactly. The
  // first match wins.
  const QString upper = word.toUpper();
  for (const LanguageWord& w : LanguageWords())
    if (w.word == upper) return &w;
  return nullptr;
}

QList<const LanguageWord*> LanguageWordsStartingWith(const QString& prefix) {
  QList<const LanguageWord*> out;
  for (const LanguageWord& w : LanguageWords())
    if (w.word != QLatin1String("'") && w.word.startsWith(prefix, Qt::CaseInsensitive)) out << &w;
  return out;
}

}  // namespace oz::ide

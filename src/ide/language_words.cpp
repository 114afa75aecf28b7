/*
 * Builds, once, the list of the language's words, each with a kind and a one-line summary. The
 * interpreter's command list is expanded twice through its macros into two constant tables, one of
 * commands and one of event heads, and Build adds the string forms and expression functions
 * between them. The order is commands, string forms, functions, then events. LanguageWords keeps
 * the result in a function-local static, and FindLanguageWord scans it from the start.
 */
#include "ide/language_words.h"

#include <string_view>

#include "commands/string_forms.h"
#include "data/expr_tree.h"

namespace oz::ide {

namespace {

QString Latin1(std::string_view s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

struct Row {
  std::string_view word;
  std::string_view summary;
  std::string_view role;
};

// Each OZ_COMMAND entry becomes a row; its role is turned into a string so Build can compare roles
// by name.
constexpr Row kCommandRows[] = {
#define OZ_COMMAND(word, handler, guard, role, summary) {word, summary, #role},
#include "interp/command_list.h"
#undef OZ_COMMAND
};

constexpr Row kEventRows[] = {
#define OZ_EVENT_HEAD(word, slot, match, summary) {word, summary, "Event"},
#include "interp/command_list.h"
#undef OZ_EVENT_HEAD
};

QList<LanguageWord> Build() {
  QList<LanguageWord> words;
  auto isEvent = [](std::string_view w) {
    for (const Row& e : kEventRows)
      if (e.word == w) return true;
    return false;
  };
  for (const Row& r : kCommandRows) {
    // A word that is also an event head is left out here, so it appears only once, under the "Runs
    // on" summary added below.
    if (r.role == "Implicit" || isEvent(r.word)) continue;
    // Subroutine heads stand with the event heads.
    const auto kind = r.role == "SubHead" ? LanguageWord::Kind::Event : LanguageWord::Kind::Command;
    words.push_back({Latin1(r.word), kind, Latin1(r.summary)});
  }
  for (const StringFormWord& f : kStringFormWords)
    words.push_back({Latin1(f.word), LanguageWord::Kind::StringForm, Latin1(f.summary)});
  for (const ExprFunction& f : ExprFunctions()) {
    if (f.summary.empty()) continue;  // the sign, no function of its own
    words.push_back({Latin1(f.name), LanguageWord::Kind::Function, Latin1(f.summary)});
  }
  for (const Row& e : kEventRows) {
    QString summary = QStringLiteral("Runs on %1").arg(Latin1(e.summary));
    words.push_back({Latin1(e.word), LanguageWord::Kind::Event, summary});
  }
  return words;
}

}  // namespace

const QList<LanguageWord>& LanguageWords() {
  static const QList<LanguageWord> words = Build();
  return words;
}

const LanguageWord* FindLanguageWord(const QString& word) {
  // Only the argument is upper-cased, so "print" finds PRINT. The pointer points into the static
  // list and lives as long as the program.
  const QString upper = word.toUpper();
  for (const LanguageWord& w : LanguageWords())
    if (w.word == upper) return &w;
  return nullptr;
}

}  // namespace oz::ide

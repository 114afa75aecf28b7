// Every word of the language a user can look up or complete, with its
// one-line summary: the command rows, the event heads, the string forms and
// the expression functions, each from the interpreter's own list.
#pragma once

#include <QList>
#include <QString>

namespace oz::ide {

struct LanguageWord {
  enum class Kind { Command, StringForm, Function, Event };
  QString word;  // as the interpreter spells it, in upper case
  Kind kind;
  QString summary;
};

// In the lists' order; a word that is both a command row and an event head
// (SUBID, SUBMENUID) stands once, as an event head.
const QList<LanguageWord>& LanguageWords();

// The word's entry, whatever case `word` is written in; null if none.
const LanguageWord* FindLanguageWord(const QString& word);

// The words completion offers for a typed prefix, case ignored, in the
// lists' order; the comment mark is no word to complete.
QList<const LanguageWord*> LanguageWordsStartingWith(const QString& prefix);

}  // namespace oz::ide

// The language reference: docs/reference.md, read into one entry per word.
// The file holds the prose (words, what it does, messages, an example); the
// one-line summary of each word comes from the interpreter's lists
// (LanguageWords), so the two are put together here and never copied.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace oz::ide {

struct ReferenceEntry {
  QString word;        // the heading's first word: PRINT, LEFT$, '
  QString heading;     // the whole heading: "' (comment)"
  QString section;     // the "## " title it stands under
  QString syntax;      // the first line in backquotes, without them
  QString body;        // the Markdown below the heading
  QStringList errors;  // the quoted texts of its "Errors:" line
  QStringList examples;
};

class ReferenceBook {
 public:
  explicit ReferenceBook(const QString& markdown);

  // The reference built into the program.
  static const ReferenceBook& BuiltIn();

  const QList<ReferenceEntry>& Entries() const { return entries_; }
  QStringList Sections() const { return sections_; }
  // The text above the first section: the title and how to read it.
  const QString& Introduction() const { return intro_; }
  // A section's own text, above its first entry.
  QString SectionText(const QString& section) const;

  // The entry of a word, in any case; null if there is none.
  const ReferenceEntry* Find(const QString& word) const;
  // The entry a link's fragment names (#print, #loadimagestartpath).
  const ReferenceEntry* FindAnchor(const QString& anchor) const;
  // A link's fragment for a heading, as Markdown renderers make it.
  static QString Anchor(const QString& heading);

  // Text put into Markdown as it is: its punctuation taken literally (<HIDE>
  // is a word of the language, not a tag).
  static QString MarkdownText(const QString& text);

  // An entry as Markdown: its heading, its summary, then its body.
  QString Page(const ReferenceEntry& e) const;

 private:
  QList<ReferenceEntry> entries_;
  QStringList sections_;
  QStringList sectionTexts_;
  QString intro_;
};

// A word's form as call tips show it: the command list's form for a
// command, else its reference entry's syntax line; empty if neither.
QString FormOf(const QString& word);

}  // namespace oz::ide

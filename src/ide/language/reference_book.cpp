/*
 * Parses the Markdown language reference into an introduction, sections and entries. A "## " line
 * opens a section and a "### " line opens an entry. Every other line is appended to whatever was
 * opened last. Once all lines are read, Finish extracts each entry's syntax, error texts and obx
 * examples from its body. BuiltIn loads the compiled-in reference once. Page and the static
 * helpers turn entries into Markdown, and FormOf prefers the interpreter's command form over the
 * reference's syntax.
 */
#include "ide/language/reference_book.h"

#include <QFile>
#include <QRegularExpression>

#include "ide/language/language_words.h"
#include "interp/dispatch.h"

// The reference is compiled into the program as a Qt resource.
static void InitReference() { Q_INIT_RESOURCE(reference); }

namespace oz::ide {

namespace {

// Everything between double quotes on an "Errors:" line.
QStringList QuotedTexts(const QString& line) {
  QStringList out;
  // The pattern is compiled once. It captures the text between each pair of quotes, so "" yields
  // an empty string.
  static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
  for (auto it = quoted.globalMatch(line); it.hasNext();) out << it.next().captured(1);
  return out;
}

void Finish(ReferenceEntry& e) {
  const QStringList lines = e.body.split(QLatin1Char('\n'));
  // Inside an obx block, lines are collected with their newlines until a line starting with ```
  // closes the block. A block with no closing fence adds no example.
  bool inExample = false;
  QString example;
  for (const QString& line : lines) {
    if (inExample) {
      if (line.startsWith(QLatin1String("```"))) {
        e.examples << example;
        example.clear();
        inExample = false;
      } else {
        example += line + QLatin1Char('\n');
      }
      continue;
    }
    if (line.startsWith(QLatin1String("```obx"))) inExample = true;
    else if (line.startsWith(QLatin1String("Errors:"))) e.errors << QuotedTexts(line);
    else if (e.syntax.isEmpty() && line.startsWith(QLatin1Char('`'))) {
      const qsizetype end = line.indexOf(QLatin1Char('`'), 1);
      e.syntax = line.mid(1, end > 0 ? end - 1 : -1);
    }
  }
  // Only the body's ends are trimmed; the lines themselves are kept as written.
  e.body = e.body.trimmed();
}

}  // namespace

ReferenceBook::ReferenceBook(const QString& markdown) {
  // Where the line goes: the introduction, a section's text or an entry's
  // body.  Each pointer is taken anew after the list it points into grows.
  QString* text = &intro_;
  // Lines before the first heading go to the introduction.
  for (const QString& line : markdown.split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1String("## "))) {
      sections_ << line.mid(3).trimmed();
      sectionTexts_ << QString();
      text = &sectionTexts_.last();
      continue;
    }
    if (line.startsWith(QLatin1String("### "))) {
      ReferenceEntry e;
      e.heading = line.mid(4).trimmed();
      // The word is the heading up to its first blank: "PRINT expr" gives "PRINT".
      e.word = e.heading.section(QLatin1Char(' '), 0, 0);
      // An entry that comes before any section gets an empty section.
      e.section = sections_.isEmpty() ? QString() : sections_.last();
      entries_.push_back(e);
      text = &entries_.last().body;
      continue;
    }
    *text += line + QLatin1Char('\n');
  }
  // Finish runs only after every line is read, because a body keeps growing until the next
  // heading.
  for (ReferenceEntry& e : entries_) Finish(e);
  intro_ = intro_.trimmed();
  for (QString& t : sectionTexts_) t = t.trimmed();
}

const ReferenceBook& ReferenceBook::BuiltIn() {
  // The book is built on the first call. If the resource cannot be opened, the text is empty and
  // the book has no entries.
  static const ReferenceBook book([] {
    InitReference();
    QFile f(QStringLiteral(":/reference.md"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }());
  return book;
}

QString ReferenceBook::SectionText(const QString& section) const {
  const qsizetype i = sections_.indexOf(section);
  // Sections are matched exactly, case included; an unknown section yields an empty string.
  return i < 0 ? QString() : sectionTexts_[i];
}

const ReferenceEntry* ReferenceBook::Find(const QString& word) const {
  for (const ReferenceEntry& e : entries_)
    if (e.word.compare(word, Qt::CaseInsensitive) == 0) return &e;
  return nullptr;
}

const ReferenceEntry* ReferenceBook::FindAnchor(const QString& anchor) const {
  for (const ReferenceEntry& e : entries_)
    if (Anchor(e.heading) == anchor) return &e;
  return nullptr;
}

// The heading is lowered; letters, digits, '_' and '-' are kept, each blank becomes '-', and
// everything else is dropped. Example: "LEFT$ (text, n)" gives "left-text-n".
QString ReferenceBook::Anchor(const QString& heading) {
  QString out;
  for (const QChar c : heading.toLower()) {
    if (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-')) out += c;
    else if (c == QLatin1Char(' ')) out += QLatin1Char('-');
  }
  return out;
}

QString ReferenceBook::MarkdownText(const QString& text) {
  QString out;
  for (const QChar c : text) {
    // Each Markdown special character is preceded by a backslash so it shows literally: "a*b"
    // becomes "a\*b".
    if (QStringLiteral("\\`*_<>[]|#").contains(c)) out += QLatin1Char('\\');
    out += c;
  }
  return out;
}

QString ReferenceBook::Page(const ReferenceEntry& e) const {
  QString page = QStringLiteral("# ") + e.heading + QStringLiteral("\n\n");
  // The summary is shown in italics only when the entry's word is a language word.
  if (const LanguageWord* w = FindLanguageWord(e.word))
    page += QStringLiteral("*") + MarkdownText(w->summary) + QStringLiteral("*\n\n");
  QString body = e.body;
  // Each obx fence that follows a newline gets a bold Example heading. A fence at the very start
  // of the trimmed body has no preceding newline, so it gets none.
  body.replace(QLatin1String("\n```obx"), QLatin1String("\n**Example**\n\n```obx"));
  return page + body + QLatin1Char('\n');
}

QString FormOf(const QString& word) {
  const QByteArray bytes = word.toLatin1();
  // The interpreter's command form is used when the word names a command with a non-empty form.
  // Otherwise the reference entry's syntax is used, or an empty string when there is no entry.
  if (const Command* c = FindCommand(std::string_view(bytes.constData(), size_t(bytes.size()))); c && !c->form.empty())
    return QString::fromUtf8(c->form.data(), qsizetype(c->form.size()));
  const ReferenceEntry* e = ReferenceBook::BuiltIn().Find(word);
  return e ? e->syntax : QString();
}

}  // namespace oz::ide

// Completion, signature help and hover: the language's words with their
// forms and reference entries, and the script's own names.
#include "base/text.h"
#include "check/name_uses.h"
#include "check/outline.h"
#include "commands/conditions.h"
#include "ide/ide_texts.h"
#include "ide/language/language_words.h"
#include "ide/language/reference_book.h"
#include "ide/lsp/script_answers.h"

namespace oz::ide {

namespace {

// The protocol's completion item kinds.
constexpr int kItemFunction = 3, kItemVariable = 6, kItemKeyword = 14, kItemReference = 18, kItemEvent = 23;

// Functions and events get their own item kinds; every other language word is offered as a
// keyword.
int ItemKind(LanguageWord::Kind k) {
  switch (k) {
    case LanguageWord::Kind::Function: return kItemFunction;
    case LanguageWord::Kind::Event: return kItemEvent;
    default: return kItemKeyword;
  }
}

// Labels are offered as references and subs as functions; any other script name is offered as a
// variable.
int ItemKind(OutlineKind k) {
  switch (k) {
    case OutlineKind::Label: return kItemReference;
    case OutlineKind::Sub: return kItemFunction;
    default: return kItemVariable;
  }
}

QJsonObject Markdown(const QString& text) {
  return {{QStringLiteral("kind"), QStringLiteral("markdown")}, {QStringLiteral("value"), text}};
}

// The words of a line's command, from the command word on: the part after
// THEN (as IF finds it) when the caret stands there.
std::string_view CommandPart(std::string_view before) {
  // Repeats until no THEN is left, so with several on a line only the part after the last one
  // remains.
  for (size_t then = FindThen(before); then != std::string_view::npos; then = FindThen(before))
    before = before.substr(then + 6);
  return TrimLeft(before);
}

// A form's words after the command word; a bracketed group is one word.
QStringList FormWords(const QString& form, QList<qsizetype>& starts) {
  // Skips the command word, which is everything before the form's first blank; a form with no
  // blank gives no words, since indexOf then returns -1. `starts` gets each word's index in the
  // form. For example, "PRINT a [, b]" gives "a" at 6 and "[, b]" at 8, because the blank inside
  // the brackets stays within the word.
  QStringList words;
  qsizetype i = form.indexOf(QLatin1Char(' '));
  while (i >= 0 && i < form.size()) {
    while (i < form.size() && form[i] == QLatin1Char(' ')) ++i;
    if (i >= form.size()) break;
    qsizetype end = i;
    int depth = 0;
    while (end < form.size() && (depth > 0 || form[end] != QLatin1Char(' '))) {
      if (form[end] == QLatin1Char('[')) ++depth;
      else if (form[end] == QLatin1Char(']')) --depth;
      ++end;
    }
    starts << i;
    words << form.mid(i, end - i);
    i = end;
  }
  return words;
}

}  // namespace

// The prefix is only the part of the word before the caret, yet each item's edit replaces the
// whole word. For example, with the caret in "PRI|NT" the prefix is "PRI" and the range covers all
// 5 bytes.
QJsonObject Completion(const ScriptDocument& doc, TextPosition at) {
  QJsonArray items;
  size_t column = 0;
  const std::string_view word = WordAt(doc, at, &column);
  // In a comment or quoted text nothing is offered.
  const size_t caret = doc.Column(at);
  // WordAt returns an empty word here as well; this return keeps that empty prefix out of the
  // searches below.
  if (!InCode(doc.Line(at.line), caret)) return {{QStringLiteral("isIncomplete"), false}, {QStringLiteral("items"), items}};
  // `caret - column` never goes below zero here, because the word starts at or before the caret.
  const QString prefix = Utf8(word.substr(0, caret - column));
  const QJsonObject range = RangeOf(doc, at.line, column, word.size());
  auto item = [&](const QString& label, int kind, const QString& detail, const QString& summary) {
    QJsonObject o{{QStringLiteral("label"), label},
                  {QStringLiteral("kind"), kind},
                  {QStringLiteral("textEdit"), QJsonObject{{QStringLiteral("range"), range}, {QStringLiteral("newText"), label}}}};
    if (!detail.isEmpty()) o[QStringLiteral("detail")] = detail;
    if (!summary.isEmpty()) o[QStringLiteral("documentation")] = summary;
    items.append(o);
  };
  // The labels of language words already offered, so a script name that equals one, ignoring case,
  // is not offered twice.
  QStringList offered;
  for (const LanguageWord* w : LanguageWordsStartingWith(prefix)) {
    offered << w->word;
    item(w->word, ItemKind(w->kind), FormOf(w->word), w->summary);
  }
  const ScriptOutline outline(doc.Text());
  for (const ScriptName& n : ScriptNames(outline.Entries())) {
    const QString name = Utf8(n.name);
    if (!name.startsWith(prefix, Qt::CaseInsensitive) || offered.contains(name, Qt::CaseInsensitive)) continue;
    // The detail is the name's defining line as written, trimmed.
    item(name, ItemKind(n.entry->kind), Utf8(Trim(outline.program().Raw(n.entry->line))), {});
  }
  return {{QStringLiteral("isIncomplete"), false}, {QStringLiteral("items"), items}};
}

// Looks only at the current line up to the caret.
QJsonValue SignatureHelp(const ScriptDocument& doc, TextPosition at) {
  const std::string_view before = doc.Line(at.line).substr(0, doc.Column(at));
  const std::string_view part = CommandPart(before);
  const size_t blank = part.find(' ');
  if (blank == std::string_view::npos) return QJsonValue::Null;  // still writing the command word
  const QString head = Utf8(part.substr(0, blank)).toUpper();
  const QString form = FormOf(head);
  // Null when the command word has no form or its form does not begin with the upper-cased word.
  if (form.isEmpty() || !form.startsWith(head)) return QJsonValue::Null;
  QList<qsizetype> starts;
  const QStringList words = FormWords(form, starts);
  if (words.isEmpty()) return QJsonValue::Null;
  // Each parameter label is a [start, end] pair of offsets into the form string, taken from
  // FormWords.
  QJsonArray parameters;
  for (qsizetype i = 0; i < words.size(); ++i)
    parameters.append(QJsonObject{{QStringLiteral("label"), QJsonArray{int(starts[i]), int(starts[i] + words[i].size())}}});
  // The word being written: one for each blank-ended word after the command.
  int active = 0;
  // Counts the blanks after the command's first word, with leading blanks trimmed. For example,
  // "PRINT a " leaves "a ", which holds one blank, so the active parameter is 1.
  for (const std::string_view w = part.substr(blank + 1); const char c : TrimLeft(w))
    if (c == ' ') ++active;
  QJsonObject signature{{QStringLiteral("label"), form}, {QStringLiteral("parameters"), parameters}};
  if (const LanguageWord* w = FindLanguageWord(head)) signature[QStringLiteral("documentation")] = w->summary;
  // The active parameter is clamped to the last one, so words written past the form keep the last
  // parameter marked.
  return QJsonObject{{QStringLiteral("signatures"), QJsonArray{signature}},
                     {QStringLiteral("activeSignature"), 0},
                     {QStringLiteral("activeParameter"), int(std::min<qsizetype>(active, words.size() - 1))}};
}

// Tries the reference book first, then a language word with its form, then the script's own
// definition. A book entry wins over a language word spelled the same way.
QJsonValue Hover(const ScriptDocument& doc, TextPosition at) {
  size_t column = 0;
  const std::string_view word = WordAt(doc, at, &column);
  if (word.empty()) return QJsonValue::Null;
  const QJsonObject range = RangeOf(doc, at.line, column, word.size());
  const QString qword = Utf8(word);
  const ReferenceBook& book = ReferenceBook::BuiltIn();
  if (const ReferenceEntry* e = book.Find(qword))
    return QJsonObject{{QStringLiteral("contents"), Markdown(book.Page(*e))}, {QStringLiteral("range"), range}};
  if (const LanguageWord* w = FindLanguageWord(qword)) {
    const QString text = QStringLiteral("`%1`\n\n%2").arg(FormOf(w->word), ReferenceBook::MarkdownText(w->summary));
    return QJsonObject{{QStringLiteral("contents"), Markdown(text)}, {QStringLiteral("range"), range}};
  }
  const ScriptOutline outline(doc.Text());
  const OutlineEntry* def = DefinitionOf(outline.Entries(), word);
  if (!def) return QJsonValue::Null;
  // Outline lines count from 0, so one is added for the number shown.
  const QString line = QString::number(def->line + 1);
  QString title;
  // Labels and subs get their own titles; anything else is shown as declared, with DeclaredBase of
  // its name and its head in upper case.
  if (def->kind == OutlineKind::Label) title = Tr(text::kLsHoverLabel).arg(Utf8(def->name), line);
  else if (def->kind == OutlineKind::Sub) title = Tr(text::kLsHoverSub).arg(Utf8(def->name), line);
  else title = Tr(text::kLsHoverDeclared).arg(Utf8(DeclaredBase(def->name)), Utf8(def->head).toUpper(), line);
  // The title is followed by the defining line, trimmed, in a fenced block.
  const QString text = ReferenceBook::MarkdownText(title) + QStringLiteral("\n\n```obx\n") +
                       Utf8(Trim(outline.program().Raw(def->line))) + QStringLiteral("\n```");
  return QJsonObject{{QStringLiteral("contents"), Markdown(text)}, {QStringLiteral("range"), range}};
}

}  // namespace oz::ide

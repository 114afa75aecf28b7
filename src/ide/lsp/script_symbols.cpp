// The outline as document symbols, and where a name is made and used.
#include "check/name_uses.h"
#include "check/outline.h"
#include "ide/lsp/script_answers.h"

namespace oz::ide {

namespace {

// The protocol's symbol kinds.
constexpr int kSymbolFunction = 12, kSymbolKey = 20, kSymbolEvent = 24;

// Where an entry's name stands in its line as written (its head's place
// when the name is missing).
void NamePlace(const Program& program, const OutlineEntry& e, size_t& column, size_t& length) {
  // Finds the head first, then looks for the name only after it. For example, "sub go" with head
  // "sub" and name "go" gives column 4 and length 2.
  const std::string_view raw = program.Raw(e.line);
  const size_t head = raw.find(e.head);
  const size_t from = head == std::string_view::npos ? 0 : head + e.head.size();
  // With an empty name, or one not found after the head, the place falls back to the head itself,
  // or to column 0 when the head is not found either.
  const size_t at = e.name.empty() ? std::string_view::npos : raw.find(e.name, from);
  column = at == std::string_view::npos ? (head == std::string_view::npos ? 0 : head) : at;
  length = at == std::string_view::npos ? e.head.size() : e.name.size();
}

}  // namespace

// Parses the whole text into a new outline on every call. Only labels, subs and events become
// symbols; other entries are skipped.
QJsonArray DocumentSymbols(const ScriptDocument& doc) {
  QJsonArray out;
  const ScriptOutline outline(doc.Text());
  const std::vector<OutlineEntry>& entries = outline.Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    const OutlineEntry& e = entries[i];
    if (e.kind != OutlineKind::Label && e.kind != OutlineKind::Sub && e.kind != OutlineKind::Event) continue;
    size_t column = 0, length = 0;
    NamePlace(outline.program(), e, column, length);
    // An event subroutine spans its lines down to its ENDSUB.
    int last = e.line;
    // Runs only for events. It steps over Declaration entries and takes the line of an EndSub it
    // reaches. Any other entry ends the walk, so an ENDSUB not directly after the event's
    // declarations leaves the range on the event's own line.
    for (size_t j = i + 1; e.kind == OutlineKind::Event && j < entries.size(); ++j) {
      if (entries[j].kind == OutlineKind::EndSub) last = entries[j].line;
      if (entries[j].kind != OutlineKind::Declaration) break;
    }
    // The range runs from column 0 of the entry's line to the end of its last line, so it covers
    // whole lines.
    QJsonObject range = RangeOf(doc, e.line, 0, 0);
    range[QStringLiteral("end")] = RangeOf(doc, last, doc.Line(last).size(), 0)[QStringLiteral("end")];
    const int kind = e.kind == OutlineKind::Label ? kSymbolKey : e.kind == OutlineKind::Sub ? kSymbolFunction : kSymbolEvent;
    // An event shows its head and name joined by a space, such as "on click"; labels and subs show
    // their name; an empty result falls back to the head below.
    const QString name = e.kind == OutlineKind::Event ? Utf8(e.head) + (e.name.empty() ? QString() : QLatin1Char(' ') + Utf8(e.name))
                                                      : Utf8(e.name);
    out.append(QJsonObject{{QStringLiteral("name"), name.isEmpty() ? Utf8(e.head) : name},
                           {QStringLiteral("detail"), Utf8(e.head).toUpper()},
                           {QStringLiteral("kind"), kind},
                           {QStringLiteral("range"), range},
                           {QStringLiteral("selectionRange"), RangeOf(doc, e.line, column, length)}});
  }
  return out;
}

// Null when the word has no definition; otherwise the location of the definition's name, placed by
// NamePlace.
QJsonValue Definition(const ScriptDocument& doc, const QString& uri, TextPosition at) {
  const std::string_view word = WordAt(doc, at);
  const ScriptOutline outline(doc.Text());
  const OutlineEntry* def = DefinitionOf(outline.Entries(), word);
  if (!def) return QJsonValue::Null;
  size_t column = 0, length = 0;
  NamePlace(outline.program(), *def, column, length);
  return LocationOf(uri, doc, def->line, column, length);
}

// Scans every line for uses of the word. When the declaration is not wanted, the definition's
// place is found first so that one use can be skipped.
QJsonArray References(const ScriptDocument& doc, const QString& uri, TextPosition at, bool withDeclaration) {
  QJsonArray out;
  const std::string_view word = WordAt(doc, at);
  if (word.empty()) return out;
  int defLine = -1;
  size_t defColumn = 0, defLength = 0;
  if (!withDeclaration) {
    const ScriptOutline outline(doc.Text());
    if (const OutlineEntry* def = DefinitionOf(outline.Entries(), word)) {
      defLine = def->line;
      NamePlace(outline.program(), *def, defColumn, defLength);
    }
  }
  for (int line = 0; line < doc.LineCount(); ++line)
    for (const NameUse& u : NameUsesIn(doc.Line(line), word))
      if (line != defLine || u.column != defColumn) out.append(LocationOf(uri, doc, line, u.column, u.length));
  return out;
}

}  // namespace oz::ide

// Ranges, locations and the word at a position: what every answer shares.
#include "base/text.h"
#include "check/name_uses.h"
#include "ide/lsp/script_answers.h"

namespace oz::ide {

namespace {

QJsonObject PositionJson(TextPosition p) { return {{QStringLiteral("line"), p.line}, {QStringLiteral("character"), p.character}}; }

// Bytes from 0x80 up count as word bytes, so a name written with UTF-8 letters outside ASCII is
// taken whole and never split inside a multibyte character.
bool IsWordByte(char c) { return IsNameByte(c) || static_cast<unsigned char>(c) >= 0x80; }

}  // namespace

// Both ends go through PositionOf, so byte columns become positions in the agreed units; for
// example, column 4 and length 3 cover bytes 4 to 7 of the line.
QJsonObject RangeOf(const ScriptDocument& doc, int line, size_t column, size_t length) {
  return {{QStringLiteral("start"), PositionJson(doc.PositionOf(line, column))},
          {QStringLiteral("end"), PositionJson(doc.PositionOf(line, column + length))}};
}

QJsonObject LocationOf(const QString& uri, const ScriptDocument& doc, int line, size_t column, size_t length) {
  return {{QStringLiteral("uri"), uri}, {QStringLiteral("range"), RangeOf(doc, line, column, length)}};
}

// Walks outward from the caret's byte column over word bytes, so a caret just after a word still
// finds that word; returns empty in quoted text or comments.
std::string_view WordAt(const ScriptDocument& doc, TextPosition at, size_t* column) {
  const std::string_view line = doc.Line(at.line);
  const size_t caret = doc.Column(at);
  // Quoted text and comments hold the user's own words.
  if (!InCode(line, caret)) return {};
  size_t start = caret, end = caret;
  while (start > 0 && IsWordByte(line[start - 1])) --start;
  while (end < line.size() && IsWordByte(line[end])) ++end;
  // `column` may be null, and it is left untouched when no word is looked for.
  if (column) *column = start;
  return line.substr(start, end - start);
}

}  // namespace oz::ide

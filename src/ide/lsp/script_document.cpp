/*
 * Keeps one script's text as UTF-8 bytes with a table of where each line starts. It converts
 * between the editor's line and character positions and byte offsets, in the units chosen at
 * construction. Every change, whole or ranged, rewrites text_ and rebuilds the line table, so
 * Line, Offset and PositionOf always read the current text.
 */
#include "ide/lsp/script_document.h"

#include <algorithm>

#include "base/text_encoding.h"

namespace oz::ide {

ScriptDocument::ScriptDocument(std::string text, int version, PositionUnits units)
    : text_(std::move(text)), version_(version), units_(units) {
  Index();
}

void ScriptDocument::Index() {
  // A line ends at LF, CR LF or a CR alone, for editors and scripts alike.
  starts_.assign(1, 0);
  for (size_t i = 0; i < text_.size(); ++i)
    if (text_[i] == '\n' || (text_[i] == '\r' && (i + 1 == text_.size() || text_[i + 1] != '\n')))
      starts_.push_back(i + 1);
}

size_t ScriptDocument::LineStart(int line) const {
  if (line < 0) return 0;
  return size_t(line) < starts_.size() ? starts_[size_t(line)] : text_.size();
}

std::string_view ScriptDocument::Line(int line) const {
  if (line < 0 || size_t(line) >= starts_.size()) return {};
  const size_t start = starts_[size_t(line)];
  size_t end = size_t(line) + 1 < starts_.size() ? starts_[size_t(line) + 1] : text_.size();
  // Strips the line's ending, whether it is CR LF, LF or a CR alone.
  if (end > start && text_[end - 1] == '\n') --end;
  if (end > start && text_[end - 1] == '\r') --end;
  return std::string_view(text_).substr(start, end - start);
}

size_t ScriptDocument::Offset(TextPosition p) const {
  if (p.line < 0) return 0;
  if (size_t(p.line) >= starts_.size()) return text_.size();
  const std::string_view line = Line(p.line);
  const size_t start = starts_[size_t(p.line)];
  if (p.character <= 0) return start;
  // A character past the end of the line is clamped to the line's end and never reaches the next
  // line.
  if (units_ == PositionUnits::Utf8) return start + std::min(line.size(), size_t(p.character));
  size_t i = 0;
  int units = 0;
  // In UTF-16, "é" (2 bytes) counts as one unit and a 4-byte character as two, so character 2 on
  // "éx" gives byte 3.
  while (i < line.size() && units < p.character) {
    // The min keeps a sequence cut short at the end of the line from stepping past it.
    const size_t n = std::min(Utf8SequenceLength(static_cast<unsigned char>(line[i])), line.size() - i);
    units += n == 4 ? 2 : 1;  // beyond the basic plane: a surrogate pair
    i += n;
  }
  return start + i;
}

TextPosition ScriptDocument::PositionOf(int line, size_t column) const {
  const std::string_view text = Line(line);
  // A column past the end of the line is clamped to the line's length.
  column = std::min(column, text.size());
  if (units_ == PositionUnits::Utf8) return {line, int(column)};
  int units = 0;
  for (size_t i = 0; i < column;) {
    const size_t n = Utf8SequenceLength(static_cast<unsigned char>(text[i]));
    units += n == 4 ? 2 : 1;
    i += n;
  }
  return {line, units};
}

void ScriptDocument::Replace(TextPosition from, TextPosition to, std::string_view with, int version) {
  size_t a = Offset(from), b = Offset(to);
  // The two positions may come in either order.
  if (b < a) std::swap(a, b);
  text_.replace(a, b - a, with);
  version_ = version;
  // Rebuilding after each edit keeps starts_ in step with text_.
  Index();
}

void ScriptDocument::SetText(std::string text, int version) {
  text_ = std::move(text);
  version_ = version;
  Index();
}

}  // namespace oz::ide

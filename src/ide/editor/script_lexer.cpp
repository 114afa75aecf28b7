/*
 * A custom lexer. styleText widens Scintilla's requested range to whole lines, reads those bytes,
 * and lets StyleLine set one style per byte for each line separately. It then hands the styles to
 * Scintilla in runs of equal value. BytesStyled adds up how much each request covered.
 */
#include "ide/editor/script_lexer.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <vector>

#include "ide/language/keyword_lists.h"

namespace oz::ide {

ScriptLexer::ScriptLexer(QObject* parent) : QsciLexerCustom(parent), keywords_(KeywordLists()) {}

// Names the style numbers the lexer uses; any other number gets an empty string.
QString ScriptLexer::description(int style) const {
  switch (style) {
    case kStyleDefault: return QStringLiteral("Default");
    case kStyleComment: return QStringLiteral("Comment");
    case kStyleNumber: return QStringLiteral("Number");
    case kStyleKeyword0: return QStringLiteral("Declaration");
    case kStyleKeyword0 + 1: return QStringLiteral("Keyword");
    case kStyleKeyword0 + 2: return QStringLiteral("Keyword 2");
    case kStyleKeyword0 + 3: return QStringLiteral("Keyword 3");
    case kStyleString: return QStringLiteral("String");
    case kStyleOperator: return QStringLiteral("Operator");
    case kStyleIdentifier: return QStringLiteral("Identifier");
    case kStyleUnclosedString: return QStringLiteral("Unclosed string");
    default: return {};
  }
}

void ScriptLexer::styleText(int start, int end) {
  QsciScintilla* ed = editor();
  if (!ed || end <= start) return;
  const long first = ed->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
  const long last = ed->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end));
  const long lineStart = ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, static_cast<unsigned long>(first));
  const long rangeEnd = ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, static_cast<unsigned long>(last + 1));
  const long length = ed->SendScintilla(QsciScintilla::SCI_GETLENGTH);
  // Runs from the first requested line's start to the start of the line after the last, capped at
  // the text's length. For example, if start 12 and end 15 fall in a line spanning 10..19, the
  // range is 10..20.
  const int to = int(std::min<long>(rangeEnd > end ? rangeEnd : end, length));
  // Nothing left to style, e.g. a range that began at the text's end.
  if (to <= lineStart) return;
  // bytes() hands back the range with a terminating NUL.
  QByteArray text = ed->bytes(int(lineStart), to);
  // Drops the NUL so only the range's own bytes are styled.
  text.truncate(to - int(lineStart));

  std::vector<uint8_t> styles(size_t(text.size()), kStyleDefault);
  const std::string_view all(text.constData(), size_t(text.size()));
  size_t i = 0;
  while (i < all.size()) {
    size_t j = i;
    while (j < all.size() && all[j] != '\r' && all[j] != '\n') ++j;
    StyleLine(all.substr(i, j - i), keywords_, std::span(styles).subspan(i, j - i));
    while (j < all.size() && (all[j] == '\r' || all[j] == '\n')) ++j;  // line ends stay default
    i = j;
  }

  // Styling restarts at the line's start, matching byte 0 of `styles`.
  startStyling(int(lineStart));
  size_t k = 0;
  while (k < styles.size()) {
    size_t run = k;
    while (run < styles.size() && styles[run] == styles[k]) ++run;
    setStyling(int(run - k), styles[k]);
    k = run;
  }
  bytesStyled_ += text.size();
}

}  // namespace oz::ide

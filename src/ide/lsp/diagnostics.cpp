// The checker's warnings as diagnostics, and its mends as quick fixes.

#include "base/text.h"
#include "check/lint.h"
#include "ide/ide_texts.h"
#include "ide/lsp/script_answers.h"

namespace oz::ide {

namespace {

// The protocol's severity values: 1 is an error, 2 a warning.
constexpr int kError = 1, kWarning = 2;

// A warning's range: its fix's bytes, or its line without leading blanks.
QJsonObject WarningRange(const ScriptDocument& doc, const LintWarning& w) {
  // Warnings count lines from 1, the document from 0.
  const int line = w.line - 1;
  if (w.fix) return RangeOf(doc, line, w.fix->column, w.fix->length);
  const std::string_view text = doc.Line(line);
  size_t start = 0;
  while (start < text.size() && IsBlankOrTab(text[start])) ++start;
  // For the line "  PRINT x", start is 2 and the length 7, so the range covers "PRINT x".
  return RangeOf(doc, line, start, text.size() - start);
}

QJsonObject DiagnosticOf(const ScriptDocument& doc, const LintWarning& w) {
  // A script whose blocks do not balance stops before its first line.
  const bool stopsTheRun = w.code == "unbalanced";
  return {{QStringLiteral("range"), WarningRange(doc, w)},
          {QStringLiteral("severity"), stopsTheRun ? kError : kWarning},
          {QStringLiteral("code"), Utf8(w.code)},
          {QStringLiteral("source"), Tr(text::kLsSource)},
          {QStringLiteral("message"), Utf8(w.text)}};
}

}  // namespace

// The whole text is linted again on every call, and nothing is kept between calls.
QJsonArray Diagnostics(const ScriptDocument& doc) {
  QJsonArray out;
  for (const LintWarning& w : Lint(doc.Text())) out.append(DiagnosticOf(doc, w));
  return out;
}

QJsonArray CodeActions(const ScriptDocument& doc, const QString& uri, int first, int last) {
  QJsonArray out;
  for (const LintWarning& w : Lint(doc.Text())) {
    // Only warnings that have a fix and sit on the 0-based lines first to last, both included,
    // give an action.
    if (!w.fix || w.line - 1 < first || w.line - 1 > last) continue;
    // These are the bytes that WarningRange marks, so the title names exactly the text that the
    // edit replaces.
    const std::string_view old = doc.Line(w.line - 1).substr(w.fix->column, w.fix->length);
    const QJsonObject edit{{QStringLiteral("range"), WarningRange(doc, w)},
                           {QStringLiteral("newText"), Utf8(w.fix->replacement)}};
    // Each action carries its own diagnostic, which ties the fix to the warning the editor shows.
    out.append(QJsonObject{
        {QStringLiteral("title"), Tr(text::kLsFixTitle).arg(Utf8(old), Utf8(w.fix->replacement))},
        {QStringLiteral("kind"), QStringLiteral("quickfix")},
        {QStringLiteral("diagnostics"), QJsonArray{DiagnosticOf(doc, w)}},
        {QStringLiteral("isPreferred"), true},
        {QStringLiteral("edit"), QJsonObject{{QStringLiteral("changes"), QJsonObject{{uri, QJsonArray{edit}}}}}}});
  }
  return out;
}

}  // namespace oz::ide

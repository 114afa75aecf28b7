// What the language server answers about an open script, as the protocol's
// JSON: each answer worked out from the same checker, outline, command list
// and reference the IDE reads, so an editor and the IDE never disagree.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <string_view>

#include "ide/lsp/script_document.h"

namespace oz::ide {

// The server's texts are UTF-8 both ways: the protocol's JSON is.
inline QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A range over `length` bytes from byte `column` of `line`.
QJsonObject RangeOf(const ScriptDocument& doc, int line, size_t column, size_t length);
QJsonObject LocationOf(const QString& uri, const ScriptDocument& doc, int line, size_t column, size_t length);

// The word of the language or of the script at a position (a.3 as one
// word, LEFT$ with its $), empty in a comment or quoted text; `column` is
// where it starts.
std::string_view WordAt(const ScriptDocument& doc, TextPosition at, size_t* column = nullptr);

// The checker's warnings, one diagnostic each.
QJsonArray Diagnostics(const ScriptDocument& doc);
// A quick fix for each warning on lines `first` to `last` that the checker
// knows how to mend.
QJsonArray CodeActions(const ScriptDocument& doc, const QString& uri, int first, int last);

// The language's words and the script's names that begin as the word
// before the caret does.
QJsonObject Completion(const ScriptDocument& doc, TextPosition at);
// The words a line's command takes, the one being written marked.
QJsonValue SignatureHelp(const ScriptDocument& doc, TextPosition at);
// The reference entry of a language word, or where a script's name is made.
QJsonValue Hover(const ScriptDocument& doc, TextPosition at);

// The labels, subroutines and event subroutines, in line order.
QJsonArray DocumentSymbols(const ScriptDocument& doc);
QJsonValue Definition(const ScriptDocument& doc, const QString& uri, TextPosition at);
QJsonArray References(const ScriptDocument& doc, const QString& uri, TextPosition at, bool withDeclaration);

}  // namespace oz::ide

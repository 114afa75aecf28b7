// Script text crosses between files, the editor and the interpreter as
// bytes, one character each: never through UTF-8.
#pragma once

#include <QByteArray>
#include <QString>

class QsciScintilla;

namespace oz::ide {

// The editor's text, byte for byte.
QByteArray EditorBytes(const QsciScintilla& editor);
void SetEditorBytes(QsciScintilla& editor, const QByteArray& bytes);

// The IDE's own text (a call tip, a completion list) as the editor's
// one-byte characters.  A character with no byte is spelled out by its
// compatibility form ("…" as "...", a dash as "-") rather than lost; one
// without any such form becomes "?".
QByteArray EditorTextBytes(const QString& text);

// A file's bytes; false, with `error` saying why, when it cannot be read.
bool ReadScriptFile(const QString& path, QByteArray& bytes, QString& error);

}  // namespace oz::ide

// Script text crosses between files, the editor and the interpreter as
// bytes, unchanged: the editor reads them as UTF-8 or Latin-1 (each
// document's own), and saves them back as they are.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

class QsciScintilla;

namespace oz::ide {

// The editor's text, byte for byte.
QByteArray EditorBytes(const QsciScintilla& editor);
void SetEditorBytes(QsciScintilla& editor, const QByteArray& bytes);

// The IDE's own text (a call tip, a completion list) in the editor's
// encoding.  In a Latin-1 text a character with no byte is spelled out by
// its compatibility form ("…" as "...", a dash as "-") rather than lost; one
// without any such form becomes "?".
QByteArray EditorTextBytes(const QsciScintilla& editor, const QString& text);

// Text the user gave the IDE for the script (a watch, a condition, a
// value) as the script's bytes: in the editor's encoding.
std::string ScriptBytesOf(const QsciScintilla& editor, const QString& text);

// A file's bytes; false, with `error` saying why, when it cannot be read.
bool ReadScriptFile(const QString& path, QByteArray& bytes, QString& error);

}  // namespace oz::ide

#include "ide/editor/script_text.h"

#include <Qsci/qsciscintilla.h>

#include <QFile>
#include <QFileInfo>

#include "gui/qt_text.h"
#include "ide/ide_texts.h"
#include "interp/program.h"

namespace oz::ide {

QByteArray EditorBytes(const QsciScintilla& editor) {
  const long length = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  QByteArray bytes = editor.bytes(0, int(length));
  bytes.truncate(int(length));  // bytes() adds a terminating NUL
  return bytes;
}

void SetEditorBytes(QsciScintilla& editor, const QByteArray& bytes) {
  // SCI_SETTEXT takes a NUL-terminated text, which a QByteArray's data is.
  editor.SendScintilla(QsciScintillaBase::SCI_SETTEXT, bytes.constData());
}

std::string ScriptBytesOf(const QsciScintilla& editor, const QString& text) {
  return FromQt(text, editor.isUtf8() ? TextEncoding::Utf8 : TextEncoding::Latin1);
}

QByteArray EditorTextBytes(const QsciScintilla& editor, const QString& text) {
  const std::string bytes = ScriptBytesOf(editor, text);
  return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

bool ReadScriptFile(const QString& path, QByteArray& bytes, QString& error) {
  if (QFileInfo(path).isDir()) {
    error = Tr(text::kIsAFolder);
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
    return false;
  }
  // Never more than a script can be, whatever the file is (a device that
  // never ends): one byte past the limit tells the difference.
  bytes = file.read(qint64(kScriptByteLimit) + 1);
  if (file.error() != QFileDevice::NoError) {
    error = file.errorString();
    return false;
  }
  if (size_t(bytes.size()) > kScriptByteLimit) {
    bytes.clear();
    error = Tr(text::kTooLargeForAScript).arg(kScriptByteLimit >> 20);
    return false;
  }
  return true;
}

}  // namespace oz::ide

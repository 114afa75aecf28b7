#include "ide/script_text.h"

#include <Qsci/qsciscintilla.h>

#include <QFile>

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

bool ReadScriptFile(const QString& path, QByteArray& bytes, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
    return false;
  }
  bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace oz::ide

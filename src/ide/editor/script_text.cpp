#include "ide/editor/script_text.h"

#include <Qsci/qsciscintilla.h>

#include <QFile>
#include <QFileInfo>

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

QByteArray EditorTextBytes(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.unicode() <= 0xFF) {
      out += char(c.unicode());
      continue;
    }
    // Typographic dashes and quotes have plain forms of their own.
    const char16_t u = c.unicode();
    if (u >= 0x2010 && u <= 0x2015) {
      out += '-';
      continue;
    }
    if (u == 0x2018 || u == 0x2019 || u == 0x201C || u == 0x201D) {
      out += u < 0x201C ? '\'' : '"';
      continue;
    }
    // A pair of surrogates is one character.
    const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString spelled = text.mid(i, length).normalized(QString::NormalizationForm_KD);
    i += length - 1;
    bool any = false;
    for (QChar part : spelled)
      if (part.unicode() <= 0xFF && !part.isMark()) {
        out += char(part.unicode());
        any = true;
      }
    if (!any) out += '?';
  }
  return out;
}

bool ReadScriptFile(const QString& path, QByteArray& bytes, QString& error) {
  if (QFileInfo(path).isDir()) {
    error = QString::fromLatin1(text::kIsAFolder);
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
    error = QString::fromLatin1(text::kTooLargeForAScript).arg(kScriptByteLimit >> 20);
    return false;
  }
  return true;
}

}  // namespace oz::ide

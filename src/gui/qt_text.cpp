/*
 * Converts between script bytes and Qt text. ToQt chooses UTF-8 or Latin-1 for the whole string.
 * Latin1Bytes works through the text a character at a time, keeps what fits in one byte, and
 * spells the rest in plain forms or as '?'. FromQt chooses by the run's encoding.
 */
#include "gui/qt_text.h"

#include <QFile>

namespace oz {

QString ToQt(std::string_view bytes) {
  const auto size = qsizetype(bytes.size());
  // A single invalid byte anywhere makes the whole string read as Latin-1.
  return IsValidUtf8(bytes) ? QString::fromUtf8(bytes.data(), size) : QString::fromLatin1(bytes.data(), size);
}

std::string Latin1Bytes(const QString& text, bool* lost) {
  std::string out;
  out.reserve(size_t(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const char16_t u = c.unicode();
    if (u <= 0xFF) {
      out += char(u);
      continue;
    }
    // `lost` is only ever set, never cleared, so the caller starts it false.
    if (lost) *lost = true;
    // Typographic dashes and quotes have plain forms of their own.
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
    // The compatibility decomposition splits a character into parts: U+0100 gives 'A' plus a
    // combining mark, and the mark is dropped, leaving "A". An ellipsis gives "...".
    const QString spelled = text.mid(i, length).normalized(QString::NormalizationForm_KD);
    i += length - 1;
    bool any = false;
    for (QChar part : spelled)
      if (part.unicode() <= 0xFF && !part.isMark()) {
        out += char(part.unicode());
        any = true;
      }
    // A character with no part that fits becomes a single '?'.
    if (!any) out += '?';
  }
  return out;
}

std::string FromQt(const QString& text, TextEncoding encoding, bool* lost) {
  if (encoding == TextEncoding::Latin1) return Latin1Bytes(text, lost);
  // UTF-8 can hold any text, so this path never sets `lost`.
  const QByteArray b = text.toUtf8();
  return std::string(b.constData(), size_t(b.size()));
}

std::string FileNameBytes(const QString& path) {
#ifdef _WIN32
  // The file calls read valid UTF-8 as UTF-8 (platform::FilePath).
  const QByteArray b = path.toUtf8();
#else
  // encodeName gives the file name in the system's own file-name encoding.
  const QByteArray b = QFile::encodeName(path);
#endif
  return std::string(b.constData(), size_t(b.size()));
}

}  // namespace oz

// The one place where script text (bytes, one character each) becomes Qt
// text and back.  Scripts are single-byte text; each byte is read as the
// Latin-1 character of that code.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace oz {

inline QString ToQt(std::string_view bytes) { return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())); }

// Characters beyond Latin-1 become '?'.
inline std::string FromQt(const QString& text) {
  const QByteArray b = text.toLatin1();
  return std::string(b.constData(), size_t(b.size()));
}

}  // namespace oz

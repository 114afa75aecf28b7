#include "gui/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <cstdio>

#include "platform/platform.h"

namespace oz {

namespace {

// No picture file a script loads comes near this; a name that leads to an
// endless device must not read forever.
constexpr qint64 kPictureFileLimit = qint64(256) << 20;

bool ReadWhole(std::string_view path, QByteArray& bytes) {
  std::FILE* f = platform::OpenFile(path, "rb");
  if (!f) return false;
  char chunk[65536];
  size_t n = 0;
  bool fits = true;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
    if (bytes.size() + qint64(n) > kPictureFileLimit) {
      fits = false;
      break;
    }
    bytes.append(chunk, qsizetype(n));
  }
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  return fits && !failed;
}

// What the name's ending says the file is, as a first guess for the reader.
QByteArray Suffix(std::string_view path) {
  const size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return {};
  return QByteArray(path.data() + dot + 1, qsizetype(path.size() - dot - 1)).toLower();
}

}  // namespace

QImage LoadPicture(std::string_view path, bool icon) {
  QByteArray bytes;
  if (!ReadWhole(path, bytes)) return {};
  auto read = [&bytes, icon](const QByteArray& format) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // An icon file holds the same picture at several sizes: the largest.
    QImage image;
    int left = 256;  // a file that claims pictures without end
    do {
      QImage next = reader.read();
      if (!next.isNull() && qint64(next.width()) * next.height() > qint64(image.width()) * image.height())
        image = std::move(next);
    } while (icon && --left > 0 && reader.jumpToNextImage());
    return image;
  };
  // The content says what the file is; the name's ending helps only with a
  // format that has no mark of its own.
  QImage image = read({});
  if (const QByteArray suffix = Suffix(path); image.isNull() && !suffix.isEmpty()) image = read(suffix);
  return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32);
}

bool SaveBitmapFile(const QImage& image, std::string_view path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "BMP")) return false;
  std::FILE* f = platform::OpenFile(path, "wb");
  if (!f) return false;
  const bool whole = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f) == size_t(bytes.size());
  const bool closed = std::fclose(f) == 0;
  return whole && closed;
}

}  // namespace oz

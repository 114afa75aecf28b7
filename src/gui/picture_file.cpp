#include "gui/picture_file.h"

#include <QIcon>
#include <QPixmap>

namespace oz {

QImage LoadPicture(const QString& path, bool icon) {
  QImage image;
  if (icon) {
    const QIcon i(path);
    const QList<QSize> sizes = i.availableSizes();
    if (!sizes.isEmpty()) image = i.pixmap(sizes.last()).toImage();
  } else {
    image.load(path);
  }
  return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace oz

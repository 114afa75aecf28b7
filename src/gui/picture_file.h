// Pictures from files, as LOADIMAGE reads them: a BMP, PNG, JPEG or GIF,
// or an icon file (its largest picture).  Whatever the file holds, the
// result is a picture in the window's format or none; the toolkit's readers
// refuse pictures larger than they may allocate.
#pragma once

#include <QImage>
#include <QString>

namespace oz {

QImage LoadPicture(const QString& path, bool icon);

}  // namespace oz

// Pictures and files, as LOADIMAGE and SAVEBITMAP use them: a BMP, PNG,
// JPEG or GIF, or an icon file (its largest picture).  Whatever the file
// holds, the result is a picture in the window's format or none; the
// toolkit's readers refuse pictures larger than they may allocate.  Names
// are a script's bytes and reach the disk through the platform's file calls,
// as every other file command's do.
#pragma once

#include <QImage>
#include <string_view>

namespace oz {

QImage LoadPicture(std::string_view path, bool icon);

// Writes `image` as a bitmap file; false if the file could not be written
// whole.
bool SaveBitmapFile(const QImage& image, std::string_view path);

}  // namespace oz

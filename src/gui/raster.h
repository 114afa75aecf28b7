// Pixel-exact drawing on the script window's image, the way scripts expect
// their pictures: no anti-aliasing, boxes that leave out their right and
// bottom edges, lines that leave out their last pixel, and a flood fill of
// exactly one colour.  Written out here rather than left to QPainter, whose
// rules for these differ.  Everything is clipped to the image.
#pragma once

#include <QImage>
#include <QRect>
#include <optional>

#include "interp/run_host.h"

namespace oz::raster {

// The image format every function here expects.
inline constexpr QImage::Format kFormat = QImage::Format_RGB32;

inline QRgb ToRgb(Color c) { return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
inline Color FromRgb(QRgb p) { return MakeColor(qRed(p), qGreen(p), qBlue(p)); }

// Each returns the area it may have changed (empty when nothing).
QRect SetPixel(QImage& img, int32_t x, int32_t y, Color c);
QRect Line(QImage& img, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color c);
QRect Rectangle(QImage& img, int32_t left, int32_t top, int32_t right, int32_t bottom, Color pen,
                std::optional<Color> fill);
QRect Ellipse(QImage& img, int32_t left, int32_t top, int32_t right, int32_t bottom, Color pen,
              std::optional<Color> fill);
QRect FloodFill(QImage& img, int32_t x, int32_t y, Color c);

}  // namespace oz::raster

#include "gui/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace oz::raster {

namespace {

inline QRgb* Row(QImage& img, int y) { return reinterpret_cast<QRgb*>(img.scanLine(y)); }

// The pixels x0..x1 of row y, clipped.
void Span(QImage& img, int64_t y, int64_t x0, int64_t x1, QRgb p) {
  if (y < 0 || y >= img.height()) return;
  x0 = std::max<int64_t>(x0, 0);
  x1 = std::min<int64_t>(x1, img.width() - 1);
  if (x0 > x1) return;
  std::fill(Row(img, int(y)) + x0, Row(img, int(y)) + x1 + 1, p);
}

QRect Bounds(int64_t l, int64_t t, int64_t r, int64_t b, const QImage& img) {
  l = std::max<int64_t>(l, 0);
  t = std::max<int64_t>(t, 0);
  r = std::min<int64_t>(r, img.width() - 1);
  b = std::min<int64_t>(b, img.height() - 1);
  if (l > r || t > b) return {};
  return QRect(QPoint(int(l), int(t)), QPoint(int(r), int(b)));
}

// Shortens a segment whose ends lie far outside any image to the part
// inside a large box, so that the stepping below stays in 64-bit range and
// does no more work than the image has pixels.
void ClipFar(double& x1, double& y1, double& x2, double& y2, bool& keepEnd) {
  constexpr double kFar = double(1 << 22);
  if (std::max({std::abs(x1), std::abs(y1), std::abs(x2), std::abs(y2)}) <= kFar) return;
  double t0 = 0.0, t1 = 1.0;
  const double dx = x2 - x1, dy = y2 - y1;
  auto clip = [&](double p, double q) {  // Liang-Barsky: p * t <= q
    if (p == 0.0) return q >= 0.0;
    const double t = q / p;
    if (p < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    return t0 <= t1;
  };
  if (!(clip(-dx, x1 + kFar) && clip(dx, kFar - x1) && clip(-dy, y1 + kFar) && clip(dy, kFar - y1))) {
    x1 = y1 = x2 = y2 = 0.0;
    return;
  }
  // The true last pixel lies outside the box, so the cut end is drawn.
  keepEnd = t1 < 1.0;
  const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
  x2 = x1 + t1 * dx;
  y2 = y1 + t1 * dy;
  x1 = nx1;
  y1 = ny1;
}

// The filled set of an ellipse, a row at a time: pixel (x, y) belongs when
// its centre lies inside the ellipse that touches the box's four sides.
struct EllipseRows {
  double cx, cy, a, b;
  int64_t top, bottom;  // rows top..bottom-1
  // First and last pixel of row y; first > last when the row is empty.
  std::pair<int64_t, int64_t> At(int64_t y) const {
    if (y < top || y >= bottom) return {1, 0};
    const double dy = (double(y) + 0.5 - cy) / b;
    const double q = 1.0 - dy * dy;
    if (q < 0.0) return {1, 0};
    const double hw = a * std::sqrt(q);
    return {int64_t(std::ceil(cx - hw - 0.5)), int64_t(std::floor(cx + hw - 0.5))};
  }
};

}  // namespace

QRect SetPixel(QImage& img, int32_t x, int32_t y, Color c) {
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return {};
  Row(img, y)[x] = ToRgb(c);
  return QRect(x, y, 1, 1);
}

QRect Line(QImage& img, int32_t ix1, int32_t iy1, int32_t ix2, int32_t iy2, Color c) {
  double fx1 = ix1, fy1 = iy1, fx2 = ix2, fy2 = iy2;
  bool keepEnd = false;
  ClipFar(fx1, fy1, fx2, fy2, keepEnd);
  const int64_t x1 = std::llround(fx1), y1 = std::llround(fy1);
  const int64_t x2 = std::llround(fx2), y2 = std::llround(fy2);
  const int64_t dx = x2 - x1, dy = y2 - y1;
  const int64_t adx = std::abs(dx), ady = std::abs(dy);
  const bool xMajor = adx >= ady;
  const int64_t steps = xMajor ? adx : ady;  // pixels drawn: the last one is left out
  const int64_t count = steps + (keepEnd ? 1 : 0);
  if (count == 0) return {};
  const int64_t major0 = xMajor ? x1 : y1, minor0 = xMajor ? y1 : x1;
  const int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1, minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const int64_t minorDelta = xMajor ? ady : adx;
  const int64_t majorLimit = xMajor ? img.width() : img.height();
  // Only the steps whose major coordinate lies on the image.
  int64_t first = 0, last = count - 1;
  if (majorStep > 0) {
    first = std::max<int64_t>(first, -major0);
    last = std::min<int64_t>(last, majorLimit - 1 - major0);
  } else {
    first = std::max<int64_t>(first, major0 - (majorLimit - 1));
    last = std::min<int64_t>(last, major0);
  }
  const QRgb p = ToRgb(c);
  int64_t minX = INT64_MAX, minY = INT64_MAX, maxX = INT64_MIN, maxY = INT64_MIN;
  for (int64_t i = first; i <= last; ++i) {
    const int64_t major = major0 + majorStep * i;
    // The minor coordinate nearest the true line, halves rounded away from the start.
    const int64_t minor = minor0 + minorStep * (steps ? (2 * i * minorDelta + steps) / (2 * steps) : 0);
    const int64_t x = xMajor ? major : minor, y = xMajor ? minor : major;
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) continue;
    Row(img, int(y))[x] = p;
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  if (minX > maxX) return {};
  return QRect(QPoint(int(minX), int(minY)), QPoint(int(maxX), int(maxY)));
}

QRect Rectangle(QImage& img, int32_t left, int32_t top, int32_t right, int32_t bottom, Color pen,
                std::optional<Color> fill) {
  int64_t l = std::min(left, right), r = std::max(left, right);
  int64_t t = std::min(top, bottom), b = std::max(top, bottom);
  if (r - l < 1 || b - t < 1) return {};
  --r, --b;  // the right and bottom edges are left out
  const QRgb p = ToRgb(pen);
  if (fill) {
    const QRgb f = ToRgb(*fill);
    for (int64_t y = std::max<int64_t>(t + 1, 0); y <= std::min<int64_t>(b - 1, img.height() - 1); ++y)
      Span(img, y, l + 1, r - 1, f);
  }
  Span(img, t, l, r, p);
  Span(img, b, l, r, p);
  for (int64_t y = std::max<int64_t>(t, 0); y <= std::min<int64_t>(b, img.height() - 1); ++y) {
    Span(img, y, l, l, p);
    Span(img, y, r, r, p);
  }
  return Bounds(l, t, r, b, img);
}

QRect Ellipse(QImage& img, int32_t left, int32_t top, int32_t right, int32_t bottom, Color pen,
              std::optional<Color> fill) {
  const int64_t l = std::min(left, right), r = std::max(left, right);
  const int64_t t = std::min(top, bottom), b = std::max(top, bottom);
  if (r - l < 1 || b - t < 1) return {};
  const EllipseRows rows{(double(l) + double(r)) / 2.0, (double(t) + double(b)) / 2.0, (double(r) - double(l)) / 2.0,
                         (double(b) - double(t)) / 2.0, t, b};
  const QRgb p = ToRgb(pen);
  const bool filled = fill.has_value();
  const QRgb f = ToRgb(fill.value_or(pen));
  const int64_t y0 = std::max<int64_t>(t, 0), y1 = std::min<int64_t>(b, img.height()) - 1;
  for (int64_t y = y0; y <= y1; ++y) {
    const auto [xa, xb] = rows.At(y);
    if (xa > xb) continue;
    // A pixel of the set is on the outline when a neighbour above, below,
    // left or right is not in the set.
    const auto [ua, ub] = rows.At(y - 1);
    const auto [da, db] = rows.At(y + 1);
    const int64_t innerA = std::max({xa + 1, ua, da}), innerB = std::min({xb - 1, ub, db});
    if (innerA <= innerB) {
      Span(img, y, xa, innerA - 1, p);
      Span(img, y, innerB + 1, xb, p);
      if (filled) Span(img, y, innerA, innerB, f);
    } else {
      Span(img, y, xa, xb, p);
    }
  }
  return Bounds(l, t, r - 1, b - 1, img);
}

QRect FloodFill(QImage& img, int32_t x, int32_t y, Color c) {
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return {};
  const QRgb target = Row(img, y)[x] | 0xFF000000u;
  const QRgb p = ToRgb(c);
  if (target == p) return {};
  const int w = img.width(), h = img.height();
  auto is = [&](int px, int py) { return (Row(img, py)[px] | 0xFF000000u) == target; };
  int minX = x, maxX = x, minY = y, maxY = y;
  // Scanline fill: each seed fills its whole run, then seeds the runs above
  // and below it.
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (!is(sx, sy)) continue;
    int a = sx, b = sx;
    while (a > 0 && is(a - 1, sy)) --a;
    while (b < w - 1 && is(b + 1, sy)) ++b;
    std::fill(Row(img, sy) + a, Row(img, sy) + b + 1, p);
    minX = std::min(minX, a), maxX = std::max(maxX, b), minY = std::min(minY, sy), maxY = std::max(maxY, sy);
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= h) continue;
      bool inRun = false;
      for (int i = a; i <= b; ++i) {
        const bool here = is(i, ny);
        if (here && !inRun) seeds.emplace_back(i, ny);
        inRun = here;
      }
    }
  }
  return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

}  // namespace oz::raster

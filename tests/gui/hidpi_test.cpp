// At any scale factor a script's pixels stay one-to-one with its image in
// device-independent pixels: a 100-pixel box is 100 of them, drawn sharp.
// The suite runs this again with QT_SCALE_FACTOR 1.5 and 2.
#include <gtest/gtest.h>

#include <QPixmap>
#include <cmath>

#include "gui_run.h"

namespace {

using oz::test::GuiRun;

TEST(HiDpi, ScriptPixelsAreDeviceIndependentPixels) {
  GuiRun run;
  run.Run({"WIN 0 0 200 150 WS_CAPTION \"box\"", "RECT 10 10 100 50 RGB 255 0 0 255 0 0"});
  ASSERT_NE(run.Window(), nullptr);
  run.Window()->repaint();
  EXPECT_EQ(run.Window()->ClientSize().width, 200);
  const QPixmap shot = run.Window()->grab();
  const qreal dpr = shot.devicePixelRatio();
  const QImage device = shot.toImage();
  // A box 100 by 50 from (10, 10): inside it, and just outside each edge.
  auto at = [&](double x, double y) { return device.pixelColor(int(std::floor(x * dpr)), int(std::floor(y * dpr))); };
  EXPECT_EQ(at(10, 10), QColor(255, 0, 0));
  EXPECT_EQ(at(109.5, 59.5), QColor(255, 0, 0));
  EXPECT_EQ(at(110.5, 30), QColor(255, 255, 255));
  EXPECT_EQ(at(60, 60.5), QColor(255, 255, 255));
  EXPECT_EQ(at(9.5, 30), QColor(255, 255, 255));
}

}  // namespace

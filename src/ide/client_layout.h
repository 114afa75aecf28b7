// Where the IDE's controls stand in its client area (everything below the
// menu bar), recomputed at every resize.  Coordinates are the layout the
// IDE has always had, so users' screenshots and habits stay valid.
#pragma once

#include <QRect>
#include <QSize>

namespace oz::ide {

inline constexpr int kToolbarHeight = 30;  // the line under it is at y = 30
inline constexpr int kStatusHeight = 22;

struct ClientLayout {
  QRect toolbar;
  QRect panelHeader;
  QRect panel;
  QRect tabs;
  QRect editor;
  QRect outputBox;  // the hidden run buffer stands in the same place
  QRect status;
};

ClientLayout LayOut(QSize client);

}  // namespace oz::ide

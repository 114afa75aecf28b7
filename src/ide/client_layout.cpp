#include "ide/client_layout.h"

#include <algorithm>

namespace oz::ide {

ClientLayout LayOut(QSize client) {
  const int w = client.width(), h = client.height();
  // A window made very small keeps every control at least one pixel.
  auto box = [](int x, int y, int width, int height) { return QRect(x, y, std::max(width, 1), std::max(height, 1)); };
  ClientLayout l;
  l.toolbar = box(0, 0, w, kToolbarHeight);
  l.panelHeader = box(4, 40, 160, 20);
  l.panel = box(4, 60, 160, h - 84);
  l.tabs = box(170, 38, w - 176, 24);
  l.editor = box(170, 60, w - 176, h - 148);
  l.outputBox = box(170, h - 84, w - 176, 54);
  l.status = box(0, h - kStatusHeight, w, kStatusHeight);
  return l;
}

}  // namespace oz::ide

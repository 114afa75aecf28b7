// The script window as the interpreter needs it, once one is open: its
// caption, place and size, its image to draw on, its timer.  The run host
// (run_host.h) opens and closes it; controls, menus, images and fonts add
// their calls here.  Nothing here names a platform, and every text crosses
// as bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/text_encoding.h"
#include "interp/browser_host.h"
#include "interp/controls_host.h"

namespace oz {

// A colour as scripts write it: red | green << 8 | blue << 16.
using Color = uint32_t;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color MakeColor(int32_t r, int32_t g, int32_t b) {
  return uint32_t(r) + (uint32_t(g) << 8) + (uint32_t(b) << 16);
}

// The window a script asks for.  `style` is the value of its style word;
// window_style.h says what its bits mean.
struct WindowRequest {
  int32_t left = 0, top = 0, width = 0, height = 0;
  uint32_t style = 0;
  std::string caption;
  // How the script's texts are read; what the user types comes back in it.
  TextEncoding encoding = TextEncoding::Utf8;
};

// A font a script asks for (MAINFONT, CONTROLFONT).
struct FontRequest {
  std::string face;
  int32_t points = 8;
  int32_t weight = 400;
  bool italic = false;
  bool underline = false;
};

struct AreaSize {
  int32_t width = 0, height = 0;
};

// Drawing on the script window's image, in client pixels, origin top left.
// A box runs from (left, top) to (right, bottom) with its right and bottom
// edges excluded; a line leaves its last pixel unset.
class ScriptCanvas {
 public:
  virtual ~ScriptCanvas() = default;
  virtual void SetPixel(int32_t x, int32_t y, Color c) = 0;
  virtual void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color c) = 0;
  // The outline in `pen`; the inside filled with `fill`, or left as it is.
  virtual void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, Color pen,
                         std::optional<Color> fill) = 0;
  virtual void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom, Color pen,
                       std::optional<Color> fill) = 0;
  // Fills the connected area around (x, y) that has exactly that pixel's colour.
  virtual void FloodFill(int32_t x, int32_t y, Color c) = 0;
  // Writes `text` in the window's font with its top-left corner at (x, y),
  // on an opaque cell of `background`; returns the width written, in pixels.
  virtual int32_t Text(int32_t x, int32_t y, std::string_view text, Color color, Color background) = 0;
  // The whole image in one colour, which becomes the window's background.
  virtual void FillBackground(Color c) = 0;
};

class WindowHost {
 public:
  virtual ~WindowHost() = default;

  virtual void SetCaption(std::string_view caption) = 0;
  // The frame's top-left at (left, top); the window's area width by height.
  virtual void Move(int32_t left, int32_t top, int32_t width, int32_t height) = 0;
  virtual AreaSize ClientSize() const = 0;
  virtual ScriptCanvas& Canvas() = 0;
  // The drawing since the script took the window's drawing surface is shown.
  virtual void Repaint() = 0;
  // The window's one timer; each tick reaches the interpreter as an event.
  virtual void StartTimer(int32_t milliseconds) = 0;
  virtual void StopTimer() = 0;
  // The window's controls.
  virtual ControlsHost& Controls() = 0;
  // The browser host: made at a rectangle (replacing one there was), or the
  // one there is; null when there is none.
  virtual BrowserHost* MakeBrowser(int32_t left, int32_t top, int32_t width, int32_t height) = 0;
  virtual BrowserHost* Browser() = 0;

  // The font PRINT writes in.
  virtual void SetTextFont(const FontRequest& font) = 0;
  // Images: loaded from a file (a bitmap or an icon; PNG and JPEG too), by
  // handle; 0 when the file cannot be read.  Handle 0 draws nothing.
  virtual int32_t LoadImage(std::string_view path, bool icon) = 0;
  virtual void DrawImage(int32_t handle, int32_t x, int32_t y) = 0;
  // The window's picture as a 24-bit BMP file; false when it cannot be written.
  virtual bool SaveBitmap(std::string_view path) = 0;

  // Menus, by handle (from 1): a menu for the menu bar or a popup; items
  // whose choice reaches the script with their ID; popups inserted by
  // position; the menu that becomes the window's menu bar.  False when a
  // handle names no menu.
  virtual int32_t CreateMenu(bool popup) = 0;
  virtual bool AddMenuItem(int32_t menu, int32_t id, std::string_view text) = 0;
  virtual bool InsertSubmenu(int32_t menu, int32_t position, int32_t popup, std::string_view title) = 0;
  virtual bool SetMenu(int32_t menu) = 0;
};

}  // namespace oz

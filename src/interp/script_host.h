// What the interpreter needs from the world around it: a place to show a
// run's error, a window to draw into, message boxes, a timer and a way to let
// pending window events through.  The runner and the IDE implement it on Qt;
// core tests use a recording host.  Nothing here names a platform: the core
// stays plain C++, and every text crosses this boundary as bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace oz {

// A colour as scripts write it: red | green << 8 | blue << 16.
using Color = uint32_t;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color MakeColor(int32_t r, int32_t g, int32_t b) {
  return uint32_t(r) + (uint32_t(g) << 8) + (uint32_t(b) << 16);
}

// The window a script asks for.  `style` is the value of its style word;
// see window_style.h for what its bits mean.
struct WindowSpec {
  int32_t left = 0, top = 0, width = 0, height = 0;
  uint32_t style = 0;
  std::string caption;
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

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  // A run ended with an error: show "message,line: N" to the user and
  // bring the failing line into view.  `line` is 1-based.
  virtual void ShowError(std::string_view message, int line) = 0;

  // Between lines when the script asked not to block its window (NOSLEEP):
  // deliver pending window events without waiting for one.
  virtual void ProcessPendingEvents() {}

  // The script window.  OpenWindow replaces a window that is still there.
  // Every other call does nothing when no window exists.
  virtual void OpenWindow(const WindowSpec&) {}
  virtual void CloseWindow() {}
  virtual bool WindowExists() const { return false; }
  virtual void SetCaption(std::string_view) {}
  virtual void MoveWindow(int32_t /*left*/, int32_t /*top*/, int32_t /*width*/, int32_t /*height*/) {}
  virtual AreaSize ClientSize() const { return {}; }
  // Null when no window exists.
  virtual ScriptCanvas* Canvas() { return nullptr; }
  // The drawing since the script took the window's drawing surface is shown.
  virtual void Repaint() {}
  // The window's one timer; each tick reaches the interpreter as an event.
  virtual void StartTimer(int32_t /*milliseconds*/) {}
  virtual void StopTimer() {}

  // An information box with one OK button; returns when it is closed.
  virtual void ShowMessage(std::string_view /*caption*/, std::string_view /*text*/) {}
};

}  // namespace oz

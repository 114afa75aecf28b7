// The built-in scroll update: how a scroll event moves the bar it comes
// from, before the script's scroll subroutine runs.
#pragma once

#include <cstdint>
#include <optional>

namespace oz {

// Scroll codes as scroll events carry them.
enum class ScrollCode : int32_t {
  LineUp = 0,
  LineDown = 1,
  PageUp = 2,
  PageDown = 3,
  ThumbPosition = 4,
  ThumbTrack = 5,
};

// The window's own scroll bars: ten per line, fifty per page, or the thumb.
inline std::optional<int32_t> WindowBarPosition(ScrollCode code, int32_t current, int32_t thumb) {
  switch (code) {
    case ScrollCode::LineUp: return current - 10;
    case ScrollCode::LineDown: return current + 10;
    case ScrollCode::PageUp: return current - 50;
    case ScrollCode::PageDown: return current + 50;
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack: return thumb;
  }
  return std::nullopt;
}

// A scroll bar control: one per line, ten per page, the thumb while it is
// dragged; letting the thumb go changes nothing.
inline std::optional<int32_t> ControlBarPosition(ScrollCode code, int32_t current, int32_t thumb) {
  switch (code) {
    case ScrollCode::LineUp: return current - 1;
    case ScrollCode::LineDown: return current + 1;
    case ScrollCode::PageUp: return current - 10;
    case ScrollCode::PageDown: return current + 10;
    case ScrollCode::ThumbTrack: return thumb;
    case ScrollCode::ThumbPosition: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace oz

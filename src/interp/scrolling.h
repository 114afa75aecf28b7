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

struct BarSteps {
  int32_t line, page;
  bool followsLetGoThumb;  // whether letting the thumb go moves the bar
};

// The window's own scroll bars: ten per line, fifty per page, the thumb.
inline constexpr BarSteps kWindowBar{10, 50, true};
// A scroll bar control: one per line, ten per page, the thumb while it is
// dragged; letting it go changes nothing.
inline constexpr BarSteps kControlBar{1, 10, false};

// The bar's new position, or nothing when the code leaves it.
inline std::optional<int32_t> ScrolledPosition(const BarSteps& bar, ScrollCode code, int32_t current,
                                               int32_t thumb) {
  switch (code) {
    case ScrollCode::LineUp: return current - bar.line;
    case ScrollCode::LineDown: return current + bar.line;
    case ScrollCode::PageUp: return current - bar.page;
    case ScrollCode::PageDown: return current + bar.page;
    case ScrollCode::ThumbPosition: return bar.followsLetGoThumb ? std::optional<int32_t>(thumb) : std::nullopt;
    case ScrollCode::ThumbTrack: return thumb;
  }
  return std::nullopt;
}

}  // namespace oz

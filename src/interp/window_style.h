// WIN's style words and the bits of their values.  The window maps each bit
// to the nearest window flag of its platform.
#pragma once

#include <cstdint>
#include <string_view>

namespace oz::style {

inline constexpr uint32_t kMaximizeBox = 0x00010000;
inline constexpr uint32_t kMinimizeBox = 0x00020000;
inline constexpr uint32_t kSizeBorder = 0x00040000;
inline constexpr uint32_t kHScroll = 0x00100000;
inline constexpr uint32_t kVScroll = 0x00200000;
inline constexpr uint32_t kOnTop = 0x00000400;
// Any style word the table does not hold.
inline constexpr uint32_t kOther = 0x00080000;

struct StyleWord {
  std::string_view word;  // compared exactly, case included
  uint32_t value;
};

inline constexpr StyleWord kStyleWords[] = {
    {"WS_CAPTION", 0x00C00000},
    {"WS_CAPTION|WS_SIZEBOX", 0x00C40000},
    {"WS_OVERLAPPED", 0x00CF0000},
    {"HVSCROLL", 0x00300000},
    {"VSCROLL", 0x00200000},
    {"HSCROLL", 0x00100000},
    {"MINMAXSIZE", 0x00070000},
    {"MINMAXSIZEONTOP", 0x00070400},
    {"CAPTIONONTOP", 0x00C00400},
    {"MINSIZEONTOP", 0x00060400},
    {"WS_CAPTION|WS_MINIMIZEBOX", 0x00C20000},
    {"WS_CAPTION|WS_MINIMIZEBOX|WS_MAXIMIZEBOX", 0x00C30000},
    {"WS_CAPTION|WS_MINIMIZEBOX|WS_MAXIMIZEBOX|WS_SIZEBOX", 0x00C70000},
};

inline uint32_t ValueOf(std::string_view word) {
  for (const StyleWord& s : kStyleWords)
    if (s.word == word) return s.value;
  return kOther;
}

}  // namespace oz::style

#include "base/text_encoding.h"

#include <cstdint>

namespace oz {

bool IsValidUtf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = p + bytes.size();
  while (p < end) {
    // ASCII runs are the common case: eight bytes at a time.
    while (end - p >= 8) {
      uint64_t block = 0;
      for (int k = 0; k < 8; ++k) block |= uint64_t(p[k]) << (8 * k);
      if (block & 0x8080808080808080ull) break;
      p += 8;
    }
    if (p == end) break;
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    // The allowed range of the second byte depends on the first (this is
    // what rules out overlong forms, surrogates and values past U+10FFFF).
    int more = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      more = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      more = 3;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (end - p <= more) return false;
    if (p[1] < low || p[1] > high) return false;
    for (int k = 2; k <= more; ++k)
      if ((p[k] & 0xC0) != 0x80) return false;
    p += more + 1;
  }
  return true;
}

const char* EncodingName(TextEncoding e) { return e == TextEncoding::Utf8 ? "UTF-8" : "Latin-1"; }

}  // namespace oz

// Whole numbers stored least significant byte first, as a built program's
// trailer, its bundle and executable headers keep them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace oz {

// Appends the `bytes` low bytes of v.
inline void PutLittleEndian(std::string& out, uint64_t v, int bytes = 8) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

// The number in the `bytes` bytes of `data` at `at`; false, with v
// unchanged, when they run past its end.
inline bool GetLittleEndian(std::string_view data, uint64_t at, size_t bytes, uint64_t& v) {
  if (at > data.size() || bytes > data.size() - at) return false;
  uint64_t read = 0;
  for (size_t i = bytes; i-- > 0;) read = (read << 8) | static_cast<unsigned char>(data[size_t(at) + i]);
  v = read;
  return true;
}

}  // namespace oz

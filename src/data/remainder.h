// The remainder of a division by one whole divisor, computed many times: two
// multiplications instead of a division, whose latency the loops that use
// it would otherwise wait out on every turn.
#pragma once

#include <cstdint>

namespace oz {

class FixedRemainder {
 public:
  // Trivial, so that it may share a union; made only from a divisor.
  FixedRemainder() = default;
  // d: any divisor but 0.
  explicit FixedRemainder(int32_t d)
      : divisor_(Magnitude(d)), magic_(UINT64_MAX / divisor_ + 1) {}

  // n % d, truncating toward zero as C++ does (the sign is n's).  Exact for
  // every 32-bit n and d: the method of Lemire, Kaser and Kurz, "Faster
  // remainder by direct computation" (2019), on n's magnitude.
  int32_t Of(int32_t n) const {
    __extension__ typedef unsigned __int128 Wide;
    const uint32_t r = uint32_t((Wide(magic_ * Magnitude(n)) * divisor_) >> 64);
    return n < 0 ? int32_t(0u - r) : int32_t(r);
  }

 private:
  static uint32_t Magnitude(int32_t v) { return v < 0 ? 0u - uint32_t(v) : uint32_t(v); }
  uint32_t divisor_;
  uint64_t magic_;  // ceil(2^64 / divisor_); 0 for the divisor 1
};

}  // namespace oz

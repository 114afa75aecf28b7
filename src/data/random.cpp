/*
 * Advances the process-wide linear congruential state and scales its bits 16 to 30 into [0, 1),
 * seeding from the steady clock first.
 */
#include "data/random.h"

#include <chrono>

namespace oz {

float Random::Next() {
  if (!seeded_) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
    Seed(uint32_t(uint64_t(ms)) / 2);
  }
  state_ = state_ * 214013u + 2531011u;
  uint32_t r = (state_ >> 16) & 32767u;
  return float(r) / 32768.0f;
}

}  // namespace oz

// RND's generator: one linear congruential state for the whole process,
// seeded from the clock on first use and never reset between runs.
#pragma once

#include <cstdint>

namespace oz {

class Random {
 public:
  // The next draw in [0, 1), in single precision.
  float Next();
  void Seed(uint32_t state) {
    state_ = state;
    seeded_ = true;
  }

 private:
  uint32_t state_ = 0;
  bool seeded_ = false;
};

}  // namespace oz

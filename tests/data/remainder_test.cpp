/*
 * Checks oz::FixedRemainder, built once per divisor, against C++'s % operator. The first test
 * pairs hand-picked divisors with numerators at the edges of the int32 range; the second draws
 * seeded random pairs, with half of each kind drawn from a small range and half from the whole
 * range. Divided supplies the expected remainder and returns 0 for a divisor of -1, where n % d
 * itself could overflow.
 */
#include "data/remainder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

namespace {

// The remainder as the division gives it; INT_MIN % -1 overflows in C++
// (the quotient does not fit) although its remainder is 0.
int32_t Divided(int32_t n, int32_t d) { return d == -1 ? 0 : n % d; }

TEST(FixedRemainder, AgreesWithTheDivisionAtTheEdgesOfBothRanges) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
  // 46341 is the first value whose square passes INT32_MAX (46341 * 46341 = 2147488281, against
  // 46340 * 46340 = 2147395600). kMin and kMin + 1 are the most negative divisors.
  const int32_t divisors[] = {1, -1, 2, -2, 3, 7, -7, 10, 1000, -1000, 65536, 1 << 30, kMax, kMin, kMin + 1, 46341};
  const int32_t numerators[] = {0, 1, -1, 2, -2, 6, 7, 8, -7, -8, 999, 1000, 1001, -999, -1000, -1001,
                                46340, 46341, 1 << 30, -(1 << 30), kMax, kMax - 1, kMin, kMin + 1};
  for (const int32_t d : divisors) {
    const oz::FixedRemainder r(d);
    for (const int32_t n : numerators) EXPECT_EQ(r.Of(n), Divided(n, d)) << n << " % " << d;
  }
}

TEST(FixedRemainder, AgreesWithTheDivisionOnRandomPairs) {
  std::mt19937 gen(12345);
  std::uniform_int_distribution<int32_t> any(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  std::uniform_int_distribution<int32_t> small(-5000, 5000);
  for (int k = 0; k < 2000; ++k) {
    int32_t d = k % 2 ? any(gen) : small(gen);
    // Zero has no remainder, so a drawn zero divisor becomes 3 before FixedRemainder is built.
    if (d == 0) d = 3;
    const oz::FixedRemainder r(d);
    for (int j = 0; j < 50; ++j) {
      const int32_t n = j % 2 ? any(gen) : small(gen);
      ASSERT_EQ(r.Of(n), Divided(n, d)) << n << " % " << d;
    }
  }
}

}  // namespace

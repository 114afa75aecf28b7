// VAL, the whole-number conversions and NumberText.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/text.h"

namespace {

// Val skips leading blanks and tabs, accepts an optional minus (a plus gives 0), reads digits and
// at most one fraction, and stops at the first other character, so "1e5" is 1; 400 nines overflow
// to infinity.
TEST(Val, ReadsAnOptionalSignDigitsAndOneFraction) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"12abc", 12}, {"abc", 0}, {"1.2.3", 1.2}, {"  \t-3.5", -3.5}, {"+5", 0}, {"1e5", 1},
      {"-", 0}, {".25", 0.25}, {"7.", 7}, {"", 0}, {"--1", 0}, {"0012", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(oz::Val(c.text), c.value) << c.text;
  EXPECT_TRUE(std::isinf(oz::Val(std::string(400, '9'))));
}

// TruncToInt cuts toward zero, while RoundToInt rounds halves to even (2.5 gives 2, 3.5 gives 4,
// -2.5 gives -2); NaN gives 0, and values outside int32 saturate at INT32_MIN or INT32_MAX.
TEST(WholeNumbers, AreDefinedForEveryValue) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  const struct {
    double in;
    int32_t trunc, round;
  } cases[] = {
      {2.5, 2, 2},     {3.5, 3, 4},     {-2.5, -2, -2},  {-1.7, -1, -2},          {1.7, 1, 2},
      {nan, 0, 0},     {inf, INT32_MAX, INT32_MAX},      {-inf, INT32_MIN, INT32_MIN},
      {1e12, INT32_MAX, INT32_MAX},     {-1e12, INT32_MIN, INT32_MIN},            {2147483647.4, 2147483647, 2147483647},
      // At the edges of the range: truncation keeps what is inside it.
      {2147483647.9, 2147483647, 2147483647}, {2147483648.0, INT32_MAX, INT32_MAX},
      {-2147483648.9, INT32_MIN, INT32_MIN},  {-2147483649.0, INT32_MIN, INT32_MIN},
      {-0.5, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(oz::TruncToInt(c.in), c.trunc) << c.in;
    EXPECT_EQ(oz::RoundToInt(c.in), c.round) << c.in;
  }
}

// Each text starts with a blank; whole values have no point, and other values get the given number
// of decimals, with a negative count giving six; 1e30f shows the float's exact value written out
// in full.
TEST(NumberText, WholeNumbersHaveNoPointOthersTheDecimalsSetting) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    double v;
    int decimals;
    const char* text;
  } cases[] = {
      {3, 2, " 3"},       {-3, 2, " -3"},       {2.5, 2, " 2.50"},     {2.5, 0, " 2"},
      {1.0f / 3, 4, " 0.3333"}, {2.5, -1, " 2.500000"}, {0, 2, " 0"},  {1e10, 2, " 10000000000"},
      {inf, 2, " inf"},   {-inf, 2, " -inf"},   {std::nan(""), 2, " nan"},
      {1e30f, 2, " 1000000015047466219876688855040.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(oz::NumberText(c.v, c.decimals), c.text) << c.v;
}

// Values past float range become signed infinity, while 3.4028235e38 rounds to the largest float.
TEST(ToSingle, RoundsBeyondFloatRangeToInfinity) {
  EXPECT_EQ(oz::ToSingle(1e39), std::numeric_limits<float>::infinity());
  EXPECT_EQ(oz::ToSingle(-1e39), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(oz::ToSingle(3.4028235e38), std::numeric_limits<float>::max());
  EXPECT_EQ(oz::ToSingle(0.1), 0.1f);
}

}  // namespace

// The match ignores case and returns the first position found, so "xTHENTHEN" gives 1; an empty
// keyword gives 0, and no match gives npos.
TEST(FindUpper, FindsAnUpperCaseKeywordInAnyCase) {
  struct Case {
    std::string_view text, keyword;
    size_t at;
  };
  constexpr size_t kNone = std::string_view::npos;
  const Case cases[] = {
      {"IF a > 1 THEN b = 2", "THEN", 9}, {"if a > 1 then b = 2", "THEN", 9}, {"If a ThEn", "THEN", 5},
      {"IF a > 1", "THEN", kNone},        {"THE", "THEN", kNone},           {"", "THEN", kNone},
      {"THEN", "THEN", 0},                {"xTHENTHEN", "THEN", 1},         {"abc", "", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(oz::FindUpper(c.text, c.keyword), c.at) << c.text;
}

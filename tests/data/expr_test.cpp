// Expression text -> value (as %.9g of the single-precision result) and
// expression text -> the report a user sees.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "base/text.h"
#include "support/run_script.h"

namespace {

struct ExprCase {
  const char* text;
  const char* expected;  // %.9g of the value, or the error message
};

class ExprTest : public testing::Test {
 protected:
  void SetUp() override {
    // x = 3, rate = 0.5, a.2 = 7, s = "hello"
    run.interp.StartRun("DEFNUM x rate a[3]\r\nDEFSTR s\r\nx = 3\r\nrate = 0.5\r\nLET a.2 = 7\r\ns = \"hello\"\r\n");
    ASSERT_EQ(run.Error(), "");
  }
  std::string Eval(std::string_view text) {
    float v = -1;
    oz::Status st = run.interp.EvalExpr(text, v);
    if (!st) return st.error().message;
    return oz::FormatG9(v);
  }
  oz::test::ScriptRun run;
};

TEST_F(ExprTest, Values) {
  const ExprCase cases[] = {
      // Precedence: loosest first, + - * % / ^ E; equal operators split at the rightmost.
      {"2+3*4", "14"}, {"2*3+4", "10"}, {"10-4-3", "3"}, {"2^3^2", "64"}, {"8/4*2", "4"},
      {"2*5%3", "4"}, {"2*3/4", "1.5"}, {"1/3*3", "1"}, {"12/4/2", "1.5"}, {"7%3", "1"}, {"-7%3", "-1"},
      {"7.9%3.9", "1"}, {"2^-1", "0.5"},
      // Signs and exponents.
      {"-5", "-5"}, {"3*-2", "-6"}, {"3 - -2", "5"}, {"1E3", "1000"}, {"2.5E-1", "0.25"}, {"1E+2", "100"},
      {"1e5", "100000"}, {"2*1E2", "200"}, {"--5", "0"},
      // Plain numbers are VAL: stop at the first other character.
      {"1.2.3", "1.20000005"}, {"", "0"}, {"-", "0"}, {".5", "0.5"}, {"  42  ", "42"},
      // Parentheses and functions.
      {"2+(3)", "5"}, {"(2+3)*4", "20"}, {"-(2+3)", "-5"}, {"-(x)", "-3"}, {"5+", "5"},
      {"LOG(100)", "2"}, {"LN(1)", "0"}, {"sqr(16)", "4"}, {"EXP(0)", "1"}, {"ABS(-3)", "3"},
      {"SGN(-2)", "-1"}, {"SGN(0)", "0"}, {"ATN(1)", "0.785398185"}, {"ATAN(0)", "0"}, {"INT(-2.5)", "-2"},
      {"INT(2.9)", "2"}, {"SIN(0)", "0"}, {"COS(0)", "1"}, {"TAN(0)", "0"}, {"SQR(ABS(-4)+5)", "3"},
      // SIN, COS and TAN reduce arguments outside [0, 2*pi) first.
      {"SIN(7)", "0.656986475"}, {"COS(-1)", "0.540302455"}, {"TAN(3.14)", "0"},
      // Powers.
      {"0^5", "0"}, {"5^0", "1"}, {"(-2)^3", "-8"}, {"(-2)^2", "4"}, {"(-8)^(1/3)", "0"}, {"2^0.5", "1.41421354"},
      // Single precision after every operator.
      {"0.1+0.2", "0.300000012"}, {"16777216+1", "16777216"}, {"1/0", "inf"}, {"-1/0", "-inf"},
      {"1E38*10", "inf"},
      // Variables, elements, names containing E.
      {"x*2", "6"}, {"rate*4", "2"}, {"a.2+1", "8"}, {"x^2+rate", "9.5"},
      // Anything else is 0 without an error.
      {"#", "0"}, {"@", "0"},
  };
  for (const ExprCase& c : cases) EXPECT_EQ(Eval(c.text), c.expected) << c.text;
}

TEST_F(ExprTest, Errors) {
  const ExprCase cases[] = {
      {"(2+3", "Error: Incorrect use of parentheses ( )"},
      {")(", "Error: Incorrect use of parentheses ( )"},
      {"2+3)", "Error: Incorrect use of parentheses ( )"},
      {"y", "Error1: Unknown variable 'y'"},
      {"-x", "Error1: Unknown variable '-x'"},
      {"1+y+z", "Error1: Unknown variable 'y'"},
      {"2e", "Error1: Unknown variable '2e'"},
      {"_1", "Error2: Unknown variable '_1'"},
      {"[3]", "Error2: Unknown variable '[3]'"},
      {"LOG(0)", "Error: Log(0) outside domain (0,infinity]"},
      {"LN(x-4)", "Error: Ln(x-4) outside domain (0,infinity]"},
      {"SQR(-4)", "Error: Sqrt(-4) gives an unreal answer"},
      {"foo(1)", "Error: Unknown function: FOO( )"},
      {"sqr (4)", "Error: Unknown function: SQR ( )"},
      {"7%0", "Error: Modulo by zero!"},
      {"7%0.5", "Error: Modulo by zero!"},
      {"SQR(y)", "Error1: Unknown variable 'y'"},
  };
  for (const ExprCase& c : cases) EXPECT_EQ(Eval(c.text), c.expected) << c.text;
}

TEST_F(ExprTest, RndDrawsFromTheProcessWideGenerator) {
  run.interp.random().Seed(0);
  // state = 2531011: (state >> 16) & 32767 = 38, so d = 38/32768.
  EXPECT_EQ(Eval("RND(10)"), "0.0115966797");
  EXPECT_EQ(Eval("RND(-10)"), oz::FormatG9(oz::ToSingle(-10.0 + 10.0 * ((((2531011u * 214013u + 2531011u) >> 16) & 32767u) / 32768.0))));
  for (int i = 0; i < 200; ++i) {
    float v;
    ASSERT_TRUE(run.interp.EvalExpr("RND(10)", v).ok());
    EXPECT_GE(v, 0.0f);
    EXPECT_LT(v, 10.0f);
  }
}

TEST_F(ExprTest, TheSameTextGivesFreshValuesEachTime) {
  // A compiled text keeps no values: it reads the variables anew.
  EXPECT_EQ(Eval("x+1"), "4");
  run.interp.vars().SetNumericValue("x", 10);
  EXPECT_EQ(Eval("x+1"), "11");
}

// The sign, ABS, SQR and SIN take short cuts in single precision; over a
// sweep of values (zeros, infinities, NaN, subnormals, huge and tiny ones)
// they give the same bits as the double-precision route through the
// standard library.
TEST_F(ExprTest, FunctionShortCutsGiveTheDoubleRoutesBits) {
  const auto single = [](double v) { return oz::ToSingle(v); };
  const auto reduce = [&](float x) {
    const float p = single(4.0 * std::atan(1.0)), t = single(2.0 * double(p));
    if (x >= 0.0f && x < t) return double(x);
    return double(single(double(x) - double(p) * 2.0 * std::floor(double(x) / double(t))));
  };
  const struct {
    const char* text;
    std::function<float(float)> reference;
  } functions[] = {
      {"-(x)", [&](float x) { return single(-double(x)); }},
      {"ABS(x)", [&](float x) { return single(std::fabs(double(x))); }},
      {"SQR(x)", [&](float x) { return single(std::sqrt(double(x))); }},
      {"SIN(x)", [&](float x) { return single(std::sin(reduce(x))); }},
  };
  std::vector<float> values = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 6.2831855f, -6.2831855f, 1e-45f, 1e38f, -3e38f,
                               std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN(), 4503599627370496.0f, 9.2e18f};
  // Around whole numbers of turns, where the turns are counted by division.
  const float turn = single(2.0 * double(single(4.0 * std::atan(1.0))));
  for (int k = -400000; k <= 400000; k += 997) {
    float v = single(double(k) * double(turn));
    for (int step = 0; step < 3; ++step) v = std::nextafter(v, -std::numeric_limits<float>::infinity());
    for (int step = 0; step < 7; ++step, v = std::nextafter(v, std::numeric_limits<float>::infinity())) values.push_back(v);
  }
  uint32_t bits = 12345;
  for (int i = 0; i < 20000; ++i) {
    bits = bits * 1664525u + 1013904223u;
    values.push_back(std::bit_cast<float>(bits));
  }
  const oz::VariableStore::Id x = run.interp.vars().Find("x");
  for (const auto& f : functions) {
    for (float v : values) {
      run.interp.vars().SetNumeric(x, v);
      float got = 0.0f;
      const oz::Status st = run.interp.EvalExpr(f.text, got);
      if (v < 0.0f && std::string_view(f.text) == "SQR(x)") {
        EXPECT_FALSE(st.ok()) << v;
        continue;
      }
      ASSERT_TRUE(st.ok()) << f.text << " " << v;
      const float want = f.reference(v);
      if (std::isnan(want)) EXPECT_TRUE(std::isnan(got)) << f.text << " " << v;
      else EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(want)) << f.text << " " << v;
    }
  }
}

}  // namespace

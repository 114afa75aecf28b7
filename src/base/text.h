// Byte-text helpers shared by every command: trimming, case, VAL and the
// number formats.  Everything here is locale-independent on purpose: the Qt
// side sets the C library's locale from the environment, and a script must
// read and print "1.5" the same way everywhere.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace oz {

inline bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// A parameter word that starts with a letter or '@' names a variable.
// A character a name may hold after its first: letters, digits, "_", "$",
// "@" and the "." of an array element.
inline bool IsNameByte(char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '$' || c == '@' || c == '.'; }
inline bool StartsName(std::string_view w) { return !w.empty() && (IsLetter(w[0]) || w[0] == '@'); }
inline bool StartsDigit(std::string_view w) { return !w.empty() && IsDigit(w[0]); }
inline char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

std::string_view TrimLeft(std::string_view s);
std::string_view TrimRight(std::string_view s);
std::string_view Trim(std::string_view s);
std::string Upper(std::string_view s);
// Case-insensitive (ASCII) equality against an upper-case keyword.
bool EqualsUpper(std::string_view s, std::string_view upperKeyword);
// Where an upper-case keyword first stands in s, in any case; npos if not.
size_t FindUpper(std::string_view s, std::string_view upperKeyword);

// VAL: optional '-', digits, optional '.' and digits; stops at anything else.
double Val(std::string_view text);

// Whole-number conversions, defined for every input: NaN gives 0 and values
// outside the 32-bit range saturate at its limits.
inline int32_t SaturateToInt(double whole) {
  if (!(whole > -2147483648.0)) return std::isnan(whole) ? 0 : std::numeric_limits<int32_t>::min();
  if (whole >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(whole);
}
// Every value strictly between -2^31-1 and 2^31 truncates into range, which
// the conversion instruction does by itself (std::trunc is a library call
// where the target has no rounding instruction).
inline int32_t TruncToInt(double v) {
  if (v > -2147483649.0 && v < 2147483648.0) return static_cast<int32_t>(v);
  return SaturateToInt(v);
}
// a + b into out; true when the sum does not fit 32 bits (out then wraps).
inline bool AddOverflows(int32_t a, int32_t b, int32_t& out) {
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_add_overflow(a, b, &out);
#else
  const int64_t sum = int64_t(a) + int64_t(b);
  out = int32_t(uint32_t(uint64_t(sum)));
  return sum != int64_t(out);
#endif
}
// To nearest, ties to even (nearbyint in the default rounding mode).
inline int32_t RoundToInt(double v) { return SaturateToInt(std::nearbyint(v)); }

// LEFT$, RIGHT$ and MID$ of `t`: the first n characters, the last n, and
// `count` from position `start` (1-based; below 1 counts as 1), or the rest
// of the text for a count below 0 or past its end.  Counts outside the text
// are held to it.
inline std::string_view LeftPart(std::string_view t, int32_t n) {
  const int32_t len = int32_t(t.size());
  return t.substr(0, size_t(n < 0 ? 0 : n > len ? len : n));
}
inline std::string_view RightPart(std::string_view t, int32_t n) {
  const int32_t len = int32_t(t.size());
  return t.substr(size_t(len - (n < 0 ? 0 : n > len ? len : n)));
}
inline std::string_view MidPart(std::string_view t, int32_t start, int32_t count) {
  const int32_t len = int32_t(t.size());
  if (start < 1) start = 1;
  if (start > len) return {};
  if (count < 0 || count > len - start + 1) return t.substr(size_t(start - 1));
  return t.substr(size_t(start - 1), size_t(count));
}

// Rounds to the nearest single-precision value; doubles beyond float's range
// become infinities as IEEE rounding makes them, without relying on the
// compiler for a conversion C++ leaves undefined.
inline float ToSingle(double v) {
  // The largest double that still rounds to FLT_MAX is FLT_MAX + half an ulp
  // (exclusive: that tie rounds to even, which is infinity).
  constexpr double kEdge = 340282356779733661637539395458142568448.0;
  if (v >= kEdge) return std::numeric_limits<float>::infinity();
  if (v <= -kEdge) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

// " 5", " 2.50": a number as the interpreter writes it, with the leading blank.
std::string NumberText(double v, int decimals);
// C's "%.9g" of a single-precision value, as the variable dump prints it.
std::string FormatG9(float v);

}  // namespace oz

// Byte-text helpers shared by every command: trimming, case, VAL and the
// number formats.  Everything here is locale-independent on purpose: the Qt
// side sets the C library's locale from the environment, and a script must
// read and print "1.5" the same way everywhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace oz {

inline bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// A parameter word that starts with a letter or '@' names a variable.
inline bool StartsName(std::string_view w) { return !w.empty() && (IsLetter(w[0]) || w[0] == '@'); }
inline bool StartsDigit(std::string_view w) { return !w.empty() && IsDigit(w[0]); }
inline char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

std::string_view TrimLeft(std::string_view s);
std::string_view TrimRight(std::string_view s);
std::string_view Trim(std::string_view s);
std::string Upper(std::string_view s);
// Case-insensitive (ASCII) equality against an upper-case keyword.
bool EqualsUpper(std::string_view s, std::string_view upperKeyword);

// VAL: optional '-', digits, optional '.' and digits; stops at anything else.
double Val(std::string_view text);

// Whole-number conversions, defined for every input: NaN gives 0 and values
// outside the 32-bit range saturate at its limits.
int32_t TruncToInt(double v);
int32_t RoundToInt(double v);  // to nearest, ties to even

// Rounds to the nearest single-precision value; doubles beyond float's range
// become infinities as IEEE rounding makes them, without relying on the
// compiler for a conversion C++ leaves undefined.
float ToSingle(double v);

// " 5", " 2.50": a number as the interpreter writes it, with the leading blank.
std::string NumberText(double v, int decimals);
// C's "%.9g" of a single-precision value, as the variable dump prints it.
std::string FormatG9(float v);

}  // namespace oz

// How the window and drawing commands read their parameter words.  A word
// is a number literal or names a numeric variable (an undeclared one reads
// as 0) by its first character; which characters start a literal differs
// from command to command, so each caller says.
#pragma once

#include <cstdint>
#include <string_view>

#include "interp/run_host.h"
#include "base/words.h"

namespace oz {

class VariableStore;

// First characters of a literal.
inline constexpr std::string_view kDigits = "0123456789";
inline constexpr std::string_view kSignedDigits = "0123456789.-";
inline constexpr std::string_view kUnsignedDigits = "0123456789.";

// The word's value as a single-precision number.  False when the word is
// neither a literal nor a name; `out` is then left as it was.
bool ReadNumber(const VariableStore& vars, std::string_view word, std::string_view literalStarts, float& out);

// A whole number: a literal (starting with a digit) truncated toward zero, a
// variable's value rounded to nearest, ties to even.  False, leaving `out`,
// for any other word.
bool ReadWhole(const VariableStore& vars, std::string_view word, int32_t& out);

// As ReadWhole, for commands whose literals start with one of `literalStarts`
// (a signed id, or 1 to 9): the literal is truncated without first becoming
// single precision.
bool ReadWholeFrom(const VariableStore& vars, std::string_view word, std::string_view literalStarts, int32_t& out);

// Numbers that reach geometry, fonts and scroll ranges, brought into what
// those can hold, once, where a command reads them: a script may write any
// number, and no sum of a position and a size (or a scroll step) may then
// overflow.  A place or size beyond 2^24 pixels is off every screen anyway.
inline constexpr int32_t kGeometryLimit = int32_t(1) << 24;
inline int32_t ClampGeometry(int64_t v) {
  return int32_t(v < -kGeometryLimit ? -kGeometryLimit : v > kGeometryLimit ? kGeometryLimit : v);
}
// Font sizes in points and weights, as the toolkit takes them.
inline int32_t ClampFontPoints(int32_t v) { return v < 0 ? 0 : v > 1000 ? 1000 : v; }
inline int32_t ClampFontWeight(int32_t v) { return v < 0 ? 0 : v > 1000 ? 1000 : v; }

// True when any of words first..last is empty: the command was given too few.
bool AnyEmpty(const Words& w, int first, int last);

// How a colour command finds a component too large: by its value before
// rounding (above 255) or after (256 or more).
enum class ColorCheck { ValueAbove255, RoundsTo256 };

// The colour of three component words from `first` (literals may be signed;
// a word that is neither reads as 0), each rounded.  False when a component
// is too large or negative.
bool ReadColor(const VariableStore& vars, const Words& w, int first, ColorCheck check, Color& out);

}  // namespace oz

/*
 * Turns parameter words into floats, whole numbers or a colour. A word whose first character is in
 * the caller's literal starts is parsed as a literal, and a word starting like a name is looked up
 * as a numeric variable. The whole-number readers share one rounded-variable fallback, and
 * ReadColor is built on ReadNumber.
 */
#include "commands/params.h"

#include "base/text.h"
#include "data/variable_store.h"

namespace oz {

bool ReadNumber(const VariableStore& vars, std::string_view word, std::string_view literalStarts, float& out) {
  if (word.empty()) return false;
  if (literalStarts.find(word[0]) != std::string_view::npos) {
    out = ToSingle(Val(word));
    return true;
  }
  if (!StartsName(word)) return false;
  float v = 0.0f;
  // The lookup's success is not checked, so any name counts as read, and v starts at 0.
  vars.GetNumericValue(word, v);
  out = v;
  return true;
}

namespace {

// A name's value rounded to nearest; false for a word that is not a name.
bool ReadRoundedVariable(const VariableStore& vars, std::string_view word, int32_t& out) {
  if (!StartsName(word)) return false;
  float v = 0.0f;
  vars.GetNumericValue(word, v);
  out = RoundToInt(v);
  return true;
}

}  // namespace

bool ReadWhole(const VariableStore& vars, std::string_view word, int32_t& out) {
  if (StartsDigit(word)) {
    out = TruncToInt(ToSingle(Val(word)));
    return true;
  }
  return ReadRoundedVariable(vars, word, out);
}

bool ReadWholeFrom(const VariableStore& vars, std::string_view word, std::string_view literalStarts, int32_t& out) {
  if (!word.empty() && literalStarts.find(word[0]) != std::string_view::npos) {
    out = TruncToInt(Val(word));
    return true;
  }
  return ReadRoundedVariable(vars, word, out);
}

bool AnyEmpty(const Words& w, int first, int last) {
  for (int k = first; k <= last; ++k)
    if (w[k].empty()) return true;
  return false;
}

bool ReadColor(const VariableStore& vars, const Words& w, int first, ColorCheck check, Color& out) {
  int32_t c[3] = {};
  for (int k = 0; k < 3; ++k) {
    float v = 0.0f;
    ReadNumber(vars, w[first + k], kSignedDigits, v);
    c[k] = RoundToInt(v);
    // For example, 255.4 fails ValueAbove255, but under RoundsTo256 it rounds to 255 and passes;
    // 255.5 rounds to 256 and fails.
    const bool tooLarge = check == ColorCheck::ValueAbove255 ? v > 255.0f : c[k] >= 256;
    // Negativity is judged after rounding, so -0.4 becomes 0 and is accepted.
    if (tooLarge || c[k] < 0) return false;
  }
  out = MakeColor(c[0], c[1], c[2]);
  return true;
}

}  // namespace oz

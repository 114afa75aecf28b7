// LET (and the implicit assignment), CONVERT, SETDECIMALS and SETLONGSTRING.
#include "data/assign.h"

#include <algorithm>
#include <string>

#include "data/text.h"
#include "interp/handlers.h"
#include "interp/interpreter.h"
#include "interp/messages.h"

namespace oz {

namespace {

// The words of a string assignment, numbered as in a line that begins with
// LET: word 1 the target, word 2 "=", word 3 the first word of the value.
// A line without LET is read as if LET stood before it.
struct LetWords {
  // Without LET, shift is 1, so word k of a LET line maps to words[k - 1]. For "s = t", [1] is "s"
  // and [3] is "t", exactly as for "LET s = t".
  const Words& w;
  int shift;
  std::string_view operator[](int k) const { return w[k - shift]; }
};

// A whole-number word of LEFT$, RIGHT$ and MID$: a literal or a numeric
// variable, truncated.  False when it is neither or the name is unknown.
bool CountWord(Interpreter& m, std::string_view word, int32_t& out) {
  // A literal is VAL truncated, so "3.9" gives 3. A word that starts with neither a digit nor a
  // name, such as "-2", gives false.
  float v;
  if (StartsDigit(word)) {
    out = TruncToInt(Val(word));
    return true;
  }
  if (StartsName(word) && m.vars().GetNumericValue(word, v)) {
    out = TruncToInt(v);
    return true;
  }
  return false;
}

// Always Ok, so each branch can store and return in one statement.
Status Store(Interpreter& m, std::string_view target, std::string_view value) {
  m.vars().SetStringValue(target, value);
  return Ok();
}

// "s = MID$ t start count" and its kin; the value is stored into word 1.
Status StringFunction(Interpreter& m, const LetWords& w, std::string_view upper3) {
  // TRIM$ is handled before the "=" and parameter checks, so it needs only its source word 4.
  const bool left = upper3 == "LEFT$", right = upper3 == "RIGHT$", mid = upper3 == "MID$";
  if (upper3 == "TRIM$") return Store(m, w[1], Trim(m.GetStringValue(w[4])));
  if (!left && !right && !mid) return Ok();

  if (w[2] != "=") return Status::Error(msg::kMissingEqualSign);
  // LEFT$ and RIGHT$ need words 4 and 5, and MID$ also needs word 6.
  if (w[4].empty() || w[5].empty() || (mid && w[6].empty())) return Status::Error(msg::kWrongParams);
  const std::string& text = m.GetStringValue(w[4]);
  const int32_t len = int32_t(text.size());
  int32_t n;
  if (!CountWord(m, w[5], n)) return Status::Error(msg::Quoted(msg::kVariableNotFound, w[5]));
  // n is clamped to [0, len]. For "HELLO", n = 9 takes the whole text and n = -1 gives an empty
  // string.
  if (left) return Store(m, w[1], std::string_view(text).substr(0, size_t(std::clamp(n, 0, len))));
  if (right) {
    const int32_t take = std::clamp(n, 0, len);
    // For "HELLO" with n = 2, take is 2 and the text from offset 3 gives "LO".
    return Store(m, w[1], std::string_view(text).substr(size_t(len - take)));
  }
  // MID$: an unknown count name reads as 0; any other word is read as VAL,
  // so "-1" takes the rest of the text.
  int32_t count;
  // For "-1", CountWord fails because the word is no name, so VAL gives -1, which the test below
  // turns into the rest of the text.
  if (!CountWord(m, w[6], count)) count = StartsName(w[6]) ? 0 : TruncToInt(Val(w[6]));
  // The start is 1-based, and any start below 1 counts as 1.
  const int32_t start = std::max(n, 1);
  if (start > len) return Store(m, w[1], {});
  const size_t from = size_t(start - 1);
  // For "HELLO", start 2 and count 3 give "ELL". Count 10 is more than 5 - 2 + 1 = 4, so the
  // result is "ELLO". Start 6 is past len, so the result is empty.
  if (count < 0 || count > len - start + 1) return Store(m, w[1], std::string_view(text).substr(from));
  return Store(m, w[1], std::string_view(text).substr(from, size_t(count)));
}

// Tries the value's shapes in a fixed order: a quoted literal, a variable plus CRLF, CHR$, the
// joining of two variables, a string function, then a plain copy. A value of no shape leaves the
// target unchanged and returns Ok.
Status AssignString(Interpreter& m, const Statement& st, std::string_view text, std::string_view target,
                    const LetWords& w) {
  const std::string_view value = text.substr(text.find('=') + 1);

  // A quoted literal: the first two double quotes of the line.
  if (text.find('"') != std::string_view::npos && text.find('+') == std::string_view::npos) {
    const size_t q1 = st.text.find('"');
    const size_t q2 = q1 == std::string_view::npos ? q1 : st.text.find('"', q1 + 1);
    if (q2 == std::string_view::npos) return Status::Error(msg::kInvalidString);
    return Store(m, target, st.text.substr(q1 + 1, q2 - q1 - 1));
  }

  // "s = a + CRLF" stores a followed by CR LF. An "(" in word 3 or a missing "+" does nothing.
  if (w[5] == "CRLF") {
    if (w[3].find('(') != std::string_view::npos || w[4] != "+") return Ok();
    const std::string* s = m.vars().GetString(w[3]);
    if (!s) return Status::Error(msg::Quoted(msg::kStringVariableNotFound, w[3]));
    return Store(m, w[1], *s + "\r\n");
  }

  const bool chr = w[3].starts_with("CHR$");
  if (chr && w[4] != "+") {
    const size_t open = w[3].find('(');
    // The "(" must follow CHR$ at once.
    if (open != 4) return Ok();
    std::string_view arg = w[3].substr(open + 1);
    arg = arg.substr(0, arg.find(')'));
    int32_t code;
    if (StartsDigit(arg)) {
      code = RoundToInt(Val(arg));
    } else if (StartsName(arg)) {
      float v;
      if (!m.vars().GetNumericValue(arg, v)) return Status::Error(msg::Quoted(msg::kNumericVariableNotFound, arg));
      code = TruncToInt(v);
    } else {
      return Ok();
    }
    // Only the low byte counts, so 321 gives the same character as 65. Code 0 stores an empty
    // string.
    const char c = char(code & 0xFF);
    return Store(m, w[1], c == 0 ? std::string_view{} : std::string_view(&c, 1));
  }
  // "s = a + b" joins two string variables. Either one unknown is an error that names it.
  if (!chr && w[4] == "+") {
    const std::string* a = m.vars().GetString(w[3]);
    if (!a) return Status::Error(msg::Quoted(msg::kStringVariableNotFound, w[3]));
    const std::string* b = m.vars().GetString(w[5]);
    if (!b) return Status::Error(msg::Quoted(msg::kStringVariableNotFound, w[5]));
    return Store(m, w[1], *a + *b);
  }

  const std::string upper3 = Upper(w[3]);
  if (upper3 == "LEFT$" || upper3 == "RIGHT$" || upper3 == "MID$" || upper3 == "TRIM$")
    return StringFunction(m, w, upper3);

  // A single string variable: a copy.
  const std::string_view source = Trim(value);
  // Only a single name without blanks is copied. Unknown or numeric names leave the target
  // unchanged.
  if (StartsName(source) && source.find_first_of(" \t") == std::string_view::npos) {
    if (const std::string* s = m.vars().GetString(source)) return Store(m, target, std::string(*s));
  }
  return Ok();
}

}  // namespace

// With LET, the first three characters are dropped unless word 4 is THEN. The name before the
// first "=" picks the path: a numeric target takes the evaluated expression, and a string target
// goes to AssignString(). An unknown name is an error, and other types do nothing.
Status Assign(Interpreter& m, const Statement& st) {
  const Words& words = st.words;
  const bool let = EqualsUpper(words[0], "LET");
  std::string_view text = st.text;
  if (let && !EqualsUpper(words[4], "THEN")) text = TrimLeft(st.text.substr(std::min<size_t>(3, st.text.size())));

  const size_t eq = text.find('=');
  if (eq == std::string_view::npos) return Status::Error(msg::kLetWrongParams);
  // A text that begins with "=" has no target name.
  if (eq == 0) return Status::Error(msg::kLetNotExists);
  const std::string_view name = Trim(text.substr(0, eq));

  switch (m.vars().TypeOf(name)) {
    case VarType::None:
      return Status::Error(msg::Quoted(msg::kLetNotFound, name));
    case VarType::Numeric: {
      float v;
      // When evaluation fails, the error is returned and the variable keeps its old value.
      if (Status s = m.EvalExpr(TrimLeft(text.substr(eq + 1)), v); !s) return s;
      m.vars().SetNumericValue(name, v);
      return Ok();
    }
    case VarType::String:
      return AssignString(m, st, text, name, LetWords{words, let ? 0 : 1});
    default:
      return Ok();
  }
}

Status CmdLet(Interpreter& m, const Statement& st) { return Assign(m, st); }

Status CmdSetDecimals(Interpreter& m, const Statement& st) {
  // The value is VAL rounded and capped at 40, so 55 becomes 40. There is no lower bound, and a
  // missing word leaves the setting as it was.
  if (!st.words[1].empty()) m.setDecimals(std::min(RoundToInt(Val(st.words[1])), 40));
  return Ok();
}

Status CmdConvert(Interpreter& m, const Statement& st) {
  // Skips the seven letters of CONVERT. In "t = VAL(s)", the function is the text between "=" and
  // "(", and the source is the text inside the brackets.
  const std::string_view text = TrimLeft(st.text.substr(std::min<size_t>(7, st.text.size())));
  const size_t eq = text.find('=');
  if (eq == std::string_view::npos) return Status::Error(msg::kConvertNoEqual);
  const std::string_view target = Trim(text.substr(0, eq));
  const size_t open = text.find('(', eq + 1);
  const std::string_view func = Trim(text.substr(eq + 1, open == std::string_view::npos ? open : open - eq - 1));
  std::string_view source;
  if (open != std::string_view::npos) {
    source = text.substr(open + 1);
    source = Trim(source.substr(0, source.find(')')));
  }

  VariableStore& vars = m.vars();
  const VarType targetType = vars.TypeOf(target), sourceType = vars.TypeOf(source);
  if (targetType == VarType::None) return Status::Error(msg::Quoted(msg::kConvertTargetNotFound, target));
  if (sourceType == VarType::None) return Status::Error(msg::Quoted(msg::kConvertSourceNotFound, source));

  // VAL needs a target that is not a string and a source that is not numeric, and STR$ needs the
  // reverse. Any other function name changes nothing and returns Ok.
  if (func == "VAL") {
    if (targetType == VarType::String) return Status::Error(msg::Quoted(msg::kVariableWrongTypeSp, target));
    if (sourceType == VarType::Numeric) return Status::Error(msg::Quoted(msg::kVariableWrongTypeSp, source));
    // A long string converts like a string; other sources read as empty.
    const std::string* s = sourceType == VarType::LongString ? vars.GetLongString(source) : vars.GetString(source);
    vars.SetNumericValue(target, Val(s ? std::string_view(*s) : std::string_view{}));
  } else if (func == "STR$") {
    if (targetType == VarType::Numeric) return Status::Error(msg::Quoted(msg::kVariableWrongTypeSp, target));
    if (sourceType == VarType::String) return Status::Error(msg::Quoted(msg::kVariableWrongTypeSp, source));
    float v;
    vars.GetNumericValue(source, v);
    // The number of decimals is the one last set by SETDECIMALS.
    vars.SetStringValue(target, NumberText(v, m.decimals()));
  }
  return Ok();
}

Status CmdSetLongString(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (w[1].empty()) return Status::Error(msg::kMissingLongString);
  if (w[2] != "=") return Status::Error(msg::kMissingEqualSignLs);
  if (w[3].empty()) return Status::Error(msg::kMissingLongString);
  VariableStore& vars = m.vars();
  // The word "<NULL$>" empties the target. Any other source must be an existing long string, which
  // is copied.
  if (w[3] == "<NULL$>") {
    vars.SetLongStringValue(w[1], {});
  } else {
    const std::string* source = vars.GetLongString(w[3]);
    if (!source) return Status::Error(msg::Quoted(msg::kLongStringNotFound, w[3]));
    vars.SetLongStringValue(w[1], std::string(*source));
  }
  // The target is looked up after the write, and the error names it if it is not a long string
  // then.
  if (!vars.GetLongString(w[1])) return Status::Error(msg::Quoted(msg::kLongStringNotFound, w[1]));
  return Ok();
}

}  // namespace oz

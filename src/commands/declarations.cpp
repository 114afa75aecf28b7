// DEFNUM, DEFINT, DEFSTR, DEFLSTR and DEFFILE.
#include "commands/declarations.h"

#include <charconv>
#include <string>

#include "base/text.h"
#include "commands/handlers.h"
#include "interp/interpreter.h"
#include "base/messages.h"

namespace oz {

namespace {

// Each command word's name limit, variable type and whether name[n] also declares elements;
// DeclarationRules and FindDeclarationRule hand this table to the script checker, and the Cmd
// functions read the limits through MaxNames.
constexpr DeclarationRule kRules[] = {
    {"DEFNUM", 16, VarType::Numeric, true}, {"DEFINT", 7, VarType::Integer, false},
    {"DEFSTR", 7, VarType::String, true},   {"DEFLSTR", 7, VarType::LongString, false},
    {"DEFFILE", 3, VarType::File, false},
};

// Scans for the first rule of this type; 0 for a type without a rule, so a loop bounded by it
// declares nothing.
int MaxNames(VarType type) {
  for (const DeclarationRule& r : kRules)
    if (r.type == type) return r.maxNames;
  return 0;
}

// DEFNUM checks the first character of every name against this set, digits included; the other set
// has no digits but adds '%', and DeclarePlain applies it only to the first name.
constexpr std::string_view kDefnumForbidden = "!#$&/()=?*+,;:\\|<>{}~^0123456789";
constexpr std::string_view kFirstNameForbidden = "!#$%&/()=?*+,;:\\|<>{}~^";

Status Declare(Interpreter& m, std::string_view name, VarType type) {
  if (!m.vars().Declare(name, type)) return Status::Error(msg::Format(msg::kTooManyVariables, name));
  return Ok();
}

// A word ending in "]" also declares the elements base.0 .. base.(n-1).
Status DeclareElements(Interpreter& m, std::string_view word, VarType type) {
  std::string_view base;
  int32_t last = -1;
  // Ordinary names, and sizes that give last below 0 (for example "a[0]", last -1), declare no
  // elements.
  if (!ArrayPart(word, base, last) || last < 0) return Ok();
  if (size_t(last) >= kMaxArrayElements) return Status::Error(msg::Format(msg::kArrayTooLarge, word));
  // The whole element count is charged before anything is declared, so an oversized array fails
  // without declaring part of its elements.
  if (!m.Charge(uint64_t(last) + 1)) return Status::Error(msg::kLineLimit);
  m.vars().Reserve(size_t(last) + 1);
  // The "base." prefix is built once and the name is cut back to it each pass, so "a[3]" declares
  // a.0, a.1 and a.2.
  std::string name(base);
  name += '.';
  const size_t baseLen = name.size();
  for (int32_t i = 0; i <= last; ++i) {
    char digits[16];
    // Sixteen characters always hold a decimal int32_t, so the error code is not checked.
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, i);
    (void)ec;
    name.resize(baseLen);
    name.append(digits, end);
    if (Status st = Declare(m, name, type); !st) return st;
  }
  return Ok();
}

// DEFINT, DEFLSTR and DEFFILE: names without arrays.
Status DeclarePlain(Interpreter& m, const Words& w, VarType type, std::string_view missing, bool checkFirst) {
  const int maxNames = MaxNames(type);
  if (w[1].empty()) return Status::Error(missing);
  // Only the first name is checked; later names are declared as written.
  if (checkFirst && kFirstNameForbidden.find(w[1][0]) != std::string_view::npos)
    return Status::Error(msg::kSyntaxError);
  // Empty words are skipped rather than ending the loop, so names after a gap are still declared.
  for (int k = 1; k <= maxNames; ++k) {
    if (w[k].empty()) continue;
    if (Status st = Declare(m, w[k], type); !st) return st;
  }
  return Ok();
}

}  // namespace

bool ArrayPart(std::string_view word, std::string_view& base, int32_t& last) {
  if (word.empty() || word.back() != ']') return false;
  const size_t open = word.find('[');
  if (open == std::string_view::npos) return false;
  std::string_view sizeText = word.substr(open + 1);
  sizeText = sizeText.substr(0, sizeText.find(']'));
  base = word.substr(0, open);
  // The size is the text between '[' and the first ']' after it: "a[3]" gives Val 3, so last is 2.
  last = RoundToInt(Val(sizeText) - 1.0);
  return true;
}

std::span<const DeclarationRule> DeclarationRules() { return kRules; }

const DeclarationRule* FindDeclarationRule(std::string_view upperWord) {
  for (const DeclarationRule& r : kRules)
    if (r.word == upperWord) return &r;
  return nullptr;
}

Status CmdDefNum(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (w[1].empty()) return Status::Error(msg::kNoParamsDefnum);
  for (int k = 1; k <= MaxNames(VarType::Numeric); ++k) {
    std::string_view name = w[k];
    if (name.empty()) continue;
    if (kDefnumForbidden.find(name[0]) != std::string_view::npos)
      return Status::Error(msg::Format(msg::kSyntaxErrorAt, name));
    // The word itself, brackets included, is declared before its elements, so "a[3]" makes four
    // variables.
    if (Status s = Declare(m, name, VarType::Numeric); !s) return s;
    if (Status s = DeclareElements(m, name, VarType::Numeric); !s) return s;
  }
  return Ok();
}

Status CmdDefStr(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (w[1].empty()) return Status::Error(msg::kNoParamsDefstr);
  for (int k = 1; k <= MaxNames(VarType::String); ++k) {
    if (w[k].empty()) continue;
    if (Status s = Declare(m, w[k], VarType::String); !s) return s;
    if (Status s = DeclareElements(m, w[k], VarType::String); !s) return s;
  }
  return Ok();
}

Status CmdDefInt(Interpreter& m, const Statement& st) {
  // DEFINT and DEFFILE check the first name's first character; DEFLSTR does not.
  return DeclarePlain(m, st.words, VarType::Integer, msg::kNoParamsDefint, true);
}

Status CmdDefLStr(Interpreter& m, const Statement& st) {
  return DeclarePlain(m, st.words, VarType::LongString, msg::kNoParamsDeflstr, false);
}

Status CmdDefFile(Interpreter& m, const Statement& st) {
  return DeclarePlain(m, st.words, VarType::File, msg::kNoParamsDeffile, true);
}

}  // namespace oz

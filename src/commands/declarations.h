// The declaration commands and how many names each takes, shared with the
// script checker.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "data/variable_store.h"

namespace oz {

struct DeclarationRule {
  std::string_view word;
  int maxNames;  // words after these are not declared, and nothing says so
  VarType type;
  bool arrays;   // whether name[n] also declares name.0 .. name.(n-1)
};

std::span<const DeclarationRule> DeclarationRules();
// A declared name ending in "]": name[n] declares base.0 to base.(last) as
// well, last = n - 1 rounded (none when last < 0).  False for other names.
bool ArrayPart(std::string_view word, std::string_view& base, int32_t& last);

// The rule of a command word in upper case; null if it declares nothing.
const DeclarationRule* FindDeclarationRule(std::string_view upperWord);

}  // namespace oz

// SETNUMDIM, GETNUMDIM, SETSTRDIM, GETSTRDIM and element references.
#include "data/arrays.h"

#include "data/text.h"
#include "interp/handlers.h"
#include "interp/interpreter.h"
#include "interp/messages.h"

namespace oz {

namespace {

// Builds the variable name of an element by joining the array name and the index with a dot: "A"
// and 3 give "A.3", and a negative index keeps its sign, so -2 gives "A.-2".
std::string ElementName(std::string_view array, int32_t index) {
  std::string name(array);
  name += '.';
  name += std::to_string(index);
  return name;
}

// The element's name, plus whether the index variable was found. indexDeclared stays true when the
// index is a literal.
struct ElementRef {
  std::string name;
  bool indexDeclared = true;
};

// The numeric commands: a literal index is rounded, a variable's value
// truncated; an unknown index variable reads as 0.  Other words (a negative
// literal) are read as VAL, rounded.
ElementRef NumericElement(Interpreter& m, std::string_view word) {
  // Callers check HasDot() first. Without a dot, find() returns npos, so both `array` and `index`
  // would be the whole word, since npos + 1 wraps to 0.
  const size_t dot = word.find('.');
  const std::string_view array = word.substr(0, dot), index = word.substr(dot + 1);
  ElementRef ref;
  int32_t i;
  if (StartsName(index)) {
    float v;
    ref.indexDeclared = m.vars().GetNumericValue(index, v);
    i = TruncToInt(v);
  } else {
    i = RoundToInt(Val(index));
  }
  ref.name = ElementName(array, i);
  return ref;
}

// The string commands and element references: the index is rounded, whether
// it is a variable or a literal.  False when the index variable is unknown.
bool RoundedElement(Interpreter& m, std::string_view word, std::string& name) {
  const size_t dot = word.find('.');
  const std::string_view array = word.substr(0, dot), index = word.substr(dot + 1);
  float v = 0.0f;
  bool known = true;
  // Only an index that starts with a digit is read as a literal. Anything else, including a
  // negative literal such as "-1", is looked up as a variable name, unlike NumericElement().
  if (StartsDigit(index)) v = ToSingle(Val(index));
  else known = m.vars().GetNumericValue(index, v);
  name = ElementName(array, RoundToInt(v));
  return known;
}

bool HasDot(std::string_view w) { return w.find('.') != std::string_view::npos; }

}  // namespace

// SETNUMDIM A.i = x copies numeric variable x (word 3) into element A.i (word 1). The "=" check
// comes first, then the dot, then the source type.
Status CmdSetNumDim(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (w[2] != "=") return Status::Error(msg::kMissingSignEq);
  if (!HasDot(w[1])) return Status::Error(msg::kNotArrayElement);
  if (m.vars().TypeOf(w[3]) != VarType::Numeric) return Status::Error(msg::Quoted(msg::kVariableWrongType, w[3]));
  float v;
  // The result is not tested because the type check above has already found x numeric.
  m.vars().GetNumericValue(w[3], v);
  m.vars().SetNumericValue(NumericElement(m, w[1]).name, v);
  return Ok();
}

Status CmdGetNumDim(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (w[2] != "=") return Status::Error(msg::kMissingSignEq);
  if (!HasDot(w[3])) return Status::Error(msg::kNotArrayElement);
  if (m.vars().TypeOf(w[1]) != VarType::Numeric) return Status::Error(msg::Quoted(msg::kVariableWrongType, w[1]));
  const ElementRef ref = NumericElement(m, w[3]);
  float v;
  const bool found = m.vars().GetNumericValue(ref.name, v);
  // The command ends with a silent status only when both the element and the index variable are
  // unknown.
  if (!found && !ref.indexDeclared) return Status::Silent();
  m.vars().SetNumericValue(w[1], v);
  return Ok();
}

Status CmdSetStrDim(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (w[2] != "=") return Status::Error(msg::kMissingSignEq);
  if (!HasDot(w[1])) return Status::Error(msg::Quoted(msg::kNotArrayElement, w[1]));
  if (m.vars().TypeOf(w[3]) != VarType::String) return Status::Error(msg::Quoted(msg::kVariableWrongType, w[3]));
  // The source text is copied out before the store is written.
  const std::string value = *m.vars().GetString(w[3]);
  std::string element;
  // An unknown index variable is not reported here, unlike in ResolveElement().
  RoundedElement(m, w[1], element);
  // A failed store ends the command silently, with no message.
  if (!m.vars().SetStringValue(element, value)) return Status::Silent();
  return Ok();
}

Status CmdGetStrDim(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (w[2] != "=") return Status::Error(msg::kMissingSignEq);
  if (!HasDot(w[3])) return Status::Error(msg::kNotArrayElement);
  if (m.vars().TypeOf(w[1]) != VarType::String) return Status::Error(msg::Quoted(msg::kVariableWrongType, w[1]));
  std::string element;
  RoundedElement(m, w[3], element);
  const std::string* value = m.vars().GetString(element);
  // A missing element ends the command silently, and the target keeps its value.
  if (!value) return Status::Silent();
  m.vars().SetStringValue(w[1], std::string(*value));
  return Ok();
}

// A plain name is returned as it stands with its type, even VarType::None, and the caller judges
// it. A dotted word fails on an unknown index variable, naming the index text, or on a missing
// element, naming the element such as "S.2".
Status ResolveElement(Interpreter& m, std::string_view word, std::string& name, VarType& type) {
  if (!HasDot(word)) {
    name.assign(word);
    type = m.vars().TypeOf(word);
    return Ok();
  }
  if (!RoundedElement(m, word, name)) {
    const std::string_view index = word.substr(word.find('.') + 1);
    return Status::Error(msg::Quoted(msg::kIndexVariableNotFound, index));
  }
  type = m.vars().TypeOf(name);
  if (type == VarType::None) return Status::Error(msg::Quoted(msg::kArrayElementNotFound, name));
  return Ok();
}

}  // namespace oz

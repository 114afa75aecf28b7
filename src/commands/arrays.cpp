// SETNUMDIM, GETNUMDIM, SETSTRDIM, GETSTRDIM and element references.
#include "commands/elements.h"

#include "base/text.h"
#include "commands/handlers.h"
#include "interp/interpreter.h"
#include "base/messages.h"

namespace oz {

namespace {

std::string ElementName(std::string_view array, int32_t index) {
  std::string name(array);
  name += '.';
  name += std::to_string(index);
  return name;
}

// The string commands and element references: the index is rounded, whether
// it is a variable or a literal.  False when the index variable is unknown.
bool RoundedElement(Interpreter& m, std::string_view word, std::string& name) {
  const size_t dot = word.find('.');
  const std::string_view array = word.substr(0, dot), index = word.substr(dot + 1);
  float v = 0.0f;
  bool known = true;
  if (StartsDigit(index)) v = ToSingle(Val(index));
  else known = m.vars().GetNumericValue(index, v);
  name = ElementName(array, RoundToInt(v));
  return known;
}

bool HasDot(std::string_view w) { return w.find('.') != std::string_view::npos; }

// An array command's line, parsed once: the element word split into array
// and index, the plain variable on the other side of "=", and the elements
// found so far by index.
struct ElementCache : StatementCache {
  ElementCache(const Statement& st, int elementWord, int valueWord) {
    const std::string_view word = st.words[elementWord];
    const size_t dot = word.find('.');
    array = word.substr(0, dot);
    index.name = word.substr(dot + 1);
    indexIsName = StartsName(index.name);
    indexIsDigit = StartsDigit(index.name);
    value.name = st.words[valueWord];
    missingEqual = st.words[2] != "=";
    noElement = dot == std::string_view::npos;
  }

  // The numeric commands: a literal index is rounded, a variable's value
  // truncated; an unknown index variable reads as 0.  Other words (a
  // negative literal) are read as VAL, rounded.
  int32_t NumericIndex(const VariableStore& vars, bool& indexDeclared) const {
    indexDeclared = true;
    if (!indexIsName) return RoundToInt(Val(index.name));
    const VariableStore::Id id = index.Get(vars);
    indexDeclared = vars.HasNumeric(id);
    return indexDeclared ? TruncToInt(vars.Numeric(id)) : 0;
  }

  // The string commands: the index is rounded, variable or literal; an
  // unknown index variable reads as 0.
  int32_t RoundedIndex(const VariableStore& vars) const {
    if (indexIsDigit) return RoundToInt(ToSingle(Val(index.name)));
    const VariableStore::Id id = index.Get(vars);
    return vars.HasNumeric(id) ? RoundToInt(vars.Numeric(id)) : 0;
  }

  VariableStore::Id Element(const VariableStore& vars, int32_t i) {
    constexpr int32_t kRemembered = 1 << 16;
    if (i >= 0 && i < kRemembered && size_t(i) < elements.size() && elements[size_t(i)] != VariableStore::kNone)
      return elements[size_t(i)];
    const VariableStore::Id id = vars.Find(ElementName(array, i));
    if (id != VariableStore::kNone && i >= 0 && i < kRemembered) {
      if (elements.size() <= size_t(i)) elements.resize(size_t(i) + 1, VariableStore::kNone);
      elements[size_t(i)] = id;
    }
    return id;
  }

  std::string_view array;
  NameRef index, value;
  bool indexIsName = false, indexIsDigit = false;
  bool missingEqual = false, noElement = false;  // the line's own faults, in the order they are reported
  std::vector<VariableStore::Id> elements;
};

}  // namespace

namespace {

// The checks every array command makes, in their order: "=" as word 2, an
// element word with ".", and a plain variable of the command's type on the
// other side.  SETSTRDIM names the word that is no element; the others do not.
struct ArrayLine {
  int elementWord, valueWord;
  VarType type;
  bool namesNonElement;
};

// The element and the plain variable an array line names, once its checks pass.
struct ArrayOperands {
  VariableStore::Id element, value;
  bool indexDeclared = true;  // numeric commands: false when the index variable is unknown
  const ElementCache* cache = nullptr;
};

// A numeric array line whose element was there, for the loop to run in
// place: with a variable index, by the elements found; with a whole number,
// as the copy between two variables it is.
void Describe(const Statement& st, const VariableStore& vars, const ArrayOperands& a, LineOp op) {
  const ElementCache& c = *a.cache;
  LineOperands f;
  if (c.indexIsName) {
    if (!vars.HasNumeric(c.index.id)) return;
    f.op = op;
    f.left = c.index.id;
    f.target = a.value;
    f.elements = &c.elements;
  } else {
    f.op = LineOp::LetCopy;
    f.target = op == LineOp::SetElement ? a.element : a.value;
    f.left = op == LineOp::SetElement ? a.value : a.element;
  }
  st.fast = f;
}

Status Resolve(Interpreter& m, const Statement& st, const ArrayLine& line, ArrayOperands& out) {
  const Words& w = st.words;
  ElementCache& c = CacheOf<ElementCache>(st, line.elementWord, line.valueWord);
  if (c.missingEqual) return Status::Error(msg::kMissingSignEqual);
  if (c.noElement)
    return Status::Error(line.namesNonElement ? msg::Format(msg::kNotArrayElementNamed, w[line.elementWord])
                                              : std::string(msg::kNotArrayElement));
  VariableStore& vars = m.vars();
  out.value = c.value.Get(vars);
  if (vars.TypeOf(out.value) != line.type)
    return Status::Error(msg::Format(msg::kVariableWrongType, w[line.valueWord]));
  const int32_t index =
      line.type == VarType::Numeric ? c.NumericIndex(vars, out.indexDeclared) : c.RoundedIndex(vars);
  out.element = c.Element(vars, index);
  out.cache = &c;
  return Ok();
}

}  // namespace

Status CmdSetNumDim(Interpreter& m, const Statement& st) {
  ArrayOperands a;
  if (Status s = Resolve(m, st, {1, 3, VarType::Numeric, false}, a); !s) return s;
  VariableStore& vars = m.vars();
  if (vars.HasNumeric(a.element)) {
    vars.SetNumeric(a.element, vars.Numeric(a.value));
    Describe(st, vars, a, LineOp::SetElement);
  }
  return Ok();
}

Status CmdGetNumDim(Interpreter& m, const Statement& st) {
  ArrayOperands a;
  if (Status s = Resolve(m, st, {3, 1, VarType::Numeric, false}, a); !s) return s;
  VariableStore& vars = m.vars();
  const bool found = vars.HasNumeric(a.element);
  if (!found && !a.indexDeclared) return Status::Silent(msg::Format(msg::kQuietNoElement, "GETNUMDIM", st.words[3]));
  vars.SetNumeric(a.value, found ? vars.Numeric(a.element) : 0.0f);
  if (found) Describe(st, vars, a, LineOp::GetElement);
  return Ok();
}

// SETSTRDIM copies into the element, GETSTRDIM out of it; a missing element
// ends the run without a message.
Status CopyString(Interpreter& m, const Statement& st, const ArrayLine& line, bool intoElement) {
  ArrayOperands a;
  if (Status s = Resolve(m, st, line, a); !s) return s;
  VariableStore& vars = m.vars();
  if (!vars.HasString(a.element))
    return Status::Silent(
        msg::Format(msg::kQuietNoElement, intoElement ? "SETSTRDIM" : "GETSTRDIM", st.words[line.elementWord]));
  if (a.element != a.value) {
    if (intoElement) vars.SetString(a.element, vars.String(a.value));
    else vars.SetString(a.value, vars.String(a.element));
  }
  return Ok();
}

Status CmdSetStrDim(Interpreter& m, const Statement& st) {
  return CopyString(m, st, {1, 3, VarType::String, true}, true);
}

Status CmdGetStrDim(Interpreter& m, const Statement& st) {
  return CopyString(m, st, {3, 1, VarType::String, false}, false);
}

Status ResolveElement(Interpreter& m, std::string_view word, std::string& name, VarType& type) {
  if (!HasDot(word)) {
    name.assign(word);
    type = m.vars().TypeOf(word);
    return Ok();
  }
  if (!RoundedElement(m, word, name)) {
    const std::string_view index = word.substr(word.find('.') + 1);
    return Status::Error(msg::Format(msg::kIndexVariableNotFound, index));
  }
  type = m.vars().TypeOf(name);
  if (type == VarType::None) return Status::Error(msg::Format(msg::kAeVariableNotFound, name));
  return Ok();
}

}  // namespace oz

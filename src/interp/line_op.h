// The common line shapes the run loop executes by itself, without a call to
// their handler.
//
// A handler that finds its line to be one of these shapes, with every
// variable it names already found in the store, describes the line here on
// that visit.  From then on the loop runs the line in place, and calls the
// handler again whenever the shape's guard fails (a variable declared again
// with another type, a zero divisor, an empty FOR stack, a full GOSUB
// stack...): the handler stays the one place where a command's rules,
// checks and messages live, and the loop only repeats the handler's own
// fast path on slots it has already resolved.
#pragma once

#include <cstdint>
#include <vector>

#include "data/expr_code.h"
#include "data/variable_store.h"

namespace oz {

struct Statement;

enum class LineOp : uint8_t {
  Call,      // call the handler
  Nothing,   // LABEL, ENDIF: the loop has nothing to do
  Else,      // ELSE: pass over what follows unless the IF was false
  Let,       // numeric target = left [op right], from slots or constants
  LetExpr,   // numeric target = any other expression
  If,        // a numeric comparison: block IF, THEN GOTO, or THEN statement
  Jump,      // GOTO to a label that exists
  Gosub,     // GOSUB to a SUB that exists
  Return,
  Next,
  SetElement,  // SETNUMDIM a.i = v, with the element found before
  GetElement,  // GETNUMDIM v = a.i, likewise
};

// Let's operator; Copy takes the left operand alone.
enum class LetOp : uint8_t { Copy, Add, Sub, Mul, Div, Mod };
// If's comparison; the only ones that decide between two numbers.
enum class CmpOp : uint8_t { Equal, NotEqual, Less, Greater };
// What If does when the comparison holds (block IF: also when it does not).
enum class IfForm : uint8_t { Block, Jump, Tail };

struct LineOperands {
  LineOp op = LineOp::Call;
  LetOp let = LetOp::Copy;
  CmpOp cmp = CmpOp::Equal;
  IfForm form = IfForm::Block;
  bool leftConst = false, rightConst = false;
  VariableStore::Id target = VariableStore::kNone, left = VariableStore::kNone, right = VariableStore::kNone;
  float leftValue = 0.0f, rightValue = 0.0f;
  int32_t jump = -1;                // Jump, Gosub, If's THEN GOTO: the head's line
  int32_t blockEnd = -1;            // block If, Else: where passing over lines stops
  const Statement* tail = nullptr;  // If's THEN statement
  const ExprCode* expr = nullptr;   // LetExpr
  const char* counter = nullptr;    // Next: its counter word, where the FOR entry remembers it
  // SetElement, GetElement: the plain variable is `target`, the index
  // variable `left` (or the whole number `index` when leftConst), and the
  // elements the line has found so far, by index.
  int32_t index = 0;
  const std::vector<VariableStore::Id>* elements = nullptr;
};

// Let's value from its operands, in single precision as the expression
// evaluator computes it; false when the handler must run instead (an operand
// that is no longer numeric, a zero divisor of %).
inline bool LetValue(const LineOperands& f, const VariableStore& vars, float& out) {
  float l, r;
  if (f.leftConst) l = f.leftValue;
  else if (vars.HasNumeric(f.left)) l = vars.Numeric(f.left);
  else return false;
  if (f.let == LetOp::Copy) {
    out = l;
    return true;
  }
  if (f.rightConst) r = f.rightValue;
  else if (vars.HasNumeric(f.right)) r = vars.Numeric(f.right);
  else return false;
  switch (f.let) {
    case LetOp::Add: out = l + r; return true;
    case LetOp::Sub: out = l - r; return true;
    case LetOp::Mul: out = l * r; return true;
    case LetOp::Div: out = l / r; return true;
    default: return ModuloOf(l, r, out);
  }
}

// The element an array line names, when its index variable is numeric and
// the element has been found before and is numeric; kNone otherwise.
inline VariableStore::Id KnownElement(const LineOperands& f, const VariableStore& vars) {
  int32_t i = f.index;
  if (!f.leftConst) {
    if (!vars.HasNumeric(f.left)) return VariableStore::kNone;
    i = TruncToInt(vars.Numeric(f.left));
  }
  if (uint32_t(i) >= f.elements->size()) return VariableStore::kNone;
  const VariableStore::Id id = (*f.elements)[size_t(i)];
  return vars.HasNumeric(id) ? id : VariableStore::kNone;
}

// If's comparison; false when the handler must run instead (a side that is
// no longer a numeric variable).
inline bool IfHolds(const LineOperands& f, const VariableStore& vars, bool& out) {
  if (vars.TypeOf(f.left) != VarType::Numeric) return false;
  float r;
  if (f.rightConst) r = f.rightValue;
  else if (vars.TypeOf(f.right) == VarType::Numeric) r = vars.Numeric(f.right);
  else return false;
  const float l = vars.Numeric(f.left);
  switch (f.cmp) {
    case CmpOp::Equal: out = l == r; break;
    case CmpOp::NotEqual: out = l != r; break;
    case CmpOp::Less: out = l < r; break;
    case CmpOp::Greater: out = l > r; break;
  }
  return true;
}

}  // namespace oz

// The compiled form of an expression: a flat postfix program lowered from
// its tree.  Shared with the handlers that evaluate the most common shapes
// in line.
#pragma once

#include <memory>
#include <vector>

#include "data/expr_tree.h"
#include "base/text.h"
#include "data/variable_store.h"

namespace oz {

// Where an instruction takes its operand from: a binary operator's right
// side, or what a push pushes.
enum class From : uint8_t { Stack, Const, Var, None };

// An operator and where its operand comes from, as one dispatch code.
constexpr uint8_t OpCode(ExprOp op, From from) { return uint8_t(uint8_t(op) << 2 | uint8_t(from)); }

struct ExprInstr {
  ExprOp op = ExprOp::Const;  // Const and Var push; binary operators combine; functions apply to the top
  From from = From::None;
  uint8_t code = 0;  // OpCode(op, from)
  float value = 0.0f;                                   // From::Const
  mutable VariableStore::Id id = VariableStore::kNone;  // From::Var, once found
  const ExprNode* node = nullptr;  // names, argument texts and messages
  // StrLen: the line its name was last read from, and that name.
  mutable const char* line = nullptr;
  mutable NameRef lineName;
};

struct ExprCode {
  std::unique_ptr<ExprNode> tree;
  std::vector<ExprInstr> code;
  size_t depth = 0;  // the most values on the stack at once
  // "x", and "x op 2" or "x op y" with op one of + - * / %: the shapes most
  // lines in a loop have.
  enum class Shape : uint8_t { General, Var, VarOp } shape = Shape::General;
};

// "%": both sides truncated to whole numbers; false for a zero divisor.
// A divisor of -1 gives 0 (the one quotient that overflows).
inline bool ModuloOf(float left, float right, float& out) {
  const int32_t li = TruncToInt(left), ri = TruncToInt(right);
  if (ri == 0) return false;
  out = ri == -1 ? 0.0f : float(li % ri);
  return true;
}

// The value of an expression of one of the common shapes whose variables
// have all been found before, without side effects; false when the general
// evaluation must run instead.
inline bool EvaluateInLine(const ExprCode& e, const VariableStore& vars, float& out) {
  if (e.shape == ExprCode::Shape::General) return false;
  const ExprInstr& a = e.code[0];
  if (!vars.HasNumeric(a.id)) return false;
  const float l = vars.Numeric(a.id);
  if (e.shape == ExprCode::Shape::Var) {
    out = l;
    return true;
  }
  const ExprInstr& b = e.code[1];
  float r;
  if (b.from == From::Const) {
    r = b.value;
  } else {
    if (!vars.HasNumeric(b.id)) return false;
    r = vars.Numeric(b.id);
  }
  // + - * / in single precision give exactly the double result rounded to
  // single, which is what every operator must yield.
  switch (b.op) {
    case ExprOp::Add: out = l + r; break;
    case ExprOp::Sub: out = l - r; break;
    case ExprOp::Mul: out = l * r; break;
    case ExprOp::Div: out = l / r; break;
    default:  // %: a zero divisor is an error, which the general path reports
      return ModuloOf(l, r, out);
  }
  return true;
}

}  // namespace oz

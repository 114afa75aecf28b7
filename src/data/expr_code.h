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

// An instruction of an expression of numbers, variables and + - * / %
// only, with its variables found: eight bytes where ExprInstr has many.
struct ArithInstr {
  uint8_t code = 0;  // OpCode(op, from), as in ExprInstr
  union {
    float value = 0.0f;    // From::Const
    VariableStore::Id id;  // From::Var
  };
};

struct ExprCode {
  std::unique_ptr<ExprNode> tree;
  std::vector<ExprInstr> code;
  // The same program in ArithInstr, once its variables have all been found
  // numeric (see MakeArith); empty until then, and for other expressions.
  mutable std::vector<ArithInstr> arith;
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

// The most values an ArithInstr program may hold at once.
inline constexpr size_t kArithDepth = 16;

// Builds e.arith when every instruction of e is a number, a variable found
// numeric in `vars`, or + - * / % ; true when e.arith is there.
inline bool MakeArith(const ExprCode& e, const VariableStore& vars) {
  if (!e.arith.empty()) return true;
  if (e.depth > kArithDepth) return false;
  std::vector<ArithInstr> out;
  for (const ExprInstr& in : e.code) {
    if (in.op != ExprOp::Const && in.op != ExprOp::Var && !IsArith(in.op)) return false;
    ArithInstr a;
    a.code = in.code;
    if (in.from == From::Var) {
      if (!vars.HasNumeric(in.id)) return false;
      a.id = in.id;
    } else {
      a.value = in.value;
    }
    out.push_back(a);
  }
  e.arith = std::move(out);
  return true;
}

// The value of e.arith, whose variables are still numeric (the caller
// knows); the same operations in the same order as the general evaluation.
// False for a zero divisor of %, which the general evaluation reports.
inline bool EvaluateArith(const ExprCode& e, const VariableStore& vars, float& out) {
  float stack[kArithDepth + 1];
  size_t sp = 0;
  float top = 0.0f;
  for (const ArithInstr& in : e.arith) {
    float l, r;
    switch (in.code) {
      case OpCode(ExprOp::Const, From::Const):
        stack[sp++] = top;
        top = in.value;
        break;
      case OpCode(ExprOp::Var, From::Var):
        stack[sp++] = top;
        top = vars.Numeric(in.id);
        break;
#define OZ_ARITH(OP, STEP)                  \
  case OpCode(ExprOp::OP, From::Stack):     \
    r = top;                                \
    l = stack[--sp];                        \
    STEP;                                   \
    top = l;                                \
    break;                                  \
  case OpCode(ExprOp::OP, From::Const):     \
    r = in.value;                           \
    l = top;                                \
    STEP;                                   \
    top = l;                                \
    break;                                  \
  case OpCode(ExprOp::OP, From::Var):       \
    r = vars.Numeric(in.id);                \
    l = top;                                \
    STEP;                                   \
    top = l;                                \
    break;
      OZ_ARITH(Add, l += r)
      OZ_ARITH(Sub, l -= r)
      OZ_ARITH(Mul, l *= r)
      OZ_ARITH(Div, l /= r)
      OZ_ARITH(Mod, if (!ModuloOf(l, r, l)) return false)
#undef OZ_ARITH
      default:
        return false;
    }
  }
  out = top;
  return true;
}

}  // namespace oz

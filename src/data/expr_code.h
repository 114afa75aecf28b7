// The compiled form of an expression: a flat postfix program lowered from
// its tree.  Shared with the handlers that evaluate the most common shapes
// in line.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "data/arith.h"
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
  mutable bool arithCalls = false;  // arith holds a function (a library call for SIN)
  size_t depth = 0;  // the most values on the stack at once
  // "x", and "x op 2" or "x op y" with op one of + - * / %: the shapes most
  // lines in a loop have.
  enum class Shape : uint8_t { General, Var, VarOp } shape = Shape::General;
};

// std::floor, by the conversion instruction where the value has a fraction
// to drop (std::floor is a library call where the target has no rounding
// instruction); zeros keep their sign.
inline double Floor(double v) {
  if (!(std::fabs(v) < 4503599627370496.0)) return v;  // 2^52: whole already, or NaN
  const double t = double(int64_t(v));
  if (t > v) return t - 1.0;
  return t == 0.0 ? std::copysign(0.0, v) : t;
}

// The angle SIN, COS and TAN take: x brought into [0, 2 pi) as the language
// has always done it, with pi rounded to single.  The number of turns is
// the floor of the rounded quotient x / t; the product by 1 / t is within
// three units in the last place of it, so where that product is further
// than eight units from a whole number both have the same floor, and the
// division, whose latency every SIN would wait out, is only made where it
// is not.
inline double ReduceAngle(float x) {
  const float p = ToSingle(4.0 * std::atan(1.0));
  const float t = ToSingle(2.0 * double(p));
  if (x >= 0.0f && x < t) return x;
  const double near = double(x) * (1.0 / double(t));
  double turns = Floor(near);
  const double margin = std::fabs(near) * 0x1p-49;
  if (!(near - turns > margin && turns + 1.0 - near > margin)) turns = Floor(double(x) / double(t));
  return ToSingle(double(x) - double(p) * 2.0 * turns);
}

// The sign, ABS, SQR of a number not below zero, and SIN: the functions of
// one number the compact form computes, with the evaluator's own steps.
inline bool IsCompactFunction(ExprOp op) {
  return op == ExprOp::Neg || op == ExprOp::Abs || op == ExprOp::Sqr || op == ExprOp::Sin;
}

// Applies the compact function of `code` to x, as the evaluator computes it;
// false for the root of a negative number, the evaluator's error to report.
inline bool CompactFunction(uint8_t code, float& x) {
  switch (code) {
    case OpCode(ExprOp::Neg, From::None): x = -x; return true;
    case OpCode(ExprOp::Abs, From::None): x = std::fabs(x); return true;
    case OpCode(ExprOp::Sqr, From::None):
      if (x < 0.0f) return false;
      x = std::sqrt(x);
      return true;
    default: x = ToSingle(std::sin(ReduceAngle(x))); return true;
  }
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
  // %'s zero divisor is an error, which the general path reports.
  out = l;
  return Arith(b.op, out, r);
}

// The cases of a binary operator in an evaluation loop over `in`, with the
// top of the stack in `top` and the values under it in `stack`: one for each
// place the right operand can come from (under the top, a number, or the
// variable that LOAD_RIGHT reads into `r`).  STEP combines `l` and `r` into
// `l`, which becomes the top; OZ_ARITH_STEP is the step of an operator of
// Arith(), with FAIL for %'s zero divisor.
#define OZ_BINARY_CASES(OP, STEP, LOAD_RIGHT) \
  case OpCode(ExprOp::OP, From::Stack): {     \
    const float r = top;                      \
    float l = stack[--sp];                    \
    STEP;                                     \
    top = l;                                  \
    break;                                    \
  }                                           \
  case OpCode(ExprOp::OP, From::Const): {     \
    const float r = in.value;                 \
    float l = top;                            \
    STEP;                                     \
    top = l;                                  \
    break;                                    \
  }                                           \
  case OpCode(ExprOp::OP, From::Var): {       \
    float r;                                  \
    LOAD_RIGHT;                               \
    float l = top;                            \
    STEP;                                     \
    top = l;                                  \
    break;                                    \
  }

#define OZ_ARITH_STEP(OP, FAIL) \
  if (!Arith<ExprOp::OP>(l, r)) FAIL

// The most values an ArithInstr program may hold at once.
inline constexpr size_t kArithDepth = 16;

// Builds e.arith when every instruction of e is a number, a variable found
// numeric in `vars`, + - * / % or a compact function; true when e.arith is
// there.
inline bool MakeArith(const ExprCode& e, const VariableStore& vars) {
  if (!e.arith.empty()) return true;
  if (e.depth > kArithDepth) return false;
  std::vector<ArithInstr> out;
  bool calls = false;
  for (const ExprInstr& in : e.code) {
    const bool function = IsCompactFunction(in.op);
    if (in.op != ExprOp::Const && in.op != ExprOp::Var && !IsArith(in.op) && !function) return false;
    calls = calls || function;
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
  e.arithCalls = calls;
  e.arith = std::move(out);
  return true;
}

// The value of e.arith, whose variables are still numeric (the caller
// knows); the same operations in the same order as the general evaluation.
// False for a zero divisor of % or the root of a negative number, which the
// general evaluation reports.  Without kFunctions, only for code without
// functions (!e.arithCalls): a loop that inlines it keeps its registers
// without a call to save them around.
template <bool kFunctions = true>
[[gnu::always_inline]] inline bool EvaluateArith(const ExprCode& e, const VariableStore& vars, float& out) {
  float stack[kArithDepth + 1];
  size_t sp = 0;
  float top = 0.0f;
  for (const ArithInstr& in : e.arith) {
    switch (in.code) {
      case OpCode(ExprOp::Const, From::Const):
        stack[sp++] = top;
        top = in.value;
        break;
      case OpCode(ExprOp::Var, From::Var):
        stack[sp++] = top;
        top = vars.Numeric(in.id);
        break;
#define OZ_COMPACT_CASES(OP) OZ_BINARY_CASES(OP, OZ_ARITH_STEP(OP, return false), r = vars.Numeric(in.id))
      OZ_ARITH_OPS(OZ_COMPACT_CASES)
#undef OZ_COMPACT_CASES
      case OpCode(ExprOp::Neg, From::None):
      case OpCode(ExprOp::Abs, From::None):
      case OpCode(ExprOp::Sqr, From::None):
      case OpCode(ExprOp::Sin, From::None):
        if constexpr (kFunctions) {
          if (!CompactFunction(in.code, top)) return false;
          break;
        } else {
          return false;
        }
      default:
        return false;
    }
  }
  out = top;
  return true;
}

// EvaluateArith() with functions, out of line: the call it makes for SIN
// stays out of the loop that calls this.
bool EvaluateArithCall(const ExprCode& e, const VariableStore& vars, float& out);

}  // namespace oz

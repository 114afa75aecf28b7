// The shape of an expression: the text split at the rightmost outer-level
// occurrence of the loosest operator (+ - * % / ^ E, loosest first), both
// sides split again, down to numbers, names and function calls.  The shape
// depends on the text alone.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace oz {

enum class ExprOp : uint8_t {
  Const, Var, Fail,
  Add, Sub, Mul, Mod, Div, Pow, Exp10,
  Neg, Log, Ln, Sqr, Exp, Abs, Sgn, Atn, Sin, Cos, Tan, Int, Rnd,
  StrLen, Instr,
};

constexpr bool IsBinary(ExprOp op) { return op >= ExprOp::Add && op <= ExprOp::Exp10; }
// + - * / %: the operators whose single-precision result needs nothing but
// their two operands.
constexpr bool IsArith(ExprOp op) { return op >= ExprOp::Add && op <= ExprOp::Div; }

struct ExprNode {
  ExprOp op = ExprOp::Const;
  float value = 0.0f;
  std::string text;  // variable name, function argument text, or error message
  std::unique_ptr<ExprNode> a, b;
};

// The tree of `text`, after the parenthesis check (a text that fails it is
// a single Fail node).  Errors that the text alone decides are Fail nodes
// where the evaluation would meet them.
std::unique_ptr<ExprNode> ParseExpr(std::string_view text);

struct ExprFunction {
  std::string_view name;  // in upper case; a call matches it in any case
  ExprOp op;
  std::string_view summary;
};
// The functions an expression may call, the sign "-" first.
std::span<const ExprFunction> ExprFunctions();

}  // namespace oz

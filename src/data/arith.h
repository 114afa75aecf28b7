// The arithmetic of + - * / %, written once.  Every evaluator combines two
// numbers through Arith(): the general evaluation, its compact form, the
// in-line shapes of an assignment and the run loop's own assignments.  A
// change to an operator's rule is made here and nowhere else
// (tools/compare_runs.py checks that the evaluators still agree).
#pragma once

#include <cstdint>

#include "base/text.h"
#include "data/expr_tree.h"

namespace oz {

// The operators of IsArith(), for the cases and tables made from them.
#define OZ_ARITH_OPS(X) X(Add) X(Sub) X(Mul) X(Div) X(Mod)

// "%": both sides truncated to whole numbers; false for a zero divisor.
// A divisor of -1 gives 0 (the one quotient that overflows).
inline bool ModuloOf(float left, float right, float& out) {
  const int32_t li = TruncToInt(left), ri = TruncToInt(right);
  if (ri == 0) return false;
  out = ri == -1 ? 0.0f : float(li % ri);
  return true;
}

// l = l kOp r.  + - * / in single precision give exactly the double result
// rounded to single, which is what every operator must yield.  False, with
// l unchanged, for % by a zero divisor: each evaluator reports that in its
// own way (a message, or the handler that writes it).  For + - * / the
// result is always true, so an inlined caller keeps no test.
template <ExprOp kOp>
[[gnu::always_inline]] inline bool Arith(float& l, float r) {
  static_assert(IsArith(kOp));
  if constexpr (kOp == ExprOp::Add) l += r;
  else if constexpr (kOp == ExprOp::Sub) l -= r;
  else if constexpr (kOp == ExprOp::Mul) l *= r;
  else if constexpr (kOp == ExprOp::Div) l /= r;
  else return ModuloOf(l, r, l);
  return true;
}

// Arith() for an operator known only while running; false for one that is
// not IsArith().
inline bool Arith(ExprOp op, float& l, float r) {
  switch (op) {
#define OZ_ARITH_CASE(name) \
  case ExprOp::name: return Arith<ExprOp::name>(l, r);
    OZ_ARITH_OPS(OZ_ARITH_CASE)
#undef OZ_ARITH_CASE
    default: return false;
  }
}

}  // namespace oz

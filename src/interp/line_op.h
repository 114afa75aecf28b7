// The common line shapes the run loop executes by itself, without a call to
// their handler.
//
// A handler that finds its line to be one of these shapes, with every
// variable it names already found in the store, describes the line here
// whenever it runs it.  From then on the loop runs the line in place, and
// calls the handler again whenever the shape's guard fails (a zero divisor,
// an empty FOR stack, a full GOSUB stack...): the handler stays the one place
// where a command's rules, checks and messages live, and the loop only
// repeats the handler's own fast path on slots it has already resolved.
// The variables a description names keep their kinds while the store's
// KindChanges() stays the same; when it moves, the loop forgets every
// description (Program::ForgetShapes) before it runs another line.
#pragma once

#include <cstdint>
#include <vector>

#include "data/expr_code.h"
#include "data/remainder.h"
#include "data/variable_store.h"

namespace oz {

struct Statement;

// Every shape, in one list for the enum and the loop's jump table.
#define OZ_LINE_OPS(X)                                                         \
  X(Call)      /* call the handler */                                          \
  X(End)       /* the empty line past the script's end: the loop returns */    \
  X(Nothing)   /* LABEL, ENDIF: the loop has nothing to do */                  \
  X(Else)      /* ELSE: pass over what follows unless the IF was false */      \
  /* Numeric target = the number `value`; = left; = left op right (a */       \
  /* variable), or left op `value` (the K forms; LetModK by `remainder`, */   \
  /* the whole number `value` but 0). */                                       \
  X(LetConst) X(LetCopy) X(LetAdd) X(LetSub) X(LetMul) X(LetDiv) X(LetMod)     \
  X(LetAddK) X(LetSubK) X(LetMulK) X(LetDivK) X(LetModK)                       \
  X(LetArith)  /* numeric target = numbers, variables and + - * / % */         \
  X(LetArithCall) /* the same with the sign, ABS, SQR or SIN too */            \
  X(LetExpr)   /* numeric target = any other expression */                     \
  /* A numeric comparison of left and right (or `value` when rightConst): */   \
  /* block IF, THEN GOTO `jump`, THEN `tail`. */                               \
  X(IfBlock) X(IfJump) X(IfTail)                                               \
  X(Jump)      /* GOTO to a label that exists */                               \
  X(Gosub)     /* GOSUB to a SUB that exists */                                \
  X(Return)                                                                    \
  X(Next)                                                                      \
  /* SETNUMDIM a.i = v, GETNUMDIM v = a.i: v is `target`, the index variable */ \
  /* `left`; the elements the line has found so far, by index. */              \
  X(SetElement) X(GetElement)                                                  \
  /* String target = left + right; LEFT$/RIGHT$ left n (`index`); MID$ */      \
  /* left start (`index`) count (`jump`): string variables, whole numbers. */  \
  X(Join) X(Left) X(Right) X(Mid)                                               \
  X(Break)     /* a breakpoint: the debugger looks, then the handler runs */

#define OZ_LINE_OP_ENUM(name) name,
enum class LineOp : uint8_t { OZ_LINE_OPS(OZ_LINE_OP_ENUM) };
#undef OZ_LINE_OP_ENUM

// An IF operator as written: = <> < > decide between two numbers; NOT only
// between texts; any other word decides nothing.
enum class CompareOp : uint8_t { Equal, NotEqual, Less, Greater, Not, Other };
inline bool DecidesNumbers(CompareOp op) { return op <= CompareOp::Greater; }

struct LineOperands {
  LineOp op = LineOp::Call;
  CompareOp cmp = CompareOp::Equal;
  bool rightConst = false;  // the If shapes
  VariableStore::Id target = VariableStore::kNone, left = VariableStore::kNone, right = VariableStore::kNone;
  float value = 0.0f;
  int32_t jump = -1;  // Jump, Gosub, IfJump: the head's line
  int32_t index = 0;
  // IfBlock, Else: how many lines there are before the ELSE or ENDIF where
  // passing over stops; kNoBlockEnd when none follows.
  uint32_t passed = 0;
  static constexpr uint32_t kNoBlockEnd = UINT32_MAX;
  // What one shape alone names; the shape says which (every line of a long
  // script holds one of these).
  union {
    const Statement* tail = nullptr;  // IfTail's THEN statement
    const ExprCode* expr;             // LetArith, LetArithCall, LetExpr
    const char* counter;              // Next: its counter word, where the FOR entry remembers it
    const std::vector<VariableStore::Id>* elements;  // SetElement, GetElement
    FixedRemainder remainder;                        // LetModK
  };
};

inline float RightOf(const LineOperands& f, const VariableStore& vars) {
  return f.rightConst ? f.value : vars.Numeric(f.right);
}

// The element an array line names, when the element has been found before
// and is numeric; kNone otherwise.  The index is truncated, as the commands
// do: any value outside the elements found is left to them.
inline VariableStore::Id KnownElement(const LineOperands& f, const VariableStore& vars) {
  const float x = vars.Numeric(f.left);
  const std::vector<VariableStore::Id>& elements = *f.elements;
  if (!(x > -1.0f && x < float(elements.size()))) return VariableStore::kNone;
  const VariableStore::Id id = elements[size_t(int32_t(x))];
  return vars.HasNumeric(id) ? id : VariableStore::kNone;
}

// Whether single `x` truncates to a 32-bit integer without saturating.
inline bool TruncatesToInt(float x) { return x >= -2147483648.0f && x < 2147483648.0f; }

// `l op r` for an operator that DecidesNumbers(); false for the others.
inline bool Compare(CompareOp op, float l, float r) {
  switch (op) {
    case CompareOp::Equal: return l == r;
    case CompareOp::NotEqual: return l != r;
    case CompareOp::Less: return l < r;
    case CompareOp::Greater: return l > r;
    default: return false;
  }
}

}  // namespace oz

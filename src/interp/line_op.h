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
#include "data/variable_store.h"

namespace oz {

struct Statement;

// Every shape, in one list for the enum and the loop's jump table.
#define OZ_LINE_OPS(X)                                                        \
  X(Call)      /* call the handler */                                          \
  X(End)       /* the empty line past the script's end: the loop returns */    \
  X(Nothing)   /* LABEL, ENDIF: the loop has nothing to do */                  \
  X(Else)      /* ELSE: pass over what follows unless the IF was false */      \
  /* Numeric target = left, or left op right, with `left` a variable (a */     \
  /* number too for LetCopy) and `right` a variable or a number. */           \
  X(LetCopy) X(LetAdd) X(LetSub) X(LetMul) X(LetDiv) X(LetMod)                 \
  X(LetArith)  /* numeric target = numbers, variables and + - * / % */         \
  X(LetExpr)   /* numeric target = any other expression */                     \
  X(If)        /* a numeric comparison: block IF, THEN GOTO or THEN statement */ \
  X(Jump)      /* GOTO to a label that exists */                               \
  X(Gosub)     /* GOSUB to a SUB that exists */                                \
  X(Return)                                                                    \
  X(Next)                                                                      \
  X(SetElement) /* SETNUMDIM a.i = v, with the element found before */         \
  X(GetElement) /* GETNUMDIM v = a.i, likewise */                              \
  /* String target = left + right; LEFT$/RIGHT$ left n (`index`); MID$ */      \
  /* left start (`index`) count (`jump`): string variables, whole numbers. */  \
  X(Join) X(Left) X(Right) X(Mid)

#define OZ_LINE_OP_ENUM(name) name,
enum class LineOp : uint8_t { OZ_LINE_OPS(OZ_LINE_OP_ENUM) };
#undef OZ_LINE_OP_ENUM

// An IF operator as written: = <> < > decide between two numbers; NOT only
// between texts; any other word decides nothing.
enum class CompareOp : uint8_t { Equal, NotEqual, Less, Greater, Not, Other };
inline bool DecidesNumbers(CompareOp op) { return op <= CompareOp::Greater; }
// What If does when the comparison holds (block IF: also when it does not).
enum class IfForm : uint8_t { Block, Jump, Tail };

struct LineOperands {
  LineOp op = LineOp::Call;
  CompareOp cmp = CompareOp::Equal;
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

inline float LeftOf(const LineOperands& f, const VariableStore& vars) {
  return f.leftConst ? f.leftValue : vars.Numeric(f.left);
}
inline float RightOf(const LineOperands& f, const VariableStore& vars) {
  return f.rightConst ? f.rightValue : vars.Numeric(f.right);
}

// The element an array line names, when the element has been found before
// and is numeric; kNone otherwise.
inline VariableStore::Id KnownElement(const LineOperands& f, const VariableStore& vars) {
  const int32_t i = f.leftConst ? f.index : TruncToInt(vars.Numeric(f.left));
  if (uint32_t(i) >= f.elements->size()) return VariableStore::kNone;
  const VariableStore::Id id = (*f.elements)[size_t(i)];
  return vars.HasNumeric(id) ? id : VariableStore::kNone;
}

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

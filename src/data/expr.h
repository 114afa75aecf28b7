// Numeric expressions, as text, to single-precision values.
//
// Each text is parsed once into its tree (expr_tree.h), and the tree lowered
// to a flat postfix program that evaluates the left side of every operator
// before its right side, as the tree does: the same values and the same
// first error, in the same order, as splitting the text afresh would give.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/status.h"
#include "data/pending_failure.h"

namespace oz {

class VariableStore;
class Random;
struct ExprCode;

struct EvalContext {
  const VariableStore& vars;
  Random& rnd;
  // The current line (kept by the run loop): STRLEN and INSTR read their
  // names from it.
  const std::string_view& line;
  // A missing string in INSTR is reported after the command finishes.
  PendingFailure& pending;
  std::vector<float> stack;  // the evaluation's values, reused
};

class Evaluator {
 public:
  Evaluator();
  ~Evaluator();
  Evaluator(const Evaluator&) = delete;
  Evaluator& operator=(const Evaluator&) = delete;

  // The parenthesis check, then the value.  On error `out` is 0.
  Status EvalExpr(EvalContext& ctx, std::string_view text, float& out);

  // The same in two steps, for callers that keep the compiled form (it
  // stays valid until Clear()).  Evaluate() takes the general path: callers
  // try EvaluateInLine() (expr_code.h) first.
  const ExprCode* Compile(std::string_view text);
  static Status Evaluate(const ExprCode& code, EvalContext& ctx, float& out);

  // Forgets every compiled text.  Compiled forms remember where variables
  // live in the store, so this must go with every VariableStore::Clear().
  void Clear();

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::unique_ptr<ExprCode>, Hash, std::equal_to<>> cache_;
};

}  // namespace oz

// EvalExpr: a numeric expression, as text, to a single-precision value.
//
// The text is split at the rightmost outer-level occurrence of the loosest
// operator (+ - * % / ^ E, loosest first) and both sides are evaluated again.
// That split depends on the text alone, so each text is turned once into a
// tree that records it, and evaluating the tree gives the same values and
// the same first error, in the same order, as splitting afresh would.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "interp/script_error.h"

namespace oz {

class VariableStore;
class Random;
struct ExprNode;

struct EvalContext {
  const VariableStore& vars;
  Random& rnd;
  std::string_view line;  // the current line: STRLEN and INSTR read their names from it
  // A missing string in INSTR is reported after the command finishes.
  std::optional<ScriptError>& deferred;
};

class Evaluator {
 public:
  Evaluator();
  ~Evaluator();
  Evaluator(const Evaluator&) = delete;
  Evaluator& operator=(const Evaluator&) = delete;

  // The parenthesis check, then the value.  On error `out` is 0.
  Status EvalExpr(EvalContext& ctx, std::string_view text, float& out);

  // The same in two steps, for callers that keep the compiled form: it
  // stays valid until Clear().
  const ExprNode* Compile(std::string_view text);
  static Status Evaluate(const ExprNode& tree, EvalContext& ctx, float& out);

  // Forgets every compiled text.  Compiled forms remember where variables
  // live in the store, so this must go with every VariableStore::Clear().
  void Clear();

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::unique_ptr<ExprNode>, Hash, std::equal_to<>> cache_;
};

}  // namespace oz

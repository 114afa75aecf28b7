// IF in its two forms, ELSE and ENDIF.
#include <optional>
#include <vector>

#include "commands/conditions.h"

#include "base/messages.h"
#include "base/text.h"
#include "commands/handlers.h"
#include "interp/interpreter.h"

namespace oz {

namespace {

enum class Truth { False, True, Unknown };

Truth FromBool(bool b) { return b ? Truth::True : Truth::False; }

// Numbers are single precision everywhere, literals in conditions included.
float Literal(std::string_view w) { return ToSingle(Val(w)); }

CompareOp ToCompareOp(std::string_view op) {
  if (op == "=") return CompareOp::Equal;
  if (op == "<>") return CompareOp::NotEqual;
  if (op == "<") return CompareOp::Less;
  if (op == ">") return CompareOp::Greater;
  if (op == "NOT") return CompareOp::Not;
  return CompareOp::Other;
}

// Numbers know = <> < >; any other operator decides nothing.
Truth CompareNumbers(CompareOp op, float l, float r) {
  return DecidesNumbers(op) ? FromBool(Compare(op, l, r)) : Truth::Unknown;
}

// "a op b" from words 1 to 3, parsed once.
struct SimpleCondition {
  explicit SimpleCondition(const Statement& st) {
    const Words& w = st.words;
    left.name = w[1];
    right.name = w[3];
    opText = w[2];
    op = ToCompareOp(w[2]);
    rightIsNumber = !w[3].empty() && std::string_view("0123456789.-").find(w[3][0]) != std::string_view::npos;
    rightIsName = StartsName(w[3]);
    if (rightIsNumber) number = Literal(w[3]);
    // A string is compared with a quoted text after the operator if there is one.
    const size_t q1 = w[2].empty() ? std::string_view::npos
                                   : st.text().find('"', size_t(w[2].data() + w[2].size() - st.text().data()));
    const size_t q2 = q1 == std::string_view::npos ? q1 : st.text().find('"', q1 + 1);
    hasQuoted = q2 != std::string_view::npos;
    if (hasQuoted) quoted = st.text().substr(q1 + 1, q2 - q1 - 1);
  }

  // A numeric comparison whose variables have been found before, without
  // side effects; false when the general evaluation must run instead.
  bool EvaluateInLine(const VariableStore& vars, Truth& out) const {
    if (vars.TypeOf(left.id) != VarType::Numeric) return false;
    float r = 0.0f;
    if (rightIsNumber) r = number;
    else if (!rightIsName || vars.TypeOf(right.id) != VarType::Numeric) return false;
    else r = vars.Numeric(right.id);
    out = CompareNumbers(op, vars.Numeric(left.id), r);
    return true;
  }

  // The comparison as the loop runs it in place: only between numeric
  // variables already found, or a variable and a number, with an operator
  // that decides.  False when the line is not of that shape now.
  bool Describe(const VariableStore& vars, LineOperands& f) const {
    if (vars.TypeOf(left.id) != VarType::Numeric || !DecidesNumbers(op)) return false;
    f.cmp = op;
    f.left = left.id;
    f.rightConst = rightIsNumber;
    f.value = number;
    f.right = right.id;
    return rightIsNumber || (rightIsName && vars.TypeOf(right.id) == VarType::Numeric);
  }

  Status Evaluate(Interpreter& m, Truth& out) const {
    VariableStore& vars = m.vars();
    const VariableStore::Id l = left.Get(vars);
    const VarType type = vars.TypeOf(l);
    if (type == VarType::Numeric) {
      float r = 0.0f;
      if (rightIsNumber) {
        r = number;
      } else if (rightIsName) {
        const VariableStore::Id id = right.Get(vars);
        if (vars.TypeOf(id) != VarType::Numeric) return Status::Error(msg::kIfVariableWrongType);
        r = vars.Numeric(id);
      }
      out = CompareNumbers(op, vars.Numeric(l), r);
      return Ok();
    }
    if (type == VarType::String) {
      const std::string& lv = vars.String(l);
      const std::string_view rv = hasQuoted ? quoted : std::string_view(m.GetStringValue(right.name));
      if (op == CompareOp::Equal) out = FromBool(lv == rv);
      else if (op == CompareOp::NotEqual || op == CompareOp::Not) out = FromBool(lv != rv);
      else return Status::Error(msg::Format(msg::kIfInvalidOperator, opText));
      return Ok();
    }
    if (type == VarType::None) return Status::Error(msg::Format(msg::kIfVariableNotFound, left.name));
    return Status::Error(msg::kIfVariableWrongType);
  }

  NameRef left, right;
  std::string_view opText, quoted;
  CompareOp op;
  bool rightIsNumber, rightIsName, hasQuoted;
  float number = 0.0f;
};

// One side of AND or OR: "left op right" with the first operator found.
Status CompoundPart(Interpreter& m, std::string_view part, bool& out) {
  const size_t at = part.find_first_of("<>=");
  if (at == std::string_view::npos) return Status::Error(msg::kConditionalOperatorNotFound);
  const size_t opLen = part.substr(at, 2) == "<>" ? 2 : 1;
  const std::string_view op = part.substr(at, opLen);
  const std::string_view left = Trim(part.substr(0, at)), right = Trim(part.substr(at + opLen));

  VariableStore& vars = m.vars();
  const VarType type = vars.TypeOf(left);
  if (type == VarType::Numeric) {
    float l, r;
    vars.GetNumericValue(left, l);
    if (StartsDigit(right)) r = Literal(right);
    else if (!vars.GetNumericValue(right, r)) return Status::Error(msg::Format(msg::kVariable1NotFound, right));
    out = CompareNumbers(ToCompareOp(op), l, r) == Truth::True;
    return Ok();
  }
  if (type == VarType::String) {
    const std::string l = *vars.GetString(left);
    std::string r;
    if (!right.empty() && right[0] == '"') {
      std::string_view quoted = right.substr(1);
      r = quoted.substr(0, quoted.find('"'));
    } else {
      r = m.GetStringValue(right);
    }
    out = (op == "=" && l == r) || (op == "<>" && l != r);
    return Ok();
  }
  return Status::Error(msg::Format(msg::kVtypeVariableNotFound, left));
}

// The text of the line from the blank after IF up to `at`, and after it.
Status Compound(Interpreter& m, std::string_view line, size_t at, size_t sepLen, bool isAnd, bool& out) {
  const std::string_view first = line.substr(std::min<size_t>(2, at), at - std::min<size_t>(2, at));
  const std::string_view second = line.substr(at + sepLen);
  bool a, b;
  if (Status st = CompoundPart(m, first, a); !st) return st;
  if (Status st = CompoundPart(m, second, b); !st) return st;
  out = isAnd ? (a && b) : (a || b);
  return Ok();
}

// An IF line, parsed once.
struct IfCache : StatementCache {
  IfCache(const Statement& st, Program& program) : condition(st) {
    if (const size_t then = FindThen(st.text()); then != std::string_view::npos) {
      form = Form::Single;
      tail = &program.Tail(TrimLeft(st.text().substr(then + 6)));
      // IF ... THEN GOTO label, with a label that exists: the IF jumps
      // itself, as the GOTO would.  (A missing label is left to the GOTO,
      // which reports it.)
      if (tail->handler == CmdGoto) jumpTo = program.FindHead("LABEL", tail->words[1]);
      return;
    }
    const Words& w = st.words;
    FindJoins(Upper(st.text()), andAt, orAt);
    if (w[1].empty() || w[2].empty() || w[3].empty()) form = Form::NoCondition;
    else if (andAt != std::string::npos || orAt != std::string::npos) form = Form::Compound;
    else form = Form::Block;
  }

  // IF ... THEN statement; a block IF with one condition, or with AND / OR.
  enum class Form : uint8_t { Single, Block, Compound, NoCondition } form;
  SimpleCondition condition;
  const Statement* tail = nullptr;  // the statement after THEN
  int32_t jumpTo = -1;              // the line a THEN GOTO goes to
  size_t andAt = std::string::npos, orAt = std::string::npos;
};

// A comparison of numbers in one of the two forms, for the loop to run in place.
void Describe(Interpreter& m, const Statement& st, const IfCache& c) {
  LineOperands f;
  if (!c.condition.Describe(m.vars(), f)) return;
  if (c.form == IfCache::Form::Block) {
    f.op = LineOp::IfBlock;
    f.passed = m.program().LinesBeforeBlockEnd(m.state().currentLine);
  } else if (c.jumpTo >= 0) {
    f.op = LineOp::IfJump;
    f.jump = c.jumpTo;
  } else {
    f.op = LineOp::IfTail;
    f.tail = c.tail;
  }
  st.fast = f;
}

}  // namespace

size_t FindThen(std::string_view text) {
  const size_t upper = text.find(" THEN "), lower = text.find(" then ");
  return std::min(upper, lower);
}

void FindJoins(std::string_view upperText, size_t& andAt, size_t& orAt) {
  andAt = upperText.find("AND ");
  orAt = upperText.find(" OR ");
}

bool ComparesNumbers(std::string_view op) {
  return DecidesNumbers(ToCompareOp(op));
}

bool ComparesTexts(std::string_view op) {
  const CompareOp c = ToCompareOp(op);
  return c == CompareOp::Equal || c == CompareOp::NotEqual || c == CompareOp::Not;
}

namespace {

class BlockCondition final : public Condition {
 public:
  explicit BlockCondition(std::string_view text) : text_("IF " + std::string(Trim(text))) {
    st_.words = SplitWords(text_);
    FindJoins(Upper(text_), andAt_, orAt_);
    if (andAt_ == std::string::npos && orAt_ == std::string::npos) simple_.emplace(st_);
  }

  Status Holds(Interpreter& m, bool& holds) const override {
    holds = false;
    // THEN belongs to a line of its own.
    if (FindThen(text_) != std::string_view::npos) return Status::Error(msg::kSyntaxError);
    if (st_.words[1].empty() || st_.words[2].empty() || st_.words[3].empty())
      return Status::Error(msg::kIfWithoutCondition);
    if (andAt_ != std::string::npos) return Compound(m, text_, andAt_, 4, true, holds);
    if (orAt_ != std::string::npos) return Compound(m, text_, orAt_, 4, false, holds);
    Truth t = Truth::Unknown;
    if (Status r = simple_->Evaluate(m, t); !r) return r;
    holds = t == Truth::True;
    return Ok();
  }

 private:
  std::string text_;
  Statement st_;  // views into text_
  size_t andAt_ = std::string::npos, orAt_ = std::string::npos;
  std::optional<SimpleCondition> simple_;
};

}  // namespace

std::unique_ptr<Condition> ReadBlockCondition(std::string_view text) { return std::make_unique<BlockCondition>(text); }

Status CmdIf(Interpreter& m, const Statement& st) {
  const IfCache& c = CacheOf<IfCache>(st, m.program());
  RunState& s = m.state();
  if (c.form == IfCache::Form::Single || c.form == IfCache::Form::Block) {
    Truth t = Truth::Unknown;
    if (!c.condition.EvaluateInLine(m.vars(), t)) {
      if (Status r = c.condition.Evaluate(m, t); !r) return r;
    }
    Describe(m, st, c);
    if (c.form == IfCache::Form::Single) {
      if (t == Truth::True) {
        if (c.jumpTo >= 0) s.currentLine = c.jumpTo;
        else m.RunNext(*c.tail);
      }
    } else if (t == Truth::True) {
      s.elseFlag = false;
    } else if (t == Truth::False) {
      s.elseFlag = s.skip = true;
    }
    return Ok();
  }

  if (c.form == IfCache::Form::NoCondition) return Status::Error(msg::kIfWithoutCondition);
  bool result = false;
  if (c.andAt != std::string::npos) {
    if (Status r = Compound(m, st.text(), c.andAt, 4, true, result); !r) return r;
  }
  if (c.orAt != std::string::npos) {
    if (Status r = Compound(m, st.text(), c.orAt, 4, false, result); !r) return r;
  }
  if (result) s.elseFlag = false;
  else s.elseFlag = s.skip = true;
  return Ok();
}

Status CmdElse(Interpreter& m, const Statement& st) {
  RunState& s = m.state();
  s.skip = !s.elseFlag;
  st.fast.op = LineOp::Else;
  st.fast.passed = m.program().LinesBeforeBlockEnd(s.currentLine);
  return Ok();
}

// The loop has already stopped passing over lines when it runs ENDIF.
Status CmdEndIf(Interpreter& m, const Statement& st) {
  m.state().skip = false;
  st.fast.op = LineOp::Nothing;
  return Ok();
}

}  // namespace oz

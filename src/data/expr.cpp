#include "data/expr.h"

#include <cmath>

#include "data/random.h"
#include "data/text.h"
#include "data/variable_store.h"
#include "interp/messages.h"

namespace oz {

enum class ExprOp : uint8_t {
  Const, Var, Fail,
  Add, Sub, Mul, Mod, Div, Pow, Exp10,
  Neg, Log, Ln, Sqr, Exp, Abs, Sgn, Atn, Sin, Cos, Tan, Int, Rnd,
  StrLen, Instr,
};

struct ExprNode {
  ExprOp op = ExprOp::Const;
  float value = 0.0f;
  // Var: where the name lives in the store, once it has been found there.
  mutable VariableStore::Id id = VariableStore::kNone;
  std::string text;  // variable name, argument text, or error message
  std::unique_ptr<ExprNode> a, b;
};

namespace {

using NodePtr = std::unique_ptr<ExprNode>;

NodePtr Leaf(ExprOp op, float value, std::string_view text = {}) {
  auto n = std::make_unique<ExprNode>();
  n->op = op;
  n->value = value;
  n->text.assign(text);
  return n;
}

bool InSet(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

bool IsPlainNumber(std::string_view s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (!InSet(s[i], "1234567890.-")) return false;
    if (s[i] == '-' && i != 0) return false;
  }
  return true;
}

// Whether the character at p (0-based) of s, equal to `op` once upper-cased,
// acts as that operator.  Characters are compared as written.
bool IsOperatorAt(std::string_view s, size_t p, char op) {
  auto exponentSign = [&] { return p >= 2 && s[p - 1] == 'E' && InSet(s[p - 2], "1234567890."); };
  switch (op) {
    case '+':
      return !exponentSign();
    case '-': {
      if (p == 0 || exponentSign()) return false;
      size_t q = p;
      while (q > 0 && s[q - 1] == ' ') --q;
      return !(q > 0 && InSet(s[q - 1], "+-/*^"));
    }
    case 'E':
      return p > 0 && InSet(s[p - 1], "1234567890.") && p + 1 < s.size() && InSet(s[p + 1], "1234567890.-+");
    default:
      return true;
  }
}

constexpr std::string_view kOperators = "+-*%/^E";
constexpr ExprOp kOperatorOps[] = {ExprOp::Add, ExprOp::Sub, ExprOp::Mul, ExprOp::Mod,
                                   ExprOp::Div, ExprOp::Pow, ExprOp::Exp10};

struct FunctionName {
  std::string_view name;
  ExprOp op;
};
constexpr FunctionName kFunctions[] = {
    {"-", ExprOp::Neg},   {"LOG", ExprOp::Log}, {"LN", ExprOp::Ln},       {"SQR", ExprOp::Sqr},
    {"EXP", ExprOp::Exp}, {"ABS", ExprOp::Abs}, {"SGN", ExprOp::Sgn},     {"ATN", ExprOp::Atn},
    {"ATAN", ExprOp::Atn}, {"SIN", ExprOp::Sin}, {"COS", ExprOp::Cos},    {"TAN", ExprOp::Tan},
    {"INT", ExprOp::Int}, {"RND", ExprOp::Rnd}, {"STRLEN", ExprOp::StrLen}, {"INSTR", ExprOp::Instr},
};

NodePtr Build(std::string_view t);

NodePtr CompileCall(std::string_view name, std::string_view arg) {
  std::string upper = Upper(name);
  for (const FunctionName& f : kFunctions) {
    if (upper != f.name) continue;
    NodePtr n = Leaf(f.op, 0.0f, arg);
    if (f.op != ExprOp::StrLen && f.op != ExprOp::Instr) n->a = Build(arg);
    return n;
  }
  std::string message(msg::kUnknownFunction);
  message += upper;
  message += "( )";
  return Leaf(ExprOp::Fail, 0.0f, message);
}

NodePtr Build(std::string_view t) {
  std::string_view s = Trim(t);
  if (IsPlainNumber(s)) return Leaf(ExprOp::Const, ToSingle(Val(s)));

  for (size_t k = 0; k < kOperators.size(); ++k) {
    const char op = kOperators[k];
    int depth = 0;  // ')' minus '(' to the right of p
    for (size_t p = s.size(); p-- > 0;) {
      const char c = s[p];
      if (depth == 0 && ToUpper(c) == op && IsOperatorAt(s, p, op)) {
        std::string_view right = s.substr(p + 1);
        if (op == 'E' && !right.empty() && right[0] == '+') right.remove_prefix(1);
        auto n = std::make_unique<ExprNode>();
        n->op = kOperatorOps[k];
        n->a = Build(s.substr(0, p));
        n->b = Build(right);
        return n;
      }
      if (c == ')') ++depth;
      else if (c == '(') --depth;
    }
  }

  if (size_t o = s.find('('); o != std::string_view::npos) {
    if (o == 0) return Build(s.substr(1, s.size() >= 2 ? s.size() - 2 : 0));
    size_t argLen = s.size() >= o + 2 ? s.size() - o - 2 : 0;
    return CompileCall(s.substr(0, o), s.substr(o + 1, argLen));
  }

  for (char c : s)
    if (IsLetter(c)) return Leaf(ExprOp::Var, 0.0f, s);

  bool bracketName = !IsDigit(s[0]);
  for (char c : s)
    if (!IsDigit(c) && c != '_' && c != '[' && c != ']') bracketName = false;
  if (bracketName) return Leaf(ExprOp::Fail, 0.0f, msg::Quoted(msg::kUnknownVariable2, s));
  return Leaf(ExprOp::Const, 0.0f);
}

// Power with the language's rules for a zero or negative base.
double Power(double l, double r) {
  if (r == 0.0) return 1.0;
  if (l > 0.0) return std::pow(l, r);
  if (l == 0.0) return 0.0;
  if (std::isnan(l)) return l;
  if (r != std::trunc(r)) return 0.0;
  double v = std::pow(-l, r);
  return std::fmod(r, 2.0) != 0.0 ? -v : v;
}

double Reduce(float x) {
  const float p = ToSingle(4.0 * std::atan(1.0));
  const float t = ToSingle(2.0 * double(p));
  if (x >= 0.0f && x < t) return x;
  return ToSingle(double(x) - double(p) * 2.0 * std::floor(double(x) / double(t)));
}

// The text between the first "(" and the first ")" of the line, and the
// rest of the line after that ")".
void BracketedName(std::string_view line, std::string_view& inside, std::string_view& after) {
  size_t o = line.find('(');
  size_t c = line.find(')');
  if (o == std::string_view::npos) {
    inside = after = {};
    return;
  }
  if (c == std::string_view::npos) c = line.size();
  inside = c > o ? Trim(line.substr(o + 1, c - o - 1)) : std::string_view{};
  after = c < line.size() ? Trim(line.substr(c + 1)) : std::string_view{};
}

const std::string& StringOrDefer(EvalContext& ctx, std::string_view name) {
  static const std::string kEmpty;
  if (const std::string* v = ctx.vars.GetString(name)) return *v;
  if (!ctx.deferred) ctx.deferred = ScriptError{msg::Quoted(msg::kGetStringValueNotFound, name)};
  return kEmpty;
}

// Evaluation stops at the first failure; its message is left in `failure`.
struct Run {
  EvalContext& ctx;
  std::string failure;

  bool Fail(std::string message) {
    failure = std::move(message);
    return false;
  }

  bool Call(const ExprNode& n, float& out);

  bool Eval(const ExprNode& n, float& out) {
    switch (n.op) {
      case ExprOp::Const:
        out = n.value;
        return true;
      case ExprOp::Var: {
        const VariableStore& vars = ctx.vars;
        if (n.id == VariableStore::kNone) n.id = vars.Find(n.text);
        if (!vars.HasNumeric(n.id)) return Fail(msg::Quoted(msg::kUnknownVariable1, n.text));
        out = vars.Numeric(n.id);
        return true;
      }
      case ExprOp::Fail:
        return Fail(n.text);
      case ExprOp::Add: case ExprOp::Sub: case ExprOp::Mul: case ExprOp::Mod:
      case ExprOp::Div: case ExprOp::Pow: case ExprOp::Exp10: {
        float l, r;
        if (!Eval(*n.a, l) || !Eval(*n.b, r)) return false;
        const double x = l, y = r;
        double v = 0.0;
        switch (n.op) {
          case ExprOp::Add: v = x + y; break;
          case ExprOp::Sub: v = x - y; break;
          case ExprOp::Mul: v = x * y; break;
          case ExprOp::Div: v = x / y; break;
          case ExprOp::Pow: v = Power(x, y); break;
          case ExprOp::Exp10: v = x * Power(10.0, y); break;
          case ExprOp::Mod: {
            const int32_t li = TruncToInt(x), ri = TruncToInt(y);
            if (ri == 0) return Fail(std::string(msg::kModuloByZero));
            v = ri == -1 ? 0 : li % ri;
            break;
          }
          default: break;
        }
        out = ToSingle(v);
        return true;
      }
      default:
        return Call(n, out);
    }
  }
};

bool Run::Call(const ExprNode& n, float& out) {
  if (n.op == ExprOp::StrLen) {
    std::string_view name, rest;
    BracketedName(ctx.line, name, rest);
    const std::string* v = ctx.vars.GetString(name);
    if (!v) return Fail(msg::Quoted(msg::kStringVariableNotFound, name));
    out = float(v->size());
    return true;
  }
  if (n.op == ExprOp::Instr) {
    std::string_view first, second;
    BracketedName(ctx.line, first, second);
    const std::string& hay = StringOrDefer(ctx, first);
    const std::string& needle = StringOrDefer(ctx, second);
    size_t at = (hay.empty() || needle.empty()) ? std::string::npos : hay.find(needle);
    out = at == std::string::npos ? 0.0f : float(at + 1);
    return true;
  }

  float a;
  if (!Eval(*n.a, a)) return false;
  const double x = a;
  double r = 0.0;
  switch (n.op) {
    case ExprOp::Neg: r = -x; break;
    case ExprOp::Log:
      if (x <= 0.0) return Fail(std::string(msg::kLogDomain) + n.text + std::string(msg::kLogLnDomainTail));
      r = std::log10(x);
      break;
    case ExprOp::Ln:
      if (x <= 0.0) return Fail(std::string(msg::kLnDomain) + n.text + std::string(msg::kLogLnDomainTail));
      r = std::log(x);
      break;
    case ExprOp::Sqr:
      if (x < 0.0) return Fail(std::string(msg::kSqrtDomain) + n.text + std::string(msg::kSqrtDomainTail));
      r = std::sqrt(x);
      break;
    case ExprOp::Exp: r = std::exp(x); break;
    case ExprOp::Abs: r = std::fabs(x); break;
    case ExprOp::Sgn: r = (x > 0.0) - (x < 0.0); break;
    case ExprOp::Atn: r = std::atan(x); break;
    case ExprOp::Sin: r = std::sin(Reduce(a)); break;
    case ExprOp::Cos: r = std::cos(Reduce(a)); break;
    case ExprOp::Tan: {
      const double v = Reduce(a);
      const double tiny = 1e-14;
      if (std::fabs(v) < tiny || std::fabs(v - double(3.14f)) < tiny || std::fabs(v - double(6.28f)) < tiny)
        r = 0.0;
      else
        r = std::sin(v) / std::cos(v);
      break;
    }
    case ExprOp::Int: r = std::trunc(x); break;
    case ExprOp::Rnd: {
      const double d = ctx.rnd.Next();
      r = x >= 0.0 ? x * d : x + (-x) * d;
      break;
    }
    default: break;
  }
  out = ToSingle(r);
  return true;
}

bool ParenthesesBalance(std::string_view s) {
  int open = 0;
  for (char c : s) {
    if (c == '(') ++open;
    else if (c == ')' && --open < 0) return false;
  }
  return open == 0;
}

}  // namespace

Evaluator::Evaluator() = default;
Evaluator::~Evaluator() = default;
void Evaluator::Clear() { cache_.clear(); }

const ExprNode* Evaluator::Compile(std::string_view text) {
  auto it = cache_.find(text);
  if (it == cache_.end()) {
    NodePtr tree = ParenthesesBalance(text) ? Build(text) : Leaf(ExprOp::Fail, 0.0f, msg::kParentheses);
    it = cache_.emplace(std::string(text), std::move(tree)).first;
  }
  return it->second.get();
}

Status Evaluator::Evaluate(const ExprNode& tree, EvalContext& ctx, float& out) {
  Run run{ctx, {}};
  if (run.Eval(tree, out)) return Ok();
  out = 0.0f;
  return ScriptError{std::move(run.failure)};
}

Status Evaluator::EvalExpr(EvalContext& ctx, std::string_view text, float& out) {
  return Evaluate(*Compile(text), ctx, out);
}

}  // namespace oz

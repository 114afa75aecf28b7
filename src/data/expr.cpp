#include "data/expr.h"

#include <cmath>
#include <vector>

#include "data/expr_code.h"
#include "data/expr_tree.h"
#include "data/random.h"
#include "base/text.h"
#include "data/variable_store.h"
#include "base/messages.h"

namespace oz {

namespace {

class Lowering {
 public:
  explicit Lowering(ExprCode& out) : out_(out) {}

  void Node(const ExprNode& n) {
    if (n.op == ExprOp::Const || n.op == ExprOp::Var) {
      Emit(n.op, OperandOf(n), n, +1);
    } else if (n.op == ExprOp::Fail || n.op == ExprOp::StrLen || n.op == ExprOp::Instr) {
      Emit(n.op, From::None, n, n.op == ExprOp::Fail ? 0 : +1);
    } else if (IsBinary(n.op)) {
      Node(*n.a);
      const From from = OperandOf(*n.b);
      if (from == From::Stack) {
        Node(*n.b);
        Emit(n.op, From::Stack, *n.b, -1);
      } else {
        Emit(n.op, from, *n.b, 0);
      }
    } else {  // a function of one argument
      Node(*n.a);
      Emit(n.op, From::None, n, 0);
    }
  }

 private:
  static From OperandOf(const ExprNode& n) {
    return n.op == ExprOp::Const ? From::Const : n.op == ExprOp::Var ? From::Var : From::Stack;
  }

  void Emit(ExprOp op, From from, const ExprNode& node, int stackChange) {
    ExprInstr in;
    in.op = op;
    in.from = from;
    in.code = OpCode(op, from);
    in.value = node.value;
    in.node = &node;
    out_.code.push_back(in);
    height_ += stackChange;
    if (height_ > 0 && size_t(height_) > out_.depth) out_.depth = size_t(height_);
  }

  ExprCode& out_;
  int height_ = 0;
};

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

// Evaluation stops at the first failure, which is left in `failure`.
struct Run {
  EvalContext& ctx;
  Status failure;

  // The paths that build texts stay out of line, so that the loop below
  // keeps a small frame.
  [[gnu::noinline]] bool Fail(std::string_view message) {
    failure = Status::Error(message);
    return false;
  }
  [[gnu::noinline]] bool Find(const ExprInstr& in) {
    in.id = ctx.vars.Find(in.node->text);
    if (!ctx.vars.HasNumeric(in.id)) return Fail(msg::Format(msg::kUnknownVariable1, in.node->text));
    return true;
  }
  [[gnu::noinline]] bool ModuloByZero() { return Fail(msg::kModuloByZero); }

  bool Load(const ExprInstr& in, float& out) {
    if (!ctx.vars.HasNumeric(in.id) && !Find(in)) return false;
    out = ctx.vars.Numeric(in.id);
    return true;
  }

  [[gnu::noinline]] bool StrLen(const ExprInstr& in, float& out);
  [[gnu::noinline]] bool Instr(float& out);
  [[gnu::noinline]] bool Function(const ExprInstr& in, float& x);

  // The top of the stack lives in `top`, in a register; `stack` holds the
  // values under it (and, in its first slot, the empty top before the first
  // push).  Values that would escape by address go through a temporary, so
  // that `top` itself never has to live in memory.
  [[gnu::always_inline]] bool Exec(const ExprCode& e, float* stack, float& out) {
    size_t sp = 0;
    float top = 0.0f;
    for (const ExprInstr& in : e.code) {
      switch (in.code) {
        case OpCode(ExprOp::Const, From::Const):
          stack[sp++] = top;
          top = in.value;
          break;
        case OpCode(ExprOp::Var, From::Var): {
          float v;
          if (!Load(in, v)) return false;
          stack[sp++] = top;
          top = v;
          break;
        }
#define OZ_GENERAL_CASES(OP) \
  OZ_BINARY_CASES(OP, OZ_ARITH_STEP(OP, return ModuloByZero()), if (!Load(in, r)) return false)
        OZ_ARITH_OPS(OZ_GENERAL_CASES)
#undef OZ_GENERAL_CASES
        OZ_BINARY_CASES(Pow, l = ToSingle(Power(l, r)), if (!Load(in, r)) return false)
        OZ_BINARY_CASES(Exp10, l = ToSingle(double(l) * Power(10.0, r)), if (!Load(in, r)) return false)
        // The sign and ABS are exact in single precision, and the square
        // root of a single rounded from double is its correctly rounded
        // single root: the same values as the general path, without it.
        case OpCode(ExprOp::Neg, From::None):
        case OpCode(ExprOp::Abs, From::None):
        case OpCode(ExprOp::Sqr, From::None):
        case OpCode(ExprOp::Sin, From::None):
          if (!CompactFunction(in.code, top)) {  // a negative root: the general path reports it
            float v = top;
            if (!Function(in, v)) return false;
            top = v;
          }
          break;
        default: {
          float v = top;
          switch (in.op) {
            case ExprOp::Fail: return Fail(in.node->text);
            case ExprOp::StrLen:
              if (!StrLen(in, v)) return false;
              stack[sp++] = top;
              break;
            case ExprOp::Instr:
              if (!Instr(v)) return false;
              stack[sp++] = top;
              break;
            default:
              if (!Function(in, v)) return false;
              break;
          }
          top = v;
        }
      }
    }
    out = top;
    return true;
  }
};

bool Run::StrLen(const ExprInstr& in, float& out) {
  // The name comes from the line, which is part of the program's unchanging
  // text: the same line start means the same name.
  const std::string_view line = ctx.line;
  if (in.line != line.data()) {
    std::string_view rest;
    in.lineName = NameRef{};
    BracketedName(line, in.lineName.name, rest);
    in.line = line.data();
  }
  const VariableStore::Id id = in.lineName.Get(ctx.vars);
  if (!ctx.vars.HasString(id)) return Fail(msg::Format(msg::kStringVariableNotFound, in.lineName.name));
  out = float(ctx.vars.String(id).size());
  return true;
}

bool Run::Instr(float& out) {
  std::string_view first, second;
  BracketedName(ctx.line, first, second);
  const std::string& hay = StringOrPending(ctx.vars, first, ctx.pending);
  const std::string& needle = StringOrPending(ctx.vars, second, ctx.pending);
  const size_t at = (hay.empty() || needle.empty()) ? std::string::npos : hay.find(needle);
  out = at == std::string::npos ? 0.0f : float(at + 1);
  return true;
}

bool Run::Function(const ExprInstr& in, float& value) {
  const double x = value;
  const std::string& arg = in.node->text;
  double r = 0.0;
  switch (in.op) {
    case ExprOp::Neg: r = -x; break;
    case ExprOp::Log:
      if (x <= 0.0) return Fail(msg::Format(msg::kLogOutsideDomain, arg));
      r = std::log10(x);
      break;
    case ExprOp::Ln:
      if (x <= 0.0) return Fail(msg::Format(msg::kLnOutsideDomain, arg));
      r = std::log(x);
      break;
    case ExprOp::Sqr:
      if (x < 0.0) return Fail(msg::Format(msg::kSqrtUnreal, arg));
      r = std::sqrt(x);
      break;
    case ExprOp::Exp: r = std::exp(x); break;
    case ExprOp::Abs: r = std::fabs(x); break;
    case ExprOp::Sgn: r = (x > 0.0) - (x < 0.0); break;
    case ExprOp::Atn: r = std::atan(x); break;
    case ExprOp::Sin: r = std::sin(ReduceAngle(value)); break;
    case ExprOp::Cos: r = std::cos(ReduceAngle(value)); break;
    case ExprOp::Tan: {
      const double v = ReduceAngle(value);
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
  value = ToSingle(r);
  return true;
}

}  // namespace

Evaluator::Evaluator() = default;
Evaluator::~Evaluator() = default;
void Evaluator::Clear() { cache_.clear(); }

const ExprCode* Evaluator::Compile(std::string_view text) {
  auto it = cache_.find(text);
  if (it == cache_.end()) {
    auto code = std::make_unique<ExprCode>();
    code->tree = ParseExpr(text);
    Lowering(*code).Node(*code->tree);
    const std::vector<ExprInstr>& c = code->code;
    if (c.size() == 1 && c[0].op == ExprOp::Var) code->shape = ExprCode::Shape::Var;
    if (c.size() == 2 && c[0].op == ExprOp::Var && IsArith(c[1].op) && c[1].from != From::Stack)
      code->shape = ExprCode::Shape::VarOp;
    it = cache_.emplace(std::string(text), std::move(code)).first;
  }
  return it->second.get();
}

bool EvaluateArithCall(const ExprCode& e, const VariableStore& vars, float& out) {
  return EvaluateArith<true>(e, vars, out);
}

Status Evaluator::Evaluate(const ExprCode& code, EvalContext& ctx, float& out) {
  if (ctx.stack.size() < code.depth) ctx.stack.resize(code.depth);
  Run run{ctx, {}};
  if (run.Exec(code, ctx.stack.data(), out)) return Ok();
  out = 0.0f;
  return run.failure;
}

Status Evaluator::EvalExpr(EvalContext& ctx, std::string_view text, float& out) {
  const ExprCode& code = *Compile(text);
  if (EvaluateInLine(code, ctx.vars, out)) return Ok();
  return Evaluate(code, ctx, out);
}

}  // namespace oz

/*
 * Turns expression text into an ExprNode tree by recursive splitting. ParseExpr checks parenthesis
 * balance once. Build then tries, in turn, a plain number, a split at an operator outside
 * parentheses, a group or function call, a name, and finally a constant or Fail leaf. Calls match
 * kFunctions in any case. Errors become Fail leaves carrying a message, and parsing goes on.
 */
#include "data/expr_tree.h"

#include "base/text.h"
#include "base/messages.h"

namespace oz {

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

// True also for an empty text and for texts like "1.2.3", which Val reads only up to where it
// stops; a '-' is allowed only as the first character.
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
  // A sign right after an upper-case 'E' that follows a digit or '.', as in "1E-5", belongs to the
  // number's exponent.
  auto exponentSign = [&] { return p >= 2 && s[p - 1] == 'E' && InSet(s[p - 2], "1234567890."); };
  switch (op) {
    case '+':
      return !exponentSign();
    case '-': {
      if (p == 0 || exponentSign()) return false;
      size_t q = p;
      while (q > 0 && s[q - 1] == ' ') --q;
      // A '-' after another operator, blanks skipped, is a sign: "2* -3" splits at '*' into 2 and
      // the plain number -3.
      return !(q > 0 && InSet(s[q - 1], "+-/*^"));
    }
    case 'E':
      // 'E' splits only between a digit or '.' and a digit, '.' or sign, so a name such as "AGE"
      // stays whole.
      return p > 0 && InSet(s[p - 1], "1234567890.") && p + 1 < s.size() && InSet(s[p + 1], "1234567890.-+");
    default:
      return true;
  }
}

// Tried in this order, so the first listed operator found outside parentheses becomes the root:
// "8*2/4" splits at '*' into 8 and 2/4.
constexpr std::string_view kOperators = "+-*%/^E";
constexpr ExprOp kOperatorOps[] = {ExprOp::Add, ExprOp::Sub, ExprOp::Mul, ExprOp::Mod,
                                   ExprOp::Div, ExprOp::Pow, ExprOp::Exp10};

// The functions an expression may call, with what each gives (the help
// reference shows the summaries).  "-" is the sign of a negated operand.
constexpr ExprFunction kFunctions[] = {
    {"-", ExprOp::Neg, ""},
    {"LOG", ExprOp::Log, "The base-10 logarithm: LOG(x), x above 0"},
    {"LN", ExprOp::Ln, "The natural logarithm: LN(x), x above 0"},
    {"SQR", ExprOp::Sqr, "The square root: SQR(x), x not below 0"},
    {"EXP", ExprOp::Exp, "e to the power x: EXP(x)"},
    {"ABS", ExprOp::Abs, "The value without its sign: ABS(x)"},
    {"SGN", ExprOp::Sgn, "The sign: SGN(x) is -1, 0 or 1"},
    {"ATN", ExprOp::Atn, "The arc tangent in radians: ATN(x)"},
    {"ATAN", ExprOp::Atn, "The arc tangent in radians, as ATN: ATAN(x)"},
    {"SIN", ExprOp::Sin, "The sine of an angle in radians: SIN(x)"},
    {"COS", ExprOp::Cos, "The cosine of an angle in radians: COS(x)"},
    {"TAN", ExprOp::Tan, "The tangent of an angle in radians: TAN(x)"},
    {"INT", ExprOp::Int, "The whole part, cut toward zero: INT(x)"},
    {"RND", ExprOp::Rnd, "A random number: RND(n)"},
    {"STRLEN", ExprOp::StrLen, "The length of a string variable: STRLEN(s)"},
    {"INSTR", ExprOp::Instr, "Where a text stands in a string variable: INSTR(s,t)"},
};

NodePtr Build(std::string_view t);

NodePtr CompileCall(std::string_view name, std::string_view arg) {
  std::string upper = Upper(name);
  for (const ExprFunction& f : kFunctions) {
    if (upper != f.name) continue;
    NodePtr n = Leaf(f.op, 0.0f, arg);
    // STRLEN and INSTR keep only their argument text, which names string variables; every other
    // function builds its argument as a subtree.
    if (f.op != ExprOp::StrLen && f.op != ExprOp::Instr) n->a = Build(arg);
    return n;
  }
  return Leaf(ExprOp::Fail, 0.0f, msg::Format(msg::kUnknownFunction, upper));
}

NodePtr Build(std::string_view t) {
  std::string_view s = Trim(t);
  if (IsPlainNumber(s)) return Leaf(ExprOp::Const, ToSingle(Val(s)));

  for (size_t k = 0; k < kOperators.size(); ++k) {
    const char op = kOperators[k];
    int depth = 0;  // ')' minus '(' to the right of p
    // Scanning right to left splits at the rightmost occurrence, so "1-2-3" becomes (1-2) then
    // minus 3.
    for (size_t p = s.size(); p-- > 0;) {
      const char c = s[p];
      if (depth == 0 && ToUpper(c) == op && IsOperatorAt(s, p, op)) {
        std::string_view right = s.substr(p + 1);
        // The '+' of "1E+5" is dropped so that the exponent is the plain number "5".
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
    // For "SIN(X+1)" the name is "SIN" and the argument is "X+1": the last character is dropped as
    // the closing parenthesis.
    return CompileCall(s.substr(0, o), s.substr(o + 1, argLen));
  }

  for (char c : s)
    if (IsLetter(c)) return Leaf(ExprOp::Var, 0.0f, s);

  // s is not empty here, since an empty text is a plain number. A text such as "_1" or "[2]" is an
  // unknown-variable failure: it does not start with a digit and holds only digits, '_' and
  // brackets. Anything else left is the constant 0.
  bool bracketName = !IsDigit(s[0]);
  for (char c : s)
    if (!IsDigit(c) && c != '_' && c != '[' && c != ']') bracketName = false;
  if (bracketName) return Leaf(ExprOp::Fail, 0.0f, msg::Format(msg::kUnknownVariable2, s));
  return Leaf(ExprOp::Const, 0.0f);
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

std::span<const ExprFunction> ExprFunctions() { return kFunctions; }

std::unique_ptr<ExprNode> ParseExpr(std::string_view text) {
  return ParenthesesBalance(text) ? Build(text) : Leaf(ExprOp::Fail, 0.0f, msg::kIncorrectParentheses);
}

}  // namespace oz

// LET (and the implicit assignment), CONVERT, SETDECIMALS and SETLONGSTRING.

#include "commands/assignment.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/expr_code.h"
#include "base/text.h"
#include "commands/handlers.h"
#include "interp/interpreter.h"
#include "base/messages.h"

namespace oz {

namespace {

// A whole-number word of LEFT$, RIGHT$ and MID$: a literal (truncated VAL)
// or a numeric variable's value, truncated.
struct CountWord {
  // Both flags are fixed here so that Get does no text work at run time. For example, "3.7" stores
  // literal 3, while "-2" sets neither flag.
  void Parse(std::string_view word) {
    text = word;
    isLiteral = StartsDigit(word);
    isName = StartsName(word);
    name.name = word;
    if (isLiteral) literal = TruncToInt(Val(word));
  }
  // False when the word is neither a literal nor a known numeric variable.
  bool Get(const VariableStore& vars, int32_t& out) const {
    if (isLiteral) {
      out = literal;
      return true;
    }
    // A word that is neither, such as "-2", fails here; the MID$ count handles that case itself by
    // reading VAL.
    if (!isName) return false;
    const VariableStore::Id id = name.Get(vars);
    if (!vars.HasNumeric(id)) return false;
    out = TruncToInt(vars.Numeric(id));
    return true;
  }
  std::string_view text;
  NameRef name;
  bool isLiteral = false, isName = false;
  int32_t literal = 0;
};

// An assignment's text without LET, and where its "=" is.
struct AssignText {
  bool let = false;
  std::string_view text;
  size_t eq = std::string_view::npos;
};

AssignText ReadAssignText(const Statement& st) {
  AssignText a;
  a.let = EqualsUpper(st.words[0], "LET");
  a.text = st.text();
  // Without LET, or with THEN as word 4, the whole text is kept; otherwise the first three bytes
  // and the blanks after them are dropped, clamped so a shorter text becomes empty.
  if (a.let && !EqualsUpper(st.words[4], "THEN")) a.text = TrimLeft(st.text().substr(std::min<size_t>(3, st.text().size())));
  // eq stays npos when there is no "="; npos and 0 (nothing before it) are the two faulty shapes
  // callers test.
  a.eq = a.text.find('=');
  return a;
}

// How a string assignment reads its words, worked out on its first run as
// one: most assignments are numeric, and a line's cache is memory every line
// of a long script costs.
struct StringParts {
  explicit StringParts(const Statement& st);

  // Words are numbered as in a line that begins with LET: a line without
  // LET is read as if LET stood before it.
  StringForm form = StringForm::Nothing;
  std::string_view literal;
  NameRef w1, w3, w4, w5;
  CountWord count1, count2;  // LEFT$ and RIGHT$ n; MID$ start and count
  bool missingEqual = false, missingWords = false;
};

// What an assignment line says, worked out once.
struct AssignCache : StatementCache {
  explicit AssignCache(const Statement& st);

  enum class Shape : uint8_t { Ok, NoEqual, NoName } shape = Shape::Ok;
  NameRef target;          // the name before "="
  std::string_view expr;   // a numeric assignment's expression
  const ExprCode* tree = nullptr;

  // Built the first time the line runs as a string assignment and kept after that; the pointer is
  // mutable so a const cache can fill it.
  const StringParts& Strings(const Statement& st) const {
    if (!strings) strings = std::make_unique<StringParts>(st);
    return *strings;
  }

 private:
  mutable std::unique_ptr<StringParts> strings;
};

// Only the split at the first "=" happens here; the expression is compiled on the first numeric
// run.
AssignCache::AssignCache(const Statement& st) {
  const AssignText a = ReadAssignText(st);
  if (a.eq == std::string_view::npos) {
    shape = Shape::NoEqual;
    return;
  }
  if (a.eq == 0) {
    shape = Shape::NoName;
    return;
  }
  // For example, "LET x  = y+1" gives target "x" and expr "y+1"; trailing blanks of the expression
  // are kept.
  target.name = Trim(a.text.substr(0, a.eq));
  expr = TrimLeft(a.text.substr(a.eq + 1));
}

StringParts::StringParts(const Statement& st) {
  const Words& words = st.words;
  const AssignText a = ReadAssignText(st);
  const std::string_view text = a.text;
  const size_t eq = a.eq;
  const bool let = a.let;
  if (eq == std::string_view::npos || eq == 0) return;
  // The shift maps LET-numbered words onto this line's words. Without LET, w(1) is words[0], so "s
  // = a + b" gives w1 s, w3 a, w4 "+" and w5 b.
  const int shift = let ? 0 : 1;
  auto w = [&](int k) { return words[k - shift]; };
  w1.name = w(1);
  w3.name = w(3);
  w4.name = w(4);
  w5.name = w(5);
  count1.Parse(w(5));
  count2.Parse(w(6));

  // A quote with no "+" makes a literal, taken from the full statement text between its first two
  // quotes: s = "hi there" stores hi there.
  if (text.find('"') != std::string_view::npos && text.find('+') == std::string_view::npos) {
    const size_t q1 = st.text().find('"');
    const size_t q2 = st.text().find('"', q1 + 1);
    if (q2 == std::string_view::npos) {
      form = StringForm::UnclosedLiteral;
    } else {
      form = StringForm::Literal;
      literal = st.text().substr(q1 + 1, q2 - q1 - 1);
    }
    return;
  }
  if (w(5) == "CRLF") {
    // CRLF is a line-end join only with "+" as word 4 and a word 3 without "("; anything else does
    // nothing.
    form = (w(3).find('(') == std::string_view::npos && w(4) == "+") ? StringForm::LineEnd : StringForm::Nothing;
    return;
  }
  const bool chr = w(3).starts_with("CHR$");
  if (chr && w(4) != "+") {
    form = StringForm::Nothing;
    // The "(" must follow CHR$ directly; the argument runs up to ")" and must start like a number
    // or a name, as in CHR$(x).
    if (w(3).find('(') == 4) {
      std::string_view arg = w(3).substr(5);
      literal = arg.substr(0, arg.find(')'));
      if (StartsDigit(literal) || StartsName(literal)) form = StringForm::Chr;
    }
    return;
  }
  // Any other "+" as word 4 is a join; whether its operands exist is checked only when the line
  // runs.
  if (!chr && w(4) == "+") {
    form = StringForm::Join;
    return;
  }
  const std::string upper3 = Upper(w(3));
  if (upper3 == "GETTEXT") {
    form = StringForm::GetText;
    return;
  }
  if (upper3 == "TRIM$") {
    form = StringForm::Trim;
    return;
  }
  if (upper3 == "LEFT$" || upper3 == "RIGHT$" || upper3 == "MID$") {
    form = upper3 == "LEFT$" ? StringForm::Left : upper3 == "RIGHT$" ? StringForm::Right : StringForm::Mid;
    // These faults are only recorded here; Substring reports them when the line runs.
    missingEqual = w(2) != "=";
    missingWords = w(4).empty() || w(5).empty() || (form == StringForm::Mid && w(6).empty());
    return;
  }
  // A single name: a copy, when it names a string variable.
  const std::string_view source = Trim(text.substr(eq + 1));
  // The right side must be one blank-free word that starts like a name. Whether it is a string
  // variable is known only at run time, so MaybeCopy may store nothing.
  if (StartsName(source) && source.find_first_of(" \t") == std::string_view::npos) {
    form = StringForm::MaybeCopy;
    literal = source;
  }
}

// Every string form stores into a string variable, if there is one by that name.
void Store(VariableStore& vars, const NameRef& to, std::string_view value) {
  const VariableStore::Id id = to.Get(vars);
  // A target that is not a string variable is skipped without error.
  if (vars.HasString(id)) vars.SetString(id, value);
}

Status Substring(Interpreter& m, const StringParts& c) {
  if (c.missingEqual) return Status::Error(msg::kMissingEqualSign);
  if (c.missingWords) return Status::Error(msg::kWrongNumberOfParams);
  VariableStore& vars = m.vars();
  const std::string& text = m.GetStringValue(c.w4);
  int32_t n;
  // The error names the start or count word as written.
  if (!c.count1.Get(vars, n)) return Status::Error(msg::Format(msg::kVariableNotFound, c.count1.text));
  const std::string_view t(text);
  if (c.form == StringForm::Left) {
    Store(vars, c.w1, LeftPart(t, n));
    return Ok();
  }
  if (c.form == StringForm::Right) {
    Store(vars, c.w1, RightPart(t, n));
    return Ok();
  }
  // MID$: an unknown count name reads as 0; any other word is read as VAL,
  // so "-1" takes the rest of the text.
  int32_t count;
  if (!c.count2.Get(vars, count)) count = c.count2.isName ? 0 : TruncToInt(Val(c.count2.text));
  Store(vars, c.w1, MidPart(t, n, count));
  return Ok();
}

// A join of two string variables, or LEFT$/RIGHT$/MID$ of one with whole
// numbers written out, into a string variable, all found: for the loop to
// run in place.
void DescribeString(const Statement& st, const VariableStore& vars, const StringParts& c) {
  LineOperands f;
  f.target = c.w1.id;
  // Unless the target is a string variable already found, st.fast is left as it was.
  if (!vars.HasString(f.target)) return;
  if (c.form == StringForm::Join) {
    f.left = c.w3.id;
    f.right = c.w5.id;
    if (!vars.HasString(f.left) || !vars.HasString(f.right)) return;
    f.op = LineOp::Join;
    st.fast = f;
    return;
  }
  f.left = c.w4.id;
  // Only written-out whole numbers are fixed into the fast form, since a count held in a variable
  // can change between runs.
  if (!vars.HasString(f.left) || !c.count1.isLiteral || c.missingEqual || c.missingWords) return;
  f.index = c.count1.literal;
  if (c.form == StringForm::Mid) {
    if (!c.count2.isLiteral) return;
    // For MID$, the count is carried in the jump field and the start in index.
    f.jump = c.count2.literal;
    f.op = LineOp::Mid;
  } else {
    f.op = c.form == StringForm::Left ? LineOp::Left : LineOp::Right;
  }
  st.fast = f;
}

// LET s = GETTEXT id: a control's text (the ID rounded to nearest).
Status GetText(Interpreter& m, const StringParts& c) {
  const std::string_view word = c.w4.name;
  if (word.empty()) return Status::Error(msg::kMissingParametar);
  float v = 0.0f;
  // A literal id goes through VAL; an unknown name leaves v at 0, so control 0 is looked up.
  if (StartsDigit(word)) v = ToSingle(Val(word));
  else m.vars().GetNumericValue(word, v);
  WindowHost* window = m.host().Window();
  // With no window there is no text, and the run reports the same error as for an unknown id.
  const std::optional<std::string> text = window ? window->Controls().Text(RoundToInt(v)) : std::nullopt;
  if (!text) return Status::Error(msg::kIdNotFound);
  Store(m.vars(), c.w1, *text);
  return Ok();
}

Status AssignString(Interpreter& m, const Statement& st, const AssignCache& assign) {
  VariableStore& vars = m.vars();
  const StringParts& c = assign.Strings(st);
  switch (c.form) {
    case StringForm::Literal:
      Store(vars, assign.target, c.literal);
      return Ok();
    case StringForm::UnclosedLiteral:
      return Status::Error(msg::kInvalidString);
    case StringForm::LineEnd: {
      const VariableStore::Id id = c.w3.Get(vars);
      if (!vars.HasString(id)) return Status::Error(msg::Format(msg::kStringVariableNotFound, c.w3.name));
      // The source must be a string variable; a target that is not one is skipped.
      Store(vars, c.w1, vars.String(id) + "\r\n");
      return Ok();
    }
    case StringForm::Chr: {
      int32_t code;
      // A written number is rounded but a variable's value is truncated: CHR$(65.6) gives code 66,
      // while CHR$(x) with x = 65.6 gives 65.
      if (StartsDigit(c.literal)) {
        code = RoundToInt(Val(c.literal));
      } else {
        float v;
        if (!vars.GetNumericValue(c.literal, v))
          return Status::Error(msg::Format(msg::kNumericVariableNotFound, c.literal));
        code = TruncToInt(v);
      }
      // Only the low byte is kept, so code 321 gives 65. A zero byte stores an empty string rather
      // than a one-byte string.
      const char ch = char(code & 0xFF);
      Store(vars, c.w1, ch == 0 ? std::string_view{} : std::string_view(&ch, 1));
      return Ok();
    }
    case StringForm::Join: {
      const VariableStore::Id a = c.w3.Get(vars);
      if (!vars.HasString(a)) return Status::Error(msg::Format(msg::kStringVariableNotFound, c.w3.name));
      const VariableStore::Id b = c.w5.Get(vars);
      if (!vars.HasString(b)) return Status::Error(msg::Format(msg::kStringVariableNotFound, c.w5.name));
      const VariableStore::Id to = c.w1.Get(vars);
      // Both sources are checked before the target, so a missing source is an error even when the
      // target, which merely skips, is absent.
      if (!vars.HasString(to)) return Ok();
      vars.JoinStrings(to, a, b);
      // The fast form is described only after a join has actually been done.
      DescribeString(st, vars, c);
      return Ok();
    }
    case StringForm::Left:
    case StringForm::Right:
    case StringForm::Mid: {
      const Status done = Substring(m, c);
      if (done.ok()) DescribeString(st, vars, c);
      return done;
    }
    case StringForm::Trim:
      Store(vars, c.w1, Trim(m.GetStringValue(c.w4)));
      return Ok();
    case StringForm::GetText:
      return GetText(m, c);
    case StringForm::MaybeCopy: {
      const VariableStore::Id from = vars.Find(c.literal);
      // An unknown source, or one that is not a string variable, leaves the target unchanged
      // without error.
      if (vars.HasString(from)) Store(vars, assign.target, std::string(vars.String(from)));
      return Ok();
    }
    case StringForm::Nothing:
      return Ok();
  }
  return Ok();
}

// A numeric assignment, for the loop to run in place: "x = y", "x = 5" and
// "x = y op z" with op one of + - * / % between numeric variables already
// found and numbers; longer expressions of those in their compact form; any
// other expression through the evaluator.
void Describe(const Statement& st, const VariableStore& vars, const ExprCode& e, VariableStore::Id target) {
  LineOperands f;
  f.target = target;
  const std::vector<ExprInstr>& code = e.code;
  if (e.shape == ExprCode::Shape::General) {
    // A lone constant becomes LetConst; for example, x = 5 stores 5 directly.
    if (code.size() == 1 && code[0].code == OpCode(ExprOp::Const, From::Const)) {
      f.op = LineOp::LetConst;
      f.value = code[0].value;
    } else {
      // MakeArith decides whether the compact arithmetic form applies, and calls inside it select
      // LetArithCall. An expression MakeArith refuses goes to the general evaluator.
      f.op = !MakeArith(e, vars) ? LineOp::LetExpr : e.arithCalls ? LineOp::LetArithCall : LineOp::LetArith;
      f.expr = &e;
    }
    st.fast = f;
    return;
  }
  // The remaining shapes start with a variable; while it is not a numeric variable, nothing is
  // described and each run evaluates again.
  if (!vars.HasNumeric(code[0].id)) return;
  f.left = code[0].id;
  f.op = LineOp::LetCopy;
  if (e.shape == ExprCode::Shape::VarOp) {
    const ExprInstr& b = code[1];
    // A constant right side selects the K variant, which reads f.value; a variable side reads
    // f.right, so both fields are filled.
    const bool number = b.from == From::Const;
    if (!number && !vars.HasNumeric(b.id)) return;
    f.value = b.value;
    f.right = b.id;
    switch (b.op) {
      case ExprOp::Add: f.op = number ? LineOp::LetAddK : LineOp::LetAdd; break;
      case ExprOp::Sub: f.op = number ? LineOp::LetSubK : LineOp::LetSub; break;
      case ExprOp::Mul: f.op = number ? LineOp::LetMulK : LineOp::LetMul; break;
      case ExprOp::Div: f.op = number ? LineOp::LetDivK : LineOp::LetDiv; break;
      default:
        // ModuloOf() truncates both sides; a divisor 0 is the command's error.
        if (number) {
          const int32_t divisor = TruncToInt(b.value);
          // For example, x = y % 0.4 truncates the divisor to 0 and is not described, so the
          // evaluator meets it on each run.
          if (divisor == 0) return;
          f.remainder = FixedRemainder(divisor);
        }
        f.op = number ? LineOp::LetModK : LineOp::LetMod;
        break;
    }
  }
  st.fast = f;
}

}  // namespace

AssignmentView ViewAssignment(const Statement& st) {
  // Both parses are made fresh, without touching the statement's stored cache, so the checker sees
  // what a run would parse.
  const AssignCache c(st);
  AssignmentView v;
  v.hasEqual = c.shape != AssignCache::Shape::NoEqual;
  v.target = c.target.name;
  v.expression = c.expr;
  const StringParts parts(st);
  v.form = parts.form;
  if (parts.form == StringForm::MaybeCopy) v.copySource = parts.literal;
  return v;
}

Status CmdAssign(Interpreter& m, const Statement& st) {
  AssignCache& c = CacheOf<AssignCache>(st);
  // NoEqual reports a wrong word count; NoName, where "=" comes first, reports a missing variable.
  if (c.shape != AssignCache::Shape::Ok)
    return Status::Error(c.shape == AssignCache::Shape::NoEqual ? msg::kLetWrongNumberOfParams : msg::kLetVariableNotExists);

  VariableStore& vars = m.vars();
  const VariableStore::Id id = c.target.Get(vars);
  switch (vars.TypeOf(id)) {
    case VarType::None:
      return Status::Error(msg::Format(msg::kLetVariableNotFound, c.target.name));
    case VarType::Numeric: {
      // The expression is compiled on the first numeric run only and then kept in the cache.
      if (!c.tree) c.tree = m.CompileExpr(c.expr);
      float v;
      // The inline evaluator is tried first; the full evaluator runs only when it declines, and a
      // failure there ends the command before anything is stored.
      if (!EvaluateInLine(*c.tree, vars, v)) {
        if (Status failed = m.Evaluate(*c.tree, v); !failed) return failed;
      }
      vars.SetNumeric(id, v);
      // Describe runs after every numeric store, so the fast form can pick up variables that were
      // found since the last run.
      Describe(st, vars, *c.tree, id);
      return Ok();
    }
    case VarType::String:
      return AssignString(m, st, c);
    // A target of any other type is left unchanged without error.
    default:
      return Ok();
  }
}

Status CmdSetDecimals(Interpreter& m, const Statement& st) {
  // The value is rounded and capped at 40; a missing word leaves the setting as it was.
  if (!st.words[1].empty()) m.setDecimals(std::min(RoundToInt(Val(st.words[1])), 40));
  return Ok();
}

Status CmdConvert(Interpreter& m, const Statement& st) {
  // The seven bytes of the command word are dropped; for example, CONVERT n = VAL(s) gives target
  // n, function VAL and source s.
  const std::string_view text = TrimLeft(st.text().substr(std::min<size_t>(7, st.text().size())));
  const size_t eq = text.find('=');
  if (eq == std::string_view::npos) return Status::Error(msg::kEqualSignNotFound);
  const std::string_view target = Trim(text.substr(0, eq));
  const size_t open = text.find('(', eq + 1);
  // Without "(", the function is all the text after "=" and the source stays empty.
  const std::string_view func = Trim(text.substr(eq + 1, open == std::string_view::npos ? open : open - eq - 1));
  std::string_view source;
  if (open != std::string_view::npos) {
    source = text.substr(open + 1);
    source = Trim(source.substr(0, source.find(')')));
  }

  VariableStore& vars = m.vars();
  const VarType targetType = vars.TypeOf(target), sourceType = vars.TypeOf(source);
  if (targetType == VarType::None) return Status::Error(msg::Format(msg::kVn1VariableNotFound, target));
  if (sourceType == VarType::None) return Status::Error(msg::Format(msg::kVn2VariableNotFound, source));

  // The function name must match exactly, in capitals; any other name passes the checks and does
  // nothing.
  if (func == "VAL") {
    if (targetType == VarType::String) return Status::Error(msg::Format(msg::kVariableWrongTypeSpaced, target));
    if (sourceType == VarType::Numeric) return Status::Error(msg::Format(msg::kVariableWrongTypeSpaced, source));
    // A long string converts like a string; other sources read as empty.
    const std::string* s = sourceType == VarType::LongString ? vars.GetLongString(source) : vars.GetString(source);
    vars.SetNumericValue(target, Val(s ? std::string_view(*s) : std::string_view{}));
  } else if (func == "STR$") {
    if (targetType == VarType::Numeric) return Status::Error(msg::Format(msg::kVariableWrongTypeSpaced, target));
    if (sourceType == VarType::String) return Status::Error(msg::Format(msg::kVariableWrongTypeSpaced, source));
    float v;
    vars.GetNumericValue(source, v);
    // The number is written using the decimals setting in force at the time.
    vars.SetStringValue(target, NumberText(v, m.decimals()));
  }
  return Ok();
}

Status CmdSetLongString(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (w[1].empty()) return Status::Error(msg::kMissingLongStringVariable);
  if (w[2] != "=") return Status::Error(msg::kMissingEqualSignTitle);
  if (w[3].empty()) return Status::Error(msg::kMissingLongStringVariable);
  VariableStore& vars = m.vars();
  // The word <NULL$> empties the target instead of copying from a source.
  if (w[3] == "<NULL$>") {
    vars.SetLongStringValue(w[1], {});
  } else {
    const std::string* source = vars.GetLongString(w[3]);
    if (!source) return Status::Error(msg::Format(msg::kLongStringNotFound, w[3]));
    vars.SetLongStringValue(w[1], std::string(*source));
  }
  // This check comes after the store, so a target that does not exist as a long string is reported
  // even though the set was attempted.
  if (!vars.GetLongString(w[1])) return Status::Error(msg::Format(msg::kLongStringNotFound, w[1]));
  return Ok();
}

}  // namespace oz

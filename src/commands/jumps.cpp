// LABEL, GOTO, GOSUB, RETURN, FOR and NEXT.
#include "base/text.h"
#include "commands/handlers.h"
#include "interp/interpreter.h"
#include "base/messages.h"

namespace oz {

namespace {

// Where a GOTO or GOSUB goes: the program's text decides, once.
struct JumpCache : StatementCache {
  JumpCache(const Statement& st, Program& program, std::string_view keyword)
      : target(program.FindHead(keyword, st.words[1])) {}
  int32_t target;
};

}  // namespace

Status CmdLabel(Interpreter&, const Statement& st) {
  st.fast.op = LineOp::Nothing;
  return Ok();
}

Status CmdGoto(Interpreter& m, const Statement& st) {
  const int32_t target = CacheOf<JumpCache>(st, m.program(), "LABEL").target;
  if (target < 0) return Status::Error(msg::Format(msg::kLabelNotFound, st.words[1]));
  m.state().currentLine = target;
  st.fast.op = LineOp::Jump;
  st.fast.jump = target;
  return Ok();
}

Status CmdGosub(Interpreter& m, const Statement& st) {
  if (!m.returnStack().Push(m.state().currentLine)) return Status::Error(msg::kGosubTooDeep);
  const int32_t target = CacheOf<JumpCache>(st, m.program(), "SUB").target;
  if (target < 0) return Status::Error(msg::kSubroutineNotFound);
  m.state().currentLine = target;
  st.fast.op = LineOp::Gosub;
  st.fast.jump = target;
  return Ok();
}

Status CmdReturn(Interpreter& m, const Statement& st) {
  int32_t line;
  if (!m.returnStack().Pop(line)) return Status::Error(msg::kReturnWithoutGosub);
  m.state().currentLine = line;
  st.fast.op = LineOp::Return;
  return Ok();
}

namespace {

constexpr std::string_view kForSymbols = "!#$%&/()=?*+,;:\\|<>[]{}~^";

bool IsForSymbol(std::string_view w) { return !w.empty() && kForSymbols.find(w[0]) != std::string_view::npos; }

}  // namespace

Status CmdFor(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  RunState& s = m.state();
  ForStack& stack = m.forStack();
  stack.DropFrom(s.currentLine);
  if (stack.full()) return Status::Error(msg::kForTooDeep);

  ForEntry e;
  // Start: a literal is truncated, a variable's value rounded.  Other words
  // (a leading "-" or ".") leave the start at 0.
  if (IsForSymbol(w[3])) return Status::Error(msg::kSyntaxError);
  if (StartsDigit(w[3])) {
    e.value = TruncToInt(Val(w[3]));
  } else if (StartsName(w[3])) {
    float v;
    if (!m.vars().GetNumericValue(w[3], v)) return Status::Error(msg::Format(msg::kVariableNotFound, w[1]));
    e.value = RoundToInt(v);
  }
  if (!EqualsUpper(w[4], "TO")) return Status::Error(msg::kMissingTo);
  if (IsForSymbol(w[5])) return Status::Error(msg::kSyntaxError);
  if (!w[5].empty() && std::string_view("0123456789.-").find(w[5][0]) != std::string_view::npos) {
    e.limit = TruncToInt(Val(w[5]));
  } else if (StartsName(w[5])) {
    float v;
    if (!m.vars().GetNumericValue(w[5], v)) return Status::Error(msg::Format(msg::kVariableNotFound, w[5]));
    e.limit = RoundToInt(v);
  }
  e.step = EqualsUpper(w[6], "STEP") ? TruncToInt(Val(w[7])) : 1;
  e.counter.assign(w[1]);
  e.forLine = s.currentLine;
  e.id = m.vars().Find(e.counter);
  if (m.vars().HasNumeric(e.id)) m.vars().SetNumeric(e.id, float(e.value));
  stack.Push(std::move(e));
  return Ok();
}

Status CmdNext(Interpreter& m, const Statement& st) {
  const std::string_view counter = st.words[1];
  if (counter.empty()) return Status::Error(msg::Format(msg::kCounterNotFound, ""));
  ForStack& stack = m.forStack();
  if (stack.empty()) return Ok();
  ForEntry& e = stack.top();
  // Words are views into the program's text: the same NEXT line gives the
  // same pointer, and the name need not be compared again.
  if (counter.data() != e.nextWord) {
    if (e.counter != counter) return Ok();
    e.nextWord = counter.data();
  }
  if (e.value == e.limit) {
    stack.Pop();
    return Ok();
  }
  // The loop counts upward whatever the step's sign: past its limit it is left.
  if (e.limit < e.value) return Ok();
  e.value = StepCounter(e);
  VariableStore& vars = m.vars();
  if (!vars.HasNumeric(e.id)) e.id = vars.Find(e.counter);
  if (!vars.HasNumeric(e.id)) return Status::Error(msg::kNextVariableNotFound);
  vars.SetNumeric(e.id, float(e.value));
  m.state().currentLine = e.forLine;
  st.fast.op = LineOp::Next;
  st.fast.counter = counter.data();
  st.fast.target = e.id;
  return Ok();
}

}  // namespace oz

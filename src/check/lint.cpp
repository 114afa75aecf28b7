/*
 * Finds likely mistakes in a script without running it and returns them as warnings with 1-based
 * line numbers, each with its rule code where its pattern has one and sometimes a text fix. A
 * Checker loads the script into a Program and reads its outline once. It then gathers declared
 * names with their types, array sizes and paired FOR/NEXT loops, runs the whole-script balance and
 * block checks, and checks each line, going into the statement after an IF's THEN as well.
 * Warnings collect in out_ and are stably sorted by line at the end. HintFor and NearestCommand
 * reuse this to explain a run-time report and to suggest a command.
 */
#include "check/lint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

#include "base/messages.h"
#include "base/text.h"
#include "commands/assignment.h"
#include "commands/conditions.h"
#include "commands/controls.h"
#include "commands/declarations.h"
#include "check/outline.h"
#include "data/expr_tree.h"
#include "interp/balance_check.h"
#include "interp/dispatch.h"
#include "interp/events.h"
#include "interp/program.h"
#include "interp/window_style.h"

namespace oz {

namespace {

// Each warning's rule name, by its text's pattern.
constexpr std::pair<std::string_view, std::string_view> kRuleCodes[] = {
    {msg::kLintNamesPastLimit, "names-past-limit"},
    {msg::kLintNoTextForString, "no-text-for-string"},
    {msg::kLintTextForNumber, "text-for-number"},
    {msg::kLintIntegerNotAssigned, "integer-not-assigned"},
    {msg::kLintLongStringNotAssigned, "long-string-not-assigned"},
    {msg::kLintFileNotAssigned, "file-not-assigned"},
    {msg::kLintUndeclared, "undeclared"},
    {msg::kLintElementByName, "element-by-name"},
    {msg::kLintMinusName, "minus-name"},
    {msg::kLintIfOperator, "if-operator"},
    {msg::kLintIfTextOperator, "if-text-operator"},
    {msg::kLintThenCase, "then-case"},
    {msg::kLintGotoLeavesLoop, "goto-leaves-loop"},
    {msg::kLintNextMismatch, "next-mismatch"},
    {msg::kLintNextWithoutFor, "next-without-for"},
    {msg::kLintForRunsOnce, "for-runs-once"},
    {msg::kLintIndentedHead, "indented-head"},
    {msg::kLintNoHead, "no-head"},
    {msg::kLintDidYouMean, "did-you-mean"},
    {msg::kLintNotACommand, "not-a-command"},
    {msg::kLintNameIsCommand, "name-is-command"},
    {msg::kLintCommandNotVariable, "command-not-variable"},
    {msg::kLintWinStyle, "win-style"},
    {msg::kLintControlType, "control-type"},
    {msg::kLintControlStyle, "control-style"},
    {msg::kLintCommentAfterCommand, "comment-after-command"},
    {msg::kLintTooFewWords, "too-few-words"},
    {msg::kLintUnbalanced, "unbalanced"},
    {msg::kLintEventWithoutEndsub, "event-without-endsub"},
    {msg::kLintAndOrInOneLineIf, "and-or-in-one-line-if"},
    {msg::kLintNestedBlockIf, "nested-block-if"},
    {msg::kLintOneText, "one-text"},
    {msg::kLintJumpIntoLoop, "jump-into-loop"},
    {msg::kLintForWithoutNext, "for-without-next"},
    {msg::kLintLabelTwice, "label-twice"},
    {msg::kLintNumberTooLarge, "number-too-large"},
    {msg::kLintQuotedTextShifts, "quoted-text-shifts"},
    {msg::kLintLineTooLong, "line-too-long"},
};

// The match is by pointer identity, not content, so Warn must be given the msg constant itself. A
// pattern that was copied, or that is missing from the table, gets an empty code.
std::string_view RuleCode(std::string_view pattern) {
  for (const auto& [p, code] : kRuleCodes)
    if (p.data() == pattern.data()) return code;
  return {};
}

// A command row's word for a name, or an event head's; empty if neither.
std::string_view LanguageWordOf(std::string_view name) {
  const std::string upper = Upper(name);
  // The comment row's apostrophe is left out, since a name cannot clash with it.
  if (const Command* c = FindCommand(upper); c && c->word != "'") return c->word;
  const EventHead* head = FindEventHead(upper);
  return head ? head->word : std::string_view{};
}

// Case ignored; `b` is a command word, short enough for one row on the
// stack.
size_t EditDistance(std::string_view a, std::string_view b) {
  // This is a one-row edit distance. A `b` of 64 characters or more returns SIZE_MAX, which never
  // beats a candidate's limit in NearestCommand. For example, "PRNT" against "PRINT" gives 1.
  std::array<size_t, 64> row{};
  if (b.size() >= row.size()) return SIZE_MAX;
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    // diagonal holds the previous row's value at j-1 before row[j-1] is overwritten in this row.
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (ToUpper(a[i - 1]) == ToUpper(b[j - 1]) ? 0 : 1)});
      diagonal = up;
    }
  }
  return row[b.size()];
}

// A blank and an apostrophe outside quotes: a comment where a word goes.
bool HasTrailingComment(std::string_view text) {
  bool quoted = false;
  // The scan starts at 1 because the apostrophe needs a character before it to be a blank. A
  // leading apostrophe is a whole-line comment, and callers return before reaching here.
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    else if (!quoted && text[i] == '\'' && text[i - 1] == ' ') return true;
  }
  return false;
}

// Every word of a line after word 0, past the 17 the split keeps.
std::vector<std::string_view> AllWords(std::string_view text) {
  std::vector<std::string_view> words;
  size_t start = 0;
  // This splits the same way SplitWords does, with no slot limit. "A  B" gives "A", "", "B", and a
  // trailing blank gives a final empty word.
  while (start <= text.size()) {
    const size_t blank = text.find(' ', start);
    words.push_back(Trim(text.substr(start, blank == std::string_view::npos ? blank : blank - start)));
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  return words;
}

bool IsNumberWord(std::string_view w) {
  // "-3" counts as a number, while "-" and "-x" do not.
  return !w.empty() && (IsDigit(w[0]) || (w[0] == '-' && w.size() > 1 && IsDigit(w[1])));
}

void FindMinusNames(const ExprNode* n, std::vector<std::string_view>& out) {
  if (!n) return;
  // Only a variable node whose text starts with '-' and has more after it is collected, for
  // example "-x".
  if (n->op == ExprOp::Var && n->text.size() > 1 && n->text[0] == '-') out.push_back(n->text);
  FindMinusNames(n->a.get(), out);
  FindMinusNames(n->b.get(), out);
}

using TypeMask = unsigned;
// A name declared under several types carries several bits. The checks compare against one bit
// exactly, so such a name takes no type-specific warning.
TypeMask Bit(VarType t) { return 1u << unsigned(t); }

struct Loop {
  std::string_view name;
  // nextLine stays -1 while the loop is open; only loops paired with a NEXT reach loops_.
  int forLine, nextLine;  // 0-based
};

class Checker {
 public:
  explicit Checker(std::string_view script) { program_.Load(script); }

  // The outline is read first because CollectNames and CheckBlocks walk it. Names and loops are
  // collected before CheckLine, which needs types_ and loops_. The earlier passes emit warnings
  // out of line order, and the stable sort restores line order while keeping each line's warnings
  // in the order they were made.
  std::vector<LintWarning> Run() {
    outline_ = OutlineOf(program_);
    CollectNames();
    CollectLoops();
    CheckBalance();
    CheckBlocks();
    for (int i = 0; i < program_.LineCount(); ++i) CheckLine(i);
    std::stable_sort(out_.begin(), out_.end(), [](const LintWarning& a, const LintWarning& b) { return a.line < b.line; });
    return std::move(out_);
  }

 private:
  template <class... W>
  void Warn(int index, std::string_view pattern, const W&... words) {
    // index is 0-based; the stored line is index + 1, and the words fill the pattern through
    // msg::Format.
    out_.push_back({index + 1, msg::Format(pattern, words...), RuleCode(pattern)});
  }

  const Statement& Line(int i) const { return program_.Lines()[i]; }

  void CollectNames() {
    for (const OutlineEntry& e : outline_) {
      if (e.kind != OutlineKind::Declaration) continue;
      // Each declaration ORs in its type bit. An array's count is one past its last index, taken
      // as the largest over every declaration of that base. It is held in int64_t so that last + 1
      // cannot overflow.
      types_[std::string(e.name)] |= Bit(e.rule->type);
      std::string_view base;
      int32_t last = -1;
      if (e.rule->arrays && ArrayPart(e.name, base, last)) {
        const std::string key(base);
        arrays_[key] = std::max(arrays_[key], int64_t(last) + 1);
        arrayTypes_[key] |= Bit(e.rule->type);
      }
    }
  }

  // FOR and NEXT paired as the text nests them; a subroutine head starts
  // afresh.
  void CollectLoops() {
    std::vector<Loop> open;
    for (int i = 0; i < program_.LineCount(); ++i) {
      const Statement& st = Line(i);
      const std::string word = Upper(st.words[0]);
      const Command* command = FindCommand(word);
      // A subroutine or event head ends every FOR still open above it: each is reported as lacking
      // its NEXT and dropped.
      if ((command && command->role == Role::SubHead) || FindEventHead(word)) {
        for (const Loop& l : open) Warn(l.forLine, msg::kLintForWithoutNext, l.name, l.name, l.name);
        open.clear();
        continue;
      }
      if (word == "FOR" && !st.words[1].empty()) {
        open.push_back({st.words[1], i, -1});
        continue;
      }
      if (word != "NEXT" || st.words[1].empty()) continue;
      const std::string_view name = st.words[1];
      // The stack is searched from the innermost loop outward for a FOR with the same variable
      // name.
      auto match = std::find_if(open.rbegin(), open.rend(), [&](const Loop& l) { return l.name == name; });
      if (match == open.rend()) {
        if (open.empty()) Warn(i, msg::kLintNextWithoutFor, name, name);
        else Warn(i, msg::kLintNextMismatch, name, open.back().name);
        continue;
      }
      // A NEXT that closes a loop below the innermost one warns but still pairs it. The erase then
      // drops the matched loop and every loop above it. For example, with open [i, j], "NEXT i"
      // warns and leaves [], and j gets no warning of its own.
      if (match != open.rbegin()) Warn(i, msg::kLintNextMismatch, name, open.back().name);
      Loop done = *match;
      done.nextLine = i;
      loops_.push_back(done);
      open.erase(std::next(match).base(), open.end());
    }
    for (const Loop& l : open) Warn(l.forLine, msg::kLintForWithoutNext, l.name, l.name, l.name);
  }

  // What the check before a run refuses, at the line it names.
  void CheckBalance() {
    int32_t line = 0;
    if (Status st = CheckIfBalance(program_, line); !st) {
      // CheckIfBalance sets `line` to the offending line. The second message depends on whether
      // that line is an ENDIF.
      const std::string_view upper = Upper(Line(line).words[0]) == "ENDIF" ? msg::kLintEndifNeedsIf : msg::kLintIfNeedsEndif;
      Warn(line, msg::kLintUnbalanced, st.error().message, upper);
    }
  }

  // Block IFs inside block IFs; event subroutines without their ENDSUB;
  // a label or SUB written twice.
  void CheckBlocks() {
    std::vector<int> openIfs;
    const OutlineEntry* event = nullptr;
    std::unordered_map<std::string, int> heads;
    // The head text names the event or sub in the message: the upper-cased head, plus its name
    // when it has one.
    auto head = [](const OutlineEntry& e) { return Upper(e.head) + (e.name.empty() ? "" : " " + std::string(e.name)); };
    for (const OutlineEntry& e : outline_) {
      if (e.kind == OutlineKind::Event || e.kind == OutlineKind::Sub) {
        // A new event or SUB head before ENDSUB reports the event still open. A SUB head itself
        // opens nothing that needs an ENDSUB here.
        if (event) Warn(event->line, msg::kLintEventWithoutEndsub, head(*event), head(e));
        event = e.kind == OutlineKind::Event ? &e : nullptr;
      } else if (e.kind == OutlineKind::EndSub) {
        event = nullptr;
      }
      if ((e.kind == OutlineKind::Label || e.kind == OutlineKind::Sub) && e.exact) {
        // Only exact entries are keyed, by head and name as stored. A repeat reports the first
        // occurrence's 1-based line.
        const std::string key = std::string(e.head) + " " + std::string(e.name);
        if (auto [it, added] = heads.emplace(key, e.line); !added)
          Warn(e.line, msg::kLintLabelTwice, e.head, e.name, std::to_string(it->second + 1));
      }
    }
    if (event) Warn(event->line, msg::kLintEventWithoutEndsub, head(*event), "the end of the script");
    for (int i = 0; i < program_.LineCount(); ++i) {
      const Statement& st = Line(i);
      const std::string word = Upper(st.words[0]);
      // An IF with no THEN starts a block. One opened while another is open is reported with the
      // enclosing IF's line, and ENDIF closes the innermost one.
      if (word == "IF" && FindUpper(st.text(), "THEN") == std::string_view::npos) {
        if (!openIfs.empty()) Warn(i, msg::kLintNestedBlockIf, std::to_string(openIfs.back() + 1));
        openIfs.push_back(i);
      } else if (word == "ENDIF" && !openIfs.empty()) {
        openIfs.pop_back();
      }
    }
  }

  std::optional<TypeMask> TypesOf(std::string_view name) const {
    // The exact name is tried first. Otherwise "base.digits" resolves to the array's types when
    // the index is below its count: with a count of 5, "a.4" resolves, and "a.5" or "a.x" give
    // nullopt.
    if (auto it = types_.find(std::string(name)); it != types_.end()) return it->second;
    // An element with a number: base.3 of an array declared as base[n].
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view index = name.substr(dot + 1);
    if (index.empty() || !std::all_of(index.begin(), index.end(), IsDigit)) return std::nullopt;
    const std::string base(name.substr(0, dot));
    auto it = arrays_.find(base);
    if (it == arrays_.end() || Val(index) >= it->second) return std::nullopt;
    // at() finds the key, because CollectNames sets arrays_ and arrayTypes_ for the same base
    // together.
    return arrayTypes_.at(base);
  }

  void CheckLine(int i) {
    // The length is checked before the comment test, so comment lines can warn about length too.
    if (const size_t length = program_.WholeLength(i); length > kLineTextLimit)
      Warn(i, msg::kLintLineTooLong, std::to_string(length));
    const Statement& st = Line(i);
    if (st.text().empty() || st.text()[0] == '\'') return;
    const std::string_view raw = program_.Raw(i);

    const std::string word = Upper(st.words[0]);
    // This fires only for a head written in upper case with leading blanks in the raw line. The
    // fix replaces everything from column 0 through the head word with the bare word, which
    // removes the indent.
    if ((word == "LABEL" || word == "SUB") && st.words[0] == word && !raw.empty() && raw[0] == ' ') {
      Warn(i, msg::kLintIndentedHead, word, word == "LABEL" ? "GOTO" : "GOSUB", word);
      out_.back().fix = LintFix{0, raw.find(word) + word.size(), word};
    }
    // Declarations and LABEL/SUB heads take their own checks. Everything else goes through
    // CheckStatement.
    if (const DeclarationRule* rule = FindDeclarationRule(word)) return CheckDeclaration(i, st, *rule);
    if (word == "LABEL" || word == "SUB") {
      if (std::string_view command = LanguageWordOf(st.words[1]); !command.empty())
        Warn(i, msg::kLintNameIsCommand, st.words[1], command, command);
      return;
    }
    CheckStatement(i, st);
  }

  void CheckDeclaration(int i, const Statement& st, const DeclarationRule& rule) {
    // AllWords counts past the 17 split slots, so extra names are still seen. For example, with a
    // limit of 3, "DIM a b c d" has 4 names, and the warning quotes words[4], "d".
    const std::vector<std::string_view> words = AllWords(st.text());
    if (int(words.size()) - 1 > rule.maxNames)
      Warn(i, msg::kLintNamesPastLimit, rule.word, std::to_string(rule.maxNames), words[size_t(rule.maxNames) + 1],
           rule.word);
    for (int k = 1; k <= rule.maxNames; ++k) {
      std::string_view name = st.words[k];
      // An array's brackets are cut off first, so "print[3]" is looked up as "print".
      if (const size_t open = name.find('['); open != std::string_view::npos) name = name.substr(0, open);
      if (std::string_view command = LanguageWordOf(name); !command.empty())
        Warn(i, msg::kLintNameIsCommand, name, command, command);
    }
  }

  // A line, or the statement after an IF's THEN.
  void CheckStatement(int i, const Statement& st) {
    if (st.text().empty() || st.text()[0] == '\'') return;  // after THEN, a comment is a statement
    const std::string word = Upper(st.words[0]);
    // An IF's tail is a statement of its own, checked as one.
    const size_t then = word == "IF" ? FindThen(st.text()) : std::string_view::npos;
    if (HasTrailingComment(st.text().substr(0, then))) Warn(i, msg::kLintCommentAfterCommand);
    const Command* command = FindCommand(word);
    if (word != "IF") CheckNumbers(i, then == std::string_view::npos ? st.text() : st.text().substr(0, then));
    if (!command) {
      if (FindEventHead(word)) return;
      const AssignmentView view = ViewAssignment(st);
      // An unknown word without '=' is reported as either unknown or a likely misspelling. The fix
      // replaces the first place the word appears in the raw line with the suggestion.
      if (!view.hasEqual) {
        const std::string near = NearestCommand(st.words[0]);
        if (near.empty()) {
          Warn(i, msg::kLintNotACommand, st.words[0]);
        } else {
          Warn(i, msg::kLintDidYouMean, st.words[0], near);
          const std::string_view raw = program_.Raw(i);
          if (const size_t at = raw.find(st.words[0]); at != std::string_view::npos)
            out_.back().fix = LintFix{at, st.words[0].size(), near};
        }
        return;
      }
      return CheckAssignment(i, view);
    }
    // "PRINT = 5" uses a plain command's word as a variable. LET and the other roles are exempt.
    if (st.words[1] == "=" && command->role == Role::Plain && word != "LET")
      return Warn(i, msg::kLintCommandNotVariable, command->word, st.words[0]);
    if (command->words == WordCheck::Counted) {
      const int required = RequiredWords(*command);
      int given = 0;
      while (given < required && !st.words[given + 1].empty()) ++given;
      if (given < required)
        return Warn(i, msg::kLintTooFewWords, command->word, std::to_string(required), command->form,
                    std::to_string(given));
    }
    // The one-text check starts at word 3 for PRINT and at word 2 for SETTEXT and ADDSTRING.
    if (word == "PRINT") CheckOneText(i, st, 3);
    if (word == "SETTEXT" || word == "ADDSTRING") CheckOneText(i, st, 2);
    if (word == "LET") return CheckAssignment(i, ViewAssignment(st));
    if (word == "IF") return CheckIf(i, st);
    if (word == "GOTO" || word == "GOSUB") return CheckJump(i, st, word);
    if (word == "FOR") return CheckFor(i, st);
    // Word 5 of WIN is its style; only a value ValueOf maps to kOther warns.
    if (word == "WIN" && !st.words[5].empty() && style::ValueOf(st.words[5]) == style::kOther)
      return Warn(i, msg::kLintWinStyle, st.words[5]);
    CheckQuotedWords(i, st, word);
    // WCONTROL's type is checked before its style, because the style is judged only against a
    // known type.
    if (word == "WCONTROL" && !st.words[1].empty()) {
      const std::string type = Upper(st.words[1]);
      if (!IsControlType(type)) return Warn(i, msg::kLintControlType, st.words[1]);
      if (!st.words[6].empty() && !ControlTypeKnowsStyle(type, st.words[6]))
        return Warn(i, msg::kLintControlStyle, st.words[6], type);
    }
  }

  // Commands that take a quoted text as one word among others: a blank
  // inside it shifts the words after it.
  void CheckQuotedWords(int i, const Statement& st, const std::string& word) {
    struct Shifting {
      std::string_view command;
      std::array<int, 2> words;  // 0: none
    };
    static constexpr Shifting kShifting[] = {
        {"FILEDIALOG", {2, 4}}, {"LOADFILEFAST", {1, 0}}, {"SAVEFILEFAST", {1, 0}}, {"COPYFILE", {1, 0}}};
    for (const Shifting& s : kShifting) {
      if (s.command != word) continue;
      for (int k : s.words) {
        const std::string_view w = st.words[k];
        // A word that opens a quote without closing it means the quoted text held a blank, so the
        // split moved every later word. A lone '"' also counts as unclosed. A 0 in the table marks
        // an unused slot.
        if (k == 0 || w.empty() || w[0] != '"' || (w.size() > 1 && w.back() == '"')) continue;
        const size_t at = size_t(w.data() - st.text().data());
        const size_t close = st.text().find('"', at + 1);
        // The quoted text is shown from its opening quote to its closing quote, or to the end of
        // the text if none follows.
        const std::string_view quoted = st.text().substr(at, close == std::string_view::npos ? close : close - at + 1);
        Warn(i, msg::kLintQuotedTextShifts, s.command, quoted);
      }
    }
  }

  // A command that writes one text, given more: PRINT x y "Score: " + s.
  void CheckOneText(int i, const Statement& st, int item) {
    const std::string_view first = st.words[item];
    if (first.empty()) return;
    // Past the item: a quoted text ends at its closing quote.
    size_t at = size_t(first.data() - st.text().data());
    // The scan moves past the item, which is a whole quoted text or a single word. An unclosed
    // quote gives no warning.
    if (first[0] == '"') {
      const size_t close = st.text().find('"', at + 1);
      if (close == std::string_view::npos) return;
      at = close + 1;
    } else {
      at += first.size();
    }
    const std::string_view rest = Trim(st.text().substr(at));
    // The warning is raised only when what follows begins with an operator, meaning an expression
    // was given where one word is written.
    if (rest.empty() || std::string_view("+-*/&").find(rest[0]) == std::string_view::npos) return;
    const std::string_view shown = st.text().substr(size_t(first.data() - st.text().data()), at - size_t(first.data() - st.text().data()));
    Warn(i, msg::kLintOneText, Upper(st.words[0]), shown, Upper(st.words[0]));
  }

  // Number literals beyond single precision.
  void CheckNumbers(int i, std::string_view text) {
    bool quoted = false;
    for (size_t k = 0; k < text.size(); ++k) {
      const char c = text[k];
      if (c == '"') quoted = !quoted;
      if (quoted || !IsDigit(c)) continue;
      // A digit right after a name character belongs to a name or to a literal already read, such
      // as "a1", so it is skipped. Digits inside quotes are skipped too.
      const char before = k > 0 ? text[k - 1] : ' ';
      if (IsNameByte(before)) continue;
      const std::string rest(text.substr(k, 64));
      char* end = nullptr;
      // At most 64 characters are parsed; a literal above FLT_MAX warns. For example, "1e39"
      // exceeds about 3.4e38. The scan then moves past the literal so its later digits are not
      // read again.
      const double v = std::strtod(rest.c_str(), &end);
      const size_t length = size_t(end - rest.c_str());
      if (length > 0 && std::fabs(v) > double(std::numeric_limits<float>::max()))
        Warn(i, msg::kLintNumberTooLarge, text.substr(k, length));
      k += length > 0 ? length - 1 : 0;
    }
  }

  void CheckAssignment(int i, const AssignmentView& v) {
    if (v.target.empty()) return;
    const std::optional<TypeMask> types = TypesOf(v.target);
    if (!types) {
      // An unresolved dotted target is an element named by something other than an in-range
      // number. Any other unknown target is undeclared.
      Warn(i, v.target.find('.') != std::string_view::npos ? msg::kLintElementByName : msg::kLintUndeclared, v.target);
      return;
    }
    const TypeMask t = *types;
    // Type warnings apply only when the name has exactly one type bit; mixed masks fall through
    // silently.
    if (t == Bit(VarType::Numeric)) {
      if (v.expression.find('"') != std::string_view::npos) return Warn(i, msg::kLintTextForNumber, v.target, v.target);
      std::vector<std::string_view> minus;
      // The expression is parsed only to find variables written with a leading minus, each of
      // which is reported.
      const std::unique_ptr<ExprNode> tree = ParseExpr(v.expression);
      FindMinusNames(tree.get(), minus);
      for (std::string_view m : minus) {
        const std::string_view name = m.substr(1);
        Warn(i, msg::kLintMinusName, m, name, name, name);
      }
    } else if (t == Bit(VarType::String)) {
      bool stores = v.form != StringForm::Nothing;
      // A possible copy stores text only when its source is declared with the string type.
      if (v.form == StringForm::MaybeCopy) {
        const std::optional<TypeMask> source = TypesOf(v.copySource);
        stores = source && (*source & Bit(VarType::String));
      }
      if (!stores) Warn(i, msg::kLintNoTextForString, v.target, v.target);
    } else if (t == Bit(VarType::Integer)) {
      Warn(i, msg::kLintIntegerNotAssigned, v.target);
    } else if (t == Bit(VarType::LongString)) {
      Warn(i, msg::kLintLongStringNotAssigned, v.target);
    } else if (t == Bit(VarType::File)) {
      Warn(i, msg::kLintFileNotAssigned, v.target);
    }
  }

  void CheckIf(int i, const Statement& st) {
    const size_t then = FindThen(st.text());
    const std::string upper = Upper(st.text());
    if (then == std::string_view::npos) {
      // When FindThen misses but " THEN " appears ignoring case, THEN is written in another case.
      // The upper-cased copy has the same length, so its offset also indexes the original text and
      // the raw line.
      if (const size_t other = upper.find(" THEN "); other != std::string::npos) {
        Warn(i, msg::kLintThenCase, st.text().substr(other + 1, 4));
        // The line as written holds the same words after its leading blanks.
        const std::string_view raw = program_.Raw(i);
        if (const size_t at = Upper(raw).find(" THEN "); at != std::string::npos) out_.back().fix = LintFix{at + 1, 4, "THEN"};
      }
    }
    size_t andAt, orAt;
    // AND and OR are looked for only in the condition. For a one-line IF, the warning names
    // whichever of the two comes first.
    FindJoins(then == std::string_view::npos ? std::string_view(upper) : std::string_view(upper).substr(0, then), andAt,
              orAt);
    const bool compound = andAt != std::string::npos || orAt != std::string::npos;
    if (compound && then != std::string_view::npos)
      Warn(i, msg::kLintAndOrInOneLineIf, andAt != std::string::npos && (orAt == std::string::npos || andAt < orAt) ? "AND" : "OR");
    // Only a simple condition has its operator checked against the left word's single type. A name
    // with no or several types matches neither branch.
    if (!compound && !st.words[2].empty()) {
      const std::optional<TypeMask> left = TypesOf(st.words[1]);
      const std::string_view op = st.words[2];
      if (left == Bit(VarType::Numeric) && !ComparesNumbers(op)) Warn(i, msg::kLintIfOperator, op);
      else if (left == Bit(VarType::String) && !ComparesTexts(op)) Warn(i, msg::kLintIfTextOperator, op);
    }
    // The tail starts six characters past the THEN position, with leading blanks trimmed, and is
    // checked as its own statement on the same line.
    if (then != std::string_view::npos) CheckStatement(i, program_.Tail(TrimLeft(st.text().substr(then + 6))));
  }

  void CheckJump(int i, const Statement& st, std::string_view word) {
    const std::string_view name = st.words[1];
    const std::string_view head = word == "GOTO" ? "LABEL" : "SUB";
    const int32_t target = program_.FindHead(head, name);
    if (target < 0) return Warn(i, msg::kLintNoHead, word, name, head, name, head);
    // Into a loop's body from outside it.
    for (const Loop& l : loops_) {
      // A jump warns when its target lies strictly inside a loop's body and the jump itself stands
      // outside the loop's FOR to NEXT lines.
      if (l.forLine < target && target < l.nextLine && (i < l.forLine || i > l.nextLine))
        return Warn(i, msg::kLintJumpIntoLoop, word, name, l.name, std::to_string(l.forLine + 1), l.name);
    }
    if (word != "GOTO") return;
    // Leaving an inner loop for a place inside an outer one.
    const Loop* inner = nullptr;
    for (const Loop& l : loops_)
      if (l.forLine < i && i < l.nextLine && (!inner || l.forLine > inner->forLine)) inner = &l;
    if (!inner || (inner->forLine < target && target <= inner->nextLine)) return;
    for (const Loop& outer : loops_) {
      if (outer.forLine < inner->forLine && inner->nextLine < outer.nextLine && outer.forLine < target &&
          target <= outer.nextLine)
        return Warn(i, msg::kLintGotoLeavesLoop, name, inner->name, outer.name, outer.name);
    }
  }

  void CheckFor(int i, const Statement& st) {
    const std::string_view first = st.words[3], last = st.words[5];
    // Words 3 and 5 are the start and end values of "FOR v = a TO b". Literal start and end values
    // counting down, such as "FOR i = 10 TO 1", warn, and so does a STEP value written with a
    // leading '-'.
    const bool down = IsNumberWord(first) && IsNumberWord(last) && Val(first) > Val(last);
    const bool negativeStep = EqualsUpper(st.words[6], "STEP") && !st.words[7].empty() && st.words[7][0] == '-';
    if (down || negativeStep) Warn(i, msg::kLintForRunsOnce);
  }

  Program program_;
  std::vector<OutlineEntry> outline_;  // read once, by every rule that needs it
  // types_ is keyed by each declared name as written, and holds its type bits.
  std::unordered_map<std::string, TypeMask> types_;
  std::unordered_map<std::string, int64_t> arrays_;  // base -> element count
  std::unordered_map<std::string, TypeMask> arrayTypes_;
  // loops_ holds only paired loops, in the order their NEXT lines close them.
  std::vector<Loop> loops_;
  std::vector<LintWarning> out_;
};

}  // namespace

std::vector<LintWarning> Lint(std::string_view script) { return Checker(script).Run(); }

// This returns the first warning on the 1-based line that adds something to the report, meaning
// its text does not contain the report. An empty report takes any warning on the line.
std::string HintFor(std::string_view script, int line, std::string_view report) {
  // A warning that only repeats the report explains nothing.
  for (const LintWarning& w : Lint(script))
    if (w.line == line && (report.empty() || w.text.find(report) == std::string::npos)) return w.text;
  // "Wrong number of parametars!" in its several spellings.
  if (Upper(report).find("NUMBER OF PARAMET") == std::string::npos) return {};
  Program program;
  program.Load(script);
  // A line outside the script gives no hint. Otherwise the hint shows the command's form when the
  // command has one.
  if (line < 1 || line > program.LineCount()) return {};
  const Command* c = FindCommand(program.Lines()[line - 1].words[0]);
  return c && !c->form.empty() ? msg::Format(msg::kHintForm, c->word, c->form) : std::string();
}

std::string NearestCommand(std::string_view word) {
  if (word.size() < 2) return {};
  // Words of up to 4 characters allow one slip and longer ones allow two. Starting bestDistance
  // one past the limit means only close enough candidates are taken. On a tie the first one found
  // wins, and commands are tried before event heads. For example, "PRNT" yields "PRINT".
  const size_t allowed = word.size() <= 4 ? 1 : 2;
  std::string_view best;
  size_t bestDistance = allowed + 1;
  auto consider = [&](std::string_view candidate) {
    // Lengths further apart than the slips allowed cannot be near.
    const size_t apart = candidate.size() > word.size() ? candidate.size() - word.size() : word.size() - candidate.size();
    if (candidate.size() < 2 || apart > allowed) return;
    const size_t d = EditDistance(word, candidate);
    if (d < bestDistance) {
      bestDistance = d;
      best = candidate;
    }
  };
  for (const Command& c : CommandTable()) consider(c.word);
  for (const EventHead& e : EventHeads()) consider(e.word);
  return std::string(best);
}

}  // namespace oz

// The script text of one run, as lines.  The text does not
// change while the run lasts, so each line is split and classified once, on
// its first visit, and the result kept for every later visit.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "interp/dispatch.h"
#include "interp/line_op.h"
#include "base/text_encoding.h"
#include "base/words.h"

namespace oz {

// Only this many characters of a line are seen; the rest is cut.
inline constexpr size_t kLineTextLimit = 252;
// A script file larger than this is no script (the longest script anyone
// writes is a small part of it); programs refuse it rather than read on.
inline constexpr size_t kScriptByteLimit = size_t(16) << 20;

// What a handler works out from its statement's text once, kept with the
// statement for every later visit.  It may remember where variables live in
// the store: the program, and with it every cache, is dropped whenever the
// store is cleared.
struct StatementCache {
  virtual ~StatementCache() = default;
};

// A line (or the part of one after THEN) as the run loop executes it.
struct Statement {
  // What the run loop reads on every visit comes first, in one cache line.
  // The shape the loop runs by itself, once the handler has described it.
  mutable LineOperands fast;
  // What runs the line: its dispatch row's handler and guard, copied here;
  // for a line without a command word, the implicit row's; none for empty
  // lines and comments.
  Handler handler = nullptr;
  bool needsWindow = false;
  // The flags stand together, in the room the handler's word leaves (one
  // statement a line: its size is the memory a line costs).
  bool endsSkip = false;  // a BlockEnd row: ELSE or ENDIF, in any case
  mutable bool described = false;  // in the program's list of described statements
  // A debugger's breakpoint: the line's shape stays Break, so that its
  // handler runs it after the debugger has looked.
  mutable bool breakpoint = false;
  // Nothing happens when the flow reaches it: empty, a comment, a LABEL or a
  // subroutine head.  A debugger's steps pass such lines by.
  bool quiet = true;
  mutable std::unique_ptr<StatementCache> cache;
  Words words;  // of text()

  // The line (or THEN text) with its leading blanks and tabs removed; the
  // words hold it, which saves a view in every line.
  std::string_view text() const { return words.Text(); }
};

// The cache of type T of statement `st`, made from it on first use.  A
// statement is always handled by the same handler, so it has one type.
template <class T, class... Args>
T& CacheOf(const Statement& st, Args&&... args) {
  if (!st.cache) st.cache = std::make_unique<T>(st, std::forward<Args>(args)...);
  return static_cast<T&>(*st.cache);
}

class Program {
 public:
  Program() { Clear(); }
  // CR LF, LF and CR each end a line; a final line needs no line end.
  void Load(std::string_view text);
  void Clear();

  // How the script's texts are read: UTF-8 when its bytes are valid UTF-8,
  // else Latin-1 (text_encoding.h).
  TextEncoding Encoding() const { return encoding_; }

  // The number of lines.  The loop visits one more index, which reads as an
  // empty line.
  int LineCount() const { return lineCount_; }

  // Line i with its line end removed and its leading blanks kept, as the line
  // searches see it; empty outside the script.
  std::string_view Raw(int i) const;
  // Line i's length before it was cut to kLineTextLimit; 0 outside the script.
  size_t WholeLength(int i) const;

  // The first line from the top whose word 0 is "LABEL" or "SUB" (`keyword`,
  // exactly) and whose word 1 is exactly `name`, as GOTO and GOSUB find
  // their targets: the raw line is split, so a blank-indented head is not
  // found.  -1 if there is none.
  int32_t FindHead(std::string_view keyword, std::string_view name);

  // How many lines follow `line` before the first one that ends the
  // passing-over of a false block IF (an ELSE or ENDIF), as the loop passes
  // over them at once; LineOperands::kNoBlockEnd when none follows.
  uint32_t LinesBeforeBlockEnd(int32_t line) const;

  // Lines 0 to LineCount() as the loop executes them; the last is the empty
  // line one past the end.
  const Statement* Lines() const { return statements_.data(); }
  // The text after THEN in line i, executed as a line of its own.
  const Statement& Tail(std::string_view text);
  // Handlers describe only the statement they run; the loop notes each one
  // after its handler, so that ForgetShapes() need not visit the others.
  void NoteDescribed(const Statement& st) {
    if (st.fast.op == LineOp::Call || (st.described && !st.breakpoint)) return;
    if (st.breakpoint) return Undescribe(st);
    st.described = true;
    described_.push_back(&st);
  }
  // Every described line and THEN text goes back to its handler, which
  // describes it again as it finds it.
  void ForgetShapes();
  // `st` alone goes back to its handler (or stays a breakpoint).
  static void Undescribe(const Statement& st) { st.fast.op = st.breakpoint ? LineOp::Break : LineOp::Call; }

  // Breakpoints on lines (0-based; lines outside the script are ignored).
  // They cost nothing on other lines: a breakpoint's line takes the Break
  // shape, which the loop meets like any other.
  void SetBreakpoint(int32_t line);
  void ClearBreakpoints();
  // The first line from `line` on that runs as a statement (not empty, no
  // comment, no LABEL, SUB head or ENDSUB), where a breakpoint set on `line`
  // stops; -1 when none follows.
  int32_t StatementLineFrom(int32_t line) const;

 private:
  static void Make(Statement& st, std::string_view text);

  std::string text_;
  TextEncoding encoding_ = TextEncoding::Utf8;
  // A line's place in the text and its size before the cut (scripts are
  // far below 4 GiB).
  struct Span {
    uint32_t begin, whole;
    size_t size() const { return std::min<size_t>(whole, kLineTextLimit); }
  };
  std::vector<Span> lines_;
  int lineCount_ = 0;
  std::vector<Statement> statements_;  // LineCount()+1 entries, the last one empty
  std::vector<int32_t> blockEnds_;     // by line: the block end after it, or -1
  std::unordered_map<const char*, std::unique_ptr<Statement>> tails_;
  std::vector<const Statement*> described_;
  std::vector<int32_t> breakpoints_;
  // "LABEL name" / "SUB name" -> first line; built on the first search.
  std::unordered_map<std::string, int32_t> heads_;
  bool headsBuilt_ = false;
};

}  // namespace oz

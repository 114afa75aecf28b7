/*
 * Builds a Program from script text and keeps the per-line state the run loop and a debugger use.
 * Load splits the text into line spans, makes one Statement per line plus an empty End statement
 * past the last, and works out for each line the next block end after it. Breakpoints and
 * described shapes share each Statement's fast.op, so SetBreakpoint, ClearBreakpoints and
 * ForgetShapes keep the described and breakpoint flags in step with it. FindHead and Tail fill
 * their lookups on first use and keep them until Clear.
 */
#include "interp/program.h"

#include <algorithm>

#include "base/text.h"
#include "interp/dispatch.h"

namespace oz {

void Program::Clear() {
  text_.clear();
  encoding_ = TextEncoding::Utf8;
  lines_.clear();
  statements_.clear();
  blockEnds_.clear();
  tails_.clear();
  described_.clear();
  breakpoints_.clear();
  heads_.clear();
  headsBuilt_ = false;
  lineCount_ = 0;
  statements_.resize(1);  // an empty program is one empty line
  statements_.back().fast.op = LineOp::End;
}

void Program::Load(std::string_view text) {
  Clear();
  text_.assign(text);
  encoding_ = EncodingOf(text_);
  size_t i = 0;
  const size_t n = text_.size();
  while (i < n) {
    size_t j = i;
    while (j < n && text_[j] != '\r' && text_[j] != '\n') ++j;
    lines_.push_back({uint32_t(i), uint32_t(j - i)});
    // A CR followed by LF is stepped over as one line end, while a lone CR or LF ends a line by
    // itself, so "a\r\n\nb" gives the lines a, empty, b.
    if (j < n && text_[j] == '\r' && j + 1 < n && text_[j + 1] == '\n') ++j;
    i = j + 1;
  }
  lineCount_ = int(lines_.size());
  statements_.clear();
  statements_.resize(lines_.size() + 1);
  statements_.back().fast.op = LineOp::End;
  for (size_t k = 0; k < lines_.size(); ++k) Make(statements_[k], Raw(int(k)));
  blockEnds_.assign(lines_.size(), -1);
  for (size_t k = lines_.size(); k-- > 1;)
    blockEnds_[k - 1] = statements_[k].endsSkip ? int32_t(k) : blockEnds_[k];
}

void Program::ForgetShapes() {
  for (const Statement* st : described_) {
    Undescribe(*st);
    // A breakpoint line stays marked as described, so NoteDescribed never lists it again, while
    // Undescribe has already put it back to Break.
    st->described = st->breakpoint;
  }
  described_.clear();
}

void Program::SetBreakpoint(int32_t line) {
  if (line < 0 || line >= lineCount_) return;
  const Statement& st = statements_[size_t(line)];
  if (st.breakpoint) return;
  st.breakpoint = true;
  // Never listed as described from now on (a listed one stays listed, and
  // ForgetShapes() keeps its Break).
  st.described = true;
  st.fast.op = LineOp::Break;
  breakpoints_.push_back(line);
}

void Program::ClearBreakpoints() {
  for (const int32_t line : breakpoints_) {
    const Statement& st = statements_[size_t(line)];
    st.breakpoint = false;
    st.described = false;
    // Call hands the line back to its handler, which may describe it anew.
    st.fast.op = LineOp::Call;
  }
  breakpoints_.clear();
}

int32_t Program::StatementLineFrom(int32_t line) const {
  for (int32_t i = std::max(line, 0); i < lineCount_; ++i) {
    const Statement& st = statements_[size_t(i)];
    if (st.quiet || EqualsUpper(st.words[0], "ENDSUB")) continue;
    return i;
  }
  return -1;
}

std::string_view Program::Raw(int i) const {
  if (i < 0 || size_t(i) >= lines_.size()) return {};
  return std::string_view(text_).substr(lines_[size_t(i)].begin, lines_[size_t(i)].size());
}

uint32_t Program::LinesBeforeBlockEnd(int32_t line) const {
  const int32_t end = line >= 0 && line < lineCount_ ? blockEnds_[size_t(line)] : -1;
  return end < 0 ? LineOperands::kNoBlockEnd : uint32_t(end - line - 1);
}

size_t Program::WholeLength(int i) const {
  return i < 0 || size_t(i) >= lines_.size() ? 0 : lines_[size_t(i)].whole;
}

namespace {
std::string HeadKey(std::string_view keyword, std::string_view name) {
  std::string key(keyword);
  key += ' ';  // no word holds a blank, so this cannot be part of either
  key += name;
  return key;
}
}  // namespace

int32_t Program::FindHead(std::string_view keyword, std::string_view name) {
  if (!headsBuilt_) {
    for (int32_t i = 0; i < LineCount(); ++i) {
      const Words w = SplitWords(Raw(i));
      // emplace leaves an existing key alone, so a repeated head keeps the line found first from
      // the top.
      if (w[0] == "LABEL" || w[0] == "SUB") heads_.emplace(HeadKey(w[0], w[1]), i);  // first one stays
    }
    headsBuilt_ = true;
  }
  auto it = heads_.find(HeadKey(keyword, name));
  return it == heads_.end() ? -1 : it->second;
}

void Program::Make(Statement& st, std::string_view text) {
  st.words = SplitWords(TrimLeft(text));
  const Command* command = FindCommand(st.words[0]);
  // No command word, not empty, no comment: an assignment.
  if (!command && !st.text().empty() && st.text()[0] != '\'') command = &ImplicitCommand();
  if (!command) return;
  st.quiet = command->word == "'" || command->word == "LABEL" || command->role == Role::SubHead;
  st.handler = command->handler;
  st.needsWindow = command->guard == Guard::Window;
  st.endsSkip = command->role == Role::BlockEnd;
}

const Statement& Program::Tail(std::string_view text) {
  // A tail is a view into this program's text, so its first character's
  // address names it uniquely.
  std::unique_ptr<Statement>& slot = tails_[text.data()];
  if (!slot) {
    slot = std::make_unique<Statement>();
    Make(*slot, text);
  }
  return *slot;
}

}  // namespace oz

// The outline of a script: where its labels, subroutines, event subroutines
// (with their ENDSUB) and declarations stand, worked out once over the
// program's own lines (split and cut as the run loop sees them).  The
// subroutine panel, completion, go-to-definition and the checker all read
// it, so they never disagree about what a line declares.
#pragma once

#include <string_view>
#include <vector>

#include "commands/declarations.h"
#include "interp/program.h"

namespace oz {

enum class OutlineKind : uint8_t { Label, Sub, Event, EndSub, Declaration };

struct OutlineEntry {
  OutlineKind kind;
  std::string_view head;  // word 0 as written
  std::string_view name;  // word 1, or the declared name (with its [n]); views into the program
  int line;               // 0-based
  // A LABEL or SUB written as GOTO and GOSUB find it: in capitals, at the
  // very start of its line.
  bool exact = false;
  const DeclarationRule* rule = nullptr;  // declarations
};

// The entries of `program`, in line order (a declaration line gives one
// entry per name it declares).
std::vector<OutlineEntry> OutlineOf(const Program& program);

// The name a word stands for: an array element "a.3" or "a.i" stands for
// "a", a declared array "a[10]" too.
std::string_view DeclaredBase(std::string_view word);

// Where `name` is defined: a label or subroutine of that name (one GOTO or
// GOSUB would find first), else the first declaration of it; null if none.
const OutlineEntry* DefinitionOf(const std::vector<OutlineEntry>& outline, std::string_view name);

// A name a script declares or marks, and the entry where it first does.
struct ScriptName {
  std::string_view name;  // an array a[10] as its elements are written: a
  const OutlineEntry* entry;
};

// The names a script declares (DEFNUM, DEFINT, DEFSTR, DEFLSTR, DEFFILE)
// and marks (LABEL, SUB), each once, in the order they first appear; only
// names that start with a letter (or a character beyond ASCII).
std::vector<ScriptName> ScriptNames(const std::vector<OutlineEntry>& outline);

// A script's outline together with the program it views.
class ScriptOutline {
 public:
  explicit ScriptOutline(std::string_view script) {
    program_.Load(script);
    entries_ = OutlineOf(program_);
  }
  const std::vector<OutlineEntry>& Entries() const { return entries_; }
  const Program& program() const { return program_; }

 private:
  Program program_;
  std::vector<OutlineEntry> entries_;
};

}  // namespace oz

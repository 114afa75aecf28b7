// What an assignment line says by its text alone, shared with the script
// checker: the assignment handler reads every line through the same parse.
#pragma once

#include <string_view>

namespace oz {

struct Statement;

// The shape of a string assignment.  Nothing: the text has no form a string
// takes (s = 5), and nothing is stored.  MaybeCopy: a single name, copied
// when it names a string variable.
enum class StringForm { Literal, UnclosedLiteral, LineEnd, Chr, Join, GetText, Left, Right, Mid, Trim, MaybeCopy, Nothing };

struct AssignmentView {
  bool hasEqual = false;
  std::string_view target;      // the name before "=", trimmed
  std::string_view expression;  // what a numeric target gets
  StringForm form = StringForm::Nothing;
  std::string_view copySource;  // MaybeCopy's name
};

// A line without a command word, or a LET line, as the assignment reads it.
AssignmentView ViewAssignment(const Statement& st);

}  // namespace oz

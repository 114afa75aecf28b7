// Words that name array elements with a run-time index, shared by the array
// commands and PRINT.
#pragma once

#include <string>
#include <string_view>

#include "data/variable_store.h"
#include "base/status.h"

namespace oz {

class Interpreter;

// A word that may name an array element with a run-time index ("a.i", "a.3"):
// the variable it names and that variable's type.  A word without "." names
// itself.
Status ResolveElement(Interpreter& m, std::string_view word, std::string& name, VarType& type);

}  // namespace oz

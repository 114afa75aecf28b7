// The editor's four keyword lists: highlighting vocabulary only.  They hold
// words the interpreter does not run, and the interpreter never reads them.
#pragma once

#include <array>
#include <string>

namespace oz::ide {

// Each list blank-separated and ending with a blank, in lower case.
const std::array<std::string, 4>& KeywordLists();

}  // namespace oz::ide

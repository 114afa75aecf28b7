// The editor's four keyword lists: highlighting vocabulary only.  The lists
// scripts have always been coloured by (they hold some words the
// interpreter does not run), and every word the interpreter knows that
// they miss, taken from its command list, string forms, functions and
// event heads.
#pragma once

#include <array>
#include <string>

namespace oz::ide {

// Each list blank-separated and ending with a blank, in lower case.
const std::array<std::string, 4>& KeywordLists();

}  // namespace oz::ide

// WCONTROL's type and style words, shared with the script checker.
#pragma once

#include <string_view>

namespace oz {

// Whether WCONTROL knows a type word (upper-cased, as WCONTROL reads it).
bool IsControlType(std::string_view upperType);
// Whether the type makes a control with this style word (compared exactly);
// an unknown style word makes nothing, and says nothing.
bool ControlTypeKnowsStyle(std::string_view upperType, std::string_view style);

}  // namespace oz

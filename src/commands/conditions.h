// What IF reads in its line, shared with the script checker.
#pragma once

#include <cstddef>
#include <string_view>

#include <memory>

#include "base/status.h"
#include "interp/dispatch.h"

namespace oz {

class Interpreter;

// Where " THEN " or " then " starts (those two spellings only); npos if
// neither is there, and the IF is a block IF.
size_t FindThen(std::string_view text);

// Where a block IF's text (upper-cased) joins two conditions: "AND " and
// " OR "; npos where it does not.
void FindJoins(std::string_view upperText, size_t& andAt, size_t& orAt);

// Whether a simple condition's operator decides anything: = <> < > between
// numbers; = <> and NOT between texts.
bool ComparesNumbers(std::string_view op);
bool ComparesTexts(std::string_view op);

// `text` as a block IF has it after its word, read for testing whenever
// wanted (interp/dispatch.h's Condition): it holds or not as the IF would
// decide, or fails with the IF's error.  Testing runs nothing and moves no
// line.
std::unique_ptr<Condition> ReadBlockCondition(std::string_view text);

}  // namespace oz

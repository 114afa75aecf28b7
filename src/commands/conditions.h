// What IF reads in its line, shared with the script checker.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/status.h"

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

// Whether `condition`, the text a block IF has after its word, holds now;
// the IF's error where the IF would fail.  Runs nothing and moves no line.
Status ConditionHolds(Interpreter& m, std::string_view condition, bool& holds);

}  // namespace oz

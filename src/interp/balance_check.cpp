/*
 * Counts block IFs (word 0 is IF and the line has no THEN) against ENDIF lines, and on a mismatch
 * sets `reportLine` to the line it names and returns an error.
 */
#include "interp/balance_check.h"

#include <string>
#include <vector>

#include "base/messages.h"
#include "base/text.h"
#include "base/words.h"
#include "interp/program.h"

namespace oz {

Status CheckIfBalance(const Program& p, int32_t& reportLine) {
  // Slot 0 is a spare so that an ENDIF seen before any IF writes there harmlessly; slot k holds
  // the line of the k-th block IF.
  std::vector<int32_t> ifLines{-1};  // by IF count; -1 once its ENDIF is seen
  std::vector<int32_t> endifLines;
  size_t ifs = 0;
  for (int32_t i = 0; i <= p.LineCount(); ++i) {
    const std::string_view line = Trim(p.Raw(i));
    const std::string_view w0 = FirstWord(line);
    if (EqualsUpper(w0, "IF") && FindUpper(line, "THEN") == std::string_view::npos) {
      ++ifs;
      if (ifLines.size() <= ifs) ifLines.resize(ifs + 1, -1);
      ifLines[ifs] = i;
    } else if (EqualsUpper(w0, "ENDIF")) {
      // `ifs` never falls, so an ENDIF clears the slot of the latest IF counted so far, not of an
      // enclosing one.
      ifLines[ifs] = -1;
      endifLines.push_back(i);
    }
  }
  if (endifLines.size() < ifs) {
    reportLine = 0;
    for (size_t k = ifs + 1; k-- > 1;)
      if (ifLines[k] >= 0) {
        reportLine = ifLines[k];
        break;
      }
    return Status::Error(msg::kIfWithoutEndif);
  }
  if (endifLines.size() > ifs) {
    reportLine = endifLines.back();
    return Status::Error(msg::kEndifWithoutIf);
  }
  return Ok();
}

}  // namespace oz

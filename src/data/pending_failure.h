// A failure that lets the command meeting it finish first: a string
// variable that is not there reads as the empty text, and the run ends after
// the command, unless the command then fails on its own (the user sees that
// later message instead).
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/status.h"

namespace oz {

class VariableStore;

class PendingFailure {
 public:
  // `attention` is raised with every failure noted, for the run loop to look.
  explicit PendingFailure(bool& attention) : attention_(attention) {}

  // The first failure noted stays.
  void Note(Status s) {
    if (status_.ok()) status_ = std::move(s);
    attention_ = true;
  }
  bool ok() const { return status_.ok(); }
  Status Take() { return std::exchange(status_, Ok()); }

 private:
  Status status_;
  bool& attention_;
};

// A string variable's value; a missing one is noted in `pending` and reads
// as the empty text.
const std::string& StringOrPending(const VariableStore& vars, std::string_view name, PendingFailure& pending);

}  // namespace oz

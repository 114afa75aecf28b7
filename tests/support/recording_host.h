// A host that records what the interpreter shows, for core tests.
#pragma once

#include <string>
#include <vector>

#include "interp/script_host.h"

namespace oz::test {

class RecordingHost : public ScriptHost {
 public:
  void ShowError(std::string_view message, int line) override {
    errors.push_back(std::string(message) + ",line: " + std::to_string(line));
  }
  std::vector<std::string> errors;
};

}  // namespace oz::test

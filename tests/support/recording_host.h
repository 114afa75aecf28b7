// A host that records what the interpreter shows, for core tests.
#pragma once

#include <string>
#include <vector>

#include "interp/run_host.h"

namespace oz::test {

class RecordingHost : public RunHost {
 public:
  void ShowError(std::string_view message, int line) override {
    errors.push_back(std::string(message) + ",line: " + std::to_string(line));
  }
  void ShowMessage(std::string_view caption, std::string_view text) override {
    boxes.push_back(std::string(caption) + "|" + std::string(text));
  }
  std::vector<std::string> errors;
  std::vector<std::string> boxes;  // message boxes, as "caption|text"
};

}  // namespace oz::test

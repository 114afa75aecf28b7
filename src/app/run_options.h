// ozrun's command line.
#pragma once

#include <string>
#include <vector>

namespace oz {

struct RunOptions {
  bool headless = false;
  bool noCheck = false;
  bool echo = false;
  bool dumpVars = false;
  std::string screenshot;
  std::string events;
  std::string script;
};

// False with `error` set when the command line is not usable.
bool ParseRunOptions(const std::vector<std::string>& args, RunOptions& out, std::string& error);

extern const char* const kRunUsage;

}  // namespace oz

// ozrun's command line.
#pragma once

#include <string>
#include <vector>

namespace oz {

struct RunOptions {
  bool headless = false;
  bool noCheck = false;
  bool echo = false;
  bool quietNotes = false;  // no "note:" lines on stderr
  bool dumpVars = false;
  bool lint = false;  // check the script, do not run it
  std::string screenshot;
  std::string events;
  std::vector<std::string> dialogAnswers;
  bool dialogAnswersGiven = false;
  std::string script;
  // --break LINE[:CONDITION], as given.
  std::vector<std::string> breaks;
};

// False with `error` set when the command line is not usable.  A built
// program carries its script, and takes the options without one.
bool ParseRunOptions(const std::vector<std::string>& args, RunOptions& out, std::string& error,
                     bool scriptExpected = true);

extern const char* const kRunUsage;
extern const char* const kBuildUsage;

}  // namespace oz

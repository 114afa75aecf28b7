// ozrun: runs one script as the IDE's Run does, for the command line and tests.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_options.h"
#include "interp/interpreter.h"

namespace {

// Errors go to stderr as the output box would show them.
class ConsoleHost final : public oz::ScriptHost {
 public:
  void ShowError(std::string_view message, int line) override {
    std::cerr << message << ",line: " << line << '\n';
    failed = true;
  }
  bool failed = false;
};

int Usage(const std::string& error) {
  std::cerr << "ozrun: " << error << '\n' << oz::kRunUsage << '\n';
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  oz::RunOptions opt;
  std::string error;
  if (!oz::ParseRunOptions(std::vector<std::string>(argv + 1, argv + argc), opt, error)) return Usage(error);
  // The window, and with it these options, is not part of this runner yet.
  if (opt.echo) return Usage("--echo needs the script window, which this build does not have");
  if (!opt.screenshot.empty()) return Usage("--screenshot needs the script window, which this build does not have");
  if (!opt.events.empty()) return Usage("--events needs the script window, which this build does not have");

  std::ifstream in(opt.script, std::ios::binary);
  if (!in) return Usage("cannot read " + opt.script);
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return Usage("cannot read " + opt.script);

  ConsoleHost host;
  oz::Interpreter interp(host);
  interp.StartRun(text.str(), opt.noCheck ? oz::Interpreter::Check::None : oz::Interpreter::Check::Balance);
  if (opt.dumpVars) std::cout << interp.vars().Dump() << std::flush;
  return interp.Stopped() ? 1 : 0;
}

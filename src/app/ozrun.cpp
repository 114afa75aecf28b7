// ozrun: runs one script as the IDE's Run does, for the command line and tests.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/lazy_window_host.h"
#include "app/run_options.h"
#include "interp/interpreter.h"

namespace {

int Usage(const std::string& error) {
  std::cerr << "ozrun: " << error << '\n' << oz::kRunUsage << '\n';
  return 2;
}

// A message box's text on one line: CR and LF written as \r and \n.
std::string OneLine(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

bool HasDisplay() {
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(v);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  oz::RunOptions opt;
  std::string error;
  if (!oz::ParseRunOptions(std::vector<std::string>(argv + 1, argv + argc), opt, error)) return Usage(error);
  std::vector<oz::UserAction> actions;
  if (!oz::ParseUserActions(opt.events, actions, error)) return Usage("--events: " + error);

  std::ifstream in(opt.script, std::ios::binary);
  if (!in) return Usage("cannot read " + opt.script);
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return Usage("cannot read " + opt.script);

  if (!opt.headless && !HasDisplay()) {
    std::cerr << "ozrun: no display; running headless\n";
    opt.headless = true;
  }

  bool stopped = false, looked = false, screenshotFailed = false;
  oz::Interpreter* interp = nullptr;
  oz::LazyWindowHost* hostPtr = nullptr;
  // The run's results, taken once: after the main program and the events,
  // before the window closes and the interpreter resets.
  auto lookAtRun = [&] {
    if (looked) return;
    looked = true;
    stopped = interp->Stopped();
    if (!opt.screenshot.empty()) {
      oz::WindowRunner* runner = hostPtr->Runner();
      const bool window = runner && runner->Host().Window() != nullptr;
      if (!window || !runner->SaveScreenshot(opt.screenshot)) {
        std::cerr << "ozrun: " << (window ? "cannot write " + opt.screenshot : "no script window to take a screenshot of")
                  << '\n';
        screenshotFailed = true;
      }
    }
    if (opt.dumpVars) std::cout << interp->vars().Dump() << std::flush;
  };

  oz::WindowRunnerConfig config;
  config.argc = &argc;
  config.argv = argv;
  config.headless = opt.headless;
  config.showError = [](std::string_view message, int line) { std::cerr << message << ",line: " << line << '\n'; };
  if (opt.headless) {
    config.messageBoxSink = [](std::string_view caption, std::string_view body) {
      std::cout << "MESSAGEBOX " << OneLine(caption) << '|' << OneLine(body) << '\n' << std::flush;
    };
  }
  if (opt.echo) config.printed = [](std::string_view s) { std::cout << s << '\n' << std::flush; };
  config.beforeUserClose = lookAtRun;

  oz::LazyWindowHost host(config);
  hostPtr = &host;
  oz::Interpreter run(host);
  interp = &run;
  host.Attach(run);

  run.StartRun(text.str(), opt.noCheck ? oz::Interpreter::Check::None : oz::Interpreter::Check::Balance);
  if (oz::WindowRunner* runner = host.Runner()) {
    // The events come after WAIT only.
    const bool waiting = run.state().waitReached && !run.Stopped();
    runner->Finish(waiting ? actions : std::vector<oz::UserAction>{});
  }
  lookAtRun();
  if (screenshotFailed || !host.LoadError().empty()) return 2;
  return stopped ? 1 : 0;
}

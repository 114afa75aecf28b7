// ozrun: runs one script as the IDE's Run does, for the command line and tests.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/bundle.h"
#include "app/lazy_window_host.h"
#include "app/pack.h"
#include "app/run_options.h"
#include "app/script_file.h"
#include "app/trace_points.h"
#include "base/messages.h"
#include "base/text.h"
#include "base/version.h"
#include "check/lint.h"
#include "check/name_uses.h"
#include "commands/command_table.h"
#include "interp/balance_check.h"
#include "interp/interpreter.h"
#include "interp/program.h"
#include "platform/platform.h"

namespace {

// Who speaks on stderr and the usage it gives: ozrun's, or a built
// program's own.
std::string gName = "ozrun";
std::string gUsage = oz::kRunUsage;

int Usage(const std::string& error) {
  std::cerr << gName << ": " << error << '\n' << gUsage << '\n';
  return 2;
}

// A script that cannot be read: the command line was right, so its usage
// would only hide the reason.
int Unreadable(const std::string& error) {
  std::cerr << gName << ": " << error << '\n';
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

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(oz::platform::FilePath(path), ec);
}

// Why `program` must not be written for `script`; empty when it may.  A
// program never replaces a script (by its name or by being the same file),
// a folder, a device or anything else that is not a plain file.
std::string RefusedBuildTarget(const std::string& script, const std::string& program) {
  namespace fs = std::filesystem;
  if (IsFolder(script)) return oz::msg::Format(oz::msg::kScriptIsAFolder, script);
  const fs::path scriptPath = oz::platform::FilePath(script), programPath = oz::platform::FilePath(program);
  std::string extension = programPath.extension().string();
  for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".obx") return oz::msg::Format(oz::msg::kBuildTargetIsAScript, program);
  std::error_code ec;
  const fs::file_status target = fs::symlink_status(programPath, ec);
  if (ec || !fs::exists(target)) return {};
  if (fs::equivalent(scriptPath, programPath, ec)) return oz::msg::Format(oz::msg::kBuildTargetIsTheScript, program);
  if (!fs::is_regular_file(fs::status(programPath, ec)) || fs::is_symlink(target))
    return oz::msg::Format(oz::msg::kBuildTargetNotAFile, program);
  return {};
}

// The window module's bytes, for a program that finds Qt on its machine.
bool ReadModule(std::string& bytes, std::string& error) {
  if (oz::ReadWholeFile(oz::platform::FilePath(oz::WindowModulePath()), bytes)) return true;
  error = "cannot read the window module " + oz::WindowModulePath();
  return false;
}

std::string FixedText(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// ozrun --build SCRIPT -o PROGRAM: the script, checked, packed with this
// runner and its window module into one program, and with the Qt the
// window needs unless --shared-qt says the machines it goes to have Qt.
// Whether a script makes a browser: WBROWSER anywhere outside a comment
// (a program that carries the engine without using it is only larger).
bool MakesBrowser(const oz::Program& script) {
  for (int i = 0; i < script.LineCount(); ++i) {
    const std::string_view line = script.Raw(i);
    if (oz::Upper(line.substr(0, oz::CommentStart(line))).find("WBROWSER") != std::string::npos) return true;
  }
  return false;
}

int Build(const std::vector<std::string>& args) {
  std::string script, program;
  bool sharedQt = false;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size()) program = args[++i];
    else if (args[i] == "--shared-qt") sharedQt = true;
    else if (script.empty() && !args[i].empty() && args[i][0] != '-') script = args[i];
    else return Usage(std::string("--build: unexpected ") + args[i]);
  }
  if (script.empty() || program.empty()) {
    std::cerr << "ozrun: " << oz::kBuildUsage << '\n';
    return 2;
  }
  if (const std::string refused = RefusedBuildTarget(script, program); !refused.empty()) {
    std::cerr << "ozrun: " << refused << '\n';
    return 2;
  }
  std::string text, error;
  if (!oz::ReadScriptFile(script, text, error)) return Unreadable(error);
  oz::Program checked;
  checked.Load(text);
  int32_t line = 0;
  if (oz::Status st = oz::CheckIfBalance(checked, line); !st) {
    std::cerr << "ozrun: nothing built: " << st.error().message << ",line: " << line + 1 << '\n';
    return 1;
  }
  std::string modulePart;
  oz::BundleSize carried;
  if (sharedQt ? !ReadModule(modulePart, error)
               : !oz::MakeBundle(oz::WindowModulePath(), MakesBrowser(checked), modulePart, carried, error)) {
    std::cerr << "ozrun: nothing built: " << error << '\n';
    return 1;
  }
  if (!oz::WritePacked(oz::platform::SelfPath(), modulePart, text, program, error)) {
    std::cerr << "ozrun: nothing built: " << error << '\n';
    return 1;
  }
  std::error_code ec;
  const double megabytes = double(std::filesystem::file_size(oz::platform::FilePath(program), ec)) / (1 << 20);
  std::cout << "built " << program << " (" << FixedText(megabytes) << " MiB"
            << (sharedQt ? ", for machines with Qt 6" : ", with the " + std::to_string(carried.files) + " files of Qt its window needs")
            << ")\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  oz::OpenCommands();
  const std::vector<std::string> args(argv + 1, argv + argc);
  oz::PackedProgram packed;
  std::string damage;
  const oz::Packed carried = oz::ReadPacked(oz::platform::SelfPath(), packed, damage);
  const bool isPacked = carried != oz::Packed::None;
  // A built program speaks of itself, by the name it was started with.
  if (isPacked) {
    gName = std::filesystem::path(argv[0]).filename().string();
    gUsage = oz::msg::Format(oz::msg::kBuiltProgramUsage, gName, gName);
  }
  // A built program whose parts were changed runs nothing, not even as
  // ozrun: what it would run is not what was built.
  if (carried == oz::Packed::Damaged) {
    std::cerr << gName << ": " << oz::msg::Format(oz::msg::kProgramDamaged, damage) << '\n';
    return 2;
  }
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << gUsage << '\n';
    return 0;
  }
  if (!args.empty() && args[0] == "--version") {
    std::cout << gName << ' ' << oz::kVersion << '\n';
    return 0;
  }
  if (!isPacked && !args.empty() && args[0] == "--build") return Build(args);

  oz::RunOptions opt;
  std::string error;
  if (!oz::ParseRunOptions(args, opt, error, !isPacked)) return Usage(error);
  std::vector<oz::UserAction> actions;
  if (!oz::ParseUserActions(opt.events, actions, error)) return Usage("--events: " + error);

  std::string script;
  if (isPacked) script = std::move(packed.script);
  else if (!oz::ReadScriptFile(opt.script, script, error)) return Unreadable(error);

  std::vector<oz::BreakpointSpec> points;
  for (const std::string& b : opt.breaks) {
    if (!oz::ParseTracePoint(b, points.emplace_back())) return Usage("--break needs LINE or LINE:CONDITION, not " + b);
  }

  if (opt.lint) {
    const std::vector<oz::LintWarning> warnings = oz::Lint(script);
    for (const oz::LintWarning& w : warnings)
      std::cout << oz::msg::Format(oz::msg::kLintWarning, opt.script, std::to_string(w.line), w.text) << '\n';
    return warnings.empty() ? 0 : 1;
  }

  // Without a display a window runs headless; that is worth a word only
  // when the script opens one.
  const bool noDisplay = !opt.headless && !oz::platform::HasDisplay();
  if (noDisplay) opt.headless = true;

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
      // The window as it is, or as it was when an error or CLOSEWIN closed it.
      oz::WindowRunner* runner = hostPtr->Runner();
      const bool window = runner && runner->HasPicture();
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
  // A built program has no terminal to write its error to: it shows it in a
  // message box as well, once the run has ended.
  std::string report;
  config.showError = [&report, &script](std::string_view message, int line) {
    std::cerr << message << ",line: " << line << '\n';
    report = std::string(message) + ",line: " + std::to_string(line);
    // Where one of the language's traps explains the report, a second line.
    if (const std::string hint = oz::HintFor(script, line, message); !hint.empty())
      std::cerr << oz::msg::Format(oz::msg::kHint, hint) << '\n';
  };
  // A quiet stop shows nothing in the script's window, but its reason goes
  // to stderr, where a log keeps it.
  config.stoppedQuietly = [](int line, std::string_view reason) {
    std::cerr << gName << ": stopped at line " << line;
    if (!reason.empty()) std::cerr << ": " << reason;
    std::cerr << '\n';
  };
  if (!opt.quietNotes)
    config.note = [](std::string_view text) { std::cerr << oz::msg::Format(oz::msg::kNote, text) << '\n'; };
  if (opt.headless) {
    config.messageBoxSink = [](std::string_view caption, std::string_view body) {
      std::cout << "MESSAGEBOX " << OneLine(caption) << '|' << OneLine(body) << '\n' << std::flush;
    };
  }
  if (opt.echo) config.printed = [](std::string_view s) { std::cout << s << '\n' << std::flush; };
  config.beforeUserClose = lookAtRun;

  oz::LazyWindowHost host(config);
  hostPtr = &host;
  if (noDisplay) host.NoteOnLoad("ozrun: no display; running headless");
  if (isPacked) host.UseModuleBytes(std::move(packed.module));
  // Headless, file dialogs are written and answered from the list.
  if (opt.headless || opt.dialogAnswersGiven) host.AnswerDialogsWith(opt.dialogAnswers);
  oz::Interpreter run(host);
  interp = &run;
  host.Attach(run);
  std::unique_ptr<oz::TracePoints> tracePoints;
  if (!points.empty()) tracePoints = std::make_unique<oz::TracePoints>(run, std::move(points));

  run.StartRun(script, opt.noCheck ? oz::Interpreter::Check::None : oz::Interpreter::Check::Balance);
  if (oz::WindowRunner* runner = host.Runner()) {
    // The events come after WAIT only.
    const bool waiting = run.state().waitReached && !run.Stopped();
    runner->Finish(waiting ? actions : std::vector<oz::UserAction>{});
  }
  lookAtRun();
  if (isPacked && !report.empty())
    host.ShowMessage(std::filesystem::path(oz::platform::SelfPath()).filename().string(), report);
  if (screenshotFailed || !host.LoadError().empty()) return 2;
  return stopped ? 1 : 0;
}

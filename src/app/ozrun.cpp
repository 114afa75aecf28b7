// ozrun: runs one script as the IDE's Run does, for the command line and tests.
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_options.h"
#include "gui/event_player.h"
#include "gui/window_host.h"
#include "interp/interpreter.h"

namespace {

// Errors go to stderr as the output box would show them.
class RunnerHost final : public oz::WindowHost {
 public:
  using WindowHost::WindowHost;
  void ShowError(std::string_view message, int line) override {
    std::cerr << message << ",line: " << line << '\n';
  }
};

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

// Qt's notes about its own set-up (a missing XDG_RUNTIME_DIR, which it then
// makes up; the offscreen platform's lack of size hints) are not the
// script's business; real warnings still show.
void QuietQtSetupNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (message.startsWith(QLatin1String("QStandardPaths:")) || message.contains(QLatin1String("propagateSizeHints")))
    return;
  std::cerr << message.toLocal8Bit().constData() << '\n';
}

bool HasDisplay() {
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(v);
    if (value && *value) return true;
  }
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return platform && *platform;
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
  if (opt.headless) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietQtSetupNotes);

  // Qt starts only when the script opens a window or a message box.
  std::unique_ptr<QApplication> app;
  bool stopped = false, looked = false, screenshotFailed = false;
  oz::Interpreter* interp = nullptr;
  RunnerHost* hostPtr = nullptr;

  // The run's results, taken once: after the main program and the events,
  // before the window closes and the interpreter resets.
  auto lookAtRun = [&] {
    if (looked) return;
    looked = true;
    stopped = interp->Stopped();
    if (!opt.screenshot.empty()) {
      const oz::ScriptWindow* w = hostPtr->Window();
      if (!w || !w->ClientImage().save(QString::fromLocal8Bit(opt.screenshot.c_str()), "PNG")) {
        std::cerr << "ozrun: " << (w ? "cannot write " + opt.screenshot : "no script window to take a screenshot of")
                  << '\n';
        screenshotFailed = true;
      }
    }
    if (opt.dumpVars) std::cout << interp->vars().Dump() << std::flush;
  };

  oz::WindowHost::Options options;
  options.realTimers = !opt.headless;
  if (opt.headless) {
    options.messageBoxSink = [](std::string_view caption, std::string_view body) {
      std::cout << "MESSAGEBOX " << OneLine(caption) << '|' << OneLine(body) << '\n' << std::flush;
    };
  }
  if (opt.echo) options.printed = [](std::string_view s) { std::cout << s << '\n' << std::flush; };
  options.ensureApplication = [&] {
    if (!app) app = std::make_unique<QApplication>(argc, argv);
  };
  options.beforeUserClose = lookAtRun;
  // Once control is back in the event loop: a subroutine's second WIN
  // closes the window only to open the next.
  options.windowGone = [&] {
    if (!app) return;
    QMetaObject::invokeMethod(
        app.get(), [&] {
          if (!hostPtr->Window()) app->quit();
        },
        Qt::QueuedConnection);
  };

  RunnerHost host(options);
  hostPtr = &host;
  oz::Interpreter run(host);
  interp = &run;
  host.Attach(run);

  run.StartRun(text.str(), opt.noCheck ? oz::Interpreter::Check::None : oz::Interpreter::Check::Balance);
  if (run.state().waitReached && !run.Stopped()) oz::PlayUserActions(host, actions);
  if (host.Window()) {
    if (opt.headless) {
      QCoreApplication::processEvents();
      if (host.Window()) host.Window()->close();  // as a user would
    } else {
      app->exec();
    }
  }
  lookAtRun();
  if (screenshotFailed) return 2;
  return stopped ? 1 : 0;
}

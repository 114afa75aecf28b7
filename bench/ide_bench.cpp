// The IDE as a user feels it, measured on the real widgets (offscreen or on
// a virtual display): start to the first painted window, opening a
// 20,000-line script, keystroke to repaint in the middle of it, the checker
// over it, Run to the script window's first paint, and the memory held with
// it open.  Prints one line per figure with its goal; bench/run.py runs it.
//
// "first-paint-at SECONDS" is the wall-clock time of the first paint, for a
// driver that knows when it started the process (the dynamic loader's share
// then counts too); the figure printed here counts from main().
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "check/lint.h"
#include "commands/command_table.h"
#include "gui/script_window.h"
#include "ide/editor/script_editor.h"
#include "ide/editor/script_text.h"
#include "ide/ide.h"
#include "ide/ide_commands.h"
#include "ide/ide_window.h"
#include "ide/prompts.h"

namespace {

double WallClock() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Which widgets have painted since it was last cleared.
class PaintWatch final : public QObject {
 public:
  bool Painted(const QWidget* w) const {
    for (const QObject* o : painted_)
      for (const QObject* p = o; p; p = p->parent())
        if (p == w) return true;
    return false;
  }
  bool ScriptWindowPainted() const {
    for (const QObject* o : painted_)
      if (auto* w = qobject_cast<const QWidget*>(o); w && dynamic_cast<const oz::ScriptWindow*>(w->window())) return true;
    return false;
  }
  void Clear() { painted_.clear(); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted_.push_back(o);
    return false;
  }

 private:
  std::vector<const QObject*> painted_;
};

// Lets events through until `done` holds (false if it never did in 5 s).
template <class Done>
bool Until(Done done) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > 5000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

void Idle(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const size_t k = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
  return v[k];
}

// A script of ordinary lines in subroutines, as a long program is written.
std::string LongScript(int lines) {
  std::string s = "DEFNUM a b c i\r\nDEFSTR t u\r\nWIN 0 0 300 200 WS_CAPTION \"long\"\r\nWAIT\r\n";
  int n = 4, sub = 0;
  static const char* const kBody[] = {"a = a + 1", "b = a * 2 + c", "IF a > 5 THEN c = c + 1", "t = \"text\"",
                                      "u = t + t", "i = i + b / 3", "' a comment between the lines"};
  while (n < lines - 2) {
    s += "SUB part" + std::to_string(++sub) + "\r\n";
    for (int k = 0; k < 20 && n < lines - 2; ++k, ++n) s += std::string(kBody[k % 7]) + "\r\n";
    s += "RETURN\r\n";
    n += 2;
  }
  return s;
}

void Report(const char* what, double value, const char* unit, double goal) {
  std::printf("%-44s %9.1f %-3s (goal %g)\n", what, value, unit, goal);
}

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    status.ignore(1 << 10, '\n');
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Orlo Zivir bench"));
  QCoreApplication::setApplicationName(QStringLiteral("ide_bench"));
  oz::OpenCommands();
  PaintWatch watch;
  app.installEventFilter(&watch);

  oz::ide::DialogPrompts prompts;
  oz::ide::Ide ide(prompts);
  oz::ide::IdeWindow& w = ide.Window();
  w.resize(1200, 800);
  w.show();
  if (!Until([&] { return watch.Painted(&w); })) return 1;
  const double firstPaint = double(sinceMain.nsecsElapsed()) * 1e-6;
  std::printf("first-paint-at %.6f\n", WallClock());
  Report("start to the first painted window (from main)", firstPaint, "ms", 150);
  Idle(300);

  QTemporaryDir dir;
  const QString longPath = dir.filePath(QStringLiteral("long.obx"));
  {
    std::ofstream(longPath.toStdString(), std::ios::binary) << LongScript(20000);
  }
  oz::ide::ScriptEditor& ed = w.Editor();
  watch.Clear();
  QElapsedTimer t;
  t.start();
  if (!ide.OpenPath(longPath)) return 1;
  if (!Until([&] { return watch.Painted(ed.viewport()); })) return 1;
  Report("open a 20,000-line script", double(t.nsecsElapsed()) * 1e-6, "ms", 150);
  Idle(600);  // the checker's first pass and the panels

  // Typing in the middle, a key every 60 ms, letting the typing pause's
  // work (checker, panels) happen between keys as it does for a user.
  ed.setCursorPosition(10000, 4);
  ed.ensureLineVisible(10000);
  Idle(100);
  std::vector<double> keys;
  for (int k = 0; k < 300; ++k) {
    const bool erase = k % 2 == 1;
    QKeyEvent press(QEvent::KeyPress, erase ? Qt::Key_Backspace : Qt::Key_X, Qt::NoModifier,
                    erase ? QString() : QStringLiteral("x"));
    QKeyEvent release(QEvent::KeyRelease, erase ? Qt::Key_Backspace : Qt::Key_X, Qt::NoModifier,
                      erase ? QString() : QStringLiteral("x"));
    watch.Clear();
    t.restart();
    QApplication::sendEvent(ed.viewport(), &press);
    QApplication::sendEvent(ed.viewport(), &release);
    if (!Until([&] { return watch.Painted(ed.viewport()); })) return 1;
    keys.push_back(double(t.nsecsElapsed()) * 1e-6);
    Idle(k % 25 == 24 ? 500 : 60);  // now and then a pause long enough for the checker
  }
  std::printf("%-44s %9.2f ms median, %.2f ms 99th (goal 8 at the 99th)\n", "keystroke to repaint, mid-script",
              Percentile(keys, 0.5), Percentile(keys, 0.99));

  const QByteArray bytes = oz::ide::EditorBytes(ed);
  std::vector<double> checks;
  for (int k = 0; k < 7; ++k) {
    t.restart();
    const auto warnings = oz::Lint(std::string_view(bytes.constData(), size_t(bytes.size())));
    checks.push_back(double(t.nsecsElapsed()) * 1e-6);
    if (warnings.size() > size_t(bytes.size())) return 1;  // keeps the call
  }
  Report("the checker over 20,000 lines (median)", Percentile(checks, 0.5), "ms", 10);
  Idle(600);
  Report("resident memory with that script open", double(ResidentKiB()) / 1024.0, "MiB", 80);

  const QString smallPath = dir.filePath(QStringLiteral("small.obx"));
  {
    std::ofstream(smallPath.toStdString(), std::ios::binary)
        << "WIN 100 100 300 200 WS_CAPTION \"bench\"\r\nPRINT 10 10 \"Hello\"\r\nWAIT\r\n";
  }
  if (!ide.OpenPath(smallPath)) return 1;
  Idle(200);
  std::vector<double> runs;
  for (int k = 0; k < 15; ++k) {
    watch.Clear();
    t.restart();
    w.MenuAction(oz::ide::menu::RunScript)->trigger();
    if (!Until([&] { return watch.ScriptWindowPainted(); })) return 1;
    runs.push_back(double(t.nsecsElapsed()) * 1e-6);
    w.MenuAction(oz::ide::menu::Stop)->trigger();
    Idle(100);
  }
  std::printf("%-44s %9.2f ms median, %.2f ms 99th (goal 50)\n", "Run to the script window's first paint",
              Percentile(runs, 0.5), Percentile(runs, 0.99));
  QSettings().clear();
  return 0;
}

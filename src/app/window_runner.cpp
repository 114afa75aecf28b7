// The ozwindow module: the runner's window side on Qt.
#include "app/window_runner.h"

#include <QApplication>
#include <QByteArray>
#include <QImage>
#include <QLibraryInfo>
#include <iostream>

#include "gui/event_player.h"
#include "gui/qt_run_host.h"

namespace oz {

namespace {

// Qt's notes about its own set-up (a missing XDG_RUNTIME_DIR, which it then
// makes up; the offscreen platform's lack of size hints; a font that lacks
// the shaping tables of a writing system the text uses, where another font
// is asked instead) are not the script's business; real warnings still show.
void QuietQtSetupNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (message.startsWith(QLatin1String("QStandardPaths:")) || message.contains(QLatin1String("propagateSizeHints")) ||
      message.contains(QLatin1String("OpenType support missing")))
    return;
  std::cerr << message.toLocal8Bit().constData() << '\n';
}

class QtWindowRunner final : public WindowRunner {
 public:
  explicit QtWindowRunner(const WindowRunnerConfig& config)
      : config_(config), app_(Prepared(config), config.argv), host_(Options()) {}

  RunHost& Host() override { return host_; }
  void Attach(Interpreter& interp) override { host_.Attach(interp); }

  void Finish(const std::vector<UserAction>& actions) override {
    PlayUserActions(host_, actions);
    if (!host_.Window()) return;
    if (!config_.headless) {
      app_.exec();
      return;
    }
    QCoreApplication::processEvents();
    if (host_.Window()) host_.Window()->close();  // as a user would
  }

  bool HasPicture() override { return host_.Window() || !lastPicture_.isNull(); }

  bool SaveScreenshot(const std::string& path) override {
    ScriptWindow* w = host_.Window();
    const QImage picture = w ? w->ClientPicture() : lastPicture_;
    return !picture.isNull() && picture.save(QString::fromLocal8Bit(path.c_str()), "PNG");
  }

 private:
  static int& Prepared(const WindowRunnerConfig& c) {
    if (c.headless) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtSetupNotes);
    // A script's browser (loaded later, from its own module) shares the
    // application's OpenGL contexts, which must be said before it starts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return *c.argc;
  }

  QtRunHost::Options Options() {
    QtRunHost::Options o;
    o.showError = config_.showError;
    o.messageBoxSink = config_.messageBoxSink;
    o.realTimers = !config_.headless;
    o.printed = config_.printed;
    o.beforeUserClose = config_.beforeUserClose;
    o.lastPicture = [this](const QImage& picture) { lastPicture_ = picture; };
    // Once control is back in the event loop: a subroutine's second WIN
    // closes the window only to open the next.
    o.windowGone = [this] {
      QMetaObject::invokeMethod(
          &app_, [this] {
            if (!host_.Window()) app_.quit();
          },
          Qt::QueuedConnection);
    };
    return o;
  }

  WindowRunnerConfig config_;
  QApplication app_;
  QImage lastPicture_;  // the window's, when it went
  QtRunHost host_;      // after app_: its windows go before the application
};

}  // namespace

}  // namespace oz

// Where this Qt keeps its plugins, for a build that carries them.
extern "C" Q_DECL_EXPORT const char* oz_qt_plugins_path() {
  static const QByteArray path = QLibraryInfo::path(QLibraryInfo::PluginsPath).toLocal8Bit();
  return path.constData();
}

// Where Qt keeps what its browser engine needs beside its libraries: the
// helper programs' folder, the data folder and the translations folder, one
// per line.
extern "C" Q_DECL_EXPORT const char* oz_qt_engine_paths() {
  static const QByteArray paths = (QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QLatin1Char('\n') +
                                   QLibraryInfo::path(QLibraryInfo::DataPath) + QLatin1Char('\n') +
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                      .toLocal8Bit();
  return paths.constData();
}

extern "C" Q_DECL_EXPORT oz::WindowRunner* oz_make_window_runner(const oz::WindowRunnerConfig& config) {
  return new oz::QtWindowRunner(config);
}

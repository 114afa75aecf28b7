// ozivir: the IDE.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QSettings>
#include <QSocketNotifier>
#include <QTimer>

#include "base/version.h"
#include "ide/documents/file_tabs.h"
#include "ide/documents/recovery.h"
#include "ide/documents/session.h"
#include "ide/editor/script_editor.h"
#include "ide/editor/script_text.h"
#include "ide/ide.h"
#include "ide/ide_window.h"
#include "ide/partner_notice.h"
#include "ide/prompts.h"
#include "platform/platform.h"

namespace {

struct Options {
  QCommandLineOption noNotice{QStringLiteral("no-notice"), QStringLiteral("Do not show the partner notice.")};
  QCommandLineOption screenshot{QStringLiteral("screenshot"),
                                QStringLiteral("Save a picture of the IDE once it has started, then quit."),
                                QStringLiteral("file.png")};
};

void Describe(QCoreApplication& app, QCommandLineParser& parser, const Options& options) {
  QCoreApplication::setOrganizationName(QStringLiteral("Orlo Zivir"));
  QCoreApplication::setApplicationName(QStringLiteral("ozivir"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(oz::kVersion));
  parser.setApplicationDescription(QStringLiteral("The Orlo Zivir development environment."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(options.noNotice);
  parser.addOption(options.screenshot);
  parser.addPositionalArgument(QStringLiteral("files"),
                               QStringLiteral("Scripts to open (.obx), each in a tab; - reads a new text from "
                                              "standard input."),
                               QStringLiteral("[file...]"));
  parser.process(app);
}

// --help and --version need no window: they are answered before the GUI
// starts, so that they work without a display.
bool AsksOnlyForText(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QByteArray a(argv[i]);
    if (a == "--") return false;
    if (a == "-h" || a == "--help" || a == "--help-all" || a == "-v" || a == "--version") return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options;
  if (AsksOnlyForText(argc, argv)) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    Describe(app, parser, options);  // prints and exits
    return 0;
  }
  // A script's browser (a module loaded later) shares the OpenGL contexts.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QCommandLineParser parser;
  Describe(app, parser, options);
  const QCommandLineOption& noNotice = options.noNotice;
  const QCommandLineOption& screenshot = options.screenshot;

  oz::ide::DialogPrompts prompts;
  QSettings settings;
  if (!parser.isSet(noNotice) && qEnvironmentVariable("OZIVIR_NO_NOTICE") != QLatin1String("1"))
    oz::ide::ShowPartnerNoticeIfDue(prompts, settings);

  oz::ide::Ide ide(prompts);
  ide.Window().show();
  // The files of the last session, then those named here as well.
  if (!parser.isSet(screenshot)) ide.ReopenLastFiles();
  for (const QString& file : parser.positionalArguments()) {
    if (file != QLatin1String("-")) {
      ide.OpenPath(file);
      continue;
    }
    // A text piped in: a new tab, unsaved.
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) continue;
    ide.State().ShowUnsavedText(in.readAll(), QString());
  }
  if (parser.isSet(screenshot)) {
    // A picture of the IDE as it starts, for documentation and install checks.
    int status = 0;
    QTimer::singleShot(300, &app, [&] {
      QApplication::processEvents();
      status = ide.Window().grab().save(parser.value(screenshot), "PNG") ? 0 : 2;
      ide.Recover().CleanExit();
      app.exit(status);
    });
    return app.exec();
  }
  // Ended by the session (logout) or `kill`: no question can be answered
  // now, so the unsaved text stays in the recovery copy for the next start.
  const int signalPipe = oz::platform::TerminationSignalPipe();
  if (signalPipe >= 0) {
    auto* notifier = new QSocketNotifier(signalPipe, QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&ide, signalPipe] {
      oz::platform::DrainSignalPipe(signalPipe);
      ide.EndWithoutAsking();
    });
  }
  ide.Recover().OfferRestore();
  return app.exec();
}

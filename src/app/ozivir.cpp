// ozivir: the IDE.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QSettings>
#include <QTimer>

#include "ide/file_tabs.h"
#include "ide/ide.h"
#include "ide/ide_window.h"
#include "ide/partner_notice.h"
#include "ide/prompts.h"
#include "ide/recovery.h"
#include "ide/script_editor.h"
#include "ide/script_text.h"
#include "ide/session.h"

int main(int argc, char** argv) {
  // A script's browser (a module loaded later) shares the OpenGL contexts.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Orlo Zivir"));
  QCoreApplication::setApplicationName(QStringLiteral("ozivir"));
  QCoreApplication::setApplicationVersion(QStringLiteral("0.1"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("The Orlo Zivir development environment."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption noNotice(QStringLiteral("no-notice"), QStringLiteral("Do not show the partner notice."));
  parser.addOption(noNotice);
  const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                      QStringLiteral("Save a picture of the IDE once it has started, then quit."),
                                      QStringLiteral("file.png"));
  parser.addOption(screenshot);
  parser.addPositionalArgument(QStringLiteral("files"),
                               QStringLiteral("Scripts to open (.obx), each in a tab; - reads a new text from "
                                              "standard input."),
                               QStringLiteral("[file...]"));
  parser.process(app);

  oz::ide::DialogPrompts prompts;
  QSettings settings;
  if (!parser.isSet(noNotice) && qEnvironmentVariable("OZIVIR_NO_NOTICE") != QLatin1String("1"))
    oz::ide::ShowPartnerNoticeIfDue(prompts, settings);

  oz::ide::Ide ide(prompts);
  ide.Window().show();
  for (const QString& file : parser.positionalArguments()) {
    if (file != QLatin1String("-")) {
      ide.OpenPath(file);
      continue;
    }
    // A text piped in: a new tab, unsaved.
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) continue;
    if (!ide.State().MayDiscardEditorText()) continue;
    if (!ide.State().CurrentPath().isEmpty()) ide.Tabs().AddNewTab();
    oz::ide::SetEditorBytes(ide.Window().Editor(), in.readAll());
    ide.Window().Editor().setModified(true);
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
  ide.Recover().OfferRestore();
  return app.exec();
}

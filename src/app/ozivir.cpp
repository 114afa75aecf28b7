// ozivir: the IDE.
#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>

#include "ide/ide.h"
#include "ide/ide_window.h"
#include "ide/partner_notice.h"
#include "ide/prompts.h"

int main(int argc, char** argv) {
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
  parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A script to open (.obx)."), QStringLiteral("[file]"));
  parser.process(app);

  oz::ide::DialogPrompts prompts;
  QSettings settings;
  if (!parser.isSet(noNotice) && qEnvironmentVariable("OZIVIR_NO_NOTICE") != QLatin1String("1"))
    oz::ide::ShowPartnerNoticeIfDue(prompts, settings);

  oz::ide::Ide ide(prompts);
  ide.Window().show();
  if (!parser.positionalArguments().isEmpty()) ide.OpenPath(parser.positionalArguments().first());
  return app.exec();
}

// ozls: the language server for editors other than ours, on standard input
// and output.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <iostream>

#include "base/version.h"
#include "commands/command_table.h"
#include "ide/ide_texts.h"
#include "ide/lsp/language_server.h"
#include "ide/lsp/message_stream.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("ozls"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(oz::kVersion));
  QCommandLineParser parser;
  parser.setApplicationDescription(oz::ide::Tr(oz::ide::text::kLsDescription));
  parser.addHelpOption();
  parser.addVersionOption();
  // Editors start servers with --stdio; it is the only way this one talks.
  parser.addOption(QCommandLineOption(QStringLiteral("stdio")));
  parser.process(app);

  oz::OpenCommands();
  std::ios::sync_with_stdio(false);
  oz::ide::MessageStream stream(std::cin, std::cout);
  oz::ide::LanguageServer server;
  QObject::connect(&stream, &oz::ide::MessageStream::received, &server, &oz::ide::LanguageServer::Receive);
  QObject::connect(&stream, &oz::ide::MessageStream::malformed, &server, &oz::ide::LanguageServer::ReceiveMalformed);
  QObject::connect(&server, &oz::ide::LanguageServer::send, &stream, &oz::ide::MessageStream::Send);
  QObject::connect(&server, &oz::ide::LanguageServer::exitRequested, &app, &QCoreApplication::exit);
  // An editor that goes away without exit leaves nothing to serve.
  QObject::connect(&stream, &oz::ide::MessageStream::ended, &app, [] { QCoreApplication::exit(1); });
  stream.Start();
  return QCoreApplication::exec();
}

// ozls: the language server for editors other than ours, on standard input
// and output.
#include <QCoreApplication>

#include "commands/command_table.h"
#include "ide/ide_texts.h"
#include "ide/lsp/language_server.h"
#include "ide/lsp/protocol_main.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  oz::ide::ParseProtocolCommandLine(app, QStringLiteral("ozls"), oz::ide::Tr(oz::ide::text::kLsDescription));
  oz::OpenCommands();
  oz::ide::LanguageServer server;
  QObject::connect(&server, &oz::ide::LanguageServer::exitRequested, &app, &QCoreApplication::exit);
  return oz::ide::ServeStandardStreams(server);
}

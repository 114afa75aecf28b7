// ozdap: the debug adapter for editors other than ours, on standard input
// and output.  The script's window opens as ozrun opens it; without a
// display it runs offscreen.
#include <QApplication>
#include <QCommandLineParser>
#include <iostream>

#include "app/dap/debug_adapter.h"
#include "base/version.h"
#include "commands/command_table.h"
#include "ide/ide_texts.h"
#include "ide/lsp/message_stream.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  if (!oz::platform::HasDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("ozdap"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(oz::kVersion));
  // The window closing is the run's end, not the adapter's.
  QApplication::setQuitOnLastWindowClosed(false);
  QCommandLineParser parser;
  parser.setApplicationDescription(oz::ide::Tr(oz::ide::text::kDapDescription));
  parser.addHelpOption();
  parser.addVersionOption();
  // Editors may start adapters with --stdio; it is the only way this one talks.
  parser.addOption(QCommandLineOption(QStringLiteral("stdio")));
  parser.process(app);

  oz::OpenCommands();
  std::ios::sync_with_stdio(false);
  oz::ide::MessageStream stream(std::cin, std::cout);
  oz::DebugAdapter adapter;
  QObject::connect(&stream, &oz::ide::MessageStream::received, &adapter, &oz::DebugAdapter::Receive);
  QObject::connect(&stream, &oz::ide::MessageStream::malformed, &adapter, &oz::DebugAdapter::ReceiveMalformed);
  QObject::connect(&adapter, &oz::DebugAdapter::send, &stream, &oz::ide::MessageStream::Send);
  QObject::connect(&adapter, &oz::DebugAdapter::finished, &app, [] { QCoreApplication::exit(0); });
  // An editor that goes away without disconnect leaves nothing to debug.
  QObject::connect(&stream, &oz::ide::MessageStream::ended, &app, [] { QCoreApplication::exit(1); });
  stream.Start();
  return QApplication::exec();
}

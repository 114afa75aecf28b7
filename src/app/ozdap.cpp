// ozdap: the debug adapter for editors other than ours, on standard input
// and output.  The script's window opens as ozrun opens it; without a
// display it runs offscreen.
#include <QApplication>

#include "app/dap/debug_adapter.h"
#include "commands/command_table.h"
#include "ide/ide_texts.h"
#include "ide/lsp/protocol_main.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  if (!oz::platform::HasDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The window closing is the run's end, not the adapter's.
  QApplication::setQuitOnLastWindowClosed(false);
  oz::ide::ParseProtocolCommandLine(app, QStringLiteral("ozdap"), oz::ide::Tr(oz::ide::text::kDapDescription));
  oz::OpenCommands();
  oz::DebugAdapter adapter;
  QObject::connect(&adapter, &oz::DebugAdapter::finished, &app, [] { QCoreApplication::exit(0); });
  return oz::ide::ServeStandardStreams(adapter);
}

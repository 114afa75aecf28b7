// The language server on arbitrary input: as a message from an editor
// (first byte even), or as the text of an open script that every request
// then asks about at positions in and beyond it (first byte odd).  Nothing
// may crash, hang or leak; every request gets one answer.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <cstdlib>

#include "commands/command_table.h"
#include "ide/lsp/language_server.h"

namespace {

QByteArray Json(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

QByteArray Request(int id, const char* method, const QJsonObject& params) {
  return Json({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char name[] = "fuzz_lsp";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  static const bool opened = (oz::OpenCommands(), true);
  (void)opened;
  if (size == 0) return 0;

  oz::ide::LanguageServer server;
  int answers = 0;
  QObject::connect(&server, &oz::ide::LanguageServer::send, [&answers](const QByteArray&) { ++answers; });
  server.Receive(Request(1, "initialize", {{"capabilities", QJsonObject{}}}));
  const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  const QString uri = QStringLiteral("file:///fuzz.obx");
  if (data[0] % 2 == 0) {
    server.Receive(Json({{"jsonrpc", "2.0"}, {"method", "textDocument/didOpen"},
                         {"params", QJsonObject{{"textDocument", QJsonObject{{"uri", uri}, {"version", 1}, {"text", "DEFNUM a\na = 1\n"}}}}}}));
    server.Receive(rest);
    return 0;
  }
  server.Receive(Json({{"jsonrpc", "2.0"}, {"method", "textDocument/didOpen"},
                       {"params", QJsonObject{{"textDocument", QJsonObject{{"uri", uri}, {"version", 1}, {"text", QString::fromUtf8(rest)}}}}}}));
  const int before = answers;
  const int lines = int(rest.count('\n')) + 2;
  int id = 10;
  for (int line = 0; line < lines && line < 12; line += 1 + line / 3) {
    for (const int character : {0, 2, 7, 1000}) {
      const QJsonObject at{{"textDocument", QJsonObject{{"uri", uri}}},
                           {"position", QJsonObject{{"line", line}, {"character", character}}},
                           {"context", QJsonObject{{"includeDeclaration", character % 2 == 0}}}};
      for (const char* method : {"textDocument/completion", "textDocument/hover", "textDocument/signatureHelp",
                                 "textDocument/definition", "textDocument/references"})
        server.Receive(Request(id++, method, at));
    }
    const QJsonObject range{{"start", QJsonObject{{"line", line}, {"character", 0}}},
                            {"end", QJsonObject{{"line", line + 1}, {"character", 3}}}};
    server.Receive(Request(id++, "textDocument/codeAction",
                           {{"textDocument", QJsonObject{{"uri", uri}}}, {"range", range}, {"context", QJsonObject{}}}));
    // An edit over this line, then the script is read again.
    server.Receive(Json({{"jsonrpc", "2.0"}, {"method", "textDocument/didChange"},
                         {"params", QJsonObject{{"textDocument", QJsonObject{{"uri", uri}, {"version", id}}},
                                                {"contentChanges", QJsonArray{QJsonObject{{"range", range}, {"text", "x\n\"é"}}}}}}}));
  }
  server.Receive(Request(id++, "textDocument/documentSymbol", {{"textDocument", QJsonObject{{"uri", uri}}}}));
  // Each request was answered once (the open published one more).
  if (answers - before != id - 10) std::abort();
  return 0;
}

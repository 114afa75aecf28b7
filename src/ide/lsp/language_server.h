// The language server: JSON-RPC over a MessageStream, the protocol's life
// cycle (initialize, shutdown, exit), the open scripts and their text sync,
// and each request handed to its answer in script_answers.h.  Requests
// before initialize are refused with ServerNotInitialized, unknown ones
// with MethodNotFound; a message that is no JSON-RPC gets the protocol's
// error, never a crash.  Diagnostics follow an edit after a short pause, so
// typing is not checked key by key.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <memory>
#include <optional>

#include "ide/lsp/script_document.h"

namespace oz::ide {

class LanguageServer final : public QObject {
  Q_OBJECT

 public:
  explicit LanguageServer(QObject* parent = nullptr);

  // How long diagnostics wait after the last edit.
  void SetCheckDelay(int milliseconds) { checkTimer_.setInterval(milliseconds); }

  // One message from the editor.
  void Receive(const QByteArray& json);
  // A header block that could not be read.
  void ReceiveMalformed();

 signals:
  // One message for the editor.
  void send(const QByteArray& json);
  // The editor said exit: the code the process ends with (0 after shutdown).
  void exitRequested(int code);

 private:
  using Params = QJsonObject;
  // Empty when the params lack what the method needs (InvalidParams).
  using Request = std::optional<QJsonValue> (LanguageServer::*)(const Params&);
  using Notification = void (LanguageServer::*)(const Params&);

  void Reply(const QJsonValue& id, const QJsonValue& result);
  void Fail(const QJsonValue& id, int code, const QString& message);
  void Notify(const QString& method, const QJsonObject& params);
  void PublishDiagnostics(const QString& uri);
  void CheckPending();

  ScriptDocument* Document(const Params& params);
  static TextPosition PositionOf(const QJsonValue& position);
  static TextPosition PositionIn(const Params& params);  // its "position"

  std::optional<QJsonValue> Initialize(const Params& params);
  std::optional<QJsonValue> Shutdown(const Params& params);
  std::optional<QJsonValue> CompletionRequest(const Params& params);
  std::optional<QJsonValue> HoverRequest(const Params& params);
  std::optional<QJsonValue> SignatureHelpRequest(const Params& params);
  std::optional<QJsonValue> DocumentSymbolRequest(const Params& params);
  std::optional<QJsonValue> DefinitionRequest(const Params& params);
  std::optional<QJsonValue> ReferencesRequest(const Params& params);
  std::optional<QJsonValue> CodeActionRequest(const Params& params);
  void Initialized(const Params& params);
  void Exit(const Params& params);
  void DidOpen(const Params& params);
  void DidChange(const Params& params);
  void DidClose(const Params& params);
  void Ignore(const Params& params);

  static const QHash<QString, Request>& Requests();
  static const QHash<QString, Notification>& Notifications();

  enum class Stage { Starting, Running, ShutDown };
  Stage stage_ = Stage::Starting;
  PositionUnits units_ = PositionUnits::Utf16;
  QHash<QString, std::shared_ptr<ScriptDocument>> documents_;
  QSet<QString> unchecked_;
  QTimer checkTimer_;
};

}  // namespace oz::ide

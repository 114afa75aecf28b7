/*
 * Takes each JSON-RPC message from the editor and dispatches it through two static tables of
 * member-function pointers: requests always get a reply or an error, and notifications never do.
 * stage_ goes from Starting to Running on initialize and to ShutDown on shutdown, and it decides
 * which messages are handled. Open scripts live in documents_, keyed by URI, and edits are applied
 * to them at once. The URIs of edited scripts gather in unchecked_ until the single-shot timer
 * fires, so a burst of edits costs one check per script. Opening a script publishes its
 * diagnostics at once, and closing it clears them.
 */
#include "ide/lsp/language_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <utility>

#include "base/version.h"
#include "ide/lsp/script_answers.h"

namespace oz::ide {

namespace {

// JSON-RPC's and the protocol's error codes.
constexpr int kParseError = -32700, kInvalidRequest = -32600, kMethodNotFound = -32601, kInvalidParams = -32602,
              kServerNotInitialized = -32002;
// The protocol's Incremental sync kind: the editor sends changed ranges, which DidChange applies
// one by one.
constexpr int kSyncIncremental = 2;
constexpr int kCheckDelay = 200;  // milliseconds after the last edit

QString Key(const char* s) { return QString::fromLatin1(s); }

QString UriOf(const QJsonObject& params) {
  return params.value(Key("textDocument")).toObject().value(Key("uri")).toString();
}

}  // namespace

LanguageServer::LanguageServer(QObject* parent) : QObject(parent) {
  // The timer is single-shot and restarted by each edit, so it fires once, kCheckDelay ms after
  // the last edit. Edits at 0, 150 and 300 ms publish at 500 ms.
  checkTimer_.setSingleShot(true);
  checkTimer_.setInterval(kCheckDelay);
  connect(&checkTimer_, &QTimer::timeout, this, &LanguageServer::CheckPending);
}

const QHash<QString, LanguageServer::Request>& LanguageServer::Requests() {
  // Built on first use and never changed after that.
  static const QHash<QString, Request> table{
      {Key("initialize"), &LanguageServer::Initialize},
      {Key("shutdown"), &LanguageServer::Shutdown},
      {Key("textDocument/completion"), &LanguageServer::CompletionRequest},
      {Key("textDocument/hover"), &LanguageServer::HoverRequest},
      {Key("textDocument/signatureHelp"), &LanguageServer::SignatureHelpRequest},
      {Key("textDocument/documentSymbol"), &LanguageServer::DocumentSymbolRequest},
      {Key("textDocument/definition"), &LanguageServer::DefinitionRequest},
      {Key("textDocument/references"), &LanguageServer::ReferencesRequest},
      {Key("textDocument/codeAction"), &LanguageServer::CodeActionRequest},
  };
  return table;
}

const QHash<QString, LanguageServer::Notification>& LanguageServer::Notifications() {
  static const QHash<QString, Notification> table{
      {Key("initialized"), &LanguageServer::Initialized},
      {Key("exit"), &LanguageServer::Exit},
      {Key("textDocument/didOpen"), &LanguageServer::DidOpen},
      {Key("textDocument/didChange"), &LanguageServer::DidChange},
      {Key("textDocument/didClose"), &LanguageServer::DidClose},
      {Key("textDocument/didSave"), &LanguageServer::Ignore},
      {Key("workspace/didChangeConfiguration"), &LanguageServer::Ignore},
  };
  return table;
}

void LanguageServer::Receive(const QByteArray& json) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
  // A message that is not JSON has no readable id, so the error is sent with a null id.
  if (error.error != QJsonParseError::NoError) return Fail(QJsonValue::Null, kParseError, error.errorString());
  if (!doc.isObject()) return Fail(QJsonValue::Null, kInvalidRequest, Key("a message is a JSON object"));
  const QJsonObject message = doc.object();
  const QJsonValue method = message.value(Key("method"));
  const bool hasId = message.contains(Key("id"));
  const QJsonValue id = message.value(Key("id"));
  if (!method.isString()) {
    // A response to a request of ours (we send none that need one).
    if (hasId && (message.contains(Key("result")) || message.contains(Key("error")))) return;
    // A message with no method that is not a response is invalid. Its id is echoed back when it
    // has one.
    return Fail(hasId ? id : QJsonValue::Null, kInvalidRequest, Key("a request names its method"));
  }
  // An id is a string or a whole number: 3 passes, and 3.5 fails because double(toInteger()) gives
  // 3.
  if (hasId && !id.isString() && !(id.isDouble() && id.toDouble() == double(id.toInteger())))
    return Fail(QJsonValue::Null, kInvalidRequest, Key("a request's id is a number or a string"));
  const QJsonValue paramsValue = message.value(Key("params"));
  // Params that are absent or null pass. Params given as an array pass too, but toObject turns
  // them into an empty object, so a handler sees no fields.
  if (!paramsValue.isUndefined() && !paramsValue.isNull() && !paramsValue.isObject() && !paramsValue.isArray())
    return Fail(hasId ? id : QJsonValue::Null, kInvalidRequest, Key("params are an object or an array"));
  const Params params = paramsValue.toObject();
  const QString name = method.toString();

  if (!hasId) {
    // Notifications are never answered; one that cannot be handled is dropped.
    const auto it = Notifications().constFind(name);
    if (it == Notifications().cend()) return;
    // Before initialize, only exit is handled; other known notifications are dropped.
    if (stage_ == Stage::Starting && name != Key("exit")) return;
    (this->*it.value())(params);
    return;
  }
  // This check comes before the table lookup, so an unknown method sent before initialize gets
  // ServerNotInitialized, not MethodNotFound.
  if (stage_ == Stage::Starting && name != Key("initialize"))
    return Fail(id, kServerNotInitialized, Key("the server has not been initialized"));
  // After shutdown, every request is refused as invalid, even one with an unknown method.
  if (stage_ == Stage::ShutDown) return Fail(id, kInvalidRequest, Key("the server is shutting down"));
  const auto it = Requests().constFind(name);
  if (it == Requests().cend()) return Fail(id, kMethodNotFound, Key("unknown method: ") + name);
  if (stage_ == Stage::Running && name == Key("initialize"))
    return Fail(id, kInvalidRequest, Key("the server is initialized already"));
  const std::optional<QJsonValue> result = (this->*it.value())(params);
  // A handler returns nullopt when its params lack what it needs. A null QJsonValue is a valid
  // result and goes out as a reply.
  if (!result) return Fail(id, kInvalidParams, Key("missing or wrong params for ") + name);
  Reply(id, *result);
}

// The body of this message was never read, so no id can be known and the error goes with a null
// id.
void LanguageServer::ReceiveMalformed() { Fail(QJsonValue::Null, kParseError, Key("a message without its length")); }

void LanguageServer::Reply(const QJsonValue& id, const QJsonValue& result) {
  // Each emission is one whole message, in compact JSON.
  emit send(QJsonDocument(QJsonObject{{Key("jsonrpc"), Key("2.0")}, {Key("id"), id}, {Key("result"), result}})
                .toJson(QJsonDocument::Compact));
}

void LanguageServer::Fail(const QJsonValue& id, int code, const QString& message) {
  const QJsonObject error{{Key("code"), code}, {Key("message"), message}};
  emit send(QJsonDocument(QJsonObject{{Key("jsonrpc"), Key("2.0")}, {Key("id"), id}, {Key("error"), error}})
                .toJson(QJsonDocument::Compact));
}

void LanguageServer::Notify(const QString& method, const QJsonObject& params) {
  emit send(QJsonDocument(QJsonObject{{Key("jsonrpc"), Key("2.0")}, {Key("method"), method}, {Key("params"), params}})
                .toJson(QJsonDocument::Compact));
}

std::optional<QJsonValue> LanguageServer::Initialize(const Params& params) {
  // Positions count UTF-8 bytes when the editor can, else UTF-16 units
  // (the protocol's default).
  const QJsonArray offered =
      params.value(Key("capabilities")).toObject().value(Key("general")).toObject().value(Key("positionEncodings")).toArray();
  // The units chosen here go to every ScriptDocument that DidOpen makes. Notifications are dropped
  // before initialize, so every document is made after this line.
  units_ = offered.contains(Key("utf-8")) ? PositionUnits::Utf8 : PositionUnits::Utf16;
  // From here on, didOpen, didChange and the other notifications are handled.
  stage_ = Stage::Running;
  const QJsonObject capabilities{
      {Key("positionEncoding"), units_ == PositionUnits::Utf8 ? Key("utf-8") : Key("utf-16")},
      {Key("textDocumentSync"), QJsonObject{{Key("openClose"), true}, {Key("change"), kSyncIncremental}}},
      {Key("completionProvider"), QJsonObject{{Key("resolveProvider"), false}}},
      {Key("hoverProvider"), true},
      {Key("signatureHelpProvider"), QJsonObject{{Key("triggerCharacters"), QJsonArray{Key(" ")}}}},
      {Key("documentSymbolProvider"), true},
      {Key("definitionProvider"), true},
      {Key("referencesProvider"), true},
      {Key("codeActionProvider"), QJsonObject{{Key("codeActionKinds"), QJsonArray{Key("quickfix")}}}},
  };
  return QJsonObject{{Key("capabilities"), capabilities},
                     {Key("serverInfo"), QJsonObject{{Key("name"), Key("ozls")}, {Key("version"), Key(kVersion)}}}};
}

std::optional<QJsonValue> LanguageServer::Shutdown(const Params&) {
  stage_ = Stage::ShutDown;
  // Stops a pending check, so no diagnostics are published after shutdown.
  checkTimer_.stop();
  // Null is a real result, unlike nullopt, so shutdown gets a normal reply.
  return QJsonValue::Null;
}

void LanguageServer::Initialized(const Params&) {}
void LanguageServer::Ignore(const Params&) {}

// The exit code is 0 only when shutdown came first, and 1 otherwise.
void LanguageServer::Exit(const Params&) { emit exitRequested(stage_ == Stage::ShutDown ? 0 : 1); }

// Null when the params name no URI or the script was never opened.
ScriptDocument* LanguageServer::Document(const Params& params) {
  const auto it = documents_.constFind(UriOf(params));
  return it == documents_.cend() ? nullptr : it.value().get();
}

TextPosition LanguageServer::PositionIn(const Params& params) { return PositionOf(params.value(Key("position"))); }

TextPosition LanguageServer::PositionOf(const QJsonValue& position) {
  const QJsonObject p = position.toObject();
  // Missing fields become 0, so a position without a line or character points at the start of the
  // line or of the text.
  return {p.value(Key("line")).toInt(), p.value(Key("character")).toInt()};
}

void LanguageServer::DidOpen(const Params& params) {
  const QJsonObject doc = params.value(Key("textDocument")).toObject();
  const QString uri = doc.value(Key("uri")).toString();
  // A script without a URI is not kept.
  if (uri.isEmpty()) return;
  // Opening a URI that is already open replaces its document with a new one.
  documents_.insert(uri, std::make_shared<ScriptDocument>(doc.value(Key("text")).toString().toStdString(),
                                                          doc.value(Key("version")).toInt(), units_));
  // Its diagnostics are published just below, so any queued check for it is dropped.
  unchecked_.remove(uri);
  PublishDiagnostics(uri);
}

void LanguageServer::DidChange(const Params& params) {
  ScriptDocument* doc = Document(params);
  if (!doc) return;
  // Every change in this batch is stamped with the one version given for the whole notification.
  const int version = params.value(Key("textDocument")).toObject().value(Key("version")).toInt();
  for (const QJsonValue& change : params.value(Key("contentChanges")).toArray()) {
    const QJsonObject c = change.toObject();
    const std::string text = c.value(Key("text")).toString().toStdString();
    // A change without a range replaces the whole text, and later changes in the same batch apply
    // to that new text.
    if (!c.contains(Key("range"))) {
      doc->SetText(text, version);
      continue;
    }
    const QJsonObject range = c.value(Key("range")).toObject();
    // The changes apply in the order sent, each range measured in the text left by the changes
    // before it.
    doc->Replace(PositionOf(range.value(Key("start"))), PositionOf(range.value(Key("end"))), text, version);
  }
  unchecked_.insert(UriOf(params));
  // Calling start on a running single-shot timer restarts its interval, which delays the check
  // until the edits stop.
  checkTimer_.start();
}

void LanguageServer::DidClose(const Params& params) {
  const QString uri = UriOf(params);
  // remove returns how many entries it removed, so a URI that was not open sends nothing.
  if (!documents_.remove(uri)) return;
  unchecked_.remove(uri);
  // What was shown for a closed script goes with it.
  Notify(Key("textDocument/publishDiagnostics"), {{Key("uri"), uri}, {Key("diagnostics"), QJsonArray{}}});
}

void LanguageServer::CheckPending() {
  // The set is taken and left empty in one step, so URIs edited after this start a new batch.
  const QSet<QString> uris = std::exchange(unchecked_, {});
  for (const QString& uri : uris) PublishDiagnostics(uri);
}

void LanguageServer::PublishDiagnostics(const QString& uri) {
  const auto it = documents_.constFind(uri);
  if (it == documents_.cend()) return;
  const ScriptDocument& doc = *it.value();
  Notify(Key("textDocument/publishDiagnostics"),
         {{Key("uri"), uri}, {Key("version"), doc.Version()}, {Key("diagnostics"), Diagnostics(doc)}});
}

std::optional<QJsonValue> LanguageServer::CompletionRequest(const Params& params) {
  // A request with no URI fails as invalid params. A URI of a script that is not open is answered
  // with null.
  if (UriOf(params).isEmpty()) return std::nullopt;
  const ScriptDocument* doc = Document(params);
  if (!doc) return QJsonValue::Null;
  return Completion(*doc, PositionIn(params));
}

std::optional<QJsonValue> LanguageServer::HoverRequest(const Params& params) {
  if (UriOf(params).isEmpty()) return std::nullopt;
  const ScriptDocument* doc = Document(params);
  return doc ? Hover(*doc, PositionIn(params)) : QJsonValue::Null;
}

std::optional<QJsonValue> LanguageServer::SignatureHelpRequest(const Params& params) {
  if (UriOf(params).isEmpty()) return std::nullopt;
  const ScriptDocument* doc = Document(params);
  return doc ? SignatureHelp(*doc, PositionIn(params)) : QJsonValue::Null;
}

std::optional<QJsonValue> LanguageServer::DocumentSymbolRequest(const Params& params) {
  if (UriOf(params).isEmpty()) return std::nullopt;
  const ScriptDocument* doc = Document(params);
  return doc ? QJsonValue(DocumentSymbols(*doc)) : QJsonValue::Null;
}

std::optional<QJsonValue> LanguageServer::DefinitionRequest(const Params& params) {
  if (UriOf(params).isEmpty()) return std::nullopt;
  const ScriptDocument* doc = Document(params);
  return doc ? Definition(*doc, UriOf(params), PositionIn(params)) : QJsonValue::Null;
}

std::optional<QJsonValue> LanguageServer::ReferencesRequest(const Params& params) {
  if (UriOf(params).isEmpty()) return std::nullopt;
  const ScriptDocument* doc = Document(params);
  if (!doc) return QJsonValue::Null;
  // True when the context or its flag is absent.
  const bool withDeclaration = params.value(Key("context")).toObject().value(Key("includeDeclaration")).toBool(true);
  return References(*doc, UriOf(params), PositionIn(params), withDeclaration);
}

std::optional<QJsonValue> LanguageServer::CodeActionRequest(const Params& params) {
  if (UriOf(params).isEmpty()) return std::nullopt;
  const ScriptDocument* doc = Document(params);
  if (!doc) return QJsonValue::Null;
  const QJsonObject range = params.value(Key("range")).toObject();
  const int first = range.value(Key("start")).toObject().value(Key("line")).toInt();
  // A range with no end line ends on its start line, giving a one-line range.
  const int last = range.value(Key("end")).toObject().value(Key("line")).toInt(first);
  return CodeActions(*doc, UriOf(params), first, last);
}

}  // namespace oz::ide

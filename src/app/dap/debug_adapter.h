// The debug adapter: the Debug Adapter Protocol spoken over a MessageStream,
// driving the same debugger core as the IDE.  The script runs in this
// process and thread, its window on Qt as ozrun shows it; a pause is a
// nested event loop in which the editor's requests (the stack, variables,
// evaluate, step back) are answered until it says how to go on.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/qt_run_host.h"
#include "interp/debugger.h"
#include "interp/interpreter.h"

class QEventLoop;

namespace oz {

class DebugAdapter final : public QObject, public DebugHost {
  Q_OBJECT

 public:
  explicit DebugAdapter(QObject* parent = nullptr);
  ~DebugAdapter() override;

  void Receive(const QByteArray& json);
  void ReceiveMalformed();

 signals:
  void send(const QByteArray& json);
  // The editor disconnected: nothing is left to do.
  void finished();

 private:
  // A request's answer: its body, or why it failed.
  struct Answer {
    bool success = true;
    QString message;
    QJsonObject body;
  };
  using Handler = Answer (DebugAdapter::*)(const QJsonObject& arguments);

  void Paused(int32_t line, PauseCause cause) override;

  void Event(const QString& name, const QJsonObject& body = {});
  void Output(const QString& category, const QString& text);
  void StartWhenReady();
  void Run();
  void RunEnded();
  // Ends the session once the run is over: its window gone, its loop left.
  void EndWhenOver();
  void GoOn(void (Debugger::*how)());
  std::vector<BreakpointSpec> ProgramBreakpoints() const;
  // What the editor sends for the script (a condition, a watch, a value),
  // in the script's own encoding.
  std::string ScriptBytes(const QString& text) const;
  QtRunHost::Options HostOptions();

  Answer Initialize(const QJsonObject& a);
  Answer Launch(const QJsonObject& a);
  Answer SetBreakpoints(const QJsonObject& a);
  Answer SetExceptionBreakpoints(const QJsonObject& a);
  Answer ConfigurationDone(const QJsonObject& a);
  Answer Threads(const QJsonObject& a);
  Answer StackTrace(const QJsonObject& a);
  Answer Scopes(const QJsonObject& a);
  Answer Variables(const QJsonObject& a);
  Answer SetVariable(const QJsonObject& a);
  Answer Continue(const QJsonObject& a);
  Answer Next(const QJsonObject& a);
  Answer StepIn(const QJsonObject& a);
  Answer StepOut(const QJsonObject& a);
  Answer StepBack(const QJsonObject& a);
  Answer Pause(const QJsonObject& a);
  Answer Evaluate(const QJsonObject& a);
  Answer Disconnect(const QJsonObject& a);
  Answer Terminate(const QJsonObject& a);
  static const QHash<QString, Handler>& Handlers();

  int seq_ = 0;
  // Done once the answer in hand has gone out (an event that must follow it).
  std::vector<std::function<void()>> afterReply_;
  int lineBase_ = 1;  // the editor counts lines from 1 unless it says otherwise

  QString program_;  // as the editor gave it
  std::string script_;
  bool launched_ = false, configured_ = false, started_ = false, ended_ = false;
  bool stopOnEntry_ = false, headless_ = false, noDebug_ = false;
  QHash<QString, std::vector<BreakpointSpec>> breakpoints_;  // by the source's path

  // The run, made at launch (headless or not decides its host).
  struct Session {
    Session(QtRunHost::Options options, DebugHost& front);
    QtRunHost host;
    Interpreter interp{host};
    Debugger debugger;
  };
  std::unique_ptr<Session> run_;
  bool IsPaused() const { return run_ && run_->debugger.IsPaused(); }
  QEventLoop* loop_ = nullptr;
  bool resumed_ = false;
  bool entryPending_ = false;
  // A paused run's arrays, each shown as one variable with its elements.
  std::vector<QString> arrays_;
};

}  // namespace oz

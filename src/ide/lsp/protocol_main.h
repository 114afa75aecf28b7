// What ozls and ozdap share as programs: their command line (--help,
// --version, and --stdio, which editors pass and which is the only way
// either talks) and serving one protocol peer on standard input and output.
#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <iostream>

#include "base/version.h"
#include "ide/ide_texts.h"
#include "ide/lsp/message_stream.h"

namespace oz::ide {

inline void ParseProtocolCommandLine(QCoreApplication& app, const QString& name, const QString& description) {
  QCoreApplication::setApplicationName(name);
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  QCommandLineParser parser;
  parser.setApplicationDescription(description);
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(QCommandLineOption(QStringLiteral("stdio"), Tr(text::kProtocolStdio)));
  parser.process(app);
}

// Serves `peer` (its Receive and ReceiveMalformed, its send signal) until
// the application's loop ends; the editor going away (its input ending)
// ends it with 1.
template <class Peer>
int ServeStandardStreams(Peer& peer) {
  std::ios::sync_with_stdio(false);
  MessageStream stream(std::cin, std::cout);
  QObject::connect(&stream, &MessageStream::received, &peer, &Peer::Receive);
  QObject::connect(&stream, &MessageStream::malformed, &peer, &Peer::ReceiveMalformed);
  QObject::connect(&peer, &Peer::send, &stream, &MessageStream::Send);
  QObject::connect(&stream, &MessageStream::ended, qApp, [] { QCoreApplication::exit(1); });
  stream.Start();
  return QCoreApplication::exec();
}

}  // namespace oz::ide

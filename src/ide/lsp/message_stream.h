// The framing both editor protocols share (the language server's and the
// debug adapter's): each message is a header block ("Content-Length: N",
// a blank line) and N bytes of JSON.  Messages are read on a thread of
// their own, so a blocking read of standard input never stops the event
// loop, and handed over one by one as signals in the object's thread.
// Writes happen in the caller's thread.
#pragma once

#include <QByteArray>
#include <QObject>
#include <istream>
#include <memory>
#include <mutex>
#include <ostream>

namespace oz::ide {

class MessageStream final : public QObject {
  Q_OBJECT

 public:
  // The stream reads `in` until it ends and writes to `out`; both must
  // outlive the program (standard input and output do).
  MessageStream(std::istream& in, std::ostream& out, QObject* parent = nullptr);
  ~MessageStream() override;

  // Starts the reading thread.
  void Start();
  // One message, framed, flushed at once.
  void Send(const QByteArray& json);

  // The largest body accepted; a longer one is skipped as malformed.
  static constexpr qsizetype kMaxBody = 64 * 1024 * 1024;

 signals:
  void received(const QByteArray& json);
  // A header block without a usable Content-Length, or a body too large:
  // the reader skipped it and goes on with the next header block.
  void malformed();
  // The input ended (the editor closed it or went away).
  void ended();

 private:
  // What the reading thread shares with the object: the object may go
  // before a blocked read returns.
  struct Inbox {
    std::mutex lock;
    MessageStream* owner;
  };
  static void Post(const std::shared_ptr<Inbox>& inbox, int kind, QByteArray body);

  std::istream& in_;
  std::ostream& out_;
  std::shared_ptr<Inbox> inbox_;
  bool started_ = false;
};

}  // namespace oz::ide

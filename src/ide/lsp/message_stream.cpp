#include "ide/lsp/message_stream.h"

#include <QMetaObject>
#include <cctype>
#include <string>
#include <string_view>
#include <thread>

namespace oz::ide {

namespace {

enum Kind { kMessage, kMalformed, kEnded };

constexpr qsizetype kOtherHeader = -2, kBadLength = -1;

// "Content-Length: 123" (the name in any case) → 123; kBadLength for a
// length that is no number, kOtherHeader for any other header.
qsizetype ContentLength(const std::string& header) {
  static constexpr std::string_view kName = "content-length:";
  if (header.size() < kName.size()) return kOtherHeader;
  for (size_t i = 0; i < kName.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(header[i])) != kName[i]) return kOtherHeader;
  qsizetype n = 0;
  bool digits = false;
  for (size_t i = kName.size(); i < header.size(); ++i) {
    const char c = header[i];
    if (c == ' ' || c == '\t') continue;
    if (c < '0' || c > '9') return kBadLength;
    digits = true;
    n = n * 10 + (c - '0');
    if (n > MessageStream::kMaxBody) return MessageStream::kMaxBody + 1;
  }
  return digits ? n : kBadLength;
}

}  // namespace

MessageStream::MessageStream(std::istream& in, std::ostream& out, QObject* parent)
    : QObject(parent), in_(in), out_(out), inbox_(std::make_shared<Inbox>()) {
  inbox_->owner = this;
}

MessageStream::~MessageStream() {
  const std::lock_guard<std::mutex> hold(inbox_->lock);
  inbox_->owner = nullptr;
}

void MessageStream::Post(const std::shared_ptr<Inbox>& inbox, int kind, QByteArray body) {
  const std::lock_guard<std::mutex> hold(inbox->lock);
  MessageStream* owner = inbox->owner;
  if (!owner) return;
  QMetaObject::invokeMethod(
      owner,
      [owner, kind, body = std::move(body)] {
        if (kind == kMessage) emit owner->received(body);
        else if (kind == kMalformed) emit owner->malformed();
        else emit owner->ended();
      },
      Qt::QueuedConnection);
}

void MessageStream::Start() {
  if (started_) return;
  started_ = true;
  // Standard input flushes standard output before each read by default;
  // from the reading thread that would race with Send() in this one.
  in_.tie(nullptr);
  // The thread is never joined: it may stay blocked on input that never
  // comes until the process ends.
  std::thread([inbox = inbox_, &in = in_] {
    std::string header;
    qsizetype length = -1;
    bool bad = false;
    while (std::getline(in, header)) {
      if (!header.empty() && header.back() == '\r') header.pop_back();
      if (!header.empty()) {
        // Other headers (Content-Type) are allowed and ignored.
        const qsizetype n = ContentLength(header);
        if (n == kBadLength) bad = true;
        else if (n != kOtherHeader) length = n;
        continue;
      }
      if (length < 0 || length > kMaxBody || bad) {
        // Without a length the body cannot be told from the next header
        // block; whatever follows is read as headers until a blank line.
        Post(inbox, kMalformed, {});
        length = -1;
        bad = false;
        continue;
      }
      QByteArray body(length, Qt::Uninitialized);
      in.read(body.data(), length);
      if (in.gcount() != length) break;
      Post(inbox, kMessage, std::move(body));
      length = -1;
    }
    Post(inbox, kEnded, {});
  }).detach();
}

void MessageStream::Send(const QByteArray& json) {
  out_ << "Content-Length: " << json.size() << "\r\n\r\n";
  out_.write(json.constData(), json.size());
  out_.flush();
}

}  // namespace oz::ide

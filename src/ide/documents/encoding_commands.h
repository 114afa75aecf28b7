// A document's text encoding as the user meets it: the status bar's last
// part names it, File > Convert to UTF-8 and Convert to Latin-1 change it,
// and a character Latin-1 lacks, typed or pasted into a Latin-1 script,
// asks once whether to convert (never a silent "?").
#pragma once

#include <QObject>
#include <QString>

#include "base/text_encoding.h"

namespace oz::ide {

class Prompts;
class Session;

class EncodingCommands final : public QObject {
 public:
  EncodingCommands(Session& session, Prompts& prompts);

  // Converts the current document, telling the user the outcome; false
  // when some character has no form in `to`.
  bool Convert(TextEncoding to);

 private:
  // The editor's question: may text with `character` come in?
  bool MayTake(const QString& character);
  void EnableItems(TextEncoding current);

  Session& s_;
  Prompts& prompts_;
};

}  // namespace oz::ide

// One open text: its Scintilla document (text, undo history, modified
// state, markers and indicators), the file it belongs to, and where the
// user was in it while another tab was shown.
#pragma once

#include <Qsci/qscidocument.h>

#include <QByteArray>
#include <QString>

#include "base/text_encoding.h"

namespace oz::ide {

struct Document {
  QsciDocument text;
  QString path;          // absolute; empty for a text with no file ("*New")
  bool loaded = false;   // read from or written to its file ("Load: 1")
  QByteArray onDisk;     // the file's bytes as this IDE last read or wrote them
  // How its bytes are read: UTF-8 when they are valid UTF-8 (and for a new
  // text), else Latin-1.  Saving writes the bytes back as they are.
  TextEncoding encoding = TextEncoding::Utf8;
  // The user would not have this Latin-1 text turned into UTF-8 for a
  // character Latin-1 lacks: not asked again.
  bool keepLatin1 = false;
  // Kept while the document is not shown: where the user was, and the text
  // itself when it has changes (for the recovery copies).
  bool modified = false;
  // Put away at least once: the editor then holds an extra reference to the
  // Scintilla document for it, which showing it again must give back.
  bool putAway = false;
  QByteArray kept;
  long caret = 0, anchor = 0;
  int caretLine = 0;
  int firstLine = 0, xOffset = 0;
};

}  // namespace oz::ide

// The code editor: QScintilla holding the script's bytes, read as UTF-8 or,
// for an old single-byte script, as Latin-1.  A character Latin-1 has no
// byte for (€, ł, an emoji) is stopped where it is typed, pasted or dropped
// into a Latin-1 text, and the IDE decides (convert the text or refuse),
// instead of the character turning into "?" on the way in.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <QTimer>
#include <functional>

namespace oz::ide {

class ScriptEditor final : public QsciScintilla {
  Q_OBJECT

 public:
  explicit ScriptEditor(QWidget* parent = nullptr);

  // Asked when text with a character Latin-1 lacks comes into a Latin-1
  // text, with that character: true once the text can take it (it is UTF-8
  // now), false to refuse it.  Without an answer it is refused.
  std::function<bool(const QString& character)> beyondLatin1;

  // Times out once typing has paused: what is worked out from the whole
  // text (the checker's marks, the names completion offers) is done then,
  // off the typing path.
  const QTimer& TypingPause() const { return typingPause_; }

  // The first character of `text` with no Latin-1 form; empty if none.
  static QString FirstWithoutByte(const QString& text);

  // The name (letters, digits, "_", "$", "@" and ".") around `position`;
  // empty if there is none.
  QString NameAt(long position) const;

 signals:
  // A click with Ctrl held, at a position of the text (go to definition).
  void ctrlClicked(long position);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;

 private:
  // Whether `text` must not come in.
  bool Refuse(const QString& text) const;
  // Whether the completion list is open on the word already typed in full.
  bool TypedWordIsTheChoice();

  QTimer typingPause_;
};

}  // namespace oz::ide

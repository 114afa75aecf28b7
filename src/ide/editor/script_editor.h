// The code editor: QScintilla holding the script's bytes, one character
// each.  A character with no single-byte form (€, ł, an emoji) can never be
// stored in a script file, so it is refused where it is typed, pasted or
// dropped, with a note saying why, instead of turning into "?" later.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <QTimer>
#include <functional>

namespace oz::ide {

class ScriptEditor final : public QsciScintilla {
  Q_OBJECT

 public:
  explicit ScriptEditor(QWidget* parent = nullptr);

  // Told each refused text, with the first character that has no byte.
  std::function<void(const QString& character)> refused;

  // Times out once typing has paused: what is worked out from the whole
  // text (the checker's marks, the names completion offers) is done then,
  // off the typing path.
  const QTimer& TypingPause() const { return typingPause_; }

  // The first character of `text` with no single-byte form; empty if none.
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
  bool Refuse(const QString& text) const;
  // Whether the completion list is open on the word already typed in full.
  bool TypedWordIsTheChoice();

  QTimer typingPause_;
};

}  // namespace oz::ide

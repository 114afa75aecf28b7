// Go to Definition (F12, or Ctrl+click on a name) and Find All References
// (Shift+F12) in the text shown, from the script's outline: a label or
// subroutine goes to its head (the one GOTO or GOSUB would find), a
// variable to its declaration.  References are listed in the output box,
// one line each ("line N: text"), and marked in the editor; a double click
// on one goes there.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

namespace oz::ide {

class Session;

class Definitions final : public QObject {
 public:
  explicit Definitions(Session& session);

  // The name under the caret: where it is defined; false (with a note on
  // the status bar) if the script defines it nowhere.
  bool GoToDefinition();
  bool GoToDefinitionOf(const QString& name);
  // The 0-based lines where the name under the caret is used.
  std::vector<int> FindReferences();
  std::vector<int> FindReferencesTo(const QString& name);

 private:
  void GoToLine(int line);
  bool eventFilter(QObject* watched, QEvent* event) override;

  Session& s_;
};

}  // namespace oz::ide

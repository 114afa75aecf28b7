// Completion and call tips in the editor.  After three characters of a word
// a list offers the language's words and the script's own names (declared
// variables, labels, SUB names) that begin with them, case ignored; a
// language word goes in in upper case, a name as it was declared.  A command
// word followed by a blank shows the words it takes.  The script's names are
// gathered again when typing pauses.
#pragma once

#include <QObject>
#include <QStringList>

namespace oz::ide {

class ScriptEditor;

// The names a script declares and marks, each once, in the order they
// first appear: DEFNUM/DEFINT/DEFSTR/DEFLSTR/DEFFILE names (an array a[10]
// as a), LABEL names and SUB names.
QStringList ScriptNamesIn(const QString& script);

class Completion final : public QObject {
 public:
  explicit Completion(ScriptEditor& editor);

  // What the list offers for a typed prefix, in the order shown.
  QStringList Candidates(const QString& prefix) const;
  // Gathers the script's names now instead of after the pause.
  void RefreshNames();

 private:
  void CharAdded(int ch);
  QString TextBeforeCaret() const;

  ScriptEditor& editor_;
  QStringList names_;
};

}  // namespace oz::ide

// The find box: a small window that stays on top and searches the editor
// forward ("Find word") or backward ("Find match"), by default with the
// search text read as a regular expression, or as a whole word ("Whole
// only") or case-sensitive ("Match only"); the last of those checked wins.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace oz::ide {

class Session;

class FindBox final : public QDialog {
 public:
  explicit FindBox(Session& session);

  QLineEdit& SearchText() const { return *edit_; }
  QCheckBox& FindWord() const { return *forward_; }
  QCheckBox& FindMatch() const { return *backward_; }
  QCheckBox& WholeOnly() const { return *whole_; }
  QCheckBox& MatchOnly() const { return *matchCase_; }
  QPushButton& FindButton() const { return *find_; }

  // Opens the box, as the toolbar's Find does.
  void Open();
  // One search; false, after telling the user, when nothing matched.
  bool Find();
  // The Scintilla search flags the boxes give.
  int Flags() const;

 private:
  void Direction(bool forward);

  Session& s_;
  QLineEdit* edit_;
  QPushButton* find_;
  QCheckBox* forward_;
  QCheckBox* backward_;
  QCheckBox* whole_;
  QCheckBox* matchCase_;
};

}  // namespace oz::ide

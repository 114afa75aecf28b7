// The IDE's status bar: "Location:", "Lines:", "Load:" and the script's
// text encoding, the first taking what room is left and the others as wide
// as their text needs, and a note that shows in the first part for a while.  Each part's
// accessible name is its current text, so a screen reader reads what the
// eye reads.
#pragma once

#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <array>

namespace oz::ide {

class StatusBar final : public QStatusBar {
 public:
  explicit StatusBar(QWidget* parent = nullptr);

  void SetPart(int part, const QString& text);
  QString Part(int part) const { return texts_[size_t(part)]; }
  QLabel* PartLabel(int part) const { return labels_[size_t(part)]; }
  // Shows `note` in place of part 0 until it times out (0: until the next note).
  void ShowNote(const QString& note, int milliseconds = 6000);
  QString Note() const { return note_; }

 private:
  void Refresh();

  std::array<QLabel*, 4> labels_{};
  std::array<QString, 4> texts_;
  QString note_;
  QTimer noteTimer_;
};

}  // namespace oz::ide

// The IDE's status bar: three parts, "Location:", "Lines:" and "Load:",
// whose right edges stand 150, 80 and 20 pixels from the right at every
// width, and a note that shows in the first part for a while.
#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>

namespace oz::ide {

class StatusBar final : public QWidget {
 public:
  explicit StatusBar(QWidget* parent = nullptr);

  void SetPart(int part, const QString& text);
  QString Part(int part) const { return texts_[size_t(part)]; }
  QLabel* PartLabel(int part) const { return labels_[size_t(part)]; }
  // Shows `note` in place of part 0 until it times out.
  void ShowNote(const QString& note, int milliseconds = 6000);
  QString Note() const { return note_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Refresh();

  std::array<QLabel*, 3> labels_{};
  std::array<QString, 3> texts_;
  QString note_;
  QTimer noteTimer_;
};

}  // namespace oz::ide

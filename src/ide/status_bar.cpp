#include "ide/status_bar.h"

#include <QResizeEvent>

#include "ide/ide_texts.h"

namespace oz::ide {

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("StatusBar"));
  setAccessibleName(QStringLiteral("StatusBar"));
  const char* names[] = {"Location", "Lines", "Load"};
  for (size_t i = 0; i < labels_.size(); ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(names[i]));
    label->setAccessibleName(QString::fromLatin1(names[i]));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setIndent(2);
    label->setTextFormat(Qt::PlainText);
    labels_[i] = label;
  }
  texts_ = {QString::fromLatin1(text::kLocation), QString::fromLatin1(text::kLines), QString::fromLatin1(text::kLoad)};
  noteTimer_.setSingleShot(true);
  QObject::connect(&noteTimer_, &QTimer::timeout, this, [this] {
    note_.clear();
    Refresh();
  });
  Refresh();
}

void StatusBar::SetPart(int part, const QString& text) {
  texts_[size_t(part)] = text;
  Refresh();
}

void StatusBar::ShowNote(const QString& note, int milliseconds) {
  note_ = note;
  noteTimer_.start(milliseconds);
  Refresh();
}

void StatusBar::Refresh() {
  labels_[0]->setText(note_.isEmpty() ? texts_[0] : note_);
  labels_[0]->setToolTip(labels_[0]->text());
  for (size_t i = 1; i < labels_.size(); ++i) labels_[i]->setText(texts_[i]);
}

void StatusBar::resizeEvent(QResizeEvent* e) {
  const int w = e->size().width(), h = e->size().height();
  const int edges[] = {0, w - 150, w - 80, w - 20};
  for (size_t i = 0; i < labels_.size(); ++i) {
    const int left = std::max(0, edges[i]);
    labels_[i]->setGeometry(left, 1, std::max(1, edges[i + 1] - left), h - 2);
  }
  QWidget::resizeEvent(e);
}

}  // namespace oz::ide

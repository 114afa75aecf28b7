/*
 * Builds four plain-text labels in a QStatusBar and keeps their texts in texts_, with note_ shown
 * in place of part 0 while it is set. SetPart and ShowNote only change the stored texts and then
 * call Refresh, which writes every label, its accessible name and part 0's tooltip.
 */
#include "ide/status_bar.h"

#include <QFontMetrics>

#include "base/text_encoding.h"
#include "ide/ide_texts.h"

namespace oz::ide {

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
  setObjectName(QStringLiteral("StatusBar"));
  setAccessibleName(QStringLiteral("StatusBar"));
  // The bar stands in the client area's layout, not at a frame's corner.
  setSizeGripEnabled(false);
  const char* names[] = {"Location", "Lines", "Load", "Encoding"};
  for (size_t i = 0; i < labels_.size(); ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(names[i]));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setIndent(2);
    label->setTextFormat(Qt::PlainText);
    labels_[i] = label;
  }
  // Part 0 gets stretch 1 and takes the free width; the permanent parts follow at the right in the
  // order 1, 2, 3.
  addWidget(labels_[0], 1);
  // Wide enough for the longest texts these parts show, at any font size;
  // a longer one widens its part rather than being cut.
  const QFontMetrics fm(font());
  // The padding adds frame widths, both indents and one average character to each measured text.
  const int pad = 4 * labels_[1]->frameWidth() + 2 * labels_[1]->indent() + fm.averageCharWidth();
  labels_[1]->setMinimumWidth(fm.horizontalAdvance(Tr(text::kLines) + QStringLiteral(" 000000")) + pad);
  labels_[2]->setMinimumWidth(fm.horizontalAdvance(Tr(text::kLoad) + QStringLiteral(" 0")) + pad);
  addPermanentWidget(labels_[1]);
  labels_[3]->setMinimumWidth(fm.horizontalAdvance(QString::fromLatin1(EncodingName(TextEncoding::Latin1))) + pad);
  addPermanentWidget(labels_[2]);
  addPermanentWidget(labels_[3]);
  texts_ = {Tr(text::kLocation), Tr(text::kLines), Tr(text::kLoad), QString::fromLatin1(EncodingName(TextEncoding::Utf8))};
  noteTimer_.setSingleShot(true);
  QObject::connect(&noteTimer_, &QTimer::timeout, this, [this] {
    note_.clear();
    Refresh();
  });
  Refresh();
}

void StatusBar::SetPart(int part, const QString& text) {
  // part must be 0 to 3, as it indexes both arrays directly.
  texts_[size_t(part)] = text;
  Refresh();
}

void StatusBar::ShowNote(const QString& note, int milliseconds) {
  note_ = note;
  // A time of 0 or less stops the timer, so the note stays until another replaces it.
  if (milliseconds > 0) noteTimer_.start(milliseconds);
  else noteTimer_.stop();
  Refresh();
}

void StatusBar::Refresh() {
  for (size_t i = 0; i < labels_.size(); ++i) {
    const QString& shown = i == 0 && !note_.isEmpty() ? note_ : texts_[i];
    labels_[i]->setText(shown);
    labels_[i]->setAccessibleName(shown);
  }
  labels_[0]->setToolTip(labels_[0]->text());
}

}  // namespace oz::ide

// Picks from the next popup menu that opens, as a user does with the
// keyboard: Down `downs` times, then Return.  Call before what opens it.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace oz::test {

inline void PickFromNextPopup(QObject& owner, int downs) {
  auto* picker = new QTimer(&owner);
  QObject::connect(picker, &QTimer::timeout, picker, [picker, downs] {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return;
    picker->deleteLater();
    picker->stop();
    for (int i = 0; i < downs; ++i) QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
  });
  picker->start(10);
}

}  // namespace oz::test

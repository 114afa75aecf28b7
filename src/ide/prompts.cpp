#include "ide/prompts.h"

#include <QCheckBox>
#include <QMessageBox>

#include "ide/ide_texts.h"

namespace oz::ide {

bool DialogPrompts::AskYesNo(QWidget* parent, const QString& title, const QString& question) {
  return QMessageBox::question(parent, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}

bool DialogPrompts::NoticeWithOptOut(QWidget* parent, const QString& title, const QString& text, bool showAgain) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
  auto* check = new QCheckBox(QString::fromLatin1(text::kShowAtStartUp));
  check->setChecked(showAgain);
  box.setCheckBox(check);
  box.exec();
  return check->isChecked();
}

}  // namespace oz::ide

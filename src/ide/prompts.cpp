/*
 * Implements Prompts with Qt's modal dialogs, QDesktopServices and QProcess. Each dialog method
 * blocks until the dialog closes, and a cancel becomes the empty, zero, nullopt or false answer
 * that Prompts declares.
 */
#include "ide/prompts.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLineEdit>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QUrl>

#include "ide/ide_texts.h"

namespace oz::ide {

bool DialogPrompts::AskYesNo(QWidget* parent, const QString& title, const QString& question) {
  // No is the default button.
  return QMessageBox::question(parent, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}

Prompts::SaveChoice DialogPrompts::AskSave(QWidget* parent, const QString& title, const QString& question) {
  // Save is the default button; any other result, such as closing the box, counts as Cancel.
  switch (QMessageBox::question(parent, title, question, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                QMessageBox::Save)) {
    case QMessageBox::Save: return SaveChoice::Save;
    case QMessageBox::Discard: return SaveChoice::Discard;
    default: return SaveChoice::Cancel;
  }
}

void DialogPrompts::Inform(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::information(parent, title, text);
}

void DialogPrompts::Warn(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::warning(parent, title, text);
}

bool DialogPrompts::NoticeWithOptOut(QWidget* parent, const QString& title, const QString& text, bool showAgain) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
  // setCheckBox hands the check box to the box, and it is read after exec, before the box is
  // destroyed at the end of the function.
  auto* check = new QCheckBox(Tr(text::kShowAtStartUp));
  check->setChecked(showAgain);
  box.setCheckBox(check);
  box.exec();
  return check->isChecked();
}

QString DialogPrompts::OpenFileName(QWidget* parent, const QString& title, const QString& filter) {
  return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString DialogPrompts::SaveFileName(QWidget* parent, const QString& title, const QString& start, const QString& filter,
                                    const QString& suffix) {
  QFileDialog dialog(parent, title, start, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  // Puts the proposed name in the dialog; the default suffix is added to a typed name that has
  // none.
  if (!start.isEmpty()) dialog.selectFile(start);
  return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                 : QString();
}

int DialogPrompts::AskNumber(QWidget* parent, const QString& title, const QString& label, int current, int max) {
  bool ok = false;
  // The dialog allows 1 to max in steps of 1, so the 0 returned on cancel cannot be a choice.
  const int n = QInputDialog::getInt(parent, title, label, current, 1, max, 1, &ok);
  return ok ? n : 0;
}

std::optional<QString> DialogPrompts::AskText(QWidget* parent, const QString& title, const QString& label,
                                              const QString& current) {
  bool ok = false;
  const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, current, &ok);
  // nullopt tells a cancel apart from accepted empty text.
  if (!ok) return std::nullopt;
  return text;
}

bool DialogPrompts::ChoosePrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool DialogPrompts::OpenUrl(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

// Starts the program detached from the IDE, with no arguments.
bool DialogPrompts::StartProgram(const QString& path) { return QProcess::startDetached(path, {}); }

}  // namespace oz::ide

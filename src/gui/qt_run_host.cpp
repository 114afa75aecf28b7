/*
 * Runs a script's window on Qt. It holds the window through a QPointer and forwards the window's
 * callbacks to the attached interpreter. For headless runs, message boxes and file dialogs can be
 * answered by option hooks instead of being shown. Only one window exists at a time, because
 * OpenWindow closes the old one first.
 */
#include "gui/qt_run_host.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "gui/qt_text.h"
#include "interp/interpreter.h"

namespace oz {

// The QPointer is null once the window is gone, so the delete then does nothing.
QtRunHost::~QtRunHost() { delete window_.data(); }

void QtRunHost::ProcessPendingEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtRunHost::OpenWindow(const WindowRequest& request) {
  CloseWindow();
  ScriptWindow::Callbacks callbacks;
  // Until Attach is called, `interp_` is null and events from the window are dropped.
  callbacks.event = [this](const ScriptEvent& e) {
    if (interp_) interp_->Deliver(e);
  };
  callbacks.closeRequest = [this] {
    // The hook sees the run before the interpreter is told to reset.
    if (options_.beforeUserClose) options_.beforeUserClose();
    if (interp_) interp_->CloseRequested();
  };
  callbacks.printed = options_.printed;
  callbacks.note = [this](std::string_view text) {
    if (interp_) interp_->Note(text);
  };
  callbacks.realTimers = options_.realTimers;
  window_ = new ScriptWindow(request, std::move(callbacks));
  window_->show();
  window_->activateWindow();
  window_->setFocus();
}

void QtRunHost::CloseWindow() {
  if (!window_) return;
  ScriptWindow* w = window_.data();
  // Cleared first, so that Window() reads null during the hooks and a nested CloseWindow returns
  // at once.
  window_ = nullptr;
  // The picture is taken while the window still exists.
  if (options_.lastPicture) options_.lastPicture(w->ClientPicture());
  w->Detach();
  w->hide();
  // The window may be in the middle of handling one of its own events.
  w->deleteLater();
  if (options_.windowGone) options_.windowGone();
}

void QtRunHost::ShowMessage(std::string_view caption, std::string_view text) {
  // The box counts as closed at once.
  if (options_.messageBoxSink) return options_.messageBoxSink(caption, text);
  QMessageBox::information(nullptr, ToQt(caption), ToQt(text));
}

}  // namespace oz

namespace oz {

std::optional<std::string> QtRunHost::ChooseFile(std::string_view title, std::string_view filter, bool save,
                                                 std::string_view defaultExtension) {
  // The hook gets no default extension.
  if (options_.chooseFile) return options_.chooseFile(title, filter, save);
  // "Text|*.txt|All|*.*||": description and pattern pairs.
  const QStringList parts = ToQt(filter).split(QLatin1Char('|'), Qt::SkipEmptyParts);
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
  QFileDialog dialog(nullptr, ToQt(title), QString(), filters.join(QStringLiteral(";;")));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Opening needs an existing file, while saving may name a new one.
  if (!save) dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(ToQt(defaultExtension));
  // A cancelled dialog, or one with no selection, yields no name.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FileNameBytes(dialog.selectedFiles().first());
}

}  // namespace oz

/*
 * Wires Run Script, Run and Stop to the session's ScriptRunner and turns each run's outcome into
 * what the IDE shows. A run copies the editor into the run buffer and executes those bytes, and
 * the runner reports back through the callbacks set in the constructor. Notes are shown at once
 * and also kept in notes_, so the report at an error or quiet stop can repeat them beneath it. The
 * error mark lasts until the text changes, the document leaves or the next run starts.
 */
#include "ide/run/run_commands.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QPlainTextEdit>

#include "base/messages.h"
#include "gui/qt_text.h"
#include "check/lint.h"
#include "ide/editor/editor_look.h"
#include "ide/ide_commands.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/editor/script_editor.h"
#include "ide/run/script_runner.h"
#include "ide/documents/session.h"
#include "ide/status_bar.h"

namespace oz::ide {

namespace {


using Tone = IdeWindow::Tone;

}  // namespace

RunCommands::RunCommands(Session& session) : s_(session) {
  IdeWindow& w = s_.window;
  QsciScintilla& ed = w.Editor();
  using Sci = QsciScintillaBase;
  DefineMarker(ed, kMarkerErrorDot, Sci::SC_MARK_CIRCLE, SciColor(220, 30, 30), SciColor(160, 0, 0));
  DefineMarker(ed, kMarkerErrorLine, Sci::SC_MARK_BACKGROUND, SciColor(255, 205, 205));
  // The caret line's background hides a marker's: the failing line, which
  // has the caret, is also boxed by an indicator drawn under the text.
  ed.SendScintilla(Sci::SCI_INDICSETSTYLE, static_cast<unsigned long>(kErrorIndicator), long(Sci::INDIC_FULLBOX));
  ed.SendScintilla(Sci::SCI_INDICSETFORE, static_cast<unsigned long>(kErrorIndicator), SciColor(255, 90, 90));
  ed.SendScintilla(Sci::SCI_INDICSETALPHA, static_cast<unsigned long>(kErrorIndicator), 70L);
  ed.SendScintilla(Sci::SCI_INDICSETUNDER, static_cast<unsigned long>(kErrorIndicator), 1L);

  // Any edit drops the mark, since its line may no longer match the text; ClearMark returns at
  // once when nothing is marked, so this costs little per keystroke.
  QObject::connect(&ed, &QsciScintilla::textChanged, &w, [this] { ClearMark(); });
  // The mark belongs to the text it was made in.
  QObject::connect(&s_, &Session::documentLeaving, &w, [this] { ClearMark(); });
  QObject::connect(w.MenuAction(menu::RunScript), &QAction::triggered, &w, [this] { Run(false); });
  QObject::connect(w.ToolAction(tool::Run), &QAction::triggered, &w, [this] { Run(true); });
  QObject::connect(w.MenuAction(menu::Stop), &QAction::triggered, &w, [this] { Stop(); });
  QObject::connect(w.ToolAction(tool::Stop), &QAction::triggered, &w, [this] { Stop(); });

  // The runner reports a run's end and its notes through these; the window's going is passed on to
  // the session.
  ScriptRunner::Callbacks callbacks;
  callbacks.showError = [this](std::string_view message, int line) { ShowError(message, line); };
  callbacks.stoppedWithoutMessage = [this](int line, std::string_view reason) { ShowStoppedAt(line, reason); };
  callbacks.note = [this](std::string_view text) { ShowNote(text); };
  callbacks.windowGone = [this] {
    s_.TextReplaced();
  };
  s_.runner.SetCallbacks(std::move(callbacks));
}

void RunCommands::Run(bool fromToolbar) {
  IdeWindow& w = s_.window;
  if (s_.runner.Running()) {
    // A run is already executing lines further down this very call stack.
    w.Status().ShowNote(Tr(text::kRunWhileRunning));
    return;
  }
  emit s_.aboutToRun();
  s_.ResetInterpreter();
  notes_.clear();
  w.SetOutput(Tr(fromToolbar ? text::kOkRun : text::kReady), fromToolbar ? Tone::Ok : Tone::Quiet);
  ClearMark();
  // The run executes the run buffer, not the editor, so it is copied first and its lines counted
  // right after, which makes status part 1 match what runs.
  s_.CopyEditorToRunBuffer();
  if (fromToolbar) s_.AutoSave();
  s_.UpdateCounts();
  // A local handle on the bytes keeps the string_view valid even if the run buffer is replaced
  // while the run lets IDE events through, for instance by a reload from disk.
  const QByteArray text = s_.RunBytes();
  s_.runner.Run(std::string_view(text.constData(), size_t(text.size())),
                fromToolbar ? Interpreter::Check::Balance : Interpreter::Check::None);
}

void RunCommands::Stop() {
  if (!s_.runner.Running() && !s_.runner.WindowOpen()) return;
  s_.runner.Stop();
  s_.window.SetOutput(Tr(text::kStopped), Tone::Quiet);
}

void RunCommands::ShowError(std::string_view message, int line) {
  QString report =
      ToQt(message) + Tr(text::kLineSuffix) + QString::number(line);
  // Where one of the language's traps explains the report, it says so below.
  const QByteArray& script = s_.RunBytes();
  // The hint is looked up in the text that ran, not the editor's current text, so it matches the
  // reported line.
  const std::string hint = HintFor(std::string_view(script.constData(), size_t(script.size())), line, message);
  if (!hint.empty()) report += QLatin1Char('\n') + ToQt(msg::Format(msg::kHint, hint));
  ShowEnd(report);
  MarkLine(line - 1);
}

void RunCommands::ShowEnd(QString report) {
  // The notes the run gave before it stopped stay below the report.
  for (const QString& note : notes_) report += QLatin1Char('\n') + note;
  s_.window.SetOutput(report, Tone::Error);
}

void RunCommands::ShowStoppedAt(int line, std::string_view reason) {
  QString report = Tr(text::kStoppedAtLine).arg(line);
  if (!reason.empty()) report += QLatin1Char('\n') + ToQt(reason);
  ShowEnd(report);
  MarkLine(line - 1);
}

void RunCommands::ShowNote(std::string_view text) {
  // Below what the output box says already ("OK...", an earlier note).
  IdeWindow& w = s_.window;
  // With Run Notes unchecked the note is dropped altogether, also from notes_, so ShowEnd will not
  // repeat it.
  if (!w.MenuAction(menu::RunNotes)->isChecked()) return;
  const QString said = w.OutputBox().toPlainText();
  const QString note = ToQt(msg::Format(msg::kNote, text));
  // Kept because ShowEnd replaces the whole output box; the tone stays that of the box's current
  // text.
  notes_ << note;
  w.SetOutput(said.isEmpty() ? note : said + QLatin1Char('\n') + note, w.OutputTone());
}

void RunCommands::MarkLine(int line) {
  QsciScintilla& ed = s_.window.Editor();
  ClearMark();
  ed.setFocus();
  // The caret moves even when no mark can be made: a line below 0 sends it to the first line, and
  // one past the end gets no mark and leaves markedLine_ at -1.
  ed.SendScintilla(QsciScintillaBase::SCI_GOTOLINE, static_cast<unsigned long>(std::max(line, 0)));
  if (line < 0 || line >= ed.lines()) return;
  AddMarker(ed, line, kMarkerErrorDot);
  AddMarker(ed, line, kMarkerErrorLine);
  const long from = ed.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
  const long to = ed.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
  ed.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(kErrorIndicator));
  // At least one character is boxed, so an empty line, whose start and end positions are equal,
  // still shows the box.
  ed.SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(from), std::max(to - from, 1L));
  markedLine_ = line;
}

void RunCommands::ClearMark() {
  if (markedLine_ < 0) return;
  QsciScintilla& ed = s_.window.Editor();
  DeleteMarkers(ed, kMarkerErrorDot);
  DeleteMarkers(ed, kMarkerErrorLine);
  ed.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(kErrorIndicator));
  // The indicator is cleared over the whole text, not the marked line's range, which edits may
  // have moved.
  ed.SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0UL, ed.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
  markedLine_ = -1;
}

}  // namespace oz::ide

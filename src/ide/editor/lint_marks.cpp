/*
 * Runs the script checker on a worker thread whenever the editor's typing-pause timer fires, and
 * underlines each warned line with an orange squiggle. When the mouse rests on a line, its
 * warnings show as a tooltip. Only one worker runs at a time. A request during a run sets again_,
 * and when that run ends its results are dropped and a fresh check starts. Show stores the results
 * in warnings_, keyed by 0-based line, and Dwell reads them.
 */
#include "ide/editor/lint_marks.h"

#include <QThread>
#include <QToolTip>
#include <memory>

#include "check/lint.h"
#include "gui/qt_text.h"
#include "ide/editor/editor_look.h"
#include "ide/editor/script_editor.h"
#include "ide/editor/script_text.h"

namespace oz::ide {

namespace {

using Sci = QsciScintillaBase;

// The milliseconds the mouse must rest before SCN_DWELLSTART fires.
constexpr int kDwellMs = 400;

// What a worker checks and finds; the GUI thread reads it once the worker
// has finished.
struct Check {
  QByteArray text;
  QMap<int, QString> warnings;
};

}  // namespace

LintMarks::LintMarks(ScriptEditor& editor) : QObject(&editor), editor_(editor) {
  editor_.SendScintilla(Sci::SCI_INDICSETSTYLE, static_cast<unsigned long>(kLintIndicator), long(Sci::INDIC_SQUIGGLE));
  editor_.SendScintilla(Sci::SCI_INDICSETFORE, static_cast<unsigned long>(kLintIndicator), SciColor(230, 120, 0));
  editor_.SendScintilla(Sci::SCI_SETMOUSEDWELLTIME, static_cast<unsigned long>(kDwellMs));
  connect(&editor_.TypingPause(), &QTimer::timeout, this, &LintMarks::CheckNow);
  connect(&editor_, &QsciScintillaBase::SCN_DWELLSTART, this, &LintMarks::Dwell);
  connect(&editor_, &QsciScintillaBase::SCN_DWELLEND, this, [] { QToolTip::hideText(); });
}

LintMarks::~LintMarks() {
  if (worker_) {
    // A running check is waited for before its thread object is deleted.
    worker_->wait();
    delete worker_;
  }
}

bool LintMarks::Busy() const { return worker_ != nullptr || editor_.TypingPause().isActive(); }

void LintMarks::CheckNow() {
  if (worker_) {
    again_ = true;
    return;
  }
  auto check = std::make_shared<Check>();
  check->text = EditorBytes(editor_);
  worker_ = QThread::create([check] {
    for (const LintWarning& w : Lint(std::string_view(check->text.constData(), size_t(check->text.size())))) {
      QString& texts = check->warnings[w.line - 1];
      if (!texts.isEmpty()) texts += QLatin1Char('\n');
      texts += ToQt(w.text);
    }
  });
  connect(worker_, &QThread::finished, this, [this, check] {
    // Uses deleteLater because this runs from the thread's own finished signal.
    worker_->deleteLater();
    worker_ = nullptr;
    if (again_) {
      again_ = false;
      CheckNow();  // what was found is of an older text
      return;
    }
    Show(check->warnings);
  });
  worker_->start();
}

void LintMarks::Show(const QMap<int, QString>& warnings) {
  warnings_ = warnings;
  editor_.SendScintilla(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(kLintIndicator));
  // Clears every old squiggle over the whole text before the new set is drawn.
  editor_.SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0UL, editor_.SendScintilla(Sci::SCI_GETLENGTH));
  for (auto it = warnings_.cbegin(); it != warnings_.cend(); ++it) {
    const auto line = static_cast<unsigned long>(it.key());
    // From the line's first character that is not a blank to its end.
    const long from = editor_.SendScintilla(Sci::SCI_GETLINEINDENTPOSITION, line);
    const long to = editor_.SendScintilla(Sci::SCI_GETLINEENDPOSITION, line);
    // A line that is empty or all blanks gets no squiggle, but its tooltip still shows.
    if (to > from) editor_.SendScintilla(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(from), to - from);
  }
}

void LintMarks::Dwell(int position, int x, int y) {
  // The position is negative when the mouse rests where there is no text.
  if (position < 0) return;
  const long line = editor_.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
  const QString text = warnings_.value(int(line));
  if (text.isEmpty()) return;
  QToolTip::showText(editor_.viewport()->mapToGlobal(QPoint(x, y)), text, &editor_);
}

}  // namespace oz::ide

/*
 * Shows the paused run's call stack in a dock with a line column and a where column. The tree is
 * refilled from the debugger core each time the debug session pauses or changes while paused. On
 * resume the tree is only disabled, so the last stack stays visible but greyed. Each row keeps its
 * 0-based line under kLineRole, or -1 for the main program, and a double-click moves the editor
 * there.
 */
#include "ide/debug/call_stack_panel.h"

#include <Qsci/qsciscintilla.h>

#include <QDockWidget>
#include <QHeaderView>
#include <QTreeWidget>

#include "gui/qt_text.h"
#include "ide/debug/debug_session.h"
#include "ide/documents/session.h"
#include "ide/editor/script_editor.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"

namespace oz::ide {

namespace {

constexpr int kLineRole = Qt::UserRole;

}  // namespace

CallStackPanel::CallStackPanel(Session& session, DebugSession& debug)
    : QObject(&session.window), s_(session), debug_(debug),
      dock_(new QDockWidget(Tr(text::kCallStackTitle), &session.window)), tree_(new QTreeWidget(dock_)) {
  dock_->setObjectName(QStringLiteral("CallStackDock"));
  dock_->setAccessibleName(Tr(text::kCallStackTitle));
  tree_->setObjectName(QStringLiteral("CallStack"));
  tree_->setAccessibleName(Tr(text::kCallStackTitle));
  tree_->setHeaderLabels({Tr(text::kColumnLine), Tr(text::kColumnWhere)});
  tree_->setRootIsDecorated(false);
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dock_->setWidget(tree_);
  connect(&debug_, &DebugSession::paused, this, &CallStackPanel::Fill);
  connect(&debug_, &DebugSession::changedWhilePaused, this, &CallStackPanel::Fill);
  // The tree is disabled rather than cleared, so the last stack stays readable until the next
  // pause refills it.
  connect(&debug_, &DebugSession::resumed, this, [this] { tree_->setEnabled(false); });
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    const int line = item->data(0, kLineRole).toInt();
    QsciScintilla& ed = s_.window.Editor();
    // The main program's -1, and lines beyond the current text after edits, do nothing.
    if (line >= 0 && line < ed.lines()) {
      ed.SendScintilla(QsciScintillaBase::SCI_GOTOLINE, static_cast<unsigned long>(line));
      ed.setFocus();
    }
  });
}

void CallStackPanel::Fill() {
  tree_->setEnabled(true);
  tree_->clear();
  for (const StackFrame& f : debug_.Core().CallStack()) {
    QString where = ToQt(f.text);
    // Event frames show their text and the event's detail through the kEventArrow pattern.
    if (f.kind == StackFrame::Kind::Event) where = Tr(text::kEventArrow).arg(where, ToQt(f.detail));
    const bool main = f.kind == StackFrame::Kind::Main;
    // The line column is 1-based and stays blank for the main program.
    auto* item = new QTreeWidgetItem(tree_, {main ? QString() : QString::number(f.line + 1), where});
    item->setData(0, kLineRole, main ? -1 : f.line);
    // The frame the run stands at is bold in both columns.
    if (f.kind == StackFrame::Kind::Current) {
      QFont bold = item->font(1);
      bold.setBold(true);
      item->setFont(0, bold);
      item->setFont(1, bold);
    }
  }
  tree_->resizeColumnToContents(0);
}

}  // namespace oz::ide

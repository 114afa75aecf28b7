#include "ide/debug/watch_panel.h"

#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/qt_text.h"
#include "ide/debug/debug_session.h"
#include "ide/editor/script_editor.h"
#include "ide/editor/script_text.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"

namespace oz::ide {

namespace {

const QString kSettingsKey = QStringLiteral("debug/watches");

}  // namespace

WatchPanel::WatchPanel(IdeWindow& window, DebugSession& debug)
    : QObject(&window), window_(window), debug_(debug), dock_(new QDockWidget(Tr(text::kWatchTitle), &window)) {
  auto* box = new QWidget(dock_);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(2, 2, 2, 2);
  entry_ = new QLineEdit(box);
  entry_->setObjectName(QStringLiteral("WatchEntry"));
  entry_->setAccessibleName(Tr(text::kWatchPlaceholder));
  entry_->setPlaceholderText(Tr(text::kWatchPlaceholder));
  entry_->setToolTip(Tr(text::kWatchPlaceholder));
  tree_ = new QTreeWidget(box);
  tree_->setObjectName(QStringLiteral("Watch"));
  tree_->setAccessibleName(Tr(text::kWatchTitle));
  tree_->setHeaderLabels({Tr(text::kColumnExpression), Tr(text::kColumnValue)});
  tree_->setRootIsDecorated(false);
  tree_->installEventFilter(this);
  layout->addWidget(entry_);
  layout->addWidget(tree_);
  dock_->setObjectName(QStringLiteral("WatchDock"));
  dock_->setAccessibleName(Tr(text::kWatchTitle));
  dock_->setWidget(box);
  watches_ = QSettings().value(kSettingsKey).toStringList();
  Evaluate();
  connect(entry_, &QLineEdit::returnPressed, this, [this] {
    Add(entry_->text());
    entry_->clear();
  });
  connect(&debug_, &DebugSession::paused, this, &WatchPanel::Evaluate);
  connect(&debug_, &DebugSession::changedWhilePaused, this, &WatchPanel::Evaluate);
}

void WatchPanel::Add(const QString& expression) {
  const QString e = expression.trimmed();
  if (e.isEmpty() || watches_.contains(e)) return;
  watches_ << e;
  Remember();
  Evaluate();
}

void WatchPanel::RemoveChosen() {
  QTreeWidgetItem* item = tree_->currentItem();
  if (!item) return;
  watches_.removeAt(tree_->indexOfTopLevelItem(item));
  Remember();
  Evaluate();
}

bool WatchPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tree_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    RemoveChosen();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void WatchPanel::Evaluate() {
  tree_->clear();
  for (const QString& e : watches_) {
    QString shown = Tr(text::kWatchNotPaused);
    if (debug_.IsPaused()) {
      std::string value;
      const Status st = debug_.Core().Evaluate(ScriptBytesOf(window_.Editor(), e), value);
      const std::string& said = st.ok() ? value : st.error().message;
      shown = ToQt(said);
    }
    new QTreeWidgetItem(tree_, {e, shown});
  }
}

void WatchPanel::Remember() const { QSettings().setValue(kSettingsKey, watches_); }

}  // namespace oz::ide

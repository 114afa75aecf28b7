#include "ide/debug/variables_panel.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QTreeWidget>

#include "gui/qt_text.h"
#include "ide/debug/debug_session.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/editor/script_editor.h"
#include "ide/editor/script_text.h"
#include "ide/status_bar.h"

namespace oz::ide {

namespace {


enum Column { kName, kType, kValue };
constexpr int kNameRole = Qt::UserRole;       // the variable's name, on items that hold one
constexpr int kWholeRole = Qt::UserRole + 1;  // the whole value

QString TypeName(VarType t) {
  switch (t) {
    case VarType::Numeric: return Tr(text::kTypeNumber);
    case VarType::String: return Tr(text::kTypeString);
    case VarType::LongString: return Tr(text::kTypeLongString);
    case VarType::Integer: return Tr(text::kTypeInteger);
    case VarType::File: return Tr(text::kTypeFile);
    case VarType::None: break;
  }
  return {};
}

// An array element's name "a.12": the array and the index; false otherwise.
bool SplitElement(std::string_view name, std::string_view& array, std::string_view& index) {
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
  for (size_t i = dot + 1; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  array = name.substr(0, dot);
  index = name.substr(dot + 1);
  return true;
}

}  // namespace

VariablesPanel::VariablesPanel(IdeWindow& window, DebugSession& debug)
    : QObject(&window), window_(window), debug_(debug), dock_(new QDockWidget(Tr(text::kVariablesTitle), &window)),
      tree_(new QTreeWidget(dock_)) {
  dock_->setObjectName(QStringLiteral("VariablesDock"));
  dock_->setAccessibleName(Tr(text::kVariablesTitle));
  tree_->setObjectName(QStringLiteral("Variables"));
  tree_->setAccessibleName(Tr(text::kVariablesTitle));
  tree_->setHeaderLabels({Tr(text::kColumnName), Tr(text::kColumnType), Tr(text::kColumnValue)});
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree_->setUniformRowHeights(true);
  tree_->header()->setStretchLastSection(true);
  dock_->setWidget(tree_);
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, &VariablesPanel::Edit);
  connect(tree_, &QTreeWidget::itemChanged, this, &VariablesPanel::Changed);
  connect(&debug_, &DebugSession::paused, this, &VariablesPanel::Fill);
  connect(&debug_, &DebugSession::changedWhilePaused, this, &VariablesPanel::Fill);
  connect(&debug_, &DebugSession::resumed, this, [this] { tree_->setEnabled(false); });
}

void VariablesPanel::Fill() {
  filling_ = true;
  tree_->setEnabled(true);
  // The arrays stay open as the user left them.
  std::map<QString, bool> open;
  for (int i = 0; i < tree_->topLevelItemCount(); ++i)
    open[tree_->topLevelItem(i)->text(kName)] = tree_->topLevelItem(i)->isExpanded();
  tree_->clear();
  std::map<QString, QTreeWidgetItem*> arrays;
  std::map<QString, int> notShown;  // elements past kShownElements, by array
  std::map<QString, QString> now;
  const auto fillRow = [&](QTreeWidgetItem* item, const QString& shownName, const VariableStore::Shown& v) {
    const QString name = ToQt(v.name), value = ToQt(v.value);
    const bool text = v.type == VarType::String || v.type == VarType::LongString;
    QString shown = value.size() > kShownLength ? value.left(kShownLength - 1) + QChar(0x2026) : value;
    if (text) shown = QLatin1Char('"') + shown + QLatin1Char('"');
    item->setText(kName, shownName);
    item->setText(kType, TypeName(v.type));
    item->setText(kValue, shown);
    item->setData(kName, kNameRole, name);
    item->setData(kValue, kWholeRole, value);
    if (value.size() > kShownLength) item->setToolTip(kValue, value);
    if (v.type != VarType::File) item->setFlags(item->flags() | Qt::ItemIsEditable);
    now[name] = value;
    const auto was = before_.find(name);
    if (!before_.empty() && (was == before_.end() || was->second != value)) {
      // What the last step changed.
      QFont bold = item->font(kValue);
      bold.setBold(true);
      item->setFont(kValue, bold);
      item->setBackground(kValue, QColor(255, 236, 150));
    }
  };
  for (const VariableStore::Shown& v : debug_.Core().Variables()) {
    std::string_view array, index;
    if (!SplitElement(v.name, array, index)) {
      fillRow(new QTreeWidgetItem(tree_), ToQt(v.name), v);
      continue;
    }
    QTreeWidgetItem*& group = arrays[ToQt(array)];
    if (!group) {
      group = new QTreeWidgetItem(tree_);
      group->setText(kName, ToQt(array));
      group->setText(kType, Tr(text::kArrayType));
      group->setFlags(group->flags() & ~Qt::ItemIsEditable);
    }
    if (group->childCount() < kShownElements) {
      fillRow(new QTreeWidgetItem(group), QLatin1Char('[') + ToQt(index) + QLatin1Char(']'), v);
    } else {
      ++notShown[ToQt(array)];
    }
  }
  for (auto& [name, group] : arrays) {
    const int more = notShown[name];
    group->setText(kValue, Tr(text::kElements).arg(group->childCount() + more));
    if (more > 0) new QTreeWidgetItem(group, {Tr(text::kMoreElements).arg(more)});
    group->setExpanded(open[name]);
  }
  before_ = std::move(now);
  tree_->resizeColumnToContents(kName);
  filling_ = false;
}

void VariablesPanel::Edit(QTreeWidgetItem* item, int) {
  if (!debug_.IsPaused() || !(item->flags() & Qt::ItemIsEditable)) return;
  filling_ = true;
  item->setText(kValue, item->data(kValue, kWholeRole).toString());
  filling_ = false;
  tree_->editItem(item, kValue);
}

void VariablesPanel::Changed(QTreeWidgetItem* item, int column) {
  if (filling_ || column != kValue || !debug_.IsPaused()) return;
  const QString name = item->data(kName, kNameRole).toString();
  QString value = item->text(kValue);
  const Status st = debug_.Core().SetValue(ScriptBytesOf(window_.Editor(), name), ScriptBytesOf(window_.Editor(), value));
  if (!st.ok()) window_.Status().ShowNote(Tr(text::kCannotSetValue).arg(ToQt(st.error().message)));
  // Shown as the variable now holds it, changed or not.
  before_[name] = QString();
  emit debug_.changedWhilePaused();
}

}  // namespace oz::ide

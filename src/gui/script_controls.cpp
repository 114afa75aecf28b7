#include "gui/script_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>

#include "gui/qt_text.h"

namespace oz {

namespace {

// The nearest installed face to "MS Sans Serif" at `points`.
QFont ControlFont(int points) {
  QFont f(QStringLiteral("MS Sans Serif"), points);
  f.setStyleHint(QFont::SansSerif);
  return f;
}

// A sunken one-pixel border, as the platform's WS_BORDER draws.
void Border(QWidget* w) {
  w->setStyleSheet(QStringLiteral("%1 { border: 1px solid rgb(100,100,100); }").arg(w->metaObject()->className()));
}

}  // namespace

ScriptControls::ScriptControls(QWidget& window, std::function<void(int32_t, int32_t)> notify)
    : window_(window), notify_(std::move(notify)) {}

QWidget* ScriptControls::Widget(int32_t id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second.widget.data();
}

std::optional<ControlKind> ScriptControls::KindOf(int32_t id) const {
  auto it = controls_.find(id);
  if (it == controls_.end() || !it->second.widget) return std::nullopt;
  return it->second.kind;
}

void ScriptControls::Send(int32_t id, int32_t code) {
  if (quiet_ || !notify_) return;
  // The script window takes the keyboard first, as its key subroutines expect.
  window_.setFocus();
  notify_(id, code);
}

QWidget* ScriptControls::Make(const ControlRequest& r) {
  const int32_t id = r.id;
  switch (r.kind) {
    case ControlKind::Button: {
      auto* b = new QPushButton(&window_);
      b->setFlat(r.style == ControlStyle::FlatButton);
      // A flat or themed button gives the keyboard back to the window.
      if (r.style == ControlStyle::FlatButton || r.style == ControlStyle::ThemedButton) b->setFocusPolicy(Qt::NoFocus);
      QObject::connect(b, &QPushButton::clicked, b, [this, id] { Send(id, notify::kClicked); });
      return b;
    }
    case ControlKind::EditBox:
      if (r.style == ControlStyle::MultiLineEdit) {
        auto* e = new QPlainTextEdit(&window_);
        e->setLineWrapMode(QPlainTextEdit::NoWrap);
        return e;
      } else {
        auto* e = new QLineEdit(&window_);
        e->setFrame(r.style == ControlStyle::ClassicEdit);
        return e;
      }
    case ControlKind::RichEdit: {
      auto* e = new QTextEdit(&window_);
      e->setAcceptRichText(false);
      if (r.style == ControlStyle::SingleLineRich) {
        e->setLineWrapMode(QTextEdit::NoWrap);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      }
      return e;
    }
    case ControlKind::ComboBox: {
      auto* c = new QComboBox(&window_);
      c->setEditable(r.style == ControlStyle::DropDown);
      QObject::connect(c, &QComboBox::activated, c, [this, id] { Send(id, notify::kSelChange); });
      return c;
    }
    case ControlKind::ListBox: {
      auto* l = new QListWidget(&window_);
      l->setSortingEnabled(r.style == ControlStyle::SortedList);
      QObject::connect(l, &QListWidget::currentRowChanged, l, [this, id](int) { Send(id, notify::kSelChange); });
      QObject::connect(l, &QListWidget::itemDoubleClicked, l, [this, id] { Send(id, notify::kDoubleClick); });
      return l;
    }
    case ControlKind::ScrollBar: {
      auto* s = new QScrollBar(r.style == ControlStyle::Vertical ? Qt::Vertical : Qt::Horizontal, &window_);
      s->setRange(0, 100);
      return s;
    }
    case ControlKind::ListView: {
      auto* t = new QTreeWidget(&window_);
      t->setRootIsDecorated(false);
      t->setHeaderHidden(false);
      t->setColumnCount(0);
      t->setSelectionBehavior(r.style == ControlStyle::ReportView ? QAbstractItemView::SelectItems
                                                                  : QAbstractItemView::SelectRows);
      if (r.style == ControlStyle::ExtendedView)
        t->setStyleSheet(QStringLiteral("QTreeWidget::item { border: 1px solid rgb(220,220,220); }"));
      QObject::connect(t, &QTreeWidget::itemDoubleClicked, t, [this, id] { Send(id, notify::kViewDoubleClick); });
      return t;
    }
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
      QAbstractButton* b = r.kind == ControlKind::CheckBox ? static_cast<QAbstractButton*>(new QCheckBox(&window_))
                                                           : new QRadioButton(&window_);
      if (r.style == ControlStyle::Bordered) Border(b);
      QObject::connect(b, &QAbstractButton::clicked, b, [this, id] { Send(id, notify::kClicked); });
      return b;
    }
    case ControlKind::StaticBox: {
      auto* l = new QLabel(&window_);
      l->setTextFormat(Qt::PlainText);
      if (r.style == ControlStyle::Bordered) l->setFrameStyle(QFrame::Box | QFrame::Plain);
      if (r.style == ControlStyle::Bitmap) l->setAlignment(Qt::AlignCenter);
      return l;
    }
  }
  return nullptr;
}

void ScriptControls::Create(const ControlRequest& r) {
  QWidget* w = Make(r);
  if (!w) return;
  w->setObjectName(QStringLiteral("Control%1").arg(r.id));
  w->setAccessibleName(QStringLiteral("Control %1").arg(r.id));
  if (r.fontPoints > 0) w->setFont(ControlFont(r.fontPoints));
  w->setGeometry(r.left, r.top, std::max(r.width, 0), std::max(r.height, 0));
  w->show();
  controls_[r.id] = Control{r.kind, w};
}

void ScriptControls::SetText(int32_t id, std::string_view text) {
  QWidget* w = Widget(id);
  if (!w) return;
  quiet_ = true;
  const QString t = ToQt(text);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(t);
  else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(t);
  else if (auto* r = qobject_cast<QTextEdit*>(w)) r->setPlainText(t);
  else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(t);
  else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
  else if (auto* c = qobject_cast<QComboBox*>(w)) {
    if (c->isEditable()) c->setEditText(t);
  }
  quiet_ = false;
}

std::optional<std::string> ScriptControls::Text(int32_t id) const {
  QWidget* w = Widget(id);
  if (!w) return std::nullopt;
  QString t;
  if (auto* e = qobject_cast<QLineEdit*>(w)) t = e->text();
  else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) t = p->toPlainText();
  else if (auto* r = qobject_cast<QTextEdit*>(w)) t = r->toPlainText();
  else if (auto* b = qobject_cast<QAbstractButton*>(w)) t = b->text();
  else if (auto* l = qobject_cast<QLabel*>(w)) t = l->text();
  else if (auto* c = qobject_cast<QComboBox*>(w)) t = c->currentText();
  else if (auto* li = qobject_cast<QListWidget*>(w)) t = li->currentItem() ? li->currentItem()->text() : QString();
  // Lines end as the platform's edit controls give them.
  t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return FromQt(t);
}

void ScriptControls::AddItem(int32_t id, std::string_view text) {
  quiet_ = true;
  if (auto* l = qobject_cast<QListWidget*>(Widget(id))) l->addItem(ToQt(text));
  else if (auto* c = qobject_cast<QComboBox*>(Widget(id))) c->addItem(ToQt(text));
  quiet_ = false;
}

void ScriptControls::InsertItem(int32_t id, int32_t index, std::string_view text) {
  quiet_ = true;
  // -1 (or past the end) adds at the end, as the platform does.
  if (auto* l = qobject_cast<QListWidget*>(Widget(id))) {
    l->insertItem(index < 0 || index > l->count() ? l->count() : index, ToQt(text));
  } else if (auto* c = qobject_cast<QComboBox*>(Widget(id))) {
    c->insertItem(index < 0 || index > c->count() ? c->count() : index, ToQt(text));
  }
  quiet_ = false;
}

void ScriptControls::DeleteItem(int32_t id, int32_t index) {
  quiet_ = true;
  if (auto* l = qobject_cast<QListWidget*>(Widget(id))) {
    if (index >= 0 && index < l->count()) delete l->takeItem(index);
  } else if (auto* c = qobject_cast<QComboBox*>(Widget(id))) {
    if (index >= 0 && index < c->count()) c->removeItem(index);
  }
  quiet_ = false;
}

std::string ScriptControls::Item(int32_t id, int32_t index) const {
  if (auto* l = qobject_cast<QListWidget*>(Widget(id))) {
    if (index >= 0 && index < l->count()) return FromQt(l->item(index)->text());
  } else if (auto* c = qobject_cast<QComboBox*>(Widget(id))) {
    if (index >= 0 && index < c->count()) return FromQt(c->itemText(index));
  }
  return {};
}

std::optional<int32_t> ScriptControls::ItemCount(int32_t id) const {
  if (auto* l = qobject_cast<QListWidget*>(Widget(id))) return l->count();
  if (auto* c = qobject_cast<QComboBox*>(Widget(id))) return c->count();
  if (auto* t = qobject_cast<QTreeWidget*>(Widget(id))) return t->topLevelItemCount();
  return Exists(id) ? std::optional<int32_t>(0) : std::nullopt;
}

std::optional<int32_t> ScriptControls::Selected(int32_t id) const {
  if (auto* l = qobject_cast<QListWidget*>(Widget(id))) return l->currentItem() && l->currentItem()->isSelected() ? l->currentRow() : -1;
  if (auto* c = qobject_cast<QComboBox*>(Widget(id))) return c->currentIndex();
  return Exists(id) ? std::optional<int32_t>(-1) : std::nullopt;
}

void ScriptControls::ClearItems(int32_t id) {
  quiet_ = true;
  if (auto* l = qobject_cast<QListWidget*>(Widget(id))) l->clear();
  else if (auto* c = qobject_cast<QComboBox*>(Widget(id))) c->clear();
  quiet_ = false;
}

std::optional<int32_t> ScriptControls::LineCount(int32_t id) const {
  QWidget* w = Widget(id);
  if (!w) return std::nullopt;
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->document()->blockCount();
  if (auto* r = qobject_cast<QTextEdit*>(w)) return r->document()->blockCount();
  return 1;  // a single-line edit has one line, empty or not
}

std::optional<std::string> ScriptControls::Line(int32_t id, int32_t line) const {
  QWidget* w = Widget(id);
  if (!w) return std::nullopt;
  const QTextDocument* doc = nullptr;
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) doc = p->document();
  else if (auto* r = qobject_cast<QTextEdit*>(w)) doc = r->document();
  if (!doc) {
    auto* e = qobject_cast<QLineEdit*>(w);
    return line == 0 && e ? FromQt(e->text()) : std::string();
  }
  const QTextBlock block = doc->findBlockByNumber(line);
  return block.isValid() ? FromQt(block.text()) : std::string();
}

std::optional<int32_t> ScriptControls::CheckState(int32_t id) const {
  QWidget* w = Widget(id);
  if (!w) return std::nullopt;
  auto* b = qobject_cast<QAbstractButton*>(w);
  return b && b->isCheckable() && b->isChecked() ? 1 : 0;
}

void ScriptControls::SetCheckState(int32_t id, bool ticked) {
  auto* b = qobject_cast<QAbstractButton*>(Widget(id));
  if (!b || !b->isCheckable()) return;
  quiet_ = true;
  b->setChecked(ticked);
  quiet_ = false;
}

void ScriptControls::SetVisible(int32_t id, bool visible) {
  if (QWidget* w = Widget(id)) w->setVisible(visible);
}

void ScriptControls::Move(int32_t id, int32_t left, int32_t top, int32_t width, int32_t height) {
  if (QWidget* w = Widget(id)) w->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

}  // namespace oz

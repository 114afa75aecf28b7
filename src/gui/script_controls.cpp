/*
 * Builds and drives the script window's controls as Qt widgets, keyed by the integer ID each
 * script gives them. Make picks a widget for each kind and style and wires its user signals to
 * Send, which passes a notification code on through the notify hook. Every change the script makes
 * sets quiet_ around the widget call, so only what the user does notifies. Text the script sets is
 * also kept as raw bytes, as a widget property or an item role, and Read hands those bytes back
 * while the shown text still matches them. Scroll bars, whether controls or the window's own, are
 * reached through Bar, and user moves pass through ScrolledPosition before the scrolled hook runs.
 */
#include "gui/script_controls.h"

#include <QCheckBox>
#include <QKeyEvent>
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
  // The style hint lets font matching fall back to a sans-serif face when the named one is not
  // installed.
  QFont f(QStringLiteral("MS Sans Serif"), points);
  f.setStyleHint(QFont::SansSerif);
  return f;
}

// A sunken one-pixel border, as the platform's WS_BORDER draws.
void Border(QWidget* w) {
  // Putting the widget's own class name in the selector keeps the rule from reaching child widgets
  // of other types; the grey is fixed whatever palette the control has.
  w->setStyleSheet(QStringLiteral("%1 { border: 1px solid rgb(100,100,100); }").arg(w->metaObject()->className()));
}

}  // namespace

// Reports Tab and Enter on a control whose script asked for them.
class KeyReporter final : public QObject {
 public:
  // The reporter is made a child of its control, so Qt deletes it along with the control.
  KeyReporter(QObject* parent, std::function<void()> report) : QObject(parent), report_(std::move(report)) {}
  // Both keys start off; SetKeyReports sets them right after making the reporter.
  bool tab = false, enter = false;

 protected:
  // Returning true consumes the key, so a reported Tab no longer moves focus and a reported Enter
  // never reaches the control; other keys and all other events pass through unchanged.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    // Backtab is Shift+Tab, so it counts as Tab.
    const bool isTab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    const bool isEnter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if ((isTab && tab) || (isEnter && enter)) {
      report_();
      return true;
    }
    return false;
  }

 private:
  std::function<void()> report_;
};

// window_ is a reference, so the window must outlive this object: every widget made is its child,
// and Send gives it focus.
ScriptControls::ScriptControls(QWidget& window, Hooks hooks) : window_(window), hooks_(std::move(hooks)) {}

QWidget* ScriptControls::Widget(int32_t id) const {
  auto it = controls_.find(id);
  // QPointer turns null once Qt deletes the widget, so a control destroyed elsewhere reads as
  // missing even though its map entry stays.
  return it == controls_.end() ? nullptr : it->second.widget.data();
}

std::optional<ControlKind> ScriptControls::KindOf(int32_t id) const {
  auto it = controls_.find(id);
  if (it == controls_.end() || !it->second.widget) return std::nullopt;
  return it->second.kind;
}

void ScriptControls::Send(int32_t id, int32_t code) {
  // quiet_ drops the notifications caused by the script's own changes; without a notify hook
  // nothing is sent at all.
  if (quiet_ || !hooks_.notify) return;
  // The script window takes the keyboard first, as its key subroutines expect.
  window_.setFocus();
  hooks_.notify(id, code);
}

// Turns a user action into the script's scroll code and lets ScrolledPosition choose the new
// value. Example: a click on the down arrow gives SliderSingleStepAdd, so LineDown. If
// ScrolledPosition returns 7, the bar is set to 7; if it returns nothing, the thumb snaps back to
// the current value.
void ScriptControls::BarAction(QScrollBar* bar, int action, int32_t id) {
  ScrollCode code;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = ScrollCode::LineUp; break;
    case QAbstractSlider::SliderSingleStepAdd: code = ScrollCode::LineDown; break;
    case QAbstractSlider::SliderPageStepSub: code = ScrollCode::PageUp; break;
    case QAbstractSlider::SliderPageStepAdd: code = ScrollCode::PageDown; break;
    case QAbstractSlider::SliderMove: code = ScrollCode::ThumbTrack; break;
    default: bar->setSliderPosition(bar->value()); return;  // the bar moves only as the script's rules say
  }
  // The thumb is read before setValue, so the report carries where the user dragged or clicked,
  // not where the bar ended up.
  const int32_t thumb = bar->sliderPosition();
  if (const std::optional<int32_t> pos = ScrolledPosition(kControlBar, code, bar->value(), thumb)) bar->setValue(*pos);
  else bar->setSliderPosition(bar->value());
  // The hook runs only after the bar has settled, so it sees the bar's final value.
  if (hooks_.scrolled) hooks_.scrolled(bar->orientation(), code, thumb, id);
}

// Returns a new child of the window for the request's kind, with the style choosing among Qt
// options; a kind not handled here gives null, which Create ignores.
QWidget* ScriptControls::Make(const ControlRequest& r) {
  const int32_t id = r.id;
  switch (r.kind) {
    case ControlKind::Button: {
      auto* b = new QPushButton(&window_);
      b->setFlat(r.style == ControlStyle::FlatButton);
      // A flat or themed button gives the keyboard back to the window.
      if (r.style == ControlStyle::FlatButton || r.style == ControlStyle::ThemedButton) b->setFocusPolicy(Qt::NoFocus);
      // Each lambda copies the ID and uses the widget as context, so the connection ends when the
      // widget is deleted.
      QObject::connect(b, &QPushButton::clicked, b, [this, id] { Send(id, notify::kClicked); });
      return b;
    }
    case ControlKind::EditBox:
      if (r.style == ControlStyle::MultiLineEdit) {
        auto* e = new QPlainTextEdit(&window_);
        // Without wrapping, each line the script wrote stays one text block, which is what
        // LineCount and Line count.
        e->setLineWrapMode(QPlainTextEdit::NoWrap);
        return e;
      } else {
        auto* e = new QLineEdit(&window_);
        // Only ClassicEdit keeps a frame; every other single-line style is drawn flat.
        e->setFrame(r.style == ControlStyle::ClassicEdit);
        return e;
      }
    case ControlKind::RichEdit: {
      auto* e = new QTextEdit(&window_);
      // Pasted rich text arrives as plain text, matching the plain-text reads in Text and Line.
      e->setAcceptRichText(false);
      if (r.style == ControlStyle::SingleLineRich) {
        e->setLineWrapMode(QTextEdit::NoWrap);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      }
      return e;
    }
    case ControlKind::ComboBox: {
      auto* c = new QComboBox(&window_);
      // Only DropDown is editable, and SetText changes a combo's text only when it is editable.
      c->setEditable(r.style == ControlStyle::DropDown);
      // Qt emits activated only for a choice the user makes, not for index changes made from code.
      QObject::connect(c, &QComboBox::activated, c, [this, id] { Send(id, notify::kSelChange); });
      return c;
    }
    case ControlKind::ListBox: {
      auto* l = new QListWidget(&window_);
      l->setSortingEnabled(r.style == ControlStyle::SortedList);
      // After the selection is in place: the subroutine reads what was chosen.
      QObject::connect(l, &QListWidget::itemSelectionChanged, l, [this, id] { Send(id, notify::kSelChange); });
      QObject::connect(l, &QListWidget::itemDoubleClicked, l, [this, id] { Send(id, notify::kDoubleClick); });
      return l;
    }
    case ControlKind::ScrollBar: {
      auto* s = new QScrollBar(r.style == ControlStyle::Vertical ? Qt::Vertical : Qt::Horizontal, &window_);
      // The range stays 0..100 until the script calls SetScrollRange.
      s->setRange(0, 100);
      // Without focus, a click on the bar leaves the keyboard with the script window.
      s->setFocusPolicy(Qt::NoFocus);
      // Qt emits actionTriggered after moving sliderPosition but before changing the value, so
      // BarAction sees the proposed position and decides the value itself.
      QObject::connect(s, &QAbstractSlider::actionTriggered, s, [this, s, id](int action) { BarAction(s, action, id); });
      // Letting go of a dragged thumb reports ThumbPosition with where it was released, without
      // going through ScrolledPosition.
      QObject::connect(s, &QAbstractSlider::sliderReleased, s, [this, s, id] {
        if (hooks_.scrolled) hooks_.scrolled(s->orientation(), ScrollCode::ThumbPosition, s->sliderPosition(), id);
      });
      return s;
    }
    case ControlKind::ListView: {
      auto* t = new QTreeWidget(&window_);
      // Rows are flat, with no tree indentation; the view starts with zero columns, and AddColumn
      // adds them.
      t->setRootIsDecorated(false);
      t->setHeaderHidden(false);
      t->setColumnCount(0);
      // ReportView selects single cells; every other style selects whole rows.
      t->setSelectionBehavior(r.style == ControlStyle::ReportView ? QAbstractItemView::SelectItems
                                                                  : QAbstractItemView::SelectRows);
      if (r.style == ControlStyle::ExtendedView)
        t->setStyleSheet(QStringLiteral("QTreeWidget::item { border: 1px solid rgb(220,220,220); }"));
      QObject::connect(t, &QTreeWidget::itemDoubleClicked, t, [this, id] { Send(id, notify::kViewDoubleClick); });
      return t;
    }
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
      // The cast gives both branches of the conditional the same type.
      QAbstractButton* b = r.kind == ControlKind::CheckBox ? static_cast<QAbstractButton*>(new QCheckBox(&window_))
                                                           : new QRadioButton(&window_);
      if (r.style == ControlStyle::Bordered) Border(b);
      QObject::connect(b, &QAbstractButton::clicked, b, [this, id] { Send(id, notify::kClicked); });
      return b;
    }
    case ControlKind::StaticBox: {
      auto* l = new QLabel(&window_);
      // Plain text, so a script's text containing < or & is never taken as markup.
      l->setTextFormat(Qt::PlainText);
      if (r.style == ControlStyle::Bordered) l->setFrameStyle(QFrame::Box | QFrame::Plain);
      if (r.style == ControlStyle::Bitmap) l->setAlignment(Qt::AlignCenter);
      return l;
    }
  }
  return nullptr;
}

// When Make returns null nothing is recorded, so Exists stays false for that ID.
void ScriptControls::Create(const ControlRequest& r) {
  QWidget* w = Make(r);
  if (!w) return;
  // The name is "Control" followed by the ID, for example Control12.
  w->setObjectName(QStringLiteral("Control%1").arg(r.id));
  // A screen reader reads the caption or text, as a sighted user does (the
  // toolkit keeps that name current); the ID is told in the description.
  w->setAccessibleDescription(QStringLiteral("Control %1").arg(r.id));
  // A size of zero or less keeps the window's font.
  if (r.fontPoints > 0) w->setFont(ControlFont(r.fontPoints));
  // Script coordinates start at the script's area, so the top hook's offset (such as a menu bar's
  // height) is added; negative sizes become zero.
  w->setGeometry(r.left, r.top + (hooks_.top ? hooks_.top() : 0), std::max(r.width, 0), std::max(r.height, 0));
  w->show();
  // A second Create with the same ID replaces this entry; the earlier widget stays a child of the
  // window but can no longer be reached by ID.
  controls_[r.id] = Control{r.kind, w};
}

// QByteArray copies the bytes, so the caller's view may end right after the call.
QVariant ScriptControls::Bytes(std::string_view text) { return QByteArray(text.data(), qsizetype(text.size())); }

// Each list item carries its shown text and, under kBytesRole, the script's own bytes, which Item
// reads back.
QListWidgetItem* ScriptControls::ListItem(std::string_view text) {
  auto* item = new QListWidgetItem(ToQt(text));
  item->setData(kBytesRole, Bytes(text));
  return item;
}

// Example: the script sets bytes that ToQt shows as "Café". While the control still shows "Café",
// those exact bytes return. Once the user edits it, or if no bytes were ever stored, toScript
// converts the shown text.
std::string ScriptControls::Read(const QString& shown, const QVariant& set) const {
  // Text the script set and the user left as it was reads back as the very
  // bytes it was set with, whatever the encodings make of them.
  if (set.typeId() == QMetaType::QByteArray) {
    const QByteArray bytes = set.toByteArray();
    const std::string_view view(bytes.constData(), size_t(bytes.size()));
    if (ToQt(view) == shown) return std::string(view);
  }
  return hooks_.toScript(shown);
}

void ScriptControls::SetText(int32_t id, std::string_view text) {
  QWidget* w = Widget(id);
  if (!w) return;
  quiet_ = true;
  const QString t = ToQt(text);
  // The bytes are stored whatever the widget's type; Text later compares them with what is shown.
  w->setProperty(kScriptBytes, Bytes(text));
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(t);
  else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(t);
  else if (auto* r = qobject_cast<QTextEdit*>(w)) r->setPlainText(t);
  else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(t);
  else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
  else if (auto* c = qobject_cast<QComboBox*>(w)) {
    // A combo that is not editable ignores the text, though its bytes are still stored.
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
  // The property is null when SetText was never called for this control, and then toScript
  // converts the shown text.
  return Read(t, w->property(kScriptBytes));
}

void ScriptControls::AddItem(int32_t id, std::string_view text) {
  quiet_ = true;
  // Combo items keep their bytes as item data and list items get them through ListItem; other
  // kinds ignore the call.
  if (auto* l = qobject_cast<QListWidget*>(Widget(id))) l->addItem(ListItem(text));
  else if (auto* c = qobject_cast<QComboBox*>(Widget(id))) c->addItem(ToQt(text), Bytes(text));
  quiet_ = false;
}

void ScriptControls::InsertItem(int32_t id, int32_t index, std::string_view text) {
  quiet_ = true;
  // -1 (or past the end) adds at the end, as the platform does.
  if (auto* l = qobject_cast<QListWidget*>(Widget(id))) {
    // With 3 items, an index of 5 or -1 inserts at 3, and an index of 1 makes the new item the
    // second.
    l->insertItem(index < 0 || index > l->count() ? l->count() : index, ListItem(text));
  } else if (auto* c = qobject_cast<QComboBox*>(Widget(id))) {
    c->insertItem(index < 0 || index > c->count() ? c->count() : index, ToQt(text), Bytes(text));
  }
  quiet_ = false;
}

void ScriptControls::DeleteItem(int32_t id, int32_t index) {
  quiet_ = true;
  if (auto* l = qobject_cast<QListWidget*>(Widget(id))) {
    // takeItem gives up the list's ownership, so the item is deleted here; an index out of range
    // does nothing.
    if (index >= 0 && index < l->count()) delete l->takeItem(index);
  } else if (auto* c = qobject_cast<QComboBox*>(Widget(id))) {
    if (index >= 0 && index < c->count()) c->removeItem(index);
  }
  quiet_ = false;
}

std::string ScriptControls::Item(int32_t id, int32_t index) const {
  if (auto* l = qobject_cast<QListWidget*>(Widget(id))) {
    // A bad index or a control of another kind reads as an empty string.
    if (index >= 0 && index < l->count()) return Read(l->item(index)->text(), l->item(index)->data(kBytesRole));
  } else if (auto* c = qobject_cast<QComboBox*>(Widget(id))) {
    if (index >= 0 && index < c->count()) return Read(c->itemText(index), c->itemData(index, kBytesRole));
  }
  return {};
}

std::optional<int32_t> ScriptControls::ItemCount(int32_t id) const {
  if (auto* l = qobject_cast<QListWidget*>(Widget(id))) return l->count();
  if (auto* c = qobject_cast<QComboBox*>(Widget(id))) return c->count();
  if (auto* t = qobject_cast<QTreeWidget*>(Widget(id))) return t->topLevelItemCount();
  // Controls without items report 0 as long as they exist; an unknown ID gives no value, so the
  // caller can tell the two cases apart.
  return Exists(id) ? std::optional<int32_t>(0) : std::nullopt;
}

std::optional<int32_t> ScriptControls::Selected(int32_t id) const {
  // Gives -1 when no row is selected, even if a row holds the current-item focus.
  if (auto* l = qobject_cast<QListWidget*>(Widget(id))) return l->currentItem() && l->currentItem()->isSelected() ? l->currentRow() : -1;
  // currentIndex is -1 when the combo is empty.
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
  // Counts text blocks, so "a\nb" and "a\n" both give 2.
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->document()->blockCount();
  if (auto* r = qobject_cast<QTextEdit*>(w)) return r->document()->blockCount();
  // Any control that is neither kind of text edit reports one line.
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
    return line == 0 && e ? hooks_.toScript(e->text()) : std::string();
  }
  // findBlockByNumber gives an invalid block for a line out of range, and that reads as empty.
  const QTextBlock block = doc->findBlockByNumber(line);
  return block.isValid() ? hooks_.toScript(block.text()) : std::string();
}

std::optional<int32_t> ScriptControls::CheckState(int32_t id) const {
  QWidget* w = Widget(id);
  if (!w) return std::nullopt;
  auto* b = qobject_cast<QAbstractButton*>(w);
  // An existing control that cannot be checked reads as unticked (0).
  return b && b->isCheckable() && b->isChecked() ? 1 : 0;
}

void ScriptControls::SetCheckState(int32_t id, bool ticked) {
  auto* b = qobject_cast<QAbstractButton*>(Widget(id));
  // Plain push buttons cannot be checked, so the call does nothing for them.
  if (!b || !b->isCheckable()) return;
  quiet_ = true;
  b->setChecked(ticked);
  quiet_ = false;
}

void ScriptControls::SetVisible(int32_t id, bool visible) {
  if (QWidget* w = Widget(id)) w->setVisible(visible);
}

void ScriptControls::Move(int32_t id, int32_t left, int32_t top, int32_t width, int32_t height) {
  if (QWidget* w = Widget(id))
    w->setGeometry(left, top + (hooks_.top ? hooks_.top() : 0), std::max(width, 0), std::max(height, 0));
}

}  // namespace oz

namespace oz {

void ScriptControls::SetFont(int32_t id, std::string_view face, int32_t points, int32_t weight, bool italic,
                             bool underline) {
  if (QWidget* w = Widget(id)) w->setFont(ScriptFont(*w, face, points, weight, italic, underline));
}

QScrollBar* ScriptControls::Bar(int32_t id) const {
  // The two reserved IDs name the window's own bars through the windowBar hook; any other ID must
  // be a scroll bar control.
  if (id == kWindowHorizontalBar) return hooks_.windowBar ? hooks_.windowBar(Qt::Horizontal) : nullptr;
  if (id == kWindowVerticalBar) return hooks_.windowBar ? hooks_.windowBar(Qt::Vertical) : nullptr;
  return qobject_cast<QScrollBar*>(Widget(id));
}

std::optional<int32_t> ScriptControls::ScrollPosition(int32_t id) const {
  const QScrollBar* bar = Bar(id);
  // An existing control that is not a scroll bar reads as position 0; an unknown ID gives no
  // value.
  if (!bar) return Exists(id) ? std::optional<int32_t>(0) : std::nullopt;
  return bar->value();
}

std::optional<int32_t> ScriptControls::ThumbPosition(int32_t id) const {
  const QScrollBar* bar = Bar(id);
  if (!bar) return Exists(id) ? std::optional<int32_t>(0) : std::nullopt;
  // This can differ from ScrollPosition when BarAction has held the value back while the thumb
  // moved.
  return bar->sliderPosition();
}

bool ScriptControls::SetScrollRange(int32_t id, int32_t low, int32_t high) {
  QScrollBar* bar = Bar(id);
  // The result says whether the ID names something, so any existing control gives true even if it
  // has no range to set.
  if (!bar) return Exists(id);
  // Reversed bounds are swapped, so 50 and 10 give 10..50; the value then goes to low, and
  // setValue clamps it into the range.
  bar->setRange(std::min(low, high), std::max(low, high));
  bar->setValue(low);
  return true;
}

namespace {
QTreeWidget* View(QWidget* w) { return qobject_cast<QTreeWidget*>(w); }
}  // namespace

// Example: with columns A, B, C and column 1, the header becomes A, new, B, C. Each row's cells
// and stored bytes shift the same way, and the new cell is empty. A column past the end is added
// last.
void ScriptControls::AddColumn(int32_t id, int32_t column, std::string_view heading) {
  QTreeWidget* v = View(Widget(id));
  if (!v || column < 0) return;
  // Inserting before column k moves the columns from k on to the right.
  QTreeWidgetItem* header = v->headerItem();
  const int count = v->columnCount();
  const int at = std::min(int(column), count);
  // The count must grow first, because the shifting loop writes to index count, the new last
  // column.
  v->setColumnCount(count + 1);
  for (int c = count; c > at; --c) header->setText(c, header->text(c - 1));
  header->setText(at, ToQt(heading));
  for (int row = 0; row < v->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = v->topLevelItem(row);
    for (int c = count; c > at; --c) {
      item->setText(c, item->text(c - 1));
      item->setData(c, kBytesRole, item->data(c - 1, kBytesRole));
    }
    item->setText(at, QString());
    item->setData(at, kBytesRole, QVariant());
  }
}

void ScriptControls::AddRow(int32_t id, int32_t row, std::string_view text) {
  QTreeWidget* v = View(Widget(id));
  if (!v) return;
  // Only column 0 gets the text; the other cells stay empty until SetCell.
  auto* item = new QTreeWidgetItem;
  item->setText(0, ToQt(text));
  item->setData(0, kBytesRole, Bytes(text));
  quiet_ = true;
  // A negative row, or one past the end, appends the row.
  v->insertTopLevelItem(row < 0 || row > v->topLevelItemCount() ? v->topLevelItemCount() : row, item);
  quiet_ = false;
}

void ScriptControls::SetCell(int32_t id, int32_t row, int32_t column, std::string_view text) {
  QTreeWidget* v = View(Widget(id));
  if (!v || column < 0) return;
  // topLevelItem returns null for a row out of range, so such a call does nothing.
  if (QTreeWidgetItem* item = v->topLevelItem(row)) {
    item->setText(column, ToQt(text));
    item->setData(column, kBytesRole, Bytes(text));
  }
}

std::optional<std::string> ScriptControls::Cell(int32_t id, int32_t row, int32_t column) const {
  QTreeWidget* v = View(Widget(id));
  if (!v) return Exists(id) ? std::optional<std::string>(std::string()) : std::nullopt;
  const QTreeWidgetItem* item = v->topLevelItem(row);
  // A missing row or a negative column reads as an empty string.
  return item && column >= 0 ? Read(item->text(column), item->data(column, kBytesRole)) : std::string();
}

std::optional<int32_t> ScriptControls::SelectedRow(int32_t id) const {
  QTreeWidget* v = View(Widget(id));
  if (!v) return Exists(id) ? std::optional<int32_t>(-1) : std::nullopt;
  const QList<QTreeWidgetItem*> chosen = v->selectedItems();
  // When several items are selected, the first one in Qt's list decides the row.
  return chosen.isEmpty() ? -1 : v->indexOfTopLevelItem(chosen.first());
}

void ScriptControls::SetColumnWidth(int32_t id, int32_t column, int32_t width) {
  // Widths below zero become zero; a column not yet added is ignored.
  if (QTreeWidget* v = View(Widget(id)); v && column >= 0 && column < v->columnCount())
    v->setColumnWidth(column, std::max(width, 0));
}

void ScriptControls::SetHorizontalExtent(int32_t id, int32_t width) {
  // Items as wide as the extent make the box scroll sideways that far.
  if (auto* l = qobject_cast<QListWidget*>(Widget(id))) {
    // Each row's hint takes the extent as its width and keeps its natural height.
    for (int i = 0; i < l->count(); ++i) l->item(i)->setSizeHint(QSize(std::max(width, 0), l->sizeHintForRow(i)));
    // The sideways bar is allowed only when the extent is wider than the visible area.
    l->setHorizontalScrollBarPolicy(width > l->viewport()->width() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  } else if (auto* c = qobject_cast<QComboBox*>(Widget(id))) {
    // For a combo, the extent widens its drop-down list instead.
    c->view()->setMinimumWidth(std::max(width, 0));
  }
}

void ScriptControls::SetColors(int32_t id, uint32_t text, uint32_t background) {
  QWidget* w = Widget(id);
  if (!w) return;
  // Colours arrive with red in the low byte, then green, then blue; for example, 0x00FF0000 is
  // blue (0, 0, 255).
  const QColor fore(int(text & 0xFF), int(text >> 8 & 0xFF), int(text >> 16 & 0xFF));
  const QColor back(int(background & 0xFF), int(background >> 8 & 0xFF), int(background >> 16 & 0xFF));
  QPalette p = w->palette();
  // Text and background are set for the window, button and edit roles alike, so every widget kind
  // picks up the colours.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) p.setColor(role, fore);
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base}) p.setColor(role, back);
  w->setPalette(p);
  // Without auto-fill, widgets such as labels would not paint the background colour.
  w->setAutoFillBackground(true);
  // Buttons drawn by the desktop's style ignore the palette's button colour;
  // a style sheet paints them in the script's colours.
  if (qobject_cast<QPushButton*>(w))
    w->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid %3; }")
                         .arg(fore.name(), back.name(), fore.name()));
  w->update();
}

void ScriptControls::SetKeyReports(int32_t id, bool tab, bool enter) {
  QWidget* w = Widget(id);
  if (!w) return;
  // One reporter per control, made on first use; it goes with its control.
  QObject*& slot = reporters_[id];
  // operator[] adds a null entry for a new ID, so the first call finds no reporter and makes one.
  auto* reporter = static_cast<KeyReporter*>(slot);
  if (!reporter) {
    // Parented to the control, the reporter is deleted with it; its reports go through Send, so
    // they are dropped like any other while quiet_ is set.
    reporter = new KeyReporter(w, [this, id] { Send(id, notify::kKeyReport); });
    w->installEventFilter(reporter);
    slot = reporter;
  }
  // Later calls only change which keys are reported; passing false for both leaves the filter
  // installed but lets every key through.
  reporter->tab = tab;
  reporter->enter = enter;
}

}  // namespace oz

// The script window's controls on Qt: one widget per ID, the nearest Qt
// widget to each kind and style.  What the user does to a control reaches
// the interpreter as a control notification with the code the event table
// expects; what the script does to one (adding items, setting text) does
// not notify.
#pragma once

#include <QFont>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <map>

#include "interp/controls_host.h"
#include "interp/scrolling.h"

class QListWidgetItem;

namespace oz {

// A font as scripts ask for one (MAINFONT, CONTROLFONT), on `w`'s screen.
QFont ScriptFont(const QWidget& w, std::string_view face, int32_t points, int32_t weight, bool italic, bool underline);

class ScriptControls final : public ControlsHost {
 public:
  struct Hooks {
    // Each notification: the control's ID and its code.
    std::function<void(int32_t id, int32_t code)> notify;
    // A scroll bar control moved by the user (its own update is done): the
    // window's bar of that direction follows, then the scroll event.
    std::function<void(Qt::Orientation, ScrollCode, int32_t thumb, int32_t id)> scrolled;
    // The window's own bar of a direction; null when it has none.
    std::function<QScrollBar*(Qt::Orientation)> windowBar;
    // Where the script's area starts in the window (below a menu bar).
    std::function<int()> top;
    // Text read from a control, in the bytes the script reads.
    std::function<std::string(const QString&)> toScript;
  };

  ScriptControls(QWidget& window, Hooks hooks);

  // The widget of a control, for tests and the event player; null if none.
  QWidget* Widget(int32_t id) const;

  void Create(const ControlRequest& request) override;
  bool Exists(int32_t id) const override { return Widget(id) != nullptr; }
  std::optional<ControlKind> KindOf(int32_t id) const override;
  void SetText(int32_t id, std::string_view text) override;
  std::optional<std::string> Text(int32_t id) const override;
  void AddItem(int32_t id, std::string_view text) override;
  void InsertItem(int32_t id, int32_t index, std::string_view text) override;
  void DeleteItem(int32_t id, int32_t index) override;
  std::string Item(int32_t id, int32_t index) const override;
  std::optional<int32_t> ItemCount(int32_t id) const override;
  std::optional<int32_t> Selected(int32_t id) const override;
  void ClearItems(int32_t id) override;
  std::optional<int32_t> LineCount(int32_t id) const override;
  std::optional<std::string> Line(int32_t id, int32_t line) const override;
  std::optional<int32_t> CheckState(int32_t id) const override;
  void SetCheckState(int32_t id, bool ticked) override;
  void SetVisible(int32_t id, bool visible) override;
  void Move(int32_t id, int32_t left, int32_t top, int32_t width, int32_t height) override;
  std::optional<int32_t> ScrollPosition(int32_t id) const override;
  std::optional<int32_t> ThumbPosition(int32_t id) const override;
  bool SetScrollRange(int32_t id, int32_t low, int32_t high) override;
  void AddColumn(int32_t id, int32_t column, std::string_view heading) override;
  void AddRow(int32_t id, int32_t row, std::string_view text) override;
  void SetCell(int32_t id, int32_t row, int32_t column, std::string_view text) override;
  std::optional<std::string> Cell(int32_t id, int32_t row, int32_t column) const override;
  std::optional<int32_t> SelectedRow(int32_t id) const override;
  void SetColumnWidth(int32_t id, int32_t column, int32_t width) override;
  void SetHorizontalExtent(int32_t id, int32_t width) override;
  void SetColors(int32_t id, uint32_t text, uint32_t background) override;
  void SetKeyReports(int32_t id, bool tab, bool enter) override;
  void SetFont(int32_t id, std::string_view face, int32_t points, int32_t weight, bool italic,
               bool underline) override;

 private:
  // Where a control or an item keeps the bytes the script gave it.
  static constexpr const char* kScriptBytes = "ozScriptBytes";
  static constexpr int kBytesRole = Qt::UserRole;
  static QVariant Bytes(std::string_view text);
  static QListWidgetItem* ListItem(std::string_view text);
  // What the script reads from a control or item that shows `shown` and
  // was last set by the script with `set` (null if never).
  std::string Read(const QString& shown, const QVariant& set) const;

  struct Control {
    ControlKind kind;
    QPointer<QWidget> widget;
  };
  QWidget* Make(const ControlRequest& r);
  void Send(int32_t id, int32_t code);
  QScrollBar* Bar(int32_t id) const;
  void BarAction(QScrollBar* bar, int action, int32_t id);

  QWidget& window_;
  Hooks hooks_;
  std::map<int32_t, Control> controls_;
  std::map<int32_t, QObject*> reporters_;  // children of their controls
  bool quiet_ = false;  // the script is changing a control: no notifications
};

}  // namespace oz

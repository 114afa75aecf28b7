// The script window's controls on Qt: one widget per ID, the nearest Qt
// widget to each kind and style.  What the user does to a control reaches
// the interpreter as a control notification with the code the event table
// expects; what the script does to one (adding items, setting text) does
// not notify.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "interp/controls_host.h"

namespace oz {

class ScriptControls final : public ControlsHost {
 public:
  // `notify` gets each notification: the control's ID and its code.
  ScriptControls(QWidget& window, std::function<void(int32_t id, int32_t code)> notify);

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

 private:
  struct Control {
    ControlKind kind;
    QPointer<QWidget> widget;
  };
  QWidget* Make(const ControlRequest& r);
  void Send(int32_t id, int32_t code);

  QWidget& window_;
  std::function<void(int32_t, int32_t)> notify_;
  std::map<int32_t, Control> controls_;
  bool quiet_ = false;  // the script is changing a control: no notifications
};

}  // namespace oz

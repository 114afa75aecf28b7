// Event subroutines: where each one begins, found once after WAIT, and which
// one an event of the script window runs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace oz {

class Program;
class VariableStore;
struct WindowState;

enum class EventKind : uint8_t {
  Control,  // id: control ID, code: notification code
  Menu,     // id: menu ID
  HScroll,
  VScroll,
  MouseMove,  // x, y: client position
  LeftDown,
  LeftUp,
  RightDown,
  RightUp,
  Timer,
  Size,
  KeyDown,  // code: virtual-key code
};

struct ScriptEvent {
  EventKind kind;
  int32_t id = 0;
  int32_t code = 0;
  int32_t x = 0, y = 0;
};

inline bool IsMouseEvent(EventKind k) { return k >= EventKind::MouseMove && k <= EventKind::RightUp; }

// The SUBKEYDOWN key names ("<ESC>", "<F1>", "<A>", ...) and their
// virtual-key codes.
struct KeyName {
  std::string_view name;
  int32_t code;
};
std::span<const KeyName> KeyNames();
// The virtual-key code of a name, compared in upper case; -1 if none.
int32_t KeyCodeOf(std::string_view name);

class EventTable {
 public:
  static constexpr int32_t kNone = -1;
  static constexpr int kControlIds = 4000;
  static constexpr int kMenuIds = 100;
  static constexpr int kKeyCodes = 256;

  EventTable() { Clear(); }
  void Clear();
  // Scans the script for heads.  SUBID heads count from the line after
  // WAIT (`firstIdLine`), every other head from line 0.  Sets the window's
  // mouse-move flag when a SUBMOUSEMOVE head is found.
  void LookUp(const Program& program, const VariableStore& vars, int32_t firstIdLine, WindowState& window);

  // The head line of the subroutine `e` runs, if any.
  std::optional<int32_t> HeadFor(const ScriptEvent& e, const WindowState& window) const;

  // CONTROLNOTIFY: whether a list box's single click (code 1) is held back
  // so that only its double click runs the subroutine.
  bool listNotify = false;

 private:
  std::array<int32_t, kControlIds> control_;
  std::array<int32_t, kMenuIds> menu_;
  std::array<int32_t, kKeyCodes> key_;
  int32_t timer_ = kNone, size_ = kNone, vscroll_ = kNone, hscroll_ = kNone, mouseMove_ = kNone,
          leftDown_ = kNone, leftUp_ = kNone, rightDown_ = kNone, rightUp_ = kNone;
};

}  // namespace oz

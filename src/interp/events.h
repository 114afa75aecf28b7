// Event subroutines: where each one begins, found once after WAIT, and which
// one an event of the script window runs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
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

// What started an event subroutine, in a learner's words ("click", "timer").
std::string DescribeEvent(const ScriptEvent& e);

// The SUBKEYDOWN key names ("<ESC>", "<F1>", "<A>", ...) and their
// virtual-key codes.
struct KeyName {
  std::string_view name;
  int32_t code;
};
std::span<const KeyName> KeyNames();
// The virtual-key code of a name, compared in upper case; -1 if none.
int32_t KeyCodeOf(std::string_view name);

// Where the event table keeps a head: by control ID, menu ID or key, or in
// the one slot of its kind.
enum class HeadSlot : uint8_t {
  ControlId, MenuId, Key,
  Timer, Size, VScroll, HScroll, MouseMove, LeftDown, LeftUp, RightDown, RightUp,
};
enum class HeadMatch : uint8_t { Exact, AnyCase };

// An event subroutine head, as the command list declares it.
struct EventHead {
  std::string_view word;
  HeadSlot slot;
  bool exact;  // the word's case counts
  std::string_view summary;  // what runs it
};
std::span<const EventHead> EventHeads();
// The head spelled `word` exactly (upper case); null if none.
const EventHead* FindEventHead(std::string_view word);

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
  static constexpr size_t kFirstSingle = size_t(HeadSlot::Timer);
  std::array<int32_t, size_t(HeadSlot::RightUp) - kFirstSingle + 1> single_;
  int32_t& Single(HeadSlot s) { return single_[size_t(s) - kFirstSingle]; }
  int32_t Single(HeadSlot s) const { return single_[size_t(s) - kFirstSingle]; }
};

}  // namespace oz

/*
 * Maps script events to event subroutine heads. LookUp scans every line once, and each head's line
 * lands in an array indexed by control ID, by menu ID less one, or by key code, or in the one slot
 * of its kind. HeadFor later turns a ScriptEvent into that head line, but only when the head
 * exists, the IDs or code are in range and the window flags allow it. The head list is expanded
 * from command_list.h. Key names map to virtual-key codes through a fixed table. DescribeEvent
 * words an event for the debugger's call stack.
 */
#include "interp/events.h"

#include <cmath>

#include "base/messages.h"
#include "base/text.h"
#include "interp/controls_host.h"
#include "data/variable_store.h"
#include "interp/program.h"
#include "interp/window_state.h"
#include "base/words.h"

namespace oz {

namespace {

constexpr KeyName kKeyNames[] = {
    {"<LEFT>", 37}, {"<RIGHT>", 39}, {"<UP>", 38},    {"<DOWN>", 40},    {"<ESC>", 27},
    {"<BACKSPACE>", 8}, {"<TAB>", 9}, {"<ENTER>", 13}, {"<CAPSLOCK>", 20}, {"<SHIFT>", 16},
    {"<CTRL>", 17}, {"<ALT>", 18},  {"<SPACE>", 32},
    {"<F1>", 112},  {"<F2>", 113},  {"<F3>", 114},  {"<F4>", 115},  {"<F5>", 116},  {"<F6>", 117},
    {"<F7>", 118},  {"<F8>", 119},  {"<F9>", 120},  {"<F10>", 121}, {"<F11>", 122}, {"<F12>", 123},
    {"<N0>", 48},   {"<N1>", 49},   {"<N2>", 50},   {"<N3>", 51},   {"<N4>", 52},
    {"<N5>", 53},   {"<N6>", 54},   {"<N7>", 55},   {"<N8>", 56},   {"<N9>", 57},
    {"<A>", 65}, {"<B>", 66}, {"<C>", 67}, {"<D>", 68}, {"<E>", 69}, {"<F>", 70}, {"<G>", 71},
    {"<H>", 72}, {"<I>", 73}, {"<J>", 74}, {"<K>", 75}, {"<L>", 76}, {"<M>", 77}, {"<N>", 78},
    {"<O>", 79}, {"<P>", 80}, {"<Q>", 81}, {"<R>", 82}, {"<S>", 83}, {"<T>", 84}, {"<U>", 85},
    {"<V>", 86}, {"<W>", 87}, {"<X>", 88}, {"<Y>", 89}, {"<Z>", 90},
};

// A head's number as a parameter word gives it: a literal, or a numeric
// variable's value (0 when undeclared).  Whole numbers only.
std::optional<int32_t> WholeValue(const VariableStore& vars, std::string_view word) {
  float v = 0.0f;
  // A word starting with a digit is read as a literal, and one starting with a name character is
  // read as a numeric variable.
  if (StartsDigit(word)) v = ToSingle(Val(word));
  else if (StartsName(word)) vars.GetNumericValue(word, v);
  else return std::nullopt;
  // NaN fails the negated test, as does any magnitude of 1e9 or more. So "12.5" gives nothing,
  // while "150" gives 150.
  if (!(std::abs(v) < 1e9f) || v != std::trunc(v)) return std::nullopt;
  return int32_t(v);
}

// Each OZ_EVENT_HEAD row becomes one entry, with exact true only for HeadMatch::Exact.
constexpr EventHead kEventHeads[] = {
#define OZ_EVENT_HEAD(word, slot, match, what) {word, HeadSlot::slot, HeadMatch::match == HeadMatch::Exact, what},
#include "interp/command_list.h"
#undef OZ_EVENT_HEAD
};

}  // namespace

std::span<const EventHead> EventHeads() { return kEventHeads; }

const EventHead* FindEventHead(std::string_view word) {
  // Compares the word exactly, so case matters here.
  for (const EventHead& e : kEventHeads)
    if (e.word == word) return &e;
  return nullptr;
}

std::span<const KeyName> KeyNames() { return kKeyNames; }

int32_t KeyCodeOf(std::string_view name) {
  // Compares case-insensitively, so "<esc>" gives 27.
  for (const KeyName& k : kKeyNames)
    if (EqualsUpper(name, k.name)) return k.code;
  return -1;
}

void EventTable::Clear() {
  // kNone in a slot means there is no head for it.
  control_.fill(kNone);
  menu_.fill(kNone);
  key_.fill(kNone);
  single_.fill(kNone);
  listNotify = false;
}

void EventTable::LookUp(const Program& program, const VariableStore& vars, int32_t firstIdLine,
                        WindowState& window) {
  const int32_t lines = program.LineCount();
  for (int32_t i = 0; i < lines; ++i) {
    const Words w = SplitWords(program.Raw(i));
    const std::string_view word0 = w[0];
    // Only first words of five or more characters beginning with S, in any case, are compared with
    // the heads.
    if (word0.size() < 5 || ToUpper(word0[0]) != 'S') continue;
    for (const EventHead& head : kEventHeads) {
      // Exact heads must match as written, and the others match in any case.
      if (head.exact ? word0 != head.word : !EqualsUpper(word0, head.word)) continue;
      switch (head.slot) {
        case HeadSlot::ControlId:
          // Control heads above firstIdLine are ignored.
          if (i < firstIdLine) break;
          if (auto n = WholeValue(vars, w[1]); n && *n >= 100 && *n <= 999) control_[size_t(*n)] = i;
          break;
        case HeadSlot::MenuId:
          // Menu ID n is stored at index n-1, so ID 1 is index 0. As with controls, the later head
          // wins.
          if (auto n = WholeValue(vars, w[1]); n && *n >= 1 && *n <= 99) menu_[size_t(*n - 1)] = i;
          break;
        case HeadSlot::Key:
          // An unknown key name gives -1 and is skipped.
          if (const int32_t code = KeyCodeOf(w[1]); code >= 0) key_[size_t(code)] = i;
          break;
        default: {
          int32_t& slot = Single(head.slot);
          // Unlike ID heads, single slots keep the first head found.
          if (slot == kNone) slot = i;
        }
      }
      // Stops at the first head entry that matches the word.
      break;
    }
  }
  // Only ever sets the flag and never clears it.
  if (Single(HeadSlot::MouseMove) != kNone) window.mouseMove = true;
}

std::optional<int32_t> EventTable::HeadFor(const ScriptEvent& e, const WindowState& window) const {
  auto found = [](int32_t head) -> std::optional<int32_t> {
    if (head == kNone) return std::nullopt;
    return head;
  };
  switch (e.kind) {
    case EventKind::Control: {
      if (e.id < 100 || e.id > 999) return std::nullopt;
      // Only these notification codes run a control subroutine. Code 1 counts only while
      // listNotify is off.
      const bool notifies = e.code == 0 || e.code == 2 || e.code == -3 || e.code == 2560 ||
                            (e.code == 1 && !listNotify);
      return notifies ? found(control_[size_t(e.id)]) : std::nullopt;
    }
    case EventKind::Menu:
      return e.id >= 1 && e.id <= 99 ? found(menu_[size_t(e.id - 1)]) : std::nullopt;
    case EventKind::HScroll: return found(Single(HeadSlot::HScroll));
    case EventKind::VScroll: return found(Single(HeadSlot::VScroll));
    // Mouse-move and timer heads run only while the window's flag for them is set.
    case EventKind::MouseMove: return window.mouseMove ? found(Single(HeadSlot::MouseMove)) : std::nullopt;
    case EventKind::LeftDown: return found(Single(HeadSlot::LeftDown));
    case EventKind::LeftUp: return found(Single(HeadSlot::LeftUp));
    case EventKind::RightDown: return found(Single(HeadSlot::RightDown));
    case EventKind::RightUp: return found(Single(HeadSlot::RightUp));
    case EventKind::Timer: return window.timerOn ? found(Single(HeadSlot::Timer)) : std::nullopt;
    case EventKind::Size: return found(Single(HeadSlot::Size));
    case EventKind::KeyDown:
      // Key codes outside 0 to 255 find no head.
      return e.code >= 0 && e.code < kKeyCodes ? found(key_[size_t(e.code)]) : std::nullopt;
  }
  return std::nullopt;
}

std::string DescribeEvent(const ScriptEvent& e) {
  switch (e.kind) {
    case EventKind::Control:
      switch (e.code) {
        case notify::kClicked: return std::string(msg::kDebugEventClick);
        case notify::kSelChange: return std::string(msg::kDebugEventSelect);
        case notify::kDoubleClick:
        case notify::kViewDoubleClick: return std::string(msg::kDebugEventDoubleClick);
        case notify::kKeyReport: return std::string(msg::kDebugEventTabOrEnter);
        default: return msg::Format(msg::kDebugEventNotification, std::to_string(e.code));
      }
    case EventKind::Menu: return std::string(msg::kDebugEventMenu);
    case EventKind::HScroll:
    case EventKind::VScroll: return std::string(msg::kDebugEventScroll);
    case EventKind::MouseMove: return std::string(msg::kDebugEventMouseMove);
    case EventKind::LeftDown: return std::string(msg::kDebugEventLeftDown);
    case EventKind::LeftUp: return std::string(msg::kDebugEventLeftUp);
    case EventKind::RightDown: return std::string(msg::kDebugEventRightDown);
    case EventKind::RightUp: return std::string(msg::kDebugEventRightUp);
    case EventKind::Timer: return std::string(msg::kDebugEventTimer);
    case EventKind::Size: return std::string(msg::kDebugEventSize);
    case EventKind::KeyDown:
      // Uses the first matching name. A code with no name is shown as its number.
      for (const KeyName& k : KeyNames())
        if (k.code == e.code) return msg::Format(msg::kDebugEventKey, k.name);
      return msg::Format(msg::kDebugEventKey, std::to_string(e.code));
  }
  return {};
}

}  // namespace oz

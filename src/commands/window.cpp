// WIN and the commands on the window as a whole: its colour, caption, size,
// drawing surface, timer, mouse, message boxes and area.
#include <algorithm>
#include <array>

#include "base/text.h"
#include "commands/params.h"
#include "interp/window_style.h"
#include "commands/handlers.h"
#include "interp/interpreter.h"
#include "base/messages.h"

namespace oz {

namespace {

// WIN's quoted caption, cut from the line as the command always has: the
// text after words 0 to 5 and their blanks, less the line's last character,
// trimmed, less its first character (the opening quote), trimmed again.  For
// a line that ends with the closing quote that is the text between the quotes.
std::string QuotedCaption(const Statement& st) {
  const std::string_view line = st.text();
  size_t p = 0;
  for (int k = 0; k <= 5; ++k) p += st.words[k].size() + 1;
  const size_t l = line.size();
  if (p > l) return {};
  // L - P characters from 1-based position P.
  std::string_view s = Trim(line.substr(p - 1, l - p));
  if (s.empty()) return {};
  s = s.substr(1, l - p >= 2 ? l - p - 2 : 0);
  return std::string(Trim(s));
}

// WIN's and SETWINSIZE's left, top, width and height from words 1 to 4,
// whole numbers; a word that is neither a number nor a name keeps its
// field.  False when no word could be read.
bool ReadGeometry(Interpreter& m, const Words& w) {
  WindowState& win = m.window();
  int32_t* const fields[] = {&win.left, &win.top, &win.width, &win.height};
  bool any = false;
  for (int k = 0; k < 4; ++k) {
    any |= ReadWhole(m.vars(), w[k + 1], *fields[k]);
    *fields[k] = ClampGeometry(*fields[k]);
  }
  return any;
}

}  // namespace

Status CmdWin(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  for (int k = 1; k <= 4; ++k)
    if (w[k].empty()) return Status::Error(msg::kInvalidWindowPosition);
  if (!ReadGeometry(m, w)) return Status::Error(msg::kWinVariableNotFound);
  WindowState& win = m.window();
  if (w[5].empty()) return Status::Error(msg::kInvalidWindowStyle);
  win.style = style::ValueOf(w[5]);

  WindowRequest request{win.left, win.top, win.width, win.height, win.style, {}, m.program().Encoding()};
  if (!w[6].empty()) {
    if (w[6][0] == '"') {
      request.caption = QuotedCaption(st);
    } else {
      const std::string* value = m.vars().GetString(w[6]);
      if (!value) return Status::Error(msg::Format(msg::kGetStringValueNotFound, w[6]));
      request.caption = *value;
    }
  }
  // A window that is still there goes first; its timer goes with it.
  RunHost& host = m.host();
  if (host.Window()) {
    host.CloseWindow();
    win.timerOn = false;
  }
  host.OpenWindow(request);
  win.ResetDrawing();
  win.holds = 1;
  win.active = true;
  win.open = true;
  return Ok();
}

Status CmdCloseWin(Interpreter& m, const Statement&) {
  m.window().active = false;
  m.host().CloseWindow();
  return Ok();
}

Status CmdMainColor(Interpreter& m, const Statement& st) {
  Color color = 0;
  if (!ReadColor(m.vars(), st.words, 1, ColorCheck::ValueAbove255, color)) return Status::Error(msg::kValueOutOfRange);
  if (WindowHost* w = m.host().Window()) w->Canvas().FillBackground(color);
  m.window().textBackground = color;
  return Ok();
}

Status CmdSetWinCaption(Interpreter& m, const Statement& st) {
  const std::string_view name = st.words[1];
  if (name.empty()) return Status::Error(msg::kMissingStringVariableParam);
  const std::string* value = m.vars().GetString(name);
  if (!value) return Status::Error(msg::Format(msg::kGetStringValueNotFound, name));
  if (WindowHost* w = m.host().Window()) w->SetCaption(*value);
  return Ok();
}

Status CmdSetWinSize(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (!ReadGeometry(m, w)) return Status::Error(msg::kParamsVariableNotFound);
  const WindowState& win = m.window();
  // "@BROWSER" moves and sizes the browser's host window instead.
  if (EqualsUpper(w[5], "@BROWSER")) {
    if (WindowHost* window = m.host().Window()) {
      if (BrowserHost* b = window->Browser()) b->Place(win.left, win.top, win.width, win.height);
    }
    return Ok();
  }
  if (WindowHost* window = m.host().Window()) window->Move(win.left, win.top, win.width, win.height);
  return Ok();
}

Status CmdGetHdc(Interpreter& m, const Statement&) {
  if (m.host().Window()) ++m.window().holds;
  return Ok();
}

Status CmdReleaseHdc(Interpreter& m, const Statement&) {
  WindowState& win = m.window();
  if (win.holds > 0 && --win.holds == 0) {
    if (WindowHost* w = m.host().Window()) w->Repaint();
  }
  return Ok();
}

Status CmdTimerOn(Interpreter& m, const Statement& st) {
  WindowState& win = m.window();
  if (win.timerOn) return Ok();
  // A literal only: a name is not looked up.  Below 10 ms a timer is made to
  // tick every 10 ms, as the platform the language grew up on does.
  constexpr int32_t kShortest = 10;
  int32_t interval = st.words[1].empty() ? 1000 : RoundToInt(Val(st.words[1]));
  if (interval < kShortest) interval = kShortest;
  win.timerInterval = interval;
  if (WindowHost* w = m.host().Window()) w->StartTimer(interval);
  win.timerOn = true;
  return Ok();
}

Status CmdTimerOff(Interpreter& m, const Statement&) {
  WindowState& win = m.window();
  if (win.timerOn) {
    if (WindowHost* w = m.host().Window()) w->StopTimer();
    win.timerOn = false;
  }
  return Ok();
}

Status CmdNoSleep(Interpreter& m, const Statement& st) {
  if (st.words[1] == "1") m.SetNoSleep(true);
  else if (st.words[1] == "0") m.SetNoSleep(false);
  return Ok();
}

Status CmdMouseMove(Interpreter& m, const Statement& st) {
  if (st.words[1] == "1") m.window().mouseMove = true;
  else if (st.words[1] == "0") m.window().mouseMove = false;
  return Ok();
}

namespace {

Status StoreMouse(Interpreter& m, const Statement& st, int32_t value) {
  const std::string_view name = st.words[1];
  if (StartsName(name)) m.vars().SetNumericValue(name, value);
  return Ok();
}

}  // namespace

Status CmdGetMouseX(Interpreter& m, const Statement& st) { return StoreMouse(m, st, m.window().mouseX); }
Status CmdGetMouseY(Interpreter& m, const Statement& st) { return StoreMouse(m, st, m.window().mouseY); }

Status CmdMessageBox(Interpreter& m, const Statement& st) {
  if (st.words[1].empty()) return Status::Error(msg::kStringMissingOrInvalid);
  std::string_view line = Trim(st.text());
  if (line.find('&') == std::string_view::npos) return Status::Error(msg::kMissingAmpersand);
  constexpr size_t kCommandWord = 10;  // "MESSAGEBOX"
  line = Trim(line.substr(std::min(kCommandWord, line.size())));
  const size_t amp = line.find('&');
  // Each part is a quoted text or names a string variable.
  std::array<std::string, 2> parts;
  const std::array<std::string_view, 2> raw = {Trim(line.substr(0, amp)), Trim(line.substr(amp + 1))};
  for (size_t k = 0; k < 2; ++k) {
    const std::string_view part = raw[k];
    if (!part.empty() && part[0] == '"') {
      parts[k] = part.size() >= 2 ? std::string(part.substr(1, part.size() - 2)) : std::string();
    } else {
      const std::string* value = m.vars().GetString(part);
      if (!value) return Status::Error(msg::Format(msg::kMsgVariableNotFound, part));
      parts[k] = *value;
    }
  }
  m.host().ShowMessage(parts[0], parts[1]);
  return Ok();
}

Status CmdGetAreaSize(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  for (int k = 1; k <= 4; ++k)
    if (w[k].empty()) return Status::Error(msg::kWrongNumberOfParamsTitle);
  const WindowHost* window = m.host().Window();
  const AreaSize size = window ? window->ClientSize() : AreaSize{};
  const std::array<int32_t, 4> values = {0, 0, size.width, size.height};
  VariableStore& vars = m.vars();
  for (int k = 1; k <= 4; ++k) {
    const VariableStore::Id id = vars.Find(w[k]);
    if (!vars.HasNumeric(id))
      return Status::Error(msg::Format(msg::kVariableNotFoundTitle, w[k]));
    vars.SetNumeric(id, float(values[size_t(k - 1)]));
  }
  return Ok();
}

}  // namespace oz

// Menus: menu variables are integer variables holding a menu's handle.
namespace oz {

namespace {

// The handle in the integer variable named `word`; nothing when there is none.
std::optional<int32_t> MenuHandle(Interpreter& m, std::string_view word) {
  int32_t handle = 0;
  if (!m.vars().GetIntegerValue(word, handle)) return std::nullopt;
  return handle;
}

Status MakeMenu(Interpreter& m, const Statement& st, bool popup) {
  const Words& w = st.words;
  if (w[1].empty()) return Status::Error(msg::kWrongNumberOfParametersTitle);
  if (m.vars().TypeOf(w[1]) != VarType::Integer) return Status::Error(msg::kMenuVariableWrongType);
  WindowHost* window = m.host().Window();
  m.vars().SetIntegerValue(w[1], window ? window->CreateMenu(popup) : 0);
  return Ok();
}

}  // namespace

Status CmdCreateMenu(Interpreter& m, const Statement& st) { return MakeMenu(m, st, false); }

Status CmdCreatePopupMenu(Interpreter& m, const Statement& st) { return MakeMenu(m, st, true); }

Status CmdAddMenuItem(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (AnyEmpty(w, 1, 3)) return Status::Error(msg::kWrongNumberOfParametersTitle);
  const std::optional<int32_t> menu = MenuHandle(m, w[1]);
  if (!menu) return Status::Error(msg::Format(msg::kVariableNotFoundTitle, w[1]));
  const int32_t id = RoundToInt(Val(w[2]));
  if (id == 0) return Status::Error(msg::Format(msg::kZeroBasedItem, w[2]));
  if (WindowHost* window = m.host().Window()) window->AddMenuItem(*menu, id, w[3]);
  return Ok();
}

Status CmdAddMenu(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (AnyEmpty(w, 1, 3)) return Status::Error(msg::kWrongNumberOfParametersTitle);
  const std::optional<int32_t> menu = MenuHandle(m, w[1]);
  if (!menu) return Status::Error(msg::Format(msg::kVariableNotFoundTitle, w[1]));
  const std::optional<int32_t> popup = MenuHandle(m, w[3]);
  if (!popup) return Status::Error(msg::Format(msg::kVariableNotFoundTitle, w[3]));
  if (WindowHost* window = m.host().Window()) window->InsertSubmenu(*menu, RoundToInt(Val(w[2])), *popup, w[4]);
  return Ok();
}

Status CmdSetMenu(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (w[1].empty()) return Status::Error(msg::kWrongNumberOfParametersTitle);
  const std::optional<int32_t> menu = MenuHandle(m, w[1]);
  if (!menu) return Status::Error(msg::Format(msg::kVariableNotFoundTitle, w[1]));
  if (WindowHost* window = m.host().Window()) window->SetMenu(*menu);
  return Ok();
}

}  // namespace oz

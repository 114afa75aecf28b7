// User actions on the script window, written as a list (the runner's
// --events): actions separated by ";", each a verb and its words:
//   timer N | key NAME | mousemove X Y | lbuttondown X Y | lbuttonup X Y |
//   rbuttondown X Y | rbuttonup X Y | resize W H | vscroll CODE [POS] |
//   hscroll CODE [POS] | click ID | select ID INDEX | dblclick ID INDEX |
//   type ID TEXT | menu ID | close
// where CODE is lineup, linedown, pageup, pagedown, thumbposition or
// thumbtrack, and NAME a SUBKEYDOWN key name such as <ESC>.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interp/scrolling.h"

namespace oz {

enum class ActionVerb {
  Timer, Key, MouseMove, LeftDown, LeftUp, RightDown, RightUp, Resize, VScroll, HScroll, Close,
  Click, Select, DoubleClick, Type, Menu,
};

struct UserAction {
  ActionVerb verb = ActionVerb::Close;
  std::vector<int> numbers;  // the verb's numeric words (a scroll's position)
  int virtualKey = -1;       // key: the key's virtual-key code
  ScrollCode scroll = ScrollCode::LineUp;
  std::string text;  // type: the text typed (the rest of the action's words)
};

// False with `error` set when the list holds something that cannot be played.
bool ParseUserActions(std::string_view list, std::vector<UserAction>& out, std::string& error);

}  // namespace oz

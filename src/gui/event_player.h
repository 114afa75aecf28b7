// Plays a list of user actions on the script window as real Qt events, so
// that they take the same path through the window as a user's would.  The
// list is the runner's --events text: actions separated by ";", each a verb
// and its words:
//   timer N | key NAME | mousemove X Y | lbuttondown X Y | lbuttonup X Y |
//   rbuttondown X Y | rbuttonup X Y | resize W H | vscroll CODE [POS] |
//   hscroll CODE [POS] | close
// where CODE is lineup, linedown, pageup, pagedown, thumbposition or
// thumbtrack, and NAME a SUBKEYDOWN key name such as <ESC>.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oz {

class WindowHost;

struct UserAction {
  std::string verb;
  std::vector<int> numbers;  // the verb's numeric words
  int key = 0;               // key: the Qt key
};

// False with `error` set when the list holds something that cannot be played.
bool ParseUserActions(std::string_view list, std::vector<UserAction>& out, std::string& error);

// Plays each action on the host's window, letting Qt deliver what each one
// causes before the next.  Actions after the window has gone are dropped.
void PlayUserActions(WindowHost& host, const std::vector<UserAction>& actions);

}  // namespace oz

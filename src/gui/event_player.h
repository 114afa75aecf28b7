// Plays user actions (the runner's --events) on the script window as real
// Qt events, so that they take the same path through the window as a
// user's would.
#pragma once

#include <vector>

#include "gui/user_actions.h"

namespace oz {

class QtRunHost;

// Plays each action on the host's window, letting Qt deliver what each one
// causes before the next.  Actions after the window has gone are dropped.
void PlayUserActions(QtRunHost& host, const std::vector<UserAction>& actions);

}  // namespace oz

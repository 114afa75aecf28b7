// The language's commands handed to the interpreter: every row of the
// command list with its handler.  A program that runs or checks scripts
// calls OpenCommands() once before it loads any.
#pragma once

namespace oz {

void OpenCommands();

}  // namespace oz

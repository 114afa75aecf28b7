// Undo, Cut, Copy and Paste from the menu and the toolbar act on the editor.
#pragma once

namespace oz::ide {

class IdeWindow;

void AttachEditCommands(IdeWindow& ide);

}  // namespace oz::ide

// The "&Option" menu: editor font size and background colour.
#pragma once

namespace oz::ide {

class IdeWindow;

void AttachOptionCommands(IdeWindow& ide);

}  // namespace oz::ide

// The "&Option" menu: editor font size, the five light backgrounds and the
// dark look; the choice is remembered across starts.  With no choice made,
// a desktop in a dark colour scheme starts the IDE in the dark look.
#pragma once

namespace oz::ide {

class IdeWindow;

void AttachOptionCommands(IdeWindow& ide);
// Applies the remembered choices (or the desktop's dark scheme).
void RestoreOptions(IdeWindow& ide);

}  // namespace oz::ide

// The files open at a clean quit, remembered (QSettings) with the line the
// caret stood on in each and the tab that was shown, and opened again at
// the next start.  A file that is gone is skipped, with a note in the
// output box.
#pragma once

namespace oz::ide {

class Session;

void RememberOpenFiles(const Session& session);
void ReopenFiles(Session& session);

}  // namespace oz::ide

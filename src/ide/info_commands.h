// About, Web Site and Print: the commands that show something about
// the program or hand the script to something outside it.
#pragma once

#include <QString>

namespace oz::ide {

class Session;

void AttachInfoCommands(Session& session);

// The about box's text, with this build's version.
QString AboutText();

}  // namespace oz::ide

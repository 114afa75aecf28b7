// Start Build: the script, saved first if it has changes (the user is
// asked), packed by ozrun into a program of its own, which needs nothing
// of this project beside it.  The output box says where it went or why
// nothing was built.  The program is never written over a script, a file
// open in the IDE or anything that is not a plain file, and it appears
// whole or not at all.
#pragma once

namespace oz::ide {

class FileCommands;
class Session;

void AttachBuildCommand(Session& session, FileCommands& files);

}  // namespace oz::ide

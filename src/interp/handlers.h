// Command handlers, grouped by the file that defines them.  The dispatch
// table in commands.cpp is the only place that lists them all.
#pragma once

#include "interp/commands.h"

namespace oz {

// interp/core_commands.cpp
Status CmdComment(Interpreter&, const Statement&);
// Every declaration here has the Handler signature from dispatch.h: it takes the interpreter and
// the statement being run and returns a Status. So any of them can fill a Command row's handler
// field.
Status CmdStop(Interpreter&, const Statement&);
Status CmdEndSub(Interpreter&, const Statement&);
Status CmdWait(Interpreter&, const Statement&);
// Has the same signature as the other core handlers. Which row uses it, and with which role, is
// set by the table, not here.
Status CmdSubHead(Interpreter&, const Statement&);

// interp/conditions.cpp
Status CmdIf(Interpreter&, const Statement&);
// Declared with CmdIf, since the block words share one definition file.
Status CmdEndIf(Interpreter&, const Statement&);
Status CmdElse(Interpreter&, const Statement&);

// interp/jumps.cpp
Status CmdGoto(Interpreter&, const Statement&);
Status CmdLabel(Interpreter&, const Statement&);
// Declared beside CmdGoto and CmdReturn, since the jump words share one definition file.
Status CmdGosub(Interpreter&, const Statement&);
Status CmdReturn(Interpreter&, const Statement&);
Status CmdFor(Interpreter&, const Statement&);
Status CmdNext(Interpreter&, const Statement&);

// data/declarations.cpp
Status CmdDefNum(Interpreter&, const Statement&);
// Each declaration word has its own handler, one per variable type.
Status CmdDefInt(Interpreter&, const Statement&);
Status CmdDefStr(Interpreter&, const Statement&);
Status CmdDefLStr(Interpreter&, const Statement&);
Status CmdDefFile(Interpreter&, const Statement&);

// data/assign.cpp
Status CmdSetDecimals(Interpreter&, const Statement&);
Status CmdLet(Interpreter&, const Statement&);
Status CmdConvert(Interpreter&, const Statement&);
Status CmdSetLongString(Interpreter&, const Statement&);

// data/arrays.cpp
Status CmdSetNumDim(Interpreter&, const Statement&);
Status CmdGetNumDim(Interpreter&, const Statement&);
Status CmdSetStrDim(Interpreter&, const Statement&);
Status CmdGetStrDim(Interpreter&, const Statement&);

// gui/commands/window_commands.cpp
Status CmdWin(Interpreter&, const Statement&);
// Declared with CmdWin, since the window words share one definition file.
Status CmdGetHdc(Interpreter&, const Statement&);
Status CmdReleaseHdc(Interpreter&, const Statement&);
Status CmdNoSleep(Interpreter&, const Statement&);
Status CmdTimerOn(Interpreter&, const Statement&);
Status CmdTimerOff(Interpreter&, const Statement&);
Status CmdMainColor(Interpreter&, const Statement&);
Status CmdSetWinCaption(Interpreter&, const Statement&);
Status CmdSetWinSize(Interpreter&, const Statement&);
Status CmdGetMouseX(Interpreter&, const Statement&);
Status CmdGetMouseY(Interpreter&, const Statement&);
Status CmdGetAreaSize(Interpreter&, const Statement&);
Status CmdMessageBox(Interpreter&, const Statement&);
Status CmdMouseMove(Interpreter&, const Statement&);
Status CmdCloseWin(Interpreter&, const Statement&);

// gui/commands/drawing_commands.cpp
Status CmdFrontColor(Interpreter&, const Statement&);
// Each drawing command has its own handler with the same two arguments and a Status result.
Status CmdBackColor(Interpreter&, const Statement&);
Status CmdFillColor(Interpreter&, const Statement&);
Status CmdPrint(Interpreter&, const Statement&);
Status CmdPset(Interpreter&, const Statement&);
Status CmdSetPos(Interpreter&, const Statement&);
Status CmdLineTo(Interpreter&, const Statement&);
Status CmdLine(Interpreter&, const Statement&);
Status CmdRect(Interpreter&, const Statement&);
Status CmdCircle(Interpreter&, const Statement&);
Status CmdEllipse(Interpreter&, const Statement&);

}  // namespace oz

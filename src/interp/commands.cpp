/*
 * Holds the table of command rows and a map from each row's word to that row, built from the table
 * on the first lookup. `CommandTable` hands out the rows in table order, and `FindCommand`
 * upper-cases a line's word 0 and looks it up in the map. The map and the table share the same
 * static rows, so the pointers it returns stay valid for the program's life.
 */
#include "interp/commands.h"

#include <string>
#include <unordered_map>

#include "data/text.h"
#include "interp/handlers.h"

namespace oz {

namespace {

// Readable values for the `needsWindow` field, so that each row shows its guard by name.
constexpr bool kAny = false;
constexpr bool kWindow = true;

// Dispatch order: the first row whose word matches runs.
constexpr Command kCommands[] = {
    {"WIN", kAny, CmdWin},
    {"GET_HDC", kAny, CmdGetHdc},
    {"RELEASE_HDC", kAny, CmdReleaseHdc},
    {"NOSLEEP", kAny, CmdNoSleep},
    {"TIMERON", kWindow, CmdTimerOn},
    {"TIMEROFF", kWindow, CmdTimerOff},
    {"MAINCOLOR", kWindow, CmdMainColor},
    {"SETWINCAPTION", kWindow, CmdSetWinCaption},
    {"SETWINSIZE", kWindow, CmdSetWinSize},
    {"GETMOUSEX", kWindow, CmdGetMouseX},
    {"GETMOUSEY", kWindow, CmdGetMouseY},
    {"FRONTCOLOR", kWindow, CmdFrontColor},
    {"BACKCOLOR", kWindow, CmdBackColor},
    {"FILLCOLOR", kWindow, CmdFillColor},
    {"GETAREASIZE", kWindow, CmdGetAreaSize},
    {"IF", kAny, CmdIf},
    {"ENDIF", kAny, CmdEndIf},
    {"ELSE", kAny, CmdElse},
    {"GOTO", kAny, CmdGoto},
    {"LABEL", kAny, CmdLabel},
    {"GOSUB", kAny, CmdGosub},
    {"RETURN", kAny, CmdReturn},
    {"FOR", kAny, CmdFor},
    {"NEXT", kAny, CmdNext},
    {"'", kAny, CmdComment},
    {"SETDECIMALS", kAny, CmdSetDecimals},
    {"PRINT", kAny, CmdPrint},
    {"DEFNUM", kAny, CmdDefNum},
    {"DEFINT", kAny, CmdDefInt},
    {"DEFSTR", kAny, CmdDefStr},
    {"DEFLSTR", kAny, CmdDefLStr},
    {"DEFFILE", kAny, CmdDefFile},
    {"LET", kAny, CmdLet},
    {"CONVERT", kAny, CmdConvert},
    {"SETNUMDIM", kAny, CmdSetNumDim},
    {"GETNUMDIM", kAny, CmdGetNumDim},
    {"SETSTRDIM", kAny, CmdSetStrDim},
    {"GETSTRDIM", kAny, CmdGetStrDim},
    {"PSET", kAny, CmdPset},
    {"SETPOS", kAny, CmdSetPos},
    {"LINETO", kAny, CmdLineTo},
    {"LINE", kAny, CmdLine},
    {"RECT", kAny, CmdRect},
    {"CIRCLE", kAny, CmdCircle},
    {"ELLIPSE", kAny, CmdEllipse},
    {"SUB", kAny, CmdSubHead},
    {"SUBID", kAny, CmdSubHead},
    {"SUBMAUSEMOVE", kAny, CmdSubHead},
    {"SUBMENUID", kAny, CmdSubHead},
    {"SETLONGSTRING", kAny, CmdSetLongString},
    {"MESSAGEBOX", kAny, CmdMessageBox},
    {"STOP", kAny, CmdStop},
    {"MOUSEMOVE", kAny, CmdMouseMove},
    {"CLOSEWIN", kWindow, CmdCloseWin},
    {"ENDSUB", kAny, CmdEndSub},
    {"WAIT", kAny, CmdWait},
};

// The map is made once, inside a static initializer, and is never deleted, so it stays usable for
// the program's whole run.
const std::unordered_map<std::string, const Command*>& Index() {
  static const auto* index = [] {
    auto* m = new std::unordered_map<std::string, const Command*>;
    for (const Command& c : kCommands) m->emplace(std::string(c.word), &c);  // first row wins
    return m;
  }();
  return *index;
}

}  // namespace

// The static array converts to a span over every row in table order.
std::span<const Command> CommandTable() { return kCommands; }

const Command* FindCommand(std::string_view word0) {
  const auto& index = Index();
  // Upper-casing makes case irrelevant, so "print" and "Print" both find PRINT. Only a whole word
  // matches: "LINETO" finds its own row, never LINE's. A word with no row gives null, and the
  // caller decides what that line means.
  auto it = index.find(Upper(word0));
  return it == index.end() ? nullptr : it->second;
}

}  // namespace oz

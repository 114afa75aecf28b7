#include "interp/commands.h"

#include <string>
#include <unordered_map>

#include "data/text.h"
#include "interp/handlers.h"

namespace oz {

namespace {

constexpr bool kAny = false;

// Dispatch order: the first row whose word matches runs.
constexpr Command kCommands[] = {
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
    {"SUB", kAny, CmdSubHead},
    {"SUBID", kAny, CmdSubHead},
    {"SUBMAUSEMOVE", kAny, CmdSubHead},
    {"SUBMENUID", kAny, CmdSubHead},
    {"SETLONGSTRING", kAny, CmdSetLongString},
    {"STOP", kAny, CmdStop},
    {"ENDSUB", kAny, CmdEndSub},
    {"WAIT", kAny, CmdWait},
};

const std::unordered_map<std::string, const Command*>& Index() {
  static const auto* index = [] {
    auto* m = new std::unordered_map<std::string, const Command*>;
    for (const Command& c : kCommands) m->emplace(std::string(c.word), &c);  // first row wins
    return m;
  }();
  return *index;
}

}  // namespace

std::span<const Command> CommandTable() { return kCommands; }

const Command* FindCommand(std::string_view word0) {
  const auto& index = Index();
  auto it = index.find(Upper(word0));
  return it == index.end() ? nullptr : it->second;
}

}  // namespace oz

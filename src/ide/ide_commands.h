// The IDE's commands: the menu bar and the toolbar as tables.  Menu items and
// toolbar buttons have separate number spaces (menu 21 is About, toolbar 21
// is Web Site); each action carries its space and number.
#pragma once

#include <span>
#include <string_view>

namespace oz::ide {

enum class Space { Menu, Toolbar };

namespace menu {
enum : int {
  Quit = 1, Undo = 2, Cut = 3, Copy = 4, Paste = 5, Save = 6, Open = 7, RunScript = 8, Help = 9, New = 11,
  About = 21, StartBuild = 22, TabClose = 26, TabCancel = 27,
  SetFont9 = 30, SetFont10 = 31, LightYellow = 32, SoftWhite = 33, LightGreen = 34, LightBlue = 35, LightGray = 36,
  // Beyond the language's own table.
  Stop = 100, SaveAs = 101, OpenRecent = 102, Redo = 103, Find = 104, Dark = 105, Examples = 106,
  HelpOnWord = 107, FindNext = 108, GoToLine = 109, CloseFile = 110, GoToDefinition = 111, FindReferences = 112,
  RunNotes = 113, DebugContinue = 114, DebugPause = 115, StepInto = 116, StepOver = 117, StepOut = 118,
  RunToCursor = 119, StepBack = 120, ToggleBreakpoint = 121, ConvertToUtf8 = 122, ConvertToLatin1 = 123,
};
}  // namespace menu

namespace tool {
enum : int {
  New = 12, Open = 13, Save = 14, Undo = 15, Cut = 16, Copy = 17, Paste = 18, Run = 19,
  Build = 20, WebSite = 21, Info = 22, Find = 23, Print = 24, Help = 25,
  // Beyond the language's own table.
  Stop = 100, DebugContinue = 101, DebugPause = 102, StepOver = 103, StepInto = 104, StepOut = 105, StepBack = 106,
};
}  // namespace tool

struct MenuItem {
  std::string_view popup;  // the title of the menu it stands in
  std::string_view text;
  int number;
  // The desktop's standard key for it (a QKeySequence::StandardKey); the
  // key of its own (QKeySequence text) where it has no standard key or the
  // desktop defines none.
  int standardKey = 0;
  std::string_view shortcut = {};
  bool submenu = false;  // an item that opens a menu of its own
};

// In menu bar order: popups in order of first appearance, items in order.
std::span<const MenuItem> MenuTable();

struct ToolSlot {
  int number;  // 0: a separator
  std::string_view tooltip;
  std::string_view themeIcon;  // the freedesktop icon name, if the theme has one
  std::string_view ownIcon;    // our own picture, ":/icons/<ownIcon>.svg"
};

// The toolbar's slots, left to right: the language's 17, and ours among them.
std::span<const ToolSlot> ToolbarTable();

}  // namespace oz::ide

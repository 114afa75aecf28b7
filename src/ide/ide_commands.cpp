/*
 * Holds the menu bar and the toolbar as two constant tables and hands each out as a span. The
 * window walks each span in order to build its menus and buttons, so the order of rows is the
 * order on screen. A menu row names its popup by title, and a popup appears at the first row that
 * names it. Each menu row carries its number from the menu space and each toolbar row its number
 * from the toolbar space. A toolbar row with number 0 is a separator.
 */
#include "ide/ide_commands.h"

#include <QKeySequence>

namespace oz::ide {

namespace {

using K = QKeySequence;

// The language's own items in their order; the desktop's additions (Save
// As, Convert, Open Recent, Examples, Redo, Find, Find Next, Go to Line, Stop, Help on
// Word, Dark) where desktop programs have them.
constexpr MenuItem kMenu[] = {
    {"&File", "New", menu::New, K::New},
    {"&File", "Open", menu::Open, K::Open},
    {"&File", "Open Recent", menu::OpenRecent, 0, {}, true},
    {"&File", "Examples", menu::Examples, 0, {}, true},
    {"&File", "Save", menu::Save, K::Save},
    {"&File", "Save As...", menu::SaveAs, K::SaveAs, "Ctrl+Shift+S"},
    {"&File", "Convert to UTF-8", menu::ConvertToUtf8},
    {"&File", "Convert to Latin-1", menu::ConvertToLatin1},
    {"&File", "Close", menu::CloseFile, K::Close, "Ctrl+W"},
    {"&File", "Quit", menu::Quit, K::Quit, "Ctrl+Q"},
    {"&Edit", "Undo", menu::Undo, K::Undo},
    {"&Edit", "Redo", menu::Redo, K::Redo},
    {"&Edit", "Cut", menu::Cut, K::Cut},
    {"&Edit", "Copy", menu::Copy, K::Copy},
    {"&Edit", "Paste", menu::Paste, K::Paste},
    {"&Edit", "Find...", menu::Find, K::Find},
    // F3 alone: the desktop's Find Next keys include Ctrl+G, which is Go to Line here.
    {"&Edit", "Find Next", menu::FindNext, 0, "F3"},
    {"&Edit", "Go to Line...", menu::GoToLine, 0, "Ctrl+G"},
    {"&Edit", "Go to Definition", menu::GoToDefinition, 0, "F12"},
    {"&Edit", "Find All References", menu::FindReferences, 0, "Shift+F12"},
    // F5 is the debugger's Start/Continue, as in the IDEs learners move on to.
    {"&Execute", "Run Script", menu::RunScript, 0, "Ctrl+F5"},
    {"&Execute", "Stop", menu::Stop, 0, "Shift+F5"},
    {"&Debug", "Start/Continue", menu::DebugContinue, 0, "F5"},
    {"&Debug", "Pause", menu::DebugPause, 0, "Ctrl+Pause"},
    {"&Debug", "Step Into", menu::StepInto, 0, "F11"},
    {"&Debug", "Step Over", menu::StepOver, 0, "F10"},
    {"&Debug", "Step Out", menu::StepOut, 0, "Shift+F11"},
    {"&Debug", "Run to Cursor", menu::RunToCursor, 0, "Ctrl+F10"},
    {"&Debug", "Step Back", menu::StepBack, 0, "Ctrl+Shift+F11"},
    {"&Debug", "Toggle Breakpoint", menu::ToggleBreakpoint, 0, "F9"},
    {"&Build", "Start Build", menu::StartBuild},
    {"&Help", "Help", menu::Help},
    {"&Help", "Help on Word", menu::HelpOnWord, K::HelpContents, "F1"},
    {"&Help", "About", menu::About},
    {"&Option", "SetFont 9", menu::SetFont9},
    {"&Option", "SetFont 10", menu::SetFont10},
    {"&Option", "LightYellow", menu::LightYellow},
    {"&Option", "SoftWhite", menu::SoftWhite},
    {"&Option", "LightGreen", menu::LightGreen},
    {"&Option", "LightBlue", menu::LightBlue},
    {"&Option", "LightGray", menu::LightGray},
    {"&Option", "Dark", menu::Dark},
    {"&Option", "Run Notes", menu::RunNotes},
};

// Each row pairs a toolbar number with its tooltip and two icon names. The three rows numbered 0
// are separators that split the buttons into file, edit, run-and-debug and the remaining tools.
// The debugger tooltips spell out their keys in parentheses, and nothing derives them from kMenu,
// so a key changed there has to be changed in these texts as well.
constexpr ToolSlot kToolbar[] = {
    {tool::New, "New File", "document-new", "new"},
    {tool::Open, "Open File", "document-open", "open"},
    {tool::Save, "Save File", "document-save", "save"},
    {0, {}, {}, {}},
    {tool::Undo, "Undo", "edit-undo", "undo"},
    {tool::Cut, "Cut", "edit-cut", "cut"},
    {tool::Copy, "Copy", "edit-copy", "copy"},
    {tool::Paste, "Paste", "edit-paste", "paste"},
    {0, {}, {}, {}},
    {tool::Run, "Run", "media-playback-start", "run"},
    {tool::Stop, "Stop", "media-playback-stop", "stop"},
    {tool::DebugContinue, "Start or Continue Debugging (F5)", "debug-run", "debug_continue"},
    {tool::DebugPause, "Pause (Ctrl+Pause)", "media-playback-pause", "pause"},
    {tool::StepOver, "Step Over (F10)", "debug-step-over", "step_over"},
    {tool::StepInto, "Step Into (F11)", "debug-step-into", "step_into"},
    {tool::StepOut, "Step Out (Shift+F11)", "debug-step-out", "step_out"},
    {tool::StepBack, "Step Back (Ctrl+Shift+F11)", "debug-step-back", "step_back"},
    {0, {}, {}, {}},
    {tool::Build, "Build", "system-run", "build"},
    {tool::WebSite, "Web Site", "internet-web-browser", "web"},
    {tool::Info, "Info", "help-about", "info"},
    {tool::Find, "Find", "edit-find", "find"},
    {tool::Print, "Print", "document-print", "print"},
    {tool::Help, "Help", "help-contents", "help"},
};

}  // namespace

// A view over a static array: the span stays valid for the whole program, so a caller may keep it,
// and string_views taken from its rows never dangle.
std::span<const MenuItem> MenuTable() { return kMenu; }
// Same as MenuTable: the span views static storage, and its order is the toolbar's left-to-right
// order, separators included.
std::span<const ToolSlot> ToolbarTable() { return kToolbar; }

}  // namespace oz::ide

#include "ide/ide_commands.h"

namespace oz::ide {

namespace {

constexpr MenuItem kMenu[] = {
    {"&File", "New", menu::New},
    {"&File", "Open", menu::Open},
    {"&File", "Save", menu::Save},
    {"&File", "Quit", menu::Quit},
    {"&Edit", "Undo", menu::Undo},
    {"&Edit", "Cut", menu::Cut},
    {"&Edit", "Copy", menu::Copy},
    {"&Edit", "Paste", menu::Paste},
    {"&Execute", "Run Script", menu::RunScript},
    {"&Execute", "Stop", menu::Stop, "Shift+F5"},
    {"&Build", "Start Build", menu::StartBuild},
    {"&Help", "Help", menu::Help},
    {"&Help", "About", menu::About},
    {"&Option", "SetFont 9", menu::SetFont9},
    {"&Option", "SetFont 10", menu::SetFont10},
    {"&Option", "LightYellow", menu::LightYellow},
    {"&Option", "SoftWhite", menu::SoftWhite},
    {"&Option", "LightGreen", menu::LightGreen},
    {"&Option", "LightBlue", menu::LightBlue},
    {"&Option", "LightGray", menu::LightGray},
};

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
    {0, {}, {}, {}},
    {tool::Build, "Build", "system-run", "build"},
    {tool::WebSite, "Web Site", "internet-web-browser", "web"},
    {tool::Info, "Info", "help-about", "info"},
    {tool::Find, "Find", "edit-find", "find"},
    {tool::Print, "Print", "document-print", "print"},
    {tool::Help, "Help", "help-contents", "help"},
};

}  // namespace

std::span<const MenuItem> MenuTable() { return kMenu; }
std::span<const ToolSlot> ToolbarTable() { return kToolbar; }

}  // namespace oz::ide

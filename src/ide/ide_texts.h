// Every text the IDE shows a user, once.  The language's own spelling is
// kept as its users know it.
#pragma once

#include <QString>

namespace oz::ide {
// A text of this catalog as Qt text (the catalog is UTF-8).
inline QString Tr(const char* s) { return QString::fromUtf8(s); }
}  // namespace oz::ide

namespace oz::ide::text {

// SetTitlePath appends the path and then "[*]" to this, so with an empty path the title is this
// prefix alone plus the modified mark.
inline constexpr const char* kTitlePrefix = "OZivir:";
// The output box's text as BuildClient creates it, before any run has written to it.
inline constexpr const char* kReady = "Ready...";
// The label of the one tab the window's tab bar starts with.
inline constexpr const char* kNewTab = "*New";
// The text of the label above the sub panel list.
inline constexpr const char* kPanelHeader = "SUB.FN.ID Panel";
inline constexpr const char* kLocation = "Location:";
inline constexpr const char* kLines = "Lines:";
inline constexpr const char* kLoad = "Load:";

inline constexpr const char* kOkRun = "OK...";
inline constexpr const char* kStopped = "Stopped.";
// %1 takes the line number at which the run was stopped.
inline constexpr const char* kStoppedAtLine = "Stopped at line %1.";
// This text has no placeholder, so the line number is written after it rather than substituted
// into it.
inline constexpr const char* kLineSuffix = ",line: ";  // after a run's error message
// The toolbar's Run while it is greyed (UTF-8: the menu path's arrow).
inline constexpr const char* kRunNeedsFile =
    "Save the script to run it from here; Execute \u25B8 Run Script (Ctrl+F5) runs it unsaved";
inline constexpr const char* kRunWhileRunning = "A script is running: stop it first (Shift+F5).";

// The debugger (UTF-8 where a text has an arrow or an ellipsis).
inline constexpr const char* kPausedAt = "Paused at line %1.";
// Like kPausedAt, with %1 the line number; the extra words say that a breakpoint caused the pause
// rather than a step.
inline constexpr const char* kPausedAtBreakpoint = "Paused at line %1 (breakpoint).";
inline constexpr const char* kDebugWaiting = "Running: waiting for the script window's events.";
inline constexpr const char* kEditWhilePaused =
    "The paused run goes on with the text it started with; your changes count from the next run.";
inline constexpr const char* kNothingToPause = "Nothing is running to pause.";
inline constexpr const char* kPauseAtNextEvent = "The script waits for events: it pauses at the first line the next one runs.";
inline constexpr const char* kStepBackFirst =
    "Step Back puts variables, FOR loops and GOSUBs back as they were; drawing, files and controls stay as they are.";
inline constexpr const char* kStepBackNothing =
    "Nothing to step back to: lines are recorded from the run's first pause on.";
// Shown when stepping back reaches the start of what was recorded for the current part of the run.
inline constexpr const char* kStepBackLoopStart =
    "Step Back stops here: the lines before ran in another part of the run, which has finished.";
inline constexpr const char* kStepBackNeedsPause = "Step Back works while a run is paused.";
inline constexpr const char* kBreakpointConditionTitle = "Breakpoint Condition";
// %1 is the breakpoint's line; the text tells the user that an empty answer makes the breakpoint
// stop every time.
inline constexpr const char* kBreakpointConditionAsk =
    "Stop at line %1 only when this holds (as a block IF writes it, e.g. x > 10); empty: always:";
inline constexpr const char* kBreakpointHitsTitle = "Breakpoint Hit Count";
// %1 is the line. The answer counts arrivals at the line, and 0 means the breakpoint stops from
// the very first arrival.
inline constexpr const char* kBreakpointHitsAsk = "Stop at line %1 from its Nth arrival on (0: from the first):";
inline constexpr const char* kMenuCondition = "Condition\u2026";
inline constexpr const char* kMenuHitCount = "Hit Count\u2026";
inline constexpr const char* kMenuRemoveBreakpoint = "Remove Breakpoint";
inline constexpr const char* kMenuAddBreakpoint = "Add Breakpoint";
// %1 takes the breakpoint's condition text.
inline constexpr const char* kBreakpointTip = "Breakpoint: stops when %1";
inline constexpr const char* kVariablesTitle = "Variables";
inline constexpr const char* kCallStackTitle = "Call Stack";
inline constexpr const char* kWatchTitle = "Watch";
inline constexpr const char* kColumnName = "Name";
inline constexpr const char* kColumnType = "Type";
inline constexpr const char* kColumnValue = "Value";
inline constexpr const char* kColumnLine = "Line";
inline constexpr const char* kColumnWhere = "Where";
inline constexpr const char* kColumnExpression = "Expression";
inline constexpr const char* kArrayType = "array";
inline constexpr const char* kTypeNumber = "number";
inline constexpr const char* kTypeString = "string";
inline constexpr const char* kTypeLongString = "long string";
inline constexpr const char* kTypeInteger = "integer";
inline constexpr const char* kTypeFile = "file";
// %1 takes an array's element count.
inline constexpr const char* kElements = "%1 elements";
// %1 takes how many elements are left out of the list shown.
inline constexpr const char* kMoreElements = "\u2026 %1 more";
inline constexpr const char* kWatchPlaceholder = "Add a watch: type an expression or a condition, press Enter";
// Shown in place of a watch's value while no run is paused.
inline constexpr const char* kWatchNotPaused = "(not paused)";
inline constexpr const char* kEventArrow = "%1 \u2190 %2";
// Only the placeholder, so a GOSUB frame shows exactly the text passed in for %1.
inline constexpr const char* kGosubFrame = "%1";
// %1 takes the reason the value was not set.
inline constexpr const char* kCannotSetValue = "Not changed: %1";

// Files.
inline constexpr const char* kLoadFileTitle = "Load file";
inline constexpr const char* kSaveFileTitle = "Save file";
// A Qt file dialog filter: each entry is a label with its patterns in parentheses, and ";;"
// separates the entries.
inline constexpr const char* kScriptFilter = "OrOne files (*.obx);;All Files (*)";
inline constexpr const char* kCannotOpenTitle = "Open";
// %1 takes the file's name. %2 takes a reason, and the reason texts below are worded to follow the
// colon.
inline constexpr const char* kCannotOpen = "Cannot open %1: %2";
inline constexpr const char* kIsAFolder = "it is a folder";
// %1 takes the size limit in MiB.
inline constexpr const char* kTooLargeForAScript = "it is larger than %1 MiB, which no script is";
inline constexpr const char* kCannotSaveTitle = "Save";
inline constexpr const char* kCannotSave = "Cannot save %1: %2";
inline constexpr const char* kNotReopened = "Not reopened: %1 is no longer there.";
// %1 takes the file that is already open in another tab.
inline constexpr const char* kOpenInAnotherTab = "%1 is open in another tab: save there, or close that tab first.";
inline constexpr const char* kSaveChangesTitle = "Unsaved changes";
inline constexpr const char* kSaveChangesTo = "Save changes to %1?";
inline constexpr const char* kChangedOnDiskTitle = "File changed";
// Adjacent string literals join at compile time into one text, so this is a single message.
inline constexpr const char* kChangedOnDiskKeep =
    "%1 was changed by another program, and your changes to it here are not saved. Load the file's new text "
    "and lose your changes? (No keeps your text; saving it then asks before writing over the file.)";
inline constexpr const char* kWriteOverNewer =
    "%1 was changed by another program since it was opened here. Save your text over it?";
inline constexpr const char* kChangedOnDisk =
    "%1 has been changed by another program. Reload it? Changes made here since it was last saved would be lost.";
// %1 takes the character that cannot be inserted.
inline constexpr const char* kNotInLatin1 =
    "Not inserted: %1 has no Latin-1 form, and this script is kept in Latin-1 (File \u25B8 Convert to UTF-8 changes "
    "that).";
inline constexpr const char* kEncodingTitle = "Text encoding";
// %1 takes the script and %2 the missing character; "\n\n" leaves a blank line between the two
// sentences.
inline constexpr const char* kConvertForCharacter =
    "%1 is kept in Latin-1, which has no %2.\n\nConvert the script to UTF-8 so that it can hold any character? "
    "Its text stays as it is; the undo history starts again from here.";
// %1 takes the script and %2 the first character that Latin-1 cannot hold.
inline constexpr const char* kCannotConvertToLatin1 =
    "%1 has characters Latin-1 cannot hold (the first is %2), so it stays in UTF-8.";
// %1 takes the script and %2 the name of the encoding it is now kept in.
inline constexpr const char* kConverted = "%1 is now kept in %2; it is saved that way from now on.";

inline constexpr const char* kOpenRecentTitle = "Open Recent";
// %1 takes the path that was removed from the recent list.
inline constexpr const char* kRecentGone = "%1 is no longer there; it has been taken off the list.";

inline constexpr const char* kRecoverTitle = "Recover unsaved text";
// %1 takes the file whose unsaved text was kept.
inline constexpr const char* kRecoverText =
    "The IDE ended without saving %1. Restore the text it had? (No discards it.)";

// Tabs.
inline constexpr const char* kTabClose = "Close";
inline constexpr const char* kTabCancel = "Cancel";

// The find box.
inline constexpr const char* kFindTitle = "Find...";
inline constexpr const char* kSearchFor = "Search for:";
inline constexpr const char* kFind = "Find";
inline constexpr const char* kFindWord = "Find word";
inline constexpr const char* kFindMatch = "Find match";
inline constexpr const char* kWholeOnly = "Whole only";
inline constexpr const char* kMatchOnly = "Match only";
inline constexpr const char* kSearchTitle = "Search";
// Shown when a search finds nothing.
inline constexpr const char* kNoMatches = "No matches found";

// About, help, build, web page.
inline constexpr const char* kAboutTitle = "About Orlo Zivir  ";
inline constexpr const char* kAboutLines[] = {"Orlo Zivir is basic-like ", "programming language "};
// %1 takes the version text.
inline constexpr const char* kVersionLine = "version :%1 ";
// %1 takes the author text.
inline constexpr const char* kAuthorLine = "author :%1 ";
inline constexpr const char* kBuildTitle = "Build program";
// %1 takes the file to be saved before the build.
inline constexpr const char* kSaveBeforeBuild = "A program is built from the saved file. Save %1 now?";
// A filter with only "*", so the program may get any name.
inline constexpr const char* kProgramFilter = "Programs (*)";
// The ellipsis here is a literal character rather than an escape, so it depends on the source
// being UTF-8, as the catalog is.
inline constexpr const char* kBuilding = "Building %1…";
inline constexpr const char* kBuilt = "Built %1.";
inline constexpr const char* kBuildFailed = "Not built: %1";
// %1 takes the chosen program name.
inline constexpr const char* kBuildOverScript = "%1 has a script's name (.obx); give the program a name of its own.";
inline constexpr const char* kBuildOverOpenFile = "%1 is open in the editor; give the program a name of its own.";
inline constexpr const char* kBuildOverNonFile = "%1 is not a plain file, and a program is never written over it.";
inline constexpr const char* kCannotOpenPage = "Cannot open the web page %1";

// The help window, Go to line.
inline constexpr const char* kHelpTitle = "Orlo Zivir Help";
inline constexpr const char* kHelpSearch = "Search the reference";
inline constexpr const char* kHelpSearchTip = "Narrows the contents to the words and summaries that contain this text";
inline constexpr const char* kHelpContents = "Contents";
inline constexpr const char* kHelpPage = "Reference page";
inline constexpr const char* kHelpFrontPage = "Front page";
inline constexpr const char* kOpenExample = "Open this example in a new text";
inline constexpr const char* kGoToLineTitle = "Go to Line";
// %1 takes the word that has no definition.
inline constexpr const char* kNoDefinition = "'%1' is defined nowhere in this script.";
// %1 takes the name and %2 the number of lines that use it.
inline constexpr const char* kReferencesTo = "%1: used on %2 lines (double-click a line to go there)";
inline constexpr const char* kReferenceLine = "line %1: %2";
// %1 takes the last line number, so the prompt shows the full valid range, for example "Line (1 to
// 120):".
inline constexpr const char* kGoToLineLabel = "Line (1 to %1):";

// The partner notice, shown at the first start.
inline constexpr const char* kNoticeTitle = "Orlo Zivir need Partner Developer ";
inline constexpr const char* kNoticeLines[] = {
    "If you're interested in creating a programming language ",
    "as a PARTNER of developer let me know.",
    "I need someone who has the knowledge and time off for",
    "Orlo Zivir raise to the next level.",
    "ANY IDEA OR SUGGESTION IS WELCOME !",
    "                                    ",
    "eMail: ",
};
inline constexpr const char* kShowAtStartUp = "Show at start-up";

// The project's own addresses and author: placeholders, named in the README.
inline constexpr const char* kContactAddress = "contact@orlo-zivir.example.org";
inline constexpr const char* kWebPage = "https://orlo-zivir.example.org/";
inline constexpr const char* kAuthor = "the Orlo Zivir developers";

// Quitting while a script's window is open.
inline constexpr const char* kQuitTitle = "Quit";
// closeEvent asks this with kQuitTitle. Yes stops the script and lets the window close; No keeps
// both the window and the run.
inline constexpr const char* kQuitWhileRunning = "A script is still running. Stop it and quit?";

// The language server (ozls), as an editor shows its answers.
inline constexpr const char* kProtocolStdio = "Talk on standard input and output (the default, and the only way).";
inline constexpr const char* kLsDescription =
    "The language server of Orlo Zivir scripts: it speaks the Language Server Protocol on standard input and output.";
inline constexpr const char* kLsSource = "ozls";
// %1 takes the text as written and %2 the text it would become.
inline constexpr const char* kLsFixTitle = "Change '%1' to '%2'";
inline constexpr const char* kLsHoverLabel = "LABEL %1 (line %2)";
inline constexpr const char* kLsHoverSub = "SUB %1 (line %2)";
// %1 takes the name, %2 the statement that declares it, and %3 that statement's line.
inline constexpr const char* kLsHoverDeclared = "%1, declared by %2 (line %3)";

// The debug adapter (ozdap), as an editor shows its answers.
inline constexpr const char* kDapDescription =
    "The debug adapter of Orlo Zivir scripts: it speaks the Debug Adapter Protocol on standard input and output.";
// The escaped quotes show the launch argument's name exactly as it must be written.
inline constexpr const char* kDapNoProgram = "launch needs \"program\": the script to debug";
inline constexpr const char* kDapCannotRead = "cannot debug %1: %2";
inline constexpr const char* kDapLaunchedAlready = "a script is launched already: start another session for another";
inline constexpr const char* kDapUnknownRequest = "unknown request: %1";
inline constexpr const char* kDapNotPaused = "the run is not paused";
// The examples show the two accepted forms: a bare number and a ">=" comparison.
inline constexpr const char* kDapBadHitCount = "a hit count is a whole number, such as 3 or >= 3";
inline constexpr const char* kDapMalformed = "a message that is no request was ignored: %1";
inline constexpr const char* kDapThread = "script";
inline constexpr const char* kDapScope = "Variables";
// %1 and %2 take the two parts of the message box's details.
inline constexpr const char* kDapMessageBox = "message box %1: %2";

}  // namespace oz::ide::text

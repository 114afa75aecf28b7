// Every text the IDE shows a user, once.  The language's own spelling is
// kept as its users know it.
#pragma once

namespace oz::ide::text {

inline constexpr const char* kTitlePrefix = "OZivir:";
inline constexpr const char* kReady = "Ready...";
inline constexpr const char* kNewTab = "*New";
inline constexpr const char* kPanelHeader = "SUB.FN.ID Panel";
inline constexpr const char* kLocation = "Location:";
inline constexpr const char* kLines = "Lines:";
inline constexpr const char* kLoad = "Load:";
inline constexpr const char* kStatusWindow = "Status Window";

inline constexpr const char* kCannotOpen = "Cannot open %1: %2";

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
inline constexpr const char* kQuitWhileRunning = "A script is still running. Stop it and quit?";

}  // namespace oz::ide::text

// Every marker and indicator number the editor uses, in one place, so that
// no two features ever draw with the same one.  Markers stand in the
// symbol margin beside a line; indicators underline or box a run of text.
#pragma once

namespace oz::ide {

// Markers (0 to 24 are free for us; 25 to 31 are the fold margin's).
inline constexpr int kMarkerEmpty = 5;
inline constexpr int kMarkerHandlerHead = 6;  // an event subroutine's head
inline constexpr int kMarkerInHandler = 9;    // a line inside an event subroutine
inline constexpr int kMarkerHandlerEnd = 16;  // its ENDSUB
inline constexpr int kMarkerErrorDot = 20;    // the line a run stopped at
inline constexpr int kMarkerErrorLine = 21;
inline constexpr int kMarkerPausedLine = 18;    // the line a paused run stands before
inline constexpr int kMarkerBreakpoint = 22;
inline constexpr int kMarkerBreakpointIf = 23;  // one with a condition or a hit count
inline constexpr int kMarkerPausedArrow = 24;   // drawn over a breakpoint's dot

// Indicators (8 to 31 are the container's).
inline constexpr int kErrorIndicator = 8;      // the line a run stopped at
inline constexpr int kLintIndicator = 9;       // a checker's warning
inline constexpr int kReferenceIndicator = 10;  // a reference found by Find All References

}  // namespace oz::ide

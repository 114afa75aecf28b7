// What the script-running fuzz targets do around a run: the same random
// numbers every time, a bound on executed lines so that a script's own
// endless loop ends, files only below the scratch folder, and after WAIT one
// event of each kind and the user's close.
#pragma once

#include "interp/interpreter.h"

namespace oz::fuzz {

inline void PrepareRun(Interpreter& interp) {
  interp.random().Seed(1);
  interp.SetLineLimit(20000);
  interp.files().ConfineToCurrentFolder(true);
}

inline void PlayEveryEventAndClose(Interpreter& interp) {
  const ScriptEvent events[] = {
      {EventKind::Timer},        {EventKind::KeyDown, 0, 65},     {EventKind::MouseMove, 0, 0, 3, 4},
      {EventKind::LeftDown},     {EventKind::LeftUp},             {EventKind::RightDown},
      {EventKind::RightUp},      {EventKind::Size},               {EventKind::VScroll, 0, 1},
      {EventKind::HScroll},      {EventKind::Control, 101, 0},    {EventKind::Menu, 1},
  };
  for (const ScriptEvent& e : events) interp.Deliver(e);
  interp.CloseRequested();
}

}  // namespace oz::fuzz

// The interpreter's side of the script window: the flags and positions that
// commands test and change.  The window itself, with its image, belongs to
// the host (RunHost); this record outlives it, as the commands need.
#pragma once

#include <array>
#include <cstdint>

#include "interp/window_host.h"

namespace oz {

struct WindowState {
  // Set by WIN; cleared only when the user closes the window.  CLOSEWIN and
  // an error leave it set, so later window commands pass their test and do
  // nothing, the window being gone.
  bool open = false;
  // Whether the window exists: set by WIN, cleared by CLOSEWIN, an error and
  // the user's closing it.
  bool active = false;
  // The geometry of the last WIN; a word WIN cannot read keeps its field.
  int32_t left = 0, top = 0, width = 0, height = 0;
  uint32_t style = 0;
  int32_t holds = 0;  // holds on the drawing surface; WIN takes the first
  bool timerOn = false;
  int32_t timerInterval = 1000;
  bool mouseMove = false;  // mouse-move events reach the script
  int32_t mouseX = 0, mouseY = 0;  // of the last mouse event the window had

  // The drawing record.
  int32_t posX = 0, posY = 0;  // where LINETO starts and PRINT leaves off
  Color front = kBlack;        // text and pen
  Color textBackground = kWhite;
  // The coordinates the drawing commands read, shared between them: a word
  // that is neither a number nor a name leaves the value the previous
  // command put there.
  std::array<float, 4> coords{};

  // A fresh WIN: new image, black on white, position (0, 0).
  void ResetDrawing() {
    posX = posY = 0;
    front = kBlack;
    textBackground = kWhite;
  }
  // What a new run and the user's closing clear.
  void ResetRunFlags() {
    timerOn = false;
    mouseMove = false;
  }
};

}  // namespace oz

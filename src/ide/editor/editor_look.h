// The code editor's look: fonts, colours by style number, margins, the
// caret line and the markers the subroutine panel sets, and the "&Option"
// commands that change font size and background.  The order of the
// Scintilla messages is the editor's contract with saved preferences and
// with users' eyes: a background option re-applies the styles (the
// line-number margin becomes 40 wide, style 7 a darker red), a font option
// only changes fonts.
#pragma once

#include <QPalette>
#include <QString>
#include <cstdint>

#include "ide/editor/editor_marks.h"

class QsciScintilla;
class QListWidget;

namespace oz::ide {

// Scintilla's colour: red | green << 8 | blue << 16.
constexpr long SciColor(int r, int g, int b) { return long(r) | long(g) << 8 | long(b) << 16; }

// Markers of editor_marks.h, defined and set through Scintilla itself:
// QsciScintilla's own marker calls refuse numbers it did not define.  A
// negative `fore` leaves the outline as Scintilla has it.
void DefineMarker(QsciScintilla& ed, int marker, int shape, long back, long fore = -1);
// The marker's handle on `line`.
int AddMarker(QsciScintilla& ed, int line, int marker);
void DeleteMarkers(QsciScintilla& ed, int marker);

inline constexpr int kStartFontSize = 9;
inline constexpr long kStartBackground = SciColor(243, 242, 212);

// "Courier New" when the system has it, otherwise its nearest monospace face.
QString EditorFontFamily();

class EditorLook {
 public:
  EditorLook(QsciScintilla& editor, QListWidget& panel) : editor_(editor), panel_(panel) {}

  // The configuration the editor gets when it is made.
  void Configure();
  // "SetFont 9" and "SetFont 10".
  void SetFontSize(int points);
  // The background options.
  void SetBackground(long color);
  // The dark look: every style keeps its meaning, in colours readable on a
  // dark background.
  void SetDark();

  int FontSize() const { return fontSize_; }
  bool Dark() const { return dark_; }

 private:
  void FontsAndSizes();
  // Foreground colours of styles 1 to 12: style 7 differs after a
  // background option.
  void StyleColors(bool afterOption);

  void PanelColors(const QColor& text, const QColor& base);

  QsciScintilla& editor_;
  QListWidget& panel_;
  int fontSize_ = kStartFontSize;
  bool dark_ = false;
};

// The dark look's colours: the background and the foreground of styles 0 to
// 12, as Scintilla colours.
inline constexpr long kDarkBackground = SciColor(30, 31, 36);
extern const long kDarkStyleColors[13];

// Whether a palette is a dark one (the desktop's colour scheme).
bool PaletteIsDark(const QPalette& palette);
// The IDE's widgets in the dark look.
QPalette DarkPalette();

}  // namespace oz::ide

/*
 * Sets the code editor's look by sending Scintilla messages directly: fonts and sizes for styles 0
 * to 12, a foreground colour per style, the number and symbol margins, the caret line and the
 * marker shapes. Configure runs when the editor is made, and SetFontSize, SetBackground and
 * SetDark change the look later. Each change of colours first clears every style back to
 * STYLE_DEFAULT and only then re-applies fonts and colours, so that order must stay. The list
 * panel's palette follows the editor's colours.
 */
#include "ide/editor/editor_look.h"

#include <Qsci/qsciscintilla.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QListWidget>

namespace oz::ide {

// The outline colour is set only when fore is not negative, so the default argument keeps
// Scintilla's own outline.
void DefineMarker(QsciScintilla& ed, int marker, int shape, long back, long fore) {
  using Sci = QsciScintillaBase;
  ed.SendScintilla(Sci::SCI_MARKERDEFINE, static_cast<unsigned long>(marker), long(shape));
  if (fore >= 0) ed.SendScintilla(Sci::SCI_MARKERSETFORE, static_cast<unsigned long>(marker), fore);
  ed.SendScintilla(Sci::SCI_MARKERSETBACK, static_cast<unsigned long>(marker), back);
}

// Returns SCI_MARKERADD's result, the handle of the marker just added on that line.
int AddMarker(QsciScintilla& ed, int line, int marker) {
  return int(ed.SendScintilla(QsciScintillaBase::SCI_MARKERADD, static_cast<unsigned long>(line), long(marker)));
}

// Removes this marker number from every line of the document at once.
void DeleteMarkers(QsciScintilla& ed, int marker) {
  ed.SendScintilla(QsciScintillaBase::SCI_MARKERDELETEALL, static_cast<unsigned long>(marker));
}

namespace {

using Sci = QsciScintillaBase;
// The highest style number this file sets: styles 0 to 12 get fonts and colours, which matches the
// 13 entries of kDarkStyleColors.
constexpr int kLastStyle = 12;
constexpr long kDefaultFore = SciColor(100, 0, 0);

}  // namespace

QString EditorFontFamily() {
  // A face the system really has and that is monospace: a substitute the
  // font configuration offers for a name may be neither (Noto Sans Mono
  // stands in for Courier New on some systems, and is not fixed-pitch).
  static const QString family = [] {
    const QStringList installed = QFontDatabase::families();
    // Preferred faces are tried in this order. A face counts only if it is installed and the font
    // Qt actually resolves for it is fixed-pitch.
    for (const char* wanted : {"Courier New", "DejaVu Sans Mono", "Liberation Mono", "Nimbus Mono PS"}) {
      const QString name = QString::fromLatin1(wanted);
      if (installed.contains(name) && QFontInfo(QFont(name)).fixedPitch()) return name;
    }
    // Otherwise takes the first installed family, in database order, that is both declared and
    // resolved fixed-pitch.
    for (const QString& name : installed)
      if (QFontDatabase::isFixedPitch(name) && QFontInfo(QFont(name)).fixedPitch()) return name;
    // The last resort when no family passed: the system's general fixed font.
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  }();
  return family;
}

void EditorLook::FontsAndSizes() {
  // The family goes to Scintilla as Latin-1 bytes, and styles 0 to 12 all get the same face and
  // the current size; colours are left untouched.
  const QByteArray family = EditorFontFamily().toLatin1();
  for (unsigned long style = 0; style <= kLastStyle; ++style) {
    editor_.SendScintilla(Sci::SCI_STYLESETFONT, style, family.constData());
    editor_.SendScintilla(Sci::SCI_STYLESETSIZE, style, long(fontSize_));
  }
}

void EditorLook::StyleColors(bool afterOption) {
  const long colors[] = {
      SciColor(0, 100, 0),    SciColor(0, 136, 0),   SciColor(180, 0, 0),  SciColor(200, 0, 0),
      SciColor(0, 0, 185),    SciColor(0, 0, 175),
      afterOption ? SciColor(136, 0, 0) : SciColor(255, 0, 0),
      SciColor(136, 0, 136),  SciColor(0, 68, 136),  SciColor(0, 0, 0),    SciColor(0, 0, 0),
      SciColor(85, 85, 85),
  };
  // colors has twelve entries for styles 1 to 12, hence style - 1, and style 0 keeps what the
  // clear-all gave it. With afterOption set, style 7 (strings) becomes (136, 0, 0) instead of
  // (255, 0, 0).
  for (unsigned long style = 1; style <= kLastStyle; ++style)
    editor_.SendScintilla(Sci::SCI_STYLESETFORE, style, colors[style - 1]);
}

void EditorLook::Configure() {
  editor_.SendScintilla(Sci::SCI_STYLESETFORE, 0UL, kDefaultFore);
  editor_.SendScintilla(Sci::SCI_STYLESETBACK, static_cast<unsigned long>(Sci::STYLE_DEFAULT), kStartBackground);
  // SCI_STYLECLEARALL copies STYLE_DEFAULT, background included, to every style and wipes
  // per-style fonts, so FontsAndSizes has to follow it.
  editor_.SendScintilla(Sci::SCI_STYLECLEARALL);
  FontsAndSizes();
  // Margin 0 shows line numbers, 46 pixels wide here but 40 after a background option; margin 1,
  // 14 wide, holds marker symbols.
  editor_.SendScintilla(Sci::SCI_SETMARGINTYPEN, 0UL, long(Sci::SC_MARGIN_NUMBER));
  editor_.SendScintilla(Sci::SCI_SETMARGINWIDTHN, 0UL, 46L);
  editor_.SendScintilla(Sci::SCI_SETCARETLINEBACK, static_cast<unsigned long>(SciColor(225, 225, 220)));
  editor_.SendScintilla(Sci::SCI_SETCARETLINEVISIBLE, 1UL);
  editor_.SendScintilla(Sci::SCI_SETMARGINTYPEN, 1UL, long(Sci::SC_MARGIN_SYMBOL));
  editor_.SendScintilla(Sci::SCI_SETMARGINWIDTHN, 1UL, 14L);
  // The event-subroutine markers: a vertical bar on lines inside a handler, a down arrow at its
  // head and a curved corner at its ENDSUB. kMarkerEmpty draws nothing.
  editor_.SendScintilla(Sci::SCI_MARKERDEFINE, static_cast<unsigned long>(kMarkerInHandler), long(Sci::SC_MARK_VLINE));
  editor_.SendScintilla(Sci::SCI_MARKERDEFINE, static_cast<unsigned long>(kMarkerEmpty), long(Sci::SC_MARK_EMPTY));
  editor_.SendScintilla(Sci::SCI_MARKERDEFINE, static_cast<unsigned long>(kMarkerHandlerHead),
                        long(Sci::SC_MARK_ARROWDOWN));
  editor_.SendScintilla(Sci::SCI_MARKERDEFINE, static_cast<unsigned long>(kMarkerHandlerEnd),
                        long(Sci::SC_MARK_LCORNERCURVE));
  editor_.SendScintilla(Sci::SCI_MARKERSETBACK, static_cast<unsigned long>(kMarkerInHandler), SciColor(160, 120, 20));
  editor_.SendScintilla(Sci::SCI_MARKERSETBACK, static_cast<unsigned long>(kMarkerHandlerEnd), SciColor(160, 120, 20));
  editor_.SendScintilla(Sci::SCI_MARKERSETBACK, static_cast<unsigned long>(kMarkerHandlerHead), SciColor(138, 138, 138));
  editor_.SendScintilla(Sci::SCI_MARKERSETFORE, static_cast<unsigned long>(kMarkerHandlerHead), SciColor(138, 138, 138));
  StyleColors(false);
}

void EditorLook::SetFontSize(int points) {
  fontSize_ = points;
  FontsAndSizes();
}

void EditorLook::PanelColors(const QColor& text, const QColor& base) {
  // Changes only the Base and Text roles of the panel's palette, so the list follows the editor's
  // background.
  QPalette p = panel_.palette();
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::Text, text);
  panel_.setPalette(p);
}

void EditorLook::SetBackground(long color) {
  dark_ = false;
  editor_.SendScintilla(Sci::SCI_STYLESETFORE, 0UL, kDefaultFore);
  // Every style, the line numbers' too, starts again from the default
  // style's colours: the dark look's pale text must not stay behind.
  editor_.SendScintilla(Sci::SCI_STYLESETFORE, static_cast<unsigned long>(Sci::STYLE_DEFAULT), SciColor(0, 0, 0));
  editor_.SendScintilla(Sci::SCI_STYLESETBACK, static_cast<unsigned long>(Sci::STYLE_DEFAULT), color);
  // Unpacks the Scintilla colour back into red, green and blue: kStartBackground, SciColor(243,
  // 242, 212), becomes QColor(243, 242, 212).
  PanelColors(Qt::black, QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF)));
  editor_.SendScintilla(Sci::SCI_STYLECLEARALL);
  FontsAndSizes();
  editor_.SendScintilla(Sci::SCI_SETMARGINWIDTHN, 0UL, 40L);
  StyleColors(true);
  // Back from the dark look: the caret line and margins as configured.
  editor_.SendScintilla(Sci::SCI_SETCARETLINEBACK, static_cast<unsigned long>(SciColor(225, 225, 220)));
  editor_.SendScintilla(Sci::SCI_SETCARETFORE, static_cast<unsigned long>(SciColor(0, 0, 0)));
}

// SetDark indexes this table by style number, so entry k colours style k.
const long kDarkStyleColors[13] = {
    SciColor(212, 212, 212),  // 0 default
    SciColor(120, 190, 110),  // 1 comment
    SciColor(180, 225, 150),  // 2 number
    SciColor(255, 135, 135),  // 3 declarations
    SciColor(255, 160, 110),  // 4 keywords
    SciColor(140, 175, 255),  // 5 keywords 2
    SciColor(160, 190, 255),  // 6 keywords 3
    SciColor(250, 205, 120),  // 7 string
    SciColor(225, 155, 235),  // 8 operator
    SciColor(150, 205, 240),  // 9 identifier
    SciColor(255, 175, 175),  // 10 unclosed string
    SciColor(212, 212, 212),  // 11
    SciColor(170, 170, 170),  // 12
};

void EditorLook::SetDark() {
  dark_ = true;
  // Default foreground and background go first; the clear-all then spreads them to every style
  // before fonts and per-style colours go back on.
  editor_.SendScintilla(Sci::SCI_STYLESETFORE, static_cast<unsigned long>(Sci::STYLE_DEFAULT), kDarkStyleColors[0]);
  editor_.SendScintilla(Sci::SCI_STYLESETBACK, static_cast<unsigned long>(Sci::STYLE_DEFAULT), kDarkBackground);
  editor_.SendScintilla(Sci::SCI_STYLECLEARALL);
  FontsAndSizes();
  for (unsigned long style = 0; style <= kLastStyle; ++style)
    editor_.SendScintilla(Sci::SCI_STYLESETFORE, style, kDarkStyleColors[style]);
  editor_.SendScintilla(Sci::SCI_SETCARETLINEBACK, static_cast<unsigned long>(SciColor(48, 50, 58)));
  editor_.SendScintilla(Sci::SCI_SETCARETFORE, static_cast<unsigned long>(SciColor(230, 230, 230)));
  // The line-number margin gets its own dark colours after the clear-all. The clear-all in
  // SetBackground undoes them again.
  editor_.SendScintilla(Sci::SCI_STYLESETFORE, static_cast<unsigned long>(Sci::STYLE_LINENUMBER), SciColor(160, 160, 170));
  editor_.SendScintilla(Sci::SCI_STYLESETBACK, static_cast<unsigned long>(Sci::STYLE_LINENUMBER), SciColor(42, 43, 50));
  PanelColors(QColor(220, 220, 220), QColor(30, 31, 36));
}

bool PaletteIsDark(const QPalette& palette) {
  // A palette is dark when the window is less light than the window text. For DarkPalette the
  // window's lightness is about 48 against 220 for the text, so this gives true.
  return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QPalette DarkPalette() {
  // Starts from a default QPalette and overrides the roles the IDE draws with; the three Disabled
  // entries grey out inactive text.
  QPalette p;
  const QColor window(45, 46, 52), base(30, 31, 36), text(220, 220, 220), button(55, 57, 64);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, button);
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::ToolTipBase, base);
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::Highlight, QColor(70, 110, 170));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
  return p;
}

}  // namespace oz::ide

/*
 * Sets the editor's look through direct Scintilla messages: one monospaced font and size for
 * styles 0 to kLastStyle, colours for styles 1 to 12, the line-number and symbol margins, the
 * caret-line highlight and the markers. SCI_STYLECLEARALL copies the default style over every
 * style, so fonts and colours are set again after each use of it. SetBackground also carries the
 * colour over to the panel's palette.
 */
#include "ide/editor_look.h"

#include <Qsci/qsciscintilla.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QListWidget>

namespace oz::ide {

namespace {

using Sci = QsciScintillaBase;
// Styles 0..12 get the font and size; StyleColors colours 1..12.
constexpr int kLastStyle = 12;
constexpr long kDefaultFore = SciColor(100, 0, 0);

}  // namespace

QString EditorFontFamily() {
  // Worked out once and kept. QFontInfo tells what the system actually matched, so a substitute is
  // used only if it is fixed-pitch.
  static const QString family = [] {
    QFont wanted(QStringLiteral("Courier New"));
    wanted.setStyleHint(QFont::TypeWriter);
    const QFontInfo got(wanted);
    if (got.fixedPitch()) return got.family();
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  }();
  return family;
}

void EditorLook::FontsAndSizes() {
  // SCI_STYLESETFONT takes a byte string, not a QString.
  const QByteArray family = EditorFontFamily().toLatin1();
  for (unsigned long style = 0; style <= kLastStyle; ++style) {
    editor_.SendScintilla(Sci::SCI_STYLESETFONT, style, family.constData());
    editor_.SendScintilla(Sci::SCI_STYLESETSIZE, style, long(fontSize_));
  }
}

void EditorLook::StyleColors(bool afterOption) {
  // One colour per style 1..12, in order; the seventh depends on afterOption.
  const long colors[] = {
      SciColor(0, 100, 0),    SciColor(0, 136, 0),   SciColor(180, 0, 0),  SciColor(200, 0, 0),
      SciColor(0, 0, 185),    SciColor(0, 0, 175),
      afterOption ? SciColor(136, 0, 0) : SciColor(255, 0, 0),
      SciColor(136, 0, 136),  SciColor(0, 68, 136),  SciColor(0, 0, 0),    SciColor(0, 0, 0),
      SciColor(85, 85, 85),
  };
  // Style k takes colors[k - 1].
  for (unsigned long style = 1; style <= kLastStyle; ++style)
    editor_.SendScintilla(Sci::SCI_STYLESETFORE, style, colors[style - 1]);
}

void EditorLook::Configure() {
  editor_.SendScintilla(Sci::SCI_STYLESETFORE, 0UL, kDefaultFore);
  editor_.SendScintilla(Sci::SCI_STYLESETBACK, static_cast<unsigned long>(Sci::STYLE_DEFAULT), kStartBackground);
  // Copies the default style to every style, so fonts and colours are set after it.
  editor_.SendScintilla(Sci::SCI_STYLECLEARALL);
  FontsAndSizes();
  editor_.SendScintilla(Sci::SCI_SETMARGINTYPEN, 0UL, long(Sci::SC_MARGIN_NUMBER));
  editor_.SendScintilla(Sci::SCI_SETMARGINWIDTHN, 0UL, 46L);
  editor_.SendScintilla(Sci::SCI_SETCARETLINEBACK, static_cast<unsigned long>(SciColor(225, 225, 220)));
  editor_.SendScintilla(Sci::SCI_SETCARETLINEVISIBLE, 1UL);
  editor_.SendScintilla(Sci::SCI_SETMARGINTYPEN, 1UL, long(Sci::SC_MARGIN_SYMBOL));
  editor_.SendScintilla(Sci::SCI_SETMARGINWIDTHN, 1UL, 14L);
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
  // The same colours SetBackground leaves, except the seventh.
  StyleColors(false);
}

void EditorLook::SetFontSize(int points) {
  fontSize_ = points;
  // Every style gets the new size at once; no restyle is needed.
  FontsAndSizes();
}

void EditorLook::SetBackground(long color) {
  editor_.SendScintilla(Sci::SCI_STYLESETFORE, 0UL, kDefaultFore);
  editor_.SendScintilla(Sci::SCI_STYLESETBACK, static_cast<unsigned long>(Sci::STYLE_DEFAULT), color);
  QPalette p = panel_.palette();
  // The colour is packed with red in the low byte, green next and blue above, e.g. 0x00FF8040 is
  // red 0x40, green 0x80, blue 0xFF.
  p.setColor(QPalette::Base, QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF)));
  p.setColor(QPalette::Text, Qt::black);
  panel_.setPalette(p);
  // Spreads the new background to every style; fonts and colours follow because it resets them
  // too.
  editor_.SendScintilla(Sci::SCI_STYLECLEARALL);
  FontsAndSizes();
  editor_.SendScintilla(Sci::SCI_SETMARGINWIDTHN, 0UL, 40L);
  StyleColors(true);
}

}  // namespace oz::ide

// The editor's look after start-up and after each option, and the lexer:
// which style each character of a line gets, and that an edit restyles only
// what it changed.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "ide/editor/editor_look.h"
#include "ide/ide.h"
#include "ide/ide_window.h"
#include "ide/editor/script_editor.h"
#include "ide/language/keyword_lists.h"
#include "ide/editor/line_styles.h"
#include "ide/editor/script_lexer.h"
#include "scripted_prompts.h"

namespace {

using oz::ide::SciColor;
using Sci = QsciScintillaBase;

// Builds a whole Ide on scripted prompts and reads the editor's styles back through Scintilla
// messages, so each check sees what Scintilla holds; the members rely on declaration order, with
// prompts built before ide and ide before the editor reference taken from its window.
struct EditorFixture : testing::Test {
  oz::test::ScriptedPrompts prompts;
  oz::ide::Ide ide{prompts};
  QsciScintilla& ed = ide.Window().Editor();

  // Fore and Back return Scintilla's packed colour for a style, and the tests compare them with
  // SciColor values, so both sides must use the same packing.
  long Fore(int style) const { return ed.SendScintilla(Sci::SCI_STYLEGETFORE, static_cast<unsigned long>(style)); }
  long Back(int style) const { return ed.SendScintilla(Sci::SCI_STYLEGETBACK, static_cast<unsigned long>(style)); }
  long Size(int style) const { return ed.SendScintilla(Sci::SCI_STYLEGETSIZE, static_cast<unsigned long>(style)); }
  QString Font(int style) const {
    // The buffer is zero-filled so the copied name ends in a terminator for fromLatin1.
    char name[128] = {};
    ed.SendScintilla(Sci::SCI_STYLEGETFONT, static_cast<unsigned long>(style), name);
    return QString::fromLatin1(name);
  }
  long MarginWidth(int margin) const {
    return ed.SendScintilla(Sci::SCI_GETMARGINWIDTHN, static_cast<unsigned long>(margin));
  }

  // Foreground colours of styles 1 to 12 and the background every style has.
  void ExpectStyles(long style7, long background, int size) {
    // Indexed by style number; entry 0 is a placeholder, since style 0 is checked against
    // STYLE_DEFAULT instead; style 7 is passed in because start-up (255,0,0) and the background
    // options (136,0,0) give it different colours.
    const long fore[] = {0,
                         SciColor(0, 100, 0),  SciColor(0, 136, 0), SciColor(180, 0, 0), SciColor(200, 0, 0),
                         SciColor(0, 0, 185),  SciColor(0, 0, 175), style7,              SciColor(136, 0, 136),
                         SciColor(0, 68, 136), SciColor(0, 0, 0),   SciColor(0, 0, 0),   SciColor(85, 85, 85)};
    // Style 0 takes the default style's foreground, copied by the clear-all.
    EXPECT_EQ(Fore(0), Fore(Sci::STYLE_DEFAULT));
    for (int style = 1; style <= 12; ++style) EXPECT_EQ(Fore(style), fore[style]) << "style " << style;
    // Background, size and font are checked from style 0, unlike the foreground loop, which starts
    // at 1.
    for (int style = 0; style <= 12; ++style) {
      EXPECT_EQ(Back(style), background) << "style " << style;
      EXPECT_EQ(Size(style), size) << "style " << style;
      EXPECT_EQ(Font(style), oz::ide::EditorFontFamily()) << "style " << style;
    }
  }
};

// Start-up: style 7 red, background 243,242,212, size 9, a 46-wide line-number margin and a
// 14-wide symbol margin.
TEST_F(EditorFixture, LookAfterStartUp) {
  ExpectStyles(SciColor(255, 0, 0), SciColor(243, 242, 212), 9);
  EXPECT_EQ(MarginWidth(0), 46);
  EXPECT_EQ(ed.SendScintilla(Sci::SCI_GETMARGINTYPEN, 0UL), long(Sci::SC_MARGIN_NUMBER));
  EXPECT_EQ(MarginWidth(1), 14);
  EXPECT_EQ(ed.SendScintilla(Sci::SCI_GETMARGINTYPEN, 1UL), long(Sci::SC_MARGIN_SYMBOL));
  EXPECT_EQ(ed.SendScintilla(Sci::SCI_GETCARETLINEVISIBLE), 1);
  EXPECT_EQ(ed.SendScintilla(Sci::SCI_GETCARETLINEBACK), SciColor(225, 225, 220));
  // Each marker number is paired with the symbol SCI_MARKERSYMBOLDEFINED must report for it.
  const struct {
    int marker, symbol;
  } markers[] = {{9, Sci::SC_MARK_VLINE}, {5, Sci::SC_MARK_EMPTY}, {6, Sci::SC_MARK_ARROWDOWN},
                 {16, Sci::SC_MARK_LCORNERCURVE}};
  for (const auto& m : markers)
    EXPECT_EQ(ed.SendScintilla(Sci::SCI_MARKERSYMBOLDEFINED, static_cast<unsigned long>(m.marker)), m.symbol);
  // The font is a monospace face.
  EXPECT_TRUE(QFontInfo(QFont(oz::ide::EditorFontFamily())).fixedPitch());
}

// After any of options 32 to 36, margin 0 narrows from 46 to 40 and style 7 turns 136,0,0, and the
// sub panel takes the same base colour with black text.
TEST_F(EditorFixture, EachBackgroundOptionReappliesTheStyles) {
  const struct {
    int number;
    long color;
  } options[] = {{32, SciColor(250, 250, 230)},
                 {33, SciColor(255, 255, 254)},
                 {34, SciColor(245, 255, 245)},
                 {35, SciColor(240, 240, 248)},
                 {36, SciColor(235, 235, 235)}};
  for (const auto& o : options) {
    SCOPED_TRACE(o.number);
    ide.Window().MenuAction(o.number)->trigger();
    ExpectStyles(SciColor(136, 0, 0), o.color, 9);
    EXPECT_EQ(MarginWidth(0), 40);
    EXPECT_EQ(MarginWidth(1), 14);
    const QColor panel = ide.Window().SubPanel().palette().color(QPalette::Base);
    // The panel colour is packed through SciColor so it compares with the editor's value in the
    // same form.
    EXPECT_EQ(SciColor(panel.red(), panel.green(), panel.blue()), o.color);
    EXPECT_EQ(ide.Window().SubPanel().palette().color(QPalette::Text), QColor(Qt::black));
  }
}

TEST_F(EditorFixture, FontOptionsChangeOnlyFonts) {
  // Order matters here: with no background option yet, only the size changes and the start-up
  // margin and style 7 stay.
  ide.Window().MenuAction(31)->trigger();  // SetFont 10 before any background option
  ExpectStyles(SciColor(255, 0, 0), SciColor(243, 242, 212), 10);
  EXPECT_EQ(MarginWidth(0), 46);

  ide.Window().MenuAction(34)->trigger();  // LightGreen
  ide.Window().MenuAction(30)->trigger();  // SetFont 9 keeps the background, the margin and style 7
  ExpectStyles(SciColor(136, 0, 0), SciColor(245, 255, 245), 9);
  EXPECT_EQ(MarginWidth(0), 40);
}

// Styles of a line as one character each: 0-9, then 'a' for 10.
std::string Styled(std::string_view line) {
  // Static, so the keyword set is built once and shared by every call.
  static const oz::ide::KeywordSet keywords(oz::ide::KeywordLists());
  // Prefilled with 255, which maps to no digit or letter, so a character StyleLine leaves unstyled
  // fails the comparison.
  std::vector<uint8_t> styles(line.size(), 255);
  oz::ide::StyleLine(line, keywords, styles);
  std::string out;
  // For example, style 2 becomes '2', style 10 becomes 'a'.
  for (uint8_t s : styles) out += s < 10 ? char('0' + s) : char('a' + s - 10);
  return out;
}

// Trace of "x = 1 ' note": x is 9, blanks 0, '=' 8, the digit 2, then style 1 from the quote to
// the end.
TEST(Lexer, StylesOfEachCharacter) {
  const struct {
    std::string_view line, styles;
  } cases[] = {
      {"' a comment", "11111111111"},
      {"x = 1 ' note", "908020111111"},
      {"DEFNUM x y", "3333330909"},           // list 0
      {"DefNum x", "33333309"},               // any case
      {"IF a = b THEN GOTO x", "44090809044440444409"},  // list 1
      {"s = left$ t 2", "9080444440902"},     // left$ is one word
      {"LOADIMAGE@STARTPATH", "4444444444444444444"},
      {"loadimage@startpathx", "99999999999999999999"},  // not a keyword: a longer word
      {"n = SQR(2)", "9080555828"},           // list 2
      {"w = winhigh", "90806666666"},         // list 3
      {"s = \"it's\"", "9080777777"},         // a quote inside a string is no comment
      {"s = \"open", "9080aaaaa"},             // unclosed string
      {"n = 1.5e+3 + .25", "9080222222080222"},
      {"n = 2nd", "9080999"},                 // digits run into a word
      {"a.i = 3 % 2", "98908020802"},
      {"PRINT 10 20 \"x\" & y", "4444402202207770809"},
      {"SUBKEYDOWN <ESC>", "4444444444089998"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Styled(c.line), c.styles) << c.line;
}

TEST_F(EditorFixture, TheLexerStylesTheEditorText) {
  ide.Window().show();
  ed.setText("DEFNUM x\r\n' note\r\ns = \"abc\r\n");
  QApplication::processEvents();
  // Colourising from 0 to -1 styles the whole text before the positions are read.
  ed.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
  auto styleAt = [&](int pos) { return ed.SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(pos)); };
  // "DEFNUM x\r\n" is 10 bytes, so 7 is the x and 10 the comment's quote; the comment line is 8
  // bytes, so the third line starts at 18 and 22 is its opening quote.
  EXPECT_EQ(styleAt(0), 3);   // DEFNUM
  EXPECT_EQ(styleAt(7), 9);   // x
  EXPECT_EQ(styleAt(10), 1);  // the comment
  EXPECT_EQ(styleAt(22), 10); // the unclosed string
}

TEST_F(EditorFixture, TypingInALongScriptRestylesOnlyTheLinesItChanged) {
  ide.Window().show();
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "x = x + " + std::to_string(i) + " ' line\r\n";
  ed.setText(QString::fromLatin1(text));
  ed.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
  QApplication::processEvents();
  // BytesStyled counts every byte the lexer styles; after the full colourise it must cover at
  // least the whole text.
  const qint64 before = ide.Window().Lexer().BytesStyled();
  ASSERT_GE(before, qint64(text.size()));

  ed.setCursorPosition(10000, 0);
  ed.ensureLineVisible(10000);
  QApplication::processEvents();
  // The count is taken after scrolling, so styling done for the newly shown lines is not charged
  // to the key.
  const qint64 afterScroll = ide.Window().Lexer().BytesStyled();
  QTest::keyClicks(ed.viewport(), "y");
  QApplication::processEvents();
  // Each line is about 22 bytes, so the bound of 6000 bytes is far below the roughly 440,000 of
  // the script.
  const qint64 restyled = ide.Window().Lexer().BytesStyled() - afterScroll;
  EXPECT_GT(restyled, 0);
  // At most a screenful of lines, never the script.
  EXPECT_LT(restyled, 200 * 30);
  EXPECT_EQ(ed.text(10000).left(1), "y");
}

}  // namespace

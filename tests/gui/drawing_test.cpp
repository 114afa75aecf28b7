// Drawing commands on the real window: which pixels carry a colour and
// which must not.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <map>

#include "gui_run.h"

namespace {

using oz::Color;
using oz::test::GuiRun;

// Each DrawCase gives script lines that run after a 300 x 200 window, pixels that must have a
// colour and pixels that must not. The parameterised Drawing suite runs every case in a fresh
// GuiRun and reads its pixels through run.Pixel. Colours are packed with red in the low byte and
// blue in the high byte, so FRONTCOLOR 255 0 0 draws kRed, 0x0000FF. The Print tests work out the
// expected text cells from QFontMetrics of the window's TextFont, and Colours counts the pixels of
// a box by colour to tell text from background.
constexpr Color kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000,
                kYellow = 0x00FFFF;

// One pixel position with the colour it is compared against.
struct Px {
  int x, y;
  Color color;
};

struct DrawCase {
  const char* name;
  std::initializer_list<std::string_view> lines;  // after a 300 x 200 window
  std::initializer_list<Px> is;                   // pixels that have this colour
  std::initializer_list<Px> isNot;                // pixels that must not
};

const DrawCase kCases[] = {
    {"pset", {"PSET 5 5"}, {{5, 5, kBlack}}, {{6, 5, kBlack}, {5, 6, kBlack}}},
    {"pset_front_colour", {"FRONTCOLOR 255 0 0", "PSET 7 8"}, {{7, 8, kRed}}, {}},
    {"pset_rounds_half_to_even", {"PSET 2.5 3.5"}, {{2, 4, kBlack}}, {{3, 4, kBlack}, {2, 3, kBlack}}},
    {"line_leaves_out_its_last_pixel", {"LINE 0 0 10 0"}, {{0, 0, kBlack}, {9, 0, kBlack}}, {{10, 0, kBlack}}},
    {"line_diagonal_rgb", {"LINE 0 0 100 100 RGB 255 0 0"}, {{0, 0, kRed}, {50, 50, kRed}, {99, 99, kRed}},
     {{100, 100, kRed}, {51, 50, kRed}}},
    {"line_backwards", {"LINE 20 5 10 5"}, {{20, 5, kBlack}, {11, 5, kBlack}}, {{10, 5, kBlack}}},
    {"line_steep", {"LINE 3 0 5 20"}, {{3, 0, kBlack}, {4, 10, kBlack}}, {{5, 20, kBlack}}},
    {"line_rgb_components_held_in_range", {"LINE 0 0 10 0 RGB 300 0 0"}, {{5, 0, kRed}}, {}},
    {"line_lower_case_rgb_draws_front", {"LINE 0 0 10 0 rgb 255 0 0"}, {{5, 0, kBlack}}, {}},
    {"line_from_far_away", {"LINE -2000000000 7 2000000000 7"}, {{0, 7, kBlack}, {299, 7, kBlack}}, {{0, 6, kBlack}}},
    {"lineto_from_setpos", {"SETPOS 10 10", "LINETO 10 20"}, {{10, 10, kBlack}, {10, 19, kBlack}},
     {{10, 20, kBlack}}},
    {"lineto_from_line_end", {"LINE 0 0 10 10", "LINETO 30 10"}, {{10, 10, kBlack}, {29, 10, kBlack}}, {}},
    {"rect_outline", {"RECT 10 10 50 20"},
     {{10, 10, kBlack}, {59, 10, kBlack}, {10, 29, kBlack}, {59, 29, kBlack}, {30, 10, kBlack}, {30, 29, kBlack}},
     {{60, 10, kBlack}, {10, 30, kBlack}, {30, 20, kBlack}, {9, 10, kBlack}}},
    {"rect_inside_left_untouched", {"MAINCOLOR 0 255 0", "RECT 10 10 50 20"}, {{30, 20, kGreen}, {10, 10, kBlack}},
     {}},
    {"rect_rgb_outline_and_fill", {"RECT 10 10 50 20 RGB 0 0 255 255 255 0"},
     {{10, 10, kBlue}, {59, 29, kBlue}, {11, 11, kYellow}, {58, 28, kYellow}}, {{60, 30, kBlue}, {60, 30, kYellow}}},
    {"rect_negative_size", {"RECT 60 30 -50 -20"}, {{10, 10, kBlack}, {59, 29, kBlack}}, {{60, 30, kBlack}}},
    {"ellipse_touches_its_box", {"ELLIPSE 20 20 41 21 RGB 255 0 0 0 255 0"},
     {{40, 20, kRed}, {40, 40, kRed}, {20, 30, kRed}, {60, 30, kRed}, {40, 30, kGreen}},
     {{20, 20, kRed}, {61, 30, kRed}, {40, 41, kRed}, {60, 40, kRed}}},
    {"ellipse_outline_only", {"ELLIPSE 20 20 41 21"}, {{40, 20, kBlack}}, {{40, 30, kBlack}}},
    {"circle", {"CIRCLE 50 50 10"}, {{50, 40, kBlack}, {40, 50, kBlack}, {59, 50, kBlack}, {50, 59, kBlack}},
     {{60, 50, kBlack}, {50, 60, kBlack}, {50, 50, kBlack}, {41, 41, kBlack}}},
    {"circle_with_huge_radius", {"CIRCLE 0 0 2000000000"}, {}, {{10, 10, kBlack}}},
    {"boxes_reaching_past_the_number_range",
     {"RECT 2000000000 5 2000000000 5", "ELLIPSE -2147483648 -2147483648 2147483647 2147483647",
      "PRINT 2147483647 2147483647 \"far\"", "PRINT 1 1 \"x\"", "PRINT -2000000000 5 \"far\""},
     {}, {{200, 100, kBlack}}},
    {"fill_inside_a_box", {"RECT 10 10 50 20", "FILLCOLOR 30 20 RGB 255 0 0"},
     {{11, 11, kRed}, {58, 28, kRed}, {10, 10, kBlack}}, {{5, 5, kRed}, {60, 20, kRed}}},
    {"fill_from_outside", {"RECT 10 10 50 20", "FILLCOLOR 5 5 RGB 0 0 255"}, {{0, 0, kBlue}, {299, 199, kBlue}},
     {{30, 20, kBlue}, {10, 10, kBlue}}},
    {"fill_same_colour_changes_nothing", {"FILLCOLOR 5 5 RGB 255 255 255"}, {{5, 5, kWhite}}, {}},
    {"fill_outside_the_image", {"FILLCOLOR -5 5 RGB 255 0 0"}, {{0, 5, kWhite}}, {}},
    {"maincolor_fills_everything", {"PSET 1 1", "MAINCOLOR 0 0 255"}, {{1, 1, kBlue}, {299, 199, kBlue}}, {}},
    {"shared_coordinate_slots", {"PSET 40 41", "PSET * 9"}, {{40, 41, kBlack}, {40, 9, kBlack}}, {}},
    {"variables_as_coordinates", {"DEFNUM x", "x = 12", "PSET x x"}, {{12, 12, kBlack}}, {}},
    {"undeclared_coordinates_read_zero", {"PSET q q"}, {{0, 0, kBlack}}, {}},
};

// The parameter type is DrawCase; ValuesIn below makes one test per row of kCases.
class Drawing : public testing::TestWithParam<DrawCase> {};

TEST_P(Drawing, Pixels) {
  GuiRun run;
  // The WIN line comes first, then the case's lines, passed whole to StartRun.
  run.interp.StartRun("WIN 0 0 300 200 WS_CAPTION\r\n" + oz::test::Lines(GetParam().lines));
  ASSERT_EQ(run.Error(), "");
  ASSERT_NE(run.Window(), nullptr);
  // Each failing pixel is reported with its coordinates.
  for (const Px& p : GetParam().is)
    EXPECT_EQ(run.Pixel(p.x, p.y), p.color) << "(" << p.x << ", " << p.y << ")";
  for (const Px& p : GetParam().isNot)
    EXPECT_NE(run.Pixel(p.x, p.y), p.color) << "(" << p.x << ", " << p.y << ")";
}

// Each case name becomes the test's name, so names must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Window, Drawing, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DrawCase>& i) { return std::string(i.param.name); });

// The pixels of the window image in a box, counted by colour.
std::map<Color, int> Colours(const GuiRun& run, QRect box) {
  // QRect's right() and bottom() are left + width - 1 and top + height - 1, so the inclusive loops
  // cover exactly width x height pixels.
  std::map<Color, int> n;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) ++n[run.Pixel(x, y)];
  return n;
}

TEST(Print, WritesInTheFrontColourOnAnOpaqueCell) {
  GuiRun run;
  // The cell starting at 20,30 is the text's advance width by the font height. Only red and blue
  // inside it, with white just to its left, right and below, prove the background covers exactly
  // that cell.
  run.Run({"WIN 0 0 300 200 WS_CAPTION", "FRONTCOLOR 255 0 0", "BACKCOLOR 0 0 255", "PRINT 20 30 \"Hello  there\""});
  ASSERT_EQ(run.Error(), "");
  const QFontMetrics fm(run.Window()->TextFont());
  const int w = fm.horizontalAdvance(QStringLiteral("Hello  there")), h = fm.height();
  const std::map<Color, int> cell = Colours(run, QRect(20, 30, w, h));
  EXPECT_EQ(cell.size(), 2u);  // no anti-aliasing: text and background only
  EXPECT_GT(cell.at(kRed), 20);
  EXPECT_GT(cell.at(kBlue), 20);
  EXPECT_EQ(run.Pixel(19, 30), kWhite);
  EXPECT_EQ(run.Pixel(20 + w, 30), kWhite);
  EXPECT_EQ(run.Pixel(20, 30 + h), kWhite);
  EXPECT_EQ(run.printed, std::vector<std::string>{"Hello  there"});
}

TEST(Print, EachCharacterAtItsOwnAdvanceWithoutLigaturesOrKerning) {
  // The pair printed at once must give the same image as its first letter printed alone and its
  // second printed at 10 plus the first letter's advance. A ligature or kerning would move pixels
  // and break the match.
  for (const char* pair : {"fi", "AV", "ff"}) {
    GuiRun joined, apart;
    joined.Run({"WIN 0 0 200 60 WS_CAPTION", (std::string("PRINT 10 10 \"") + pair + "\"").c_str()});
    const QFontMetrics fm(joined.Window()->TextFont());
    const int first = fm.horizontalAdvance(QString(QChar(pair[0])));
    apart.Run({"WIN 0 0 200 60 WS_CAPTION", (std::string("PRINT 10 10 \"") + pair[0] + "\"").c_str(),
               (std::string("PRINT ") + std::to_string(10 + first) + " 10 \"" + pair[1] + "\"").c_str()});
    EXPECT_EQ(joined.Window()->ClientImage(), apart.Window()->ClientImage()) << pair;
  }
}

TEST(Print, MainColorBecomesTheTextBackground) {
  GuiRun run;
  // No white in the top-left 2 x 2 of the text cell shows that the text background takes MAINCOLOR
  // and does not stay white.
  run.Run({"WIN 0 0 300 200 WS_CAPTION", "MAINCOLOR 0 255 0", "PRINT 0 0 \"i\""});
  const std::map<Color, int> cell = Colours(run, QRect(0, 0, 2, 2));
  EXPECT_EQ(cell.count(kWhite), 0u);
}

TEST(Print, LineToStartsWhereTheTextEnds) {
  GuiRun run;
  // After PRINT, the current position is the end of the text, at 10 plus its advance. LINETO draws
  // from there, so 10 + w and 150 are black, and it leaves posX at 200.
  run.Run({"WIN 0 0 300 200 WS_CAPTION", "PRINT 10 10 \"abc\"", "LINETO 200 10"});
  const int w = QFontMetrics(run.Window()->TextFont()).horizontalAdvance(QStringLiteral("abc"));
  EXPECT_EQ(run.interp.window().posX, 200);
  EXPECT_EQ(run.Pixel(10 + w, 10), kBlack);
  EXPECT_EQ(run.Pixel(150, 10), kBlack);
}

TEST(Print, ItemsAsTheyAreWritten) {
  GuiRun run;
  // Numbers print with a leading space and show decimals only when they have a fraction: 7 gives "
  // 7", 0.5 gives " 0.50" at the two decimals in force before SETDECIMALS, and 1/3 gives " 0.333"
  // at three. With n = 2, a.n reads a.2. There are eight PRINTs but seven entries, because PRINT 1
  // 1 k adds nothing.
  run.Run({"WIN 0 0 300 200 WS_CAPTION", "DEFNUM n a[3]", "DEFSTR s t[2]", "DEFINT k", "n = 7", "PRINT 1 1 n",
           "n = 0.5", "PRINT 1 1 n", "SETDECIMALS 3", "PRINT 1 1 (1/3)", "SETDECIMALS 2", "s = \"str\"",
           "PRINT 1 1 s", "a.2 = 4", "PRINT 1 1 a.2", "n = 2", "PRINT 1 1 a.n", "SETSTRDIM t.1 = s",
           "PRINT 1 1 t.1", "PRINT 1 1 k"});
  ASSERT_EQ(run.Error(), "");
  EXPECT_EQ(run.printed, (std::vector<std::string>{" 7", " 0.50", " 0.333", "str", " 4", " 4", "str"}));
}

TEST(Print, NegativeCoordinatesOnlyForElementsAndStrings) {
  // A "-" coordinate is no literal for a quoted text: the slots keep 5 and 6.
  GuiRun quoted;
  quoted.Run({"WIN 0 0 300 200 WS_CAPTION", "PSET 5 6", "PRINT -1 -1 \"q\""});
  ASSERT_EQ(quoted.Error(), "");
  // The quoted text was placed at the old slots, so posY keeps 6 and posX moved past 5 by the
  // width of "q".
  EXPECT_EQ(quoted.interp.window().posY, 6);
  EXPECT_GT(quoted.interp.window().posX, 5);
  // For a string variable it is.
  GuiRun string;
  string.Run({"WIN 0 0 300 200 WS_CAPTION", "DEFSTR s", "s = \"x\"", "PSET 5 6", "PRINT -3 -2 s"});
  ASSERT_EQ(string.Error(), "");
  // The string variable was printed at -3,-2: posY is -2, and posX ends at -3 plus the width of
  // "x", still below 5.
  EXPECT_EQ(string.interp.window().posY, -2);
  EXPECT_LT(string.interp.window().posX, 5);
}

}  // namespace

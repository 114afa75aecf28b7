// The script window itself: flags and geometry per style word, caption,
// size, the image, the timer, message boxes, and what CLOSEWIN, an error and
// a second WIN leave behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include "interp/window_style.h"
#include "gui_run.h"

namespace {

using oz::ScriptWindow;
using oz::test::GuiRun;

// Counts visible top-level ScriptWindows, to check that a replaced or closed window is really off
// the screen and not just detached from the run.
int VisibleScriptWindows() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (dynamic_cast<ScriptWindow*>(w) && w->isVisible()) ++n;
  return n;
}

// One style word and the features it must give: minimize and maximize buttons, a resizable frame,
// staying on top, and horizontal and vertical scroll bars.
struct StyleCase {
  const char* word;
  bool minimize, maximize, sizable, onTop, hbar, vbar;
};

// Only HVSCROLL, VSCROLL and HSCROLL give bars; the lower-case row expects exactly what WS_CAPTION
// gives.
const StyleCase kStyles[] = {
    {"WS_CAPTION", false, false, false, false, false, false},
    {"WS_CAPTION|WS_SIZEBOX", false, false, true, false, false, false},
    {"WS_OVERLAPPED", true, true, true, false, false, false},
    {"HVSCROLL", false, false, false, false, true, true},
    {"VSCROLL", false, false, false, false, false, true},
    {"HSCROLL", false, false, false, false, true, false},
    {"MINMAXSIZE", true, true, true, false, false, false},
    {"MINMAXSIZEONTOP", true, true, true, true, false, false},
    {"CAPTIONONTOP", false, false, false, true, false, false},
    {"MINSIZEONTOP", true, false, true, true, false, false},
    {"WS_CAPTION|WS_MINIMIZEBOX", true, false, false, false, false, false},
    {"WS_CAPTION|WS_MINIMIZEBOX|WS_MAXIMIZEBOX", true, true, false, false, false, false},
    {"WS_CAPTION|WS_MINIMIZEBOX|WS_MAXIMIZEBOX|WS_SIZEBOX", true, true, true, false, false, false},
    {"ws_caption", false, false, false, false, false, false},  // any other word
};

class Styles : public testing::TestWithParam<StyleCase> {};

TEST_P(Styles, FlagsAndBars) {
  const StyleCase& c = GetParam();
  GuiRun run;
  run.Run({"WIN 10 20 300 200 " + std::string(c.word) + " \"two words\""});
  ASSERT_EQ(run.Error(), "");
  ScriptWindow* w = run.Window();
  ASSERT_NE(w, nullptr);
  const Qt::WindowFlags f = w->windowFlags();
  // Title, system menu and close button are present under every style in the table.
  EXPECT_TRUE(f & Qt::WindowTitleHint);
  EXPECT_TRUE(f & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
  EXPECT_EQ(bool(f & Qt::WindowMinimizeButtonHint), c.minimize);
  EXPECT_EQ(bool(f & Qt::WindowMaximizeButtonHint), c.maximize);
  EXPECT_EQ(bool(f & Qt::WindowStaysOnTopHint), c.onTop);
  // A window counts as resizable when its minimum and maximum sizes differ; a fixed window has
  // them equal.
  EXPECT_EQ(w->minimumSize() != w->maximumSize(), c.sizable);
  EXPECT_EQ(w->ScrollBar(Qt::Horizontal) != nullptr, c.hbar);
  EXPECT_EQ(w->ScrollBar(Qt::Vertical) != nullptr, c.vbar);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("two words"));
  EXPECT_EQ(w->pos(), QPoint(10, 20));
  EXPECT_EQ(w->size(), QSize(300, 200));
  // The bars take their room from the client area.
  const oz::AreaSize area = w->ClientSize();
  // A vertical bar narrows the client area below the 300 set by WIN, and a horizontal bar makes it
  // lower than 200.
  EXPECT_EQ(area.width < 300, c.vbar);
  EXPECT_EQ(area.height < 200, c.hbar);
}

// Builds each test name from the style word by turning every non-alphanumeric character into '_',
// e.g. "WS_CAPTION|WS_SIZEBOX" becomes "WS_CAPTION_WS_SIZEBOX"; the cast to unsigned char keeps
// isalnum defined for negative chars. The upper- and lower-case WS_CAPTION names still differ.
INSTANTIATE_TEST_SUITE_P(Window, Styles, testing::ValuesIn(kStyles), [](const testing::TestParamInfo<StyleCase>& i) {
  std::string name = i.param.word;
  for (char& ch : name)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

// A quoted caption loses its outer spaces but keeps the inner ones, no caption gives an empty
// title, a string variable may supply it, and SETWINCAPTION replaces it.
TEST(Window, CaptionsFromTheLineOrAVariable) {
  const struct {
    std::initializer_list<std::string_view> lines;
    const char* title;
  } cases[] = {
      {{"WIN 0 0 100 100 WS_CAPTION \"  padded   caption  \""}, "padded   caption"},
      {{"WIN 0 0 100 100 WS_CAPTION"}, ""},
      {{"DEFSTR t", "t = \"from t\"", "WIN 0 0 100 100 WS_CAPTION t"}, "from t"},
      {{"WIN 0 0 100 100 WS_CAPTION \"first\"", "DEFSTR c", "c = \"second\"", "SETWINCAPTION c"}, "second"},
  };
  for (const auto& c : cases) {
    GuiRun run;
    run.Run(c.lines);
    ASSERT_NE(run.Window(), nullptr);
    EXPECT_EQ(run.Window()->windowTitle().toStdString(), c.title);
  }
}

// The drawing image is at least the screen's size whatever the window's size, and its far corner
// is white; ClientImage is cut to the 100x80 client area only.
TEST(Window, TheImageCoversTheScreenAndStartsWhite) {
  GuiRun run;
  run.Run({"WIN 0 0 100 80 WS_CAPTION"});
  const QSize screen = QGuiApplication::primaryScreen()->size();
  EXPECT_GE(run.Window()->Image().width(), screen.width());
  EXPECT_GE(run.Window()->Image().height(), screen.height());
  EXPECT_EQ(run.Pixel(screen.width() - 1, screen.height() - 1), 0xFFFFFFu);
  EXPECT_EQ(run.Window()->ClientImage().size(), QSize(100, 80));
}

TEST(Window, SetWinSizeMovesAndSizesAndGetAreaSizeReadsIt) {
  GuiRun run;
  // a and b start at 5, so reading 0 back shows that GETAREASIZE writes the area's origin, while w
  // and h match the size given to SETWINSIZE.
  run.Run({"WIN 0 0 100 80 WS_CAPTION", "DEFNUM a b w h", "a = 5", "b = 5", "SETWINSIZE 30 40 320 240",
           "GETAREASIZE a b w h"});
  ASSERT_EQ(run.Error(), "");
  EXPECT_EQ(run.Window()->pos(), QPoint(30, 40));
  EXPECT_EQ(run.Window()->size(), QSize(320, 240));
  EXPECT_EQ(run.Num("a"), 0.0f);
  EXPECT_EQ(run.Num("b"), 0.0f);
  EXPECT_EQ(run.Num("w"), 320.0f);
  EXPECT_EQ(run.Num("h"), 240.0f);
}

TEST(Window, AWindowLargerThanTheScreenCanBeDrawnOnEverywhere) {
  GuiRun run;
  const QSize screen = QGuiApplication::primaryScreen()->size();
  const int w = screen.width() + 100;
  // The width is 100 more than the screen's, and a PSET in its last column must still set the
  // pixel.
  run.Run({"WIN 0 0 " + std::to_string(w) + " 100 WS_OVERLAPPED", "PSET " + std::to_string(w - 1) + " 5"});
  EXPECT_EQ(run.Pixel(w - 1, 5), 0u);
}

TEST(Window, NoWindowGrowsPastTheDesktop) {
  GuiRun run;
  // Both sizes are clamped to the virtual desktop, enlarged to at least 4096x4096 by expandedTo,
  // so a pixel at 4000,4000 always lies inside and the image is never wider than that limit.
  run.Run({"WIN 0 0 2000000000 30000 WS_OVERLAPPED", "DEFNUM a b w h", "GETAREASIZE a b w h", "PSET 4000 4000"});
  ASSERT_EQ(run.Error(), "");
  const QSize desktop = QGuiApplication::primaryScreen()->virtualSize().expandedTo(QSize(4096, 4096));
  EXPECT_EQ(run.Num("w"), float(desktop.width()));
  EXPECT_EQ(run.Num("h"), float(desktop.height()));
  EXPECT_EQ(run.Pixel(4000, 4000), 0u);
  EXPECT_LE(run.Window()->Image().width(), desktop.width());
}

TEST(Window, ASecondWinReplacesTheFirst) {
  GuiRun run;
  run.Run({"WIN 0 0 100 100 WS_CAPTION \"one\"", "PSET 1 1", "WIN 0 0 120 90 WS_CAPTION \"two\""});
  // Lets the first window's hiding take effect before the visible windows are counted.
  QCoreApplication::processEvents();
  EXPECT_EQ(VisibleScriptWindows(), 1);
  EXPECT_EQ(run.Window()->windowTitle(), QStringLiteral("two"));
  // A white pixel where the first window drew shows that the second WIN starts a new image.
  EXPECT_EQ(run.Pixel(1, 1), 0xFFFFFFu);  // a fresh image
}

TEST(Window, CloseWinTakesTheWindowAwayAndLaterCommandsDoNothing) {
  GuiRun run;
  run.Run({"WIN 0 0 100 100 WS_CAPTION", "DEFSTR t", "CLOSEWIN", "SETWINCAPTION t", "PRINT 1 1 \"gone\"",
           "MAINCOLOR 0 0 0", "LINE 0 0 9 9", "DEFNUM a b w h", "GETAREASIZE a b w h"});
  EXPECT_EQ(run.Error(), "");
  EXPECT_EQ(run.Window(), nullptr);
  EXPECT_TRUE(run.printed.empty());
  EXPECT_EQ(run.Num("w"), 0.0f);
  QCoreApplication::processEvents();
  EXPECT_EQ(VisibleScriptWindows(), 0);
}

TEST(Window, AnErrorClosesTheWindow) {
  GuiRun run;
  run.Run({"WIN 0 0 100 100 WS_CAPTION", "PSET 1 1", "FRONTCOLOR 300 0 0", "PSET 2 2"});
  // FRONTCOLOR 300 is out of range on the script's third line; the widget goes away, but the
  // interpreter's window stays marked open and no longer active.
  EXPECT_EQ(run.Error(), "Error:Value out of range!,line: 3");
  EXPECT_EQ(run.Window(), nullptr);
  EXPECT_TRUE(run.interp.window().open);
  EXPECT_FALSE(run.interp.window().active);
}

TEST(Window, TimerOnAndOff) {
  GuiRun run;
  run.Run({"WIN 0 0 100 100 WS_CAPTION", "TIMERON 100"});
  EXPECT_NE(run.Window()->TimerId(), 0);
  // The run is refused, so TIMEROFF never executes; a separate run is needed to see TIMEROFF clear
  // the id.
  run.Run({"TIMEROFF"});  // the window is still there: the run does not start
  EXPECT_NE(run.Window()->TimerId(), 0);
  GuiRun off;
  off.Run({"WIN 0 0 100 100 WS_CAPTION", "TIMERON 100", "TIMEROFF"});
  EXPECT_EQ(off.Window()->TimerId(), 0);
}

TEST(Window, MessageBoxesWithQuotedAndVariableParts) {
  GuiRun run;
  run.Run({"DEFSTR c t", "c = \"Caption\"", "t = \"Text & more\"", "MESSAGEBOX \"Hello there\" & \"the body\"",
           "MESSAGEBOX c & t", "MESSAGEBOX \"x\"&\"\""});
  EXPECT_EQ(run.Error(), "");
  EXPECT_EQ(run.boxes, (std::vector<std::string>{"Hello there|the body", "Caption|Text & more", "x|"}));
}

}  // namespace

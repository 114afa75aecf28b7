// Fonts and images in the script window: MAINFONT and CONTROLFONT, pictures
// loaded and drawn at their place, and the window saved as a BMP file.
#include <gtest/gtest.h>

#include <QFile>
#include <QScrollBar>
#include <QFontMetrics>
#include <QImage>
#include <filesystem>

#include <unistd.h>

#include "gui_run.h"

namespace {

using oz::test::ErrorOf;
using oz::test::GuiRun;

constexpr const char* kWin = "WIN 0 0 300 200 WS_CAPTION \"pictures\"";

// Same PRINT in two runs, one with the default font and one after MAINFONT, so the heights can be
// compared; weight 700 is expected to come out as QFont::Bold.
TEST(Fonts, MainFontChangesPrintsCell) {
  GuiRun small, big;
  small.Run({kWin, "PRINT 10 10 \"Wide text\""});
  big.Run({kWin, "MAINFONT 24 700 <ITALIC> \"DejaVu Sans\"", "PRINT 10 10 \"Wide text\""});
  ASSERT_EQ(big.Error(), "");
  const QFont& f = big.Window()->TextFont();
  EXPECT_TRUE(f.italic());
  EXPECT_EQ(f.weight(), QFont::Bold);
  EXPECT_GT(QFontMetrics(f).height(), QFontMetrics(small.Window()->TextFont()).height());
  // The cell PRINT paints (its background) is as large as the font's.
  const int h = QFontMetrics(f).height();
  // Checks the last pixel row of the cell, y = 10 + h - 1 (for h = 28 that is row 37), one pixel
  // in from the text's left edge.
  EXPECT_EQ(big.Pixel(11, 10 + h - 1), oz::kWhite);
}

// CONTROLFONT names the control by the ID that WCONTROL gave it; the size is only required to
// exceed the 14 given, not to equal it.
TEST(Fonts, ControlFontSetsTheControlsFont) {
  GuiRun run;
  run.Run({kWin, "WCONTROL WBUTTON 10 10 120 30 SYS_TYPE 100", "CONTROLFONT 100 14 400 <UNDERLINE> \"DejaVu Sans\""});
  ASSERT_EQ(run.Error(), "");
  const QFont f = run.Window()->ScriptControlsOf().Widget(100)->font();
  EXPECT_TRUE(f.underline());
  EXPECT_GT(f.pixelSize(), 14);
}

TEST(Fonts, Messages) {
  const struct {
    std::vector<const char*> lines;
    const char* report;
  } cases[] = {
      {{kWin, "MAINFONT 12 400 italic \"DejaVu Sans\""}, "Error:Invalid Font flag!'italic',line: 2"},
      {{kWin, "MAINFONT 12 400 0"}, "Error(SF):String missing or invalid!,line: 2"},
      {{kWin, "MAINFONT 12 400 0 \"DejaVu"}, "Error:Invalid String!,line: 2"},
      {{kWin, "CONTROLFONT 100 12 400 0 \"DejaVu Sans\""}, "Error(ID):ID Not Found!,line: 2"},
      {{kWin, "SHOWIMAGE # 0 0"}, "Error:Variable not found!'#',line: 2"},
      {{kWin, "DEFSTR f", "LOADIMAGE pic <BITMAP> f"}, "Error:Variable not found!'pic',line: 3"},
      {{"MAINFONT 12 400 0 \"x\""}, "Error:Window is not open!,line: 1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf(c.lines), c.report) << c.lines.back();
  }
}

// A 20 by 10 blue picture with one red pixel at its top-left corner marks where the image's origin
// lands; it is saved in both formats so each loader is exercised. The folder name carries the
// process ID so that concurrent test processes do not share it.
struct Pictures : testing::Test {
  std::string dir = (std::filesystem::temp_directory_path() / ("ozpic_" + std::to_string(::getpid()))).string();
  void SetUp() override {
    std::filesystem::create_directories(dir);
    QImage square(20, 10, QImage::Format_RGB32);
    square.fill(QColor(0, 0, 255));
    square.setPixelColor(0, 0, QColor(255, 0, 0));
    ASSERT_TRUE(square.save(QString::fromStdString(dir + "/square.png")));
    ASSERT_TRUE(square.save(QString::fromStdString(dir + "/square.bmp")));
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(Pictures, LoadedPicturesAreDrawnWhereTheScriptSays) {
  for (const char* file : {"square.png", "square.bmp"}) {
    GuiRun run;
    run.Run({kWin, "DEFSTR f", "DEFNUM pic", ("f = \"" + dir + "/" + file + "\"").c_str(), "LOADIMAGE pic <BITMAP> f",
             "SHOWIMAGE pic 30 40"});
    ASSERT_EQ(run.Error(), "") << file;
    EXPECT_GT(run.Num("pic"), 0.0f);
    // Origin at (30, 40) is red, and (49, 49) is the far corner, 30 + 20 - 1 and 40 + 10 - 1; the
    // next two checks are one pixel past the right and bottom edges.
    EXPECT_EQ(run.Pixel(30, 40), oz::MakeColor(255, 0, 0)) << file;
    EXPECT_EQ(run.Pixel(49, 49), oz::MakeColor(0, 0, 255)) << file;
    EXPECT_EQ(run.Pixel(50, 40), oz::kWhite) << file;
    EXPECT_EQ(run.Pixel(30, 50), oz::kWhite) << file;
  }
}

// pic starts at 7 so that reading 0 afterwards shows the failed load stored 0; showing handle 0
// then raises no error and leaves (0, 0) white.
TEST_F(Pictures, AFileThatCannotBeReadGivesHandleZeroWhichDrawsNothing) {
  GuiRun run;
  run.Run({kWin, "DEFSTR f", "DEFNUM pic", "pic = 7", ("f = \"" + dir + "/none.png\"").c_str(),
           "LOADIMAGE pic <BITMAP> f", "SHOWIMAGE pic 0 0", "LOADIMAGE pic <PICTURE> f"});
  ASSERT_EQ(run.Error(), "");
  EXPECT_EQ(run.Num("pic"), 0.0f);  // an unknown type word loads nothing and stores nothing
  EXPECT_EQ(run.Pixel(0, 0), oz::kWhite);
}

TEST_F(Pictures, ShowImageAtGetScrollFollowsTheWindowsBar) {
  GuiRun run;
  // The range is set on bar -2, and the same -2 is passed to SHOWIMAGE@GETSCROLL so that it reads
  // that bar's position each time the scroll subroutine runs.
  run.Run({"WIN 0 0 300 200 VSCROLL \"bars\"", "DEFSTR f", "DEFNUM pic", ("f = \"" + dir + "/square.png\"").c_str(),
           "LOADIMAGE pic <BITMAP> f", "SETSCROLLRANGE -2 0 100", "WAIT", "SUBVSCROLL",
           "SHOWIMAGE@GETSCROLL pic 30 40 -2", "ENDSUB"});
  ASSERT_EQ(run.Error(), "");
  run.Window()->ScrollBar(Qt::Vertical)->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // +10
  // One step of 10 moves the picture from y 40 to y 30, so its bottom row is 39 and (30, 40) falls
  // just below it.
  EXPECT_EQ(run.Pixel(30, 30), oz::MakeColor(255, 0, 0));  // drawn 10 higher
  EXPECT_EQ(run.Pixel(49, 39), oz::MakeColor(0, 0, 255));
  EXPECT_EQ(run.Pixel(30, 40), oz::kWhite);
}

TEST_F(Pictures, SaveBitmapWritesA24BitBmpOfTheWindow) {
  GuiRun run;
  const std::string out = dir + "/saved.bmp";
  run.Run({kWin, "MAINCOLOR 0 128 0", "RECT 10 10 50 30 RGB 255 255 0 255 255 0", "DEFSTR f",
           ("f = \"" + out + "\"").c_str(), "SAVEBITMAP f"});
  ASSERT_EQ(run.Error(), "");
  QFile file(QString::fromStdString(out));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Only the headers are read: offset 28 is the bits-per-pixel field of a BMP info header.
  const QByteArray header = file.read(30);
  EXPECT_EQ(header.left(2), "BM");
  EXPECT_EQ(uint8_t(header[28]), 24);  // bits per pixel
  const QImage back(QString::fromStdString(out));
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back.size(), run.Window()->ClientImage().size());
  // Both sides are converted to RGB32 so that only the pixels are compared, not the formats each
  // image happens to be stored in.
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), run.Window()->ClientImage().convertToFormat(QImage::Format_RGB32));
}

}  // namespace

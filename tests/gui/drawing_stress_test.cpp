// Drawing commands with coordinates from the edges of the number range, in
// many combinations, on the real window: nothing may crash, hang, overflow
// or draw outside the image (the sanitizer build watches).
#include <gtest/gtest.h>

#include <random>

#include "gui_run.h"

namespace {

TEST(DrawingStress, ExtremeCoordinatesAreDrawnOrClippedQuietly) {
  const char* values[] = {"0",          "1",           "-1",         "5",   "399",  "400",  "599",    "800",
                          "2147483647", "-2147483648", "2147483648", "1e9", "-1e9", "12.5", "-0.5",   "65535",
                          "65536",      "4194304",     "-4194305",   "nan", "x",    "big",  "negbig", "."};
  const char* commands[] = {"PSET", "SETPOS", "LINETO", "LINE", "RECT", "ELLIPSE", "CIRCLE", "FILLCOLOR", "PRINT"};
  std::mt19937 rng(20261212);
  auto pick = [&](auto& table) { return table[rng() % std::size(table)]; };

  std::string script = "DEFNUM x big negbig\r\nx = 7\r\nbig = 3000000000\r\nnegbig = -3000000000\r\n"
                       "WIN 0 0 400 300 WS_OVERLAPPED\r\n";
  for (int i = 0; i < 3000; ++i) {
    const std::string command = pick(commands);
    std::string line = command;
    const int words = command == "FILLCOLOR" ? 2 : command == "CIRCLE" ? 3 : command == "PRINT" ? 2 : 4;
    for (int k = 0; k < words; ++k) line += std::string(" ") + pick(values);
    if (command == "FILLCOLOR") line += " RGB 10 20 30";
    else if (command == "PRINT") line += " \"text\"";
    else if ((command == "RECT" || command == "ELLIPSE") && rng() % 2) line += " RGB 1 2 3 4 5 6";
    script += line + "\r\n";
  }
  oz::test::GuiRun run;
  run.interp.StartRun(script);
  EXPECT_EQ(run.Error(), "");
  ASSERT_NE(run.Window(), nullptr);
  EXPECT_EQ(run.printed.size(), size_t(std::count(script.begin(), script.end(), '"') / 2));
}

}  // namespace

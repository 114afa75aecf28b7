// Picture files as LOADIMAGE reads them, through the same loader: any bytes
// in a file named as a BMP, PNG, JPEG, GIF or icon give a picture or none,
// never a crash.  The first byte chooses the name and the icon reader.
#include <QGuiApplication>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "gui/picture_file.h"
#include "scratch_folder.h"

namespace {
QGuiApplication* app = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  oz::fuzz::WorkInScratchFolder("oz_fuzz_picture");
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  app = new QGuiApplication(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kNames[] = {"p.bmp", "p.png", "p.jpg", "p.gif", "p.ico", "p"};
  const char* name = kNames[data[0] % 6];
  std::ofstream(name, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data + 1),
                                                                 std::streamsize(size - 1));
  const QImage picture = oz::LoadPicture(name, data[0] & 0x80);
  if (!picture.isNull() && picture.format() != QImage::Format_ARGB32) std::abort();
  return 0;
}

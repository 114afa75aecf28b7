// The GUI tests run on the real widgets, offscreen unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "commands/command_table.h"

int main(int argc, char** argv) {
  oz::OpenCommands();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

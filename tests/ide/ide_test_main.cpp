// The IDE tests run on the real widgets, offscreen, with their settings in a
// scratch folder so that nothing a user keeps is read or changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "commands/command_table.h"

// Every test starts as a first start: nothing remembered from the one before.
class FreshSettings : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { QSettings().clear(); }
};

int main(int argc, char** argv) {
  oz::OpenCommands();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Orlo Zivir tests"));
  QCoreApplication::setApplicationName(QStringLiteral("ozivir-tests"));
  QTemporaryDir settingsDir;
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
  // Recovery copies go to a scratch folder too.
  QTemporaryDir recoveryDir;
  qputenv("OZIVIR_RECOVERY_DIR", recoveryDir.path().toLocal8Bit());
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
  return RUN_ALL_TESTS();
}

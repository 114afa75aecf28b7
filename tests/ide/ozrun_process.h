// ozrun as its own process, the way a user starts it: in a folder where the
// script's files land, on the offscreen platform.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

namespace oz::test {

struct OzrunResult {
  int exitCode;
  QByteArray out, err;
};

// `browser`: the script makes a WBROWSER.  Chromium, run as root, needs its
// sandbox off, and under the sanitizers its own leaks and sized deletes are
// not ours to report.
inline OzrunResult RunOzrunIn(const QString& folder, const QStringList& args, bool browser = false) {
  QProcess p;
  p.setWorkingDirectory(folder);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  if (browser) {
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":new_delete_type_mismatch=0"));
    env.insert(QStringLiteral("LSAN_OPTIONS"),
               QStringLiteral("suppressions=" OZ_SOURCE_DIR "/tests/support/third_party_leaks.supp"));
  }
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(OZRUN_PATH), args);
  EXPECT_TRUE(p.waitForFinished(60000));
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

}  // namespace oz::test

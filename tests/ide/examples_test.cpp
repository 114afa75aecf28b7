// Every example, by its results: each has an expected file beside it with
// what ozrun --headless --dump-vars --echo writes for it (after the events
// the file names) and, for a window, colours at a few points of its last
// picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "ozrun_process.h"

namespace {

struct Expected {
  QString events;
  struct Pixel {
    int x, y;
    QColor color;
  };
  QList<Pixel> pixels;
  QByteArray output;
};

Expected Read(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString() << ": every example needs its expected file";
  Expected e;
  while (!f.atEnd()) {
    const QByteArray line = f.readLine();
    const QString text = QString::fromLatin1(line).trimmed();
    if (text.startsWith(QLatin1Char('#'))) continue;
    if (text == QLatin1String("output:")) {
      e.output = f.readAll();
      break;
    }
    if (text.startsWith(QLatin1String("events:"))) e.events = text.mid(7).trimmed();
    if (text.startsWith(QLatin1String("pixel "))) {
      const QStringList p = text.split(QLatin1Char(' '));
      EXPECT_EQ(p.size(), 4) << text.toStdString();
      if (p.size() == 4) e.pixels.push_back({p[1].toInt(), p[2].toInt(), QColor(p[3])});
    }
  }
  return e;
}

TEST(Examples, EachGivesItsExpectedTranscriptAndPixels) {
  const QDir examples(QStringLiteral(OZ_EXAMPLES_DIR));
  const QStringList scripts = examples.entryList({QStringLiteral("*.obx")}, QDir::Files, QDir::Name);
  ASSERT_GE(scripts.size(), 8);
  for (const QString& script : scripts) {
    SCOPED_TRACE(script.toStdString());
    const Expected e = Read(examples.filePath(QFileInfo(script).completeBaseName() + QStringLiteral(".expected")));
    QTemporaryDir dir;  // the example's own files and its picture
    ASSERT_TRUE(dir.isValid());
    const QString shot = dir.filePath(QStringLiteral("last.png"));
    QStringList args{QStringLiteral("--headless"), QStringLiteral("--dump-vars"), QStringLiteral("--echo")};
    if (!e.events.isEmpty()) args << QStringLiteral("--events") << e.events;
    if (!e.pixels.isEmpty()) args << QStringLiteral("--screenshot") << shot;
    args << examples.filePath(script);
    const oz::test::OzrunResult r = oz::test::RunOzrunIn(dir.path(), args);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, QByteArray());
    EXPECT_EQ(r.out, e.output);
    if (e.pixels.isEmpty()) continue;
    const QImage picture(shot);
    ASSERT_FALSE(picture.isNull());
    for (const Expected::Pixel& px : e.pixels)
      EXPECT_EQ(picture.pixelColor(px.x, px.y).name(), px.color.name()) << "at " << px.x << "," << px.y;
  }
}

}  // namespace

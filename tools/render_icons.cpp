// render_icons SVG OUTDIR SIZE...: the application icon as PNG files of the
// given sizes (hicolor/NxN/apps/NAME.png), drawn by Qt's own SVG renderer,
// so that the pictures installed always match the scalable one.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: render_icons SVG OUTDIR SIZE...\n");
    return 2;
  }
  const QString svg = QString::fromLocal8Bit(argv[1]);
  const QString name = QFileInfo(svg).completeBaseName();
  const QIcon icon(svg);
  for (int i = 3; i < argc; ++i) {
    const int n = QString::fromLocal8Bit(argv[i]).toInt();
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(n);
    QDir().mkpath(dir);
    const QPixmap pixmap = icon.pixmap(QSize(n, n));
    if (pixmap.isNull() || !pixmap.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"))) {
      std::fprintf(stderr, "render_icons: cannot draw %s at %d (is Qt's SVG plugin installed?)\n", argv[1], n);
      return 1;
    }
  }
  return 0;
}

// orvelin-iconrender: renders the program's SVG icon as PNG files of the
// given sizes into DIR/NxN/apps/NAME.png, the layout of the hicolor theme.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <iostream>

int main(int argc, char* argv[]) {
  if (argc < 5) {
    std::cerr << "Aufruf: orvelin-iconrender ICON.svg ZIELVERZEICHNIS NAME GROESSE...\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::cerr << "Das Bild \"" << argv[1] << "\" kann nicht gelesen werden.\n";
    return 1;
  }
  for (int i = 4; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
    const QString file = dir + QLatin1Char('/') + QString::fromLocal8Bit(argv[3]) + QStringLiteral(".png");
    if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
      std::cerr << "Die Datei \"" << file.toStdString() << "\" kann nicht geschrieben werden.\n";
      return 1;
    }
  }
  return 0;
}

// The Qt canvas and the page targets: what lands in the files and on the
// pixels (page count, sizes, colours, clipping, pictures, arcs) and the
// error of a file that cannot be written.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <functional>

#include "core/Errors.h"
#include "render/PdfTarget.h"
#include "render/PngTarget.h"
#include "render/QtCanvas.h"
#include "render/SvgTarget.h"

namespace {

// Returns an empty array when the file cannot be opened, so the checks that follow (such as
// startsWith("%PDF-")) fail instead of the test stopping here.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// All three channels must be below 80. Black strokes count, and so do antialiased edges that are
// nearly black, but pure red, green or blue fills do not.
bool IsDark(QRgb c) { return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80; }

// The pixels of r (right and bottom outside) for which pred holds.
int Count(const QImage& image, QRect r, const std::function<bool(QRgb)>& pred) {
  // Both loops run up to r.bottom() and r.right(), which QRect puts one below its top plus height.
  // QRect(20, 20, 40, 40) therefore covers x and y 20..59, exactly 1600 pixels.
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (pred(image.pixel(x, y))) ++n;
  return n;
}

// 50.8 x 25.4 mm is 2 x 1 inch, so a page is 2*dpi by dpi pixels: 200 x 100 at 100 dpi, 600 x 300
// at 300 dpi.
TPageSetup SmallPage(int dpi) {
  TPageSetup s;
  s.widthMm = 50.8;  // 2 x 1 inch
  s.heightMm = 25.4;
  s.dpi = dpi;
  return s;
}

}  // namespace

class RenderTest : public QObject {
  Q_OBJECT

 private slots:
  void pdfHoldsItsPages_data();
  void pdfHoldsItsPages();
  void unwritableFileRaisesTheGermanError();
  void textWidthFollowsSizeBoldAndResolution();
  void shapesStayInsideTheClipAndColoursAreBgr();
  void pictureIsStretchedIntoTheRectangle();
  void unreadablePictureDrawsNothing();
  void arcRunsCounterClockwiseFromStartToEnd();
  void penStylesAndOutlines_data();
  void penStylesAndOutlines();
  void svgIsOnePageWithItsText();

 private:
  // One temporary folder serves the whole test object, so each slot writes its files under its own
  // name inside it; the folder goes away with the object.
  QTemporaryDir dir_;
};

void RenderTest::pdfHoldsItsPages_data() {
  QTest::addColumn<bool>("landscape");
  QTest::addColumn<int>("pages");
  QTest::addColumn<QString>("mediaBox");
  // A4 is 595.3 x 841.9 pt.
  QTest::newRow("portrait, two pages") << false << 2 << "0 0 595 842";
  QTest::newRow("landscape, three pages") << true << 3 << "0 0 842 595";
}

void RenderTest::pdfHoldsItsPages() {
  QFETCH(bool, landscape);
  QFETCH(int, pages);
  QFETCH(QString, mediaBox);
  // Only orientation and margins are set, and the checks below assume this default setup is A4 at
  // 300 dpi.
  TPageSetup setup;
  setup.landscape = landscape;
  setup.marginLeftMm = 20;
  setup.marginTopMm = 10;
  setup.marginRightMm = 15;
  setup.marginBottomMm = 25.4;
  const QString path = dir_.filePath(landscape ? "quer.pdf" : "hoch.pdf");
  TPdfTarget pdf(path.toStdString(), setup, "Personenliste");
  // 300 dpi: 20 mm = 236.2, 15 mm = 177.2, 10 mm = 118.1, 1 inch = 300 units;
  // A4 is 2480.3 x 3507.9 units.
  QCOMPARE(pdf.Canvas().UnitsPerMmX(), 300 / 25.4);
  // Margins become whole units: 20 mm is 236.2, giving 236; 10 mm is 118.1, giving 118; 15 mm is
  // 177.2, giving 177 off the 2480 (or 3508) width; 25.4 mm is exactly 300 off the height.
  const TCanvasRect area = pdf.PrintableArea();
  QCOMPARE(area.left, 236);
  QCOMPARE(area.top, 118);
  QCOMPARE(area.right, (landscape ? 3508 : 2480) - 177);
  QCOMPARE(area.bottom, (landscape ? 2480 : 3508) - 300);
  for (int page = 1; page <= pages; ++page) {
    // NewPage runs only between pages, so `pages` passes make `pages` pages; the font is set again
    // on each one.
    if (page > 1) pdf.NewPage();
    TCanvasFont font;
    font.sizePt = 12;
    pdf.Canvas().SetFont(font);
    pdf.Canvas().Text(area.left, area.top, "Seite " + std::to_string(page) + ": Jürgen Größer, Ärztin Öttl");
    pdf.Canvas().Rectangle(area);
  }
  // The file exists and can be read only after Finish.
  pdf.Finish();

  const QByteArray bytes = ReadAll(path);
  QVERIFY(bytes.startsWith("%PDF-"));
  // Page objects, not the page tree ("/Type /Pages").
  QCOMPARE(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page(?![a-zA-Z])")), pages);
  // The page tree's /Count must also equal the number of pages written.
  QVERIFY(bytes.contains("/Count " + QByteArray::number(pages)));
  // Qt writes the box in whole points with decimals ("595.000000").
  const QRegularExpression box("/MediaBox \\[" + mediaBox.replace(" ", "(?:\\.0+)? ") + "(?:\\.0+)?\\]");
  // On failure the message shows the 40 bytes starting at /MediaBox.
  QVERIFY2(QString::fromLatin1(bytes).contains(box), bytes.mid(bytes.indexOf("/MediaBox"), 40).constData());
}

void RenderTest::unwritableFileRaisesTheGermanError() {
  // The folder "fehlt" is never created, so no target can open its file.
  const std::string missing = dir_.filePath("fehlt/liste").toStdString();
  // One line is drawn so that Finish has something to write.
  const std::function<void(TPageTarget&)> finish = [](TPageTarget& t) {
    t.Canvas().Line(0, 0, 10, 10);
    t.Finish();
  };
  for (const std::string ext : {".pdf", ".svg", ".png"}) {
    const std::string path = missing + ext;
    std::unique_ptr<TPageTarget> target;
    if (ext == ".pdf") target = std::make_unique<TPdfTarget>(path, SmallPage(300));
    if (ext == ".svg") target = std::make_unique<TSvgTarget>(path, SmallPage(300));
    if (ext == ".png") target = std::make_unique<TPngTarget>(path, SmallPage(72));
    // QFAIL is reached only if Finish returns without throwing.
    try {
      finish(*target);
      QFAIL(("no error for " + path).c_str());
    } catch (const EInOutError& e) {
      const std::string expected = "Die Datei \"" + path + "\" kann nicht geschrieben werden";
      // A prefix test: the message must start with the German sentence, and may say more after it.
      QVERIFY2(std::string(e.what()).rfind(expected, 0) == 0, e.what());
    }
    // A failed write must leave no file behind.
    QVERIFY(!QFile::exists(QString::fromStdString(path)));
  }
}

void RenderTest::textWidthFollowsSizeBoldAndResolution() {
  // The same text is measured at two resolutions to compare pixel widths.
  TPngTarget fine(dir_.filePath("fein.png").toStdString(), SmallPage(300));
  TPngTarget coarse(dir_.filePath("grob.png").toStdString(), SmallPage(96));
  ICanvas& c = fine.Canvas();
  const std::string text = "Hans Müller, geb. 1877";
  TCanvasFont font;
  font.sizePt = 10;
  c.SetFont(font);
  // 10 pt is 10/72 inch, and at 300 dpi that is 41.67 pixels, rounded to 42.
  QCOMPARE(c.FontHeight(), 42);  // 10 pt at 300 dpi: 41.7 pixels
  const int w10 = c.TextWidth(text);
  QVERIFY(c.TextHeight(text) >= 42);
  font.sizePt = 12;
  c.SetFont(font);
  const int w12 = c.TextWidth(text);
  font.sizePt = 20;
  c.SetFont(font);
  const int w20 = c.TextWidth(text);
  QVERIFY2(w10 < w12 && w12 < w20, qPrintable(QString("%1 %2 %3").arg(w10).arg(w12).arg(w20)));
  // Width scales with size: 20 pt must lie within a tenth of w10 of twice the 10 pt width.
  QVERIFY(std::abs(w20 - 2 * w10) < w10 / 10);
  font.sizePt = 10;
  font.bold = true;
  c.SetFont(font);
  QVERIFY(c.TextWidth(text) > w10);

  // A point is a point on every device: the same text is 300/96 times as
  // many pixels at 300 dpi as at 96.
  font.bold = false;
  coarse.Canvas().SetFont(font);
  // At 96 dpi, 10 pt is 13.33 pixels, rounded to 13.
  QCOMPARE(coarse.Canvas().FontHeight(), 13);
  const double ratio = double(w10) / coarse.Canvas().TextWidth(text);
  // The expected ratio 300/96 is 3.125, with 0.2 allowed for rounding of glyph widths.
  QVERIFY2(std::abs(ratio - 300.0 / 96) < 0.2, qPrintable(QString::number(ratio)));
  // 10 pt text is about 0.5 em per character: 22 characters near 460 pixels.
  QVERIFY2(w10 > 300 && w10 < 600, qPrintable(QString::number(w10)));
}

void RenderTest::shapesStayInsideTheClipAndColoursAreBgr() {
  TPngTarget png(dir_.filePath("clip.png").toStdString(), SmallPage(100));  // 200 x 100 pixels
  ICanvas& c = png.Canvas();
  TCanvasPen none;
  none.style = TPenStyle::None;
  // With no pen, the rectangles are fill only, so no outline can stray outside the clip.
  c.SetPen(none);
  TCanvasBrush black;
  black.empty = false;
  black.color = 0;
  c.SetBrush(black);
  // The clip is 20..60 on both axes with right and bottom outside, so exactly 40 x 40 black pixels
  // are expected from (20, 20).
  c.SetClip({20, 20, 60, 60});
  c.Rectangle({0, 0, 100, 100});
  c.ClearClip();
  TCanvasBrush blue;  // 0x00BBGGRR
  blue.empty = false;
  blue.color = 0xFF0000;
  c.SetBrush(blue);
  // Rows 10..49 and columns 150..189: outside every empty region checked below, which stop at x
  // 150 or y 50.
  c.Rectangle({150, 10, 190, 50});
  TCanvasFont red;
  red.sizePt = 36;
  red.bold = true;
  // In the BGR layout, 0x0000FF is pure red.
  red.color = 0x0000FF;
  c.SetFont(red);
  // The text is placed at (100, 55), left of and above the clip {110, 60, 200, 100}; only the part
  // inside the clip may show.
  c.TextClipped({110, 60, 200, 100}, 100, 55, "WWWW");
  png.Finish();

  const QImage image = QImage(dir_.filePath("clip.png"));
  QCOMPARE(image.size(), QSize(200, 100));
  QCOMPARE(Count(image, QRect(20, 20, 40, 40), IsDark), 40 * 40);
  QCOMPARE(Count(image, QRect(0, 0, 150, 20), IsDark), 0);
  QCOMPARE(Count(image, QRect(0, 0, 20, 100), IsDark), 0);
  QCOMPARE(Count(image, QRect(60, 0, 40, 60), IsDark), 0);
  QCOMPARE(Count(image, QRect(0, 60, 110, 40), IsDark), 0);
  // (170, 30) lies inside the blue rectangle; an exact pure blue shows the channels were not
  // swapped.
  QCOMPARE(image.pixel(170, 30), qRgb(0, 0, 255));
  const auto isRed = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80; };
  QVERIFY(Count(image, QRect(110, 60, 90, 40), isRed) > 50);
  // The text starts left of its clip and reaches above it: none of it there.
  QCOMPARE(Count(image, QRect(100, 50, 10, 50), [](QRgb p) { return p != qRgb(255, 255, 255); }), 0);
  // Red text has green below 80, so any red above y 60 would fail here; the blue rectangle ends at
  // row 49, outside this band.
  QCOMPARE(Count(image, QRect(100, 50, 100, 10), [](QRgb p) { return qGreen(p) < 200; }), 0);
}

void RenderTest::pictureIsStretchedIntoTheRectangle() {
  // A 4 x 2 picture: columns 0..1 red, columns 2..3 blue.
  QImage picture(4, 2, QImage::Format_RGB32);
  picture.fill(QColor(255, 0, 0));
  for (int y = 0; y < 2; ++y)
    for (int x = 2; x < 4; ++x) picture.setPixel(x, y, qRgb(0, 0, 255));
  // The wrong extension: stored media names are not always right.
  const QString file = dir_.filePath("bild.jpg");
  // Saved as PNG under a .jpg name, so the canvas has to read the format from the content.
  QVERIFY(picture.save(file, "PNG"));

  TPngTarget png(dir_.filePath("bild-seite.png").toStdString(), SmallPage(100));
  int w = 0, h = 0;
  QVERIFY(png.Canvas().PictureSize(file.toStdString(), w, h));
  QCOMPARE(w, 4);
  QCOMPARE(h, 2);
  // Stretched into 100 x 50 pixels, each source column becomes 25 pixels wide; the checks keep 2
  // pixels from every edge and from the middle seam.
  QVERIFY(png.Canvas().Picture({10, 10, 110, 60}, file.toStdString()));
  const QImage& image = png.Image();
  const auto isRed = [](QRgb p) { return qRed(p) > 200 && qBlue(p) < 60; };
  const auto isBlue = [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 60; };
  const auto isWhite = [](QRgb p) { return p == qRgb(255, 255, 255); };
  // Left half red, right half blue, over the whole 100 x 50 rectangle.
  QCOMPARE(Count(image, QRect(12, 12, 35, 46), isRed), 35 * 46);
  QCOMPARE(Count(image, QRect(73, 12, 35, 46), isBlue), 35 * 46);
  QCOMPARE(Count(image, QRect(0, 0, 200, 8), isWhite), 200 * 8);
  QCOMPARE(Count(image, QRect(112, 0, 88, 100), isWhite), 88 * 100);
  QCOMPARE(Count(image, QRect(0, 62, 200, 38), isWhite), 200 * 38);
}

void RenderTest::unreadablePictureDrawsNothing() {
  const QString broken = dir_.filePath("kaputt.png");
  QFile f(broken);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write("Das ist kein Bild.");
  f.close();
  TPngTarget png(dir_.filePath("leer.png").toStdString(), SmallPage(100));
  // Three failures: content that is not a picture, a file that does not exist, and an empty name.
  for (const QString& file : {broken, dir_.filePath("fehlt.png"), QString()}) {
    int w = -1, h = -1;
    QVERIFY(!png.Canvas().Picture({0, 0, 200, 100}, file.toStdString()));
    QVERIFY(!png.Canvas().PictureSize(file.toStdString(), w, h));
  }
  // After all three failures the page is still entirely white.
  QCOMPARE(Count(png.Image(), png.Image().rect(), [](QRgb p) { return p != qRgb(255, 255, 255); }), 0);
}

void RenderTest::arcRunsCounterClockwiseFromStartToEnd() {
  // The circle in (0,0)-(100,100); the quadrants without a band along the axes.
  const QRect upperRight(55, 0, 45, 45), upperLeft(0, 0, 45, 45), lowerLeft(0, 55, 45, 45), lowerRight(55, 55, 45, 45);
  for (const bool quarter : {true, false}) {
    // A fresh target on each pass, so the second arc is not drawn over the first.
    TPngTarget png(dir_.filePath("bogen.png").toStdString(), SmallPage(100));
    TCanvasPen pen;
    pen.width = 3;
    png.Canvas().SetPen(pen);
    // From three o'clock to twelve, or back the long way round.
    if (quarter) png.Canvas().Arc({0, 0, 100, 100}, {100, 50}, {50, 0});
    else png.Canvas().Arc({0, 0, 100, 100}, {50, 0}, {100, 50});
    const QImage& image = png.Image();
    // The quarter arc darkens only the upper right quadrant; the long way round darkens only the
    // other three.
    QVERIFY((Count(image, upperRight, IsDark) > 60) == quarter);
    for (const QRect& q : {upperLeft, lowerLeft, lowerRight}) QVERIFY((Count(image, q, IsDark) > 60) == !quarter);
  }
}

void RenderTest::penStylesAndOutlines_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<int>("width");
  // gaps means the top row is not fully dark; a style with no pen counts as gaps too, since 0 is
  // below 180.
  QTest::addColumn<bool>("gaps");
  QTest::addColumn<bool>("drawn");
  QTest::newRow("solid") << int(TPenStyle::Solid) << 1 << false << true;
  // A width of 0 still draws a visible line.
  QTest::newRow("solid, thinnest") << int(TPenStyle::Solid) << 0 << false << true;
  QTest::newRow("dash") << int(TPenStyle::Dash) << 1 << true << true;
  QTest::newRow("dot") << int(TPenStyle::Dot) << 1 << true << true;
  QTest::newRow("dash dot dot") << int(TPenStyle::DashDotDot) << 1 << true << true;
  QTest::newRow("none") << int(TPenStyle::None) << 1 << true << false;
}

void RenderTest::penStylesAndOutlines() {
  QFETCH(int, style);
  QFETCH(int, width);
  QFETCH(bool, gaps);
  QFETCH(bool, drawn);
  TPngTarget png(dir_.filePath("stift.png").toStdString(), SmallPage(100));
  TCanvasPen pen;
  pen.style = static_cast<TPenStyle>(style);
  pen.width = width;
  png.Canvas().SetPen(pen);
  // An outline lies inside the rectangle: left and top columns in, right
  // and bottom out.
  png.Canvas().Rectangle({10, 10, 190, 50});
  const QImage& image = png.Image();
  // The top row is y 10, x 10..189.
  const int top = Count(image, QRect(10, 10, 180, 1), IsDark);
  QCOMPARE(top > 0, drawn);
  QCOMPARE(top < 180, gaps);
  QCOMPARE(Count(image, QRect(10, 10, 1, 40), IsDark) > 0, drawn);
  // The right outline is column 189, because column 190 lies outside the rectangle.
  QCOMPARE(Count(image, QRect(189, 10, 1, 40), IsDark) > 0, drawn);
  QCOMPARE(Count(image, QRect(10, 49, 180, 1), IsDark) > 0, drawn);
  // The four lines just outside the rectangle must stay white.
  QCOMPARE(Count(image, QRect(190, 0, 1, 100), IsDark), 0);
  QCOMPARE(Count(image, QRect(0, 50, 200, 1), IsDark), 0);
  QCOMPARE(Count(image, QRect(9, 0, 1, 100), IsDark), 0);
  QCOMPARE(Count(image, QRect(0, 9, 200, 1), IsDark), 0);
  // The empty brush leaves the inside white.
  QCOMPARE(Count(image, QRect(12, 12, 176, 36), IsDark), 0);
}

void RenderTest::svgIsOnePageWithItsText() {
  const QString path = dir_.filePath("grafik.svg");
  // At 300 dpi the 2 x 1 inch page is 600 x 300, which is the viewBox checked below.
  TSvgTarget svg(path.toStdString(), SmallPage(300), "Ahnentafel");
  TCanvasFont font;
  font.sizePt = 10;
  svg.Canvas().SetFont(font);
  svg.Canvas().Text(10, 10, "Jürgen Größer");
  svg.Canvas().Ellipse({0, 0, 600, 300});
  // An SVG holds one page, so asking for another throws.
  QVERIFY_THROWS_EXCEPTION(EOrvelin, svg.NewPage());
  svg.Finish();
  const QString text = QString::fromUtf8(ReadAll(path));
  QVERIFY(text.contains("<svg"));
  QVERIFY(text.contains("viewBox=\"0 0 600 300\""));
  // The umlauts must survive as UTF-8 in the written file.
  QVERIFY2(text.contains("Jürgen Größer"), qPrintable(text.left(3000)));
  QVERIFY(text.contains("<title>Ahnentafel</title>"));
}

QTEST_MAIN(RenderTest)
#include "RenderTest.moc"

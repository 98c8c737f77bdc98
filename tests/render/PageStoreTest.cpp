// The page store of print jobs: pages recorded and counted as they finish,
// played back looking as drawn directly (fonts and pens carried over to a
// new page, the clip not), and sent to a PDF in the order of range and
// copies, written whole or not at all.
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "core/Errors.h"
#include "print/PageOrder.h"
#include "render/PagePlayer.h"
#include "render/PageStore.h"
#include "render/PngTarget.h"

namespace {

TPageSetup SmallPage(int dpi = 100) {
  TPageSetup s;
  s.widthMm = 50.8;  // 2 x 1 inch: at 100 dpi 200 x 100 pixels
  s.heightMm = 25.4;
  s.dpi = dpi;
  return s;
}

// A page of text, a frame and a clipped line; the font and pen are set
// only when asked, so that a second page shows what carried over.
void DrawPage(ICanvas& c, bool setStyle) {
  if (setStyle) {
    TCanvasFont font;
    font.sizePt = 14;
    font.bold = true;
    c.SetFont(font);
    TCanvasPen pen;
    pen.width = 5;
    c.SetPen(pen);
  }
  c.Text(10, 10, "Jürgen Öttl");
  c.Rectangle({5, 5, 195, 95});
  c.SetClip({0, 0, 100, 100});
  c.Line(0, 80, 200, 80);  // only its left half is drawn
}

bool IsDark(QRgb c) { return qGray(c) < 128; }

int DarkPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += IsDark(image.pixel(x, y));
  return n;
}

// Dark pixels of a with no dark pixel of b at most one pixel away: what
// one drawing has that the other lacks, beyond the antialiased edges.
int Unmatched(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      if (!IsDark(a.pixel(x, y))) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = b.valid(x + dx, y + dy) && IsDark(b.pixel(x + dx, y + dy));
      n += !near;
    }
  return n;
}

// The page played into an image of the store's resolution, as a printer
// or a PDF writer of that resolution gets it.
QImage Played(const TPageStore& store, int page) {
  QImage image(store.PageDots(), QImage::Format_RGB32);
  const int dotsPerMeter = static_cast<int>(std::lround(store.Setup().dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::gray);
  QPainter p(&image);
  // As the PNG target draws.
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  store.PlayPage(p, page, QRectF(QPointF(0, 0), QSizeF(store.PageDots())));
  return image;
}

}  // namespace

class PageStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void pagesAreCountedAsTheyFinish() {
    TPageStore store(SmallPage());
    std::vector<int> heard;
    store.SetPageListener([&](int pages) { heard.push_back(pages); });
    QCOMPARE(store.PageDots(), QSize(200, 100));
    QCOMPARE(store.Canvas().UnitsPerMmX(), 100 / 25.4);
    ICanvas* canvas = &store.Canvas();
    store.NewPage();
    store.NewPage();
    QCOMPARE(&store.Canvas(), canvas);  // the same canvas from page to page
    QCOMPARE(store.PageCount(), 2);
    QVERIFY(!store.Finished());
    store.Finish();
    QCOMPARE(store.PageCount(), 3);
    QVERIFY(store.Finished());
    QCOMPARE(heard, (std::vector<int>{1, 2, 3}));
    QVERIFY_THROWS_EXCEPTION(EOrvelin, store.NewPage());
  }

  void playedPagesLookAsDrawnDirectly_data() {
    QTest::addColumn<int>("dpi");
    // The resolution of a screen and of a printer.
    QTest::newRow("96 dpi") << 96;
    QTest::newRow("300 dpi") << 300;
  }
  void playedPagesLookAsDrawnDirectly() {
    QFETCH(int, dpi);
    QTemporaryDir dir;
    TPngTarget direct(dir.filePath("a.png").toStdString(), SmallPage(dpi));
    DrawPage(direct.Canvas(), true);
    const QImage expected = direct.Image().convertToFormat(QImage::Format_RGB32);
    QVERIFY(DarkPixels(expected) > 500);

    TPageStore store(SmallPage(dpi));
    DrawPage(store.Canvas(), true);
    store.NewPage();
    DrawPage(store.Canvas(), false);  // font and pen carried over
    store.Finish();
    for (int page : {1, 2}) {
      const QImage played = Played(store, page);
      // The background is white again, whatever the painter's device held.
      QCOMPARE(played.pixel(played.width() - 1, 1), qRgb(255, 255, 255));
      // Text is laid out anew on playing: edges may shift by a pixel.
      QCOMPARE(Unmatched(expected, played), 0);
      QCOMPARE(Unmatched(played, expected), 0);
    }
    // The clip of page 1 did not carry over: page 2 was clipped by its own
    // SetClip only, so the line's right half is missing on both.
    QVERIFY(!IsDark(Played(store, 2).pixel(150, 80)));
    QVERIFY(IsDark(Played(store, 2).pixel(50, 80)));
  }

  void pdfHoldsThePagesOfRangeAndCopies() {
    QTemporaryDir dir;
    TPageStore store(SmallPage());
    for (int page = 1; page <= 3; ++page) {
      if (page > 1) store.NewPage();
      DrawPage(store.Canvas(), true);
    }
    store.Finish();
    const QString path = dir.filePath("liste.pdf");
    SavePagesAsPdf(store, path.toStdString(), PrintOrder(3, 2, 0, 2, true), "Personenliste");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString pdf = QString::fromLatin1(f.readAll());
    QVERIFY(pdf.startsWith("%PDF-"));
    // Pages 2, 3, 2, 3; page objects, not the page tree.
    QCOMPARE(pdf.count(QRegularExpression("/Type\\s*/Page(?![a-zA-Z])")), 4);
    // 2 x 1 inch is 144 x 72 points.
    QVERIFY(pdf.contains(QRegularExpression("/MediaBox \\[0 0 144(\\.0+)? 72(\\.0+)?\\]")));

    // No page in the range: nothing is written.
    const QString none = dir.filePath("leer.pdf");
    QVERIFY_THROWS_EXCEPTION(EInOutError, SavePagesAsPdf(store, none.toStdString(), PrintOrder(3, 5, 0, 1, true), ""));
    QVERIFY(!QFile::exists(none));
  }
};

QTEST_MAIN(PageStoreTest)
#include "PageStoreTest.moc"

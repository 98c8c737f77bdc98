// The SVG picture of a large ancestor graphic, written in parts: one
// well-formed drawing in which every box, line and object is drawn once,
// whichever part it starts in, on the background drawn once.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

#include "graphic/GraphicDoc.h"
#include "graphic/UserObjectText.h"
#include "render/GraphicPicture.h"

namespace {

// Boxes in two rows of `columns`, each child below its parent, named "P<n>".
void FillRows(TGraphicDoc& doc, int columns) {
  doc.Metrics.LineHeight1 = doc.Metrics.LineHeight2 = 15;
  doc.Metrics.PadX = doc.Metrics.PadY = 4;
  doc.Metrics.GenerationDistance = 40;
  doc.Options.backgroundColor = 0x123456;
  // Without frames: the lines between the boxes are the only polylines.
  doc.Settings.BorderStyle = gbNone;
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < columns; ++i) {
      const int n = row * columns + i;
      TGraphicElement& box = doc.AddBox(std::make_unique<TGraphicElement>());
      box.Id = n + 1;
      box.Lines[2] = "P" + std::to_string(n);
      box.Left = i * 60;
      box.Top = row * 100;
      box.Width = 50;
      box.Height = 30;
      TGraphicCluster& c = doc.AddCluster(std::make_unique<TGraphicCluster>());
      c.MainBox = &box;
      box.Cluster = &c;
      if (row == 1) doc.AddEdge(doc.Box(i), box, true);
    }
  auto text = std::make_unique<TUserObjectText>(&doc);
  text->Text = "Familie Muster";
  text->Left = 10;
  text->Top = 150;
  text->Width = 100;
  text->Height = 20;
  doc.AddUserObject(std::move(text));
  doc.Extent.Width = columns * 60;
  doc.Extent.Height = 200;
}

}  // namespace

class GraphicSvgTest : public QObject {
  Q_OBJECT

 private slots:
  void aLargeChartIsOneDrawingWithEachThingOnce() {
    QTemporaryDir dir;
    TGraphicMeasure measure;
    TGraphicDoc doc;
    doc.AttachCanvas(&measure.Canvas());
    // 6000 boxes and 3000 lines: several parts.
    FillRows(doc, 3000);
    const QString path = dir.filePath("gross.svg");
    SaveGraphicPicture(doc, doc.Extent.Width, doc.Extent.Height, path.toStdString(), TPictureKind::Svg);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    QXmlStreamReader xml(bytes);
    QMap<QString, int> texts;
    int roots = 0, lines = 0, grounds = 0;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == QStringLiteral("svg")) ++roots;
      if (xml.name() == QStringLiteral("polyline")) ++lines;
      // The background: the area less the pen's width.
      if (xml.name() == QStringLiteral("rect") &&
          xml.attributes().value("width") == QString::number(doc.Extent.Width - 1))
        ++grounds;
      if (xml.name() == QStringLiteral("text")) ++texts[xml.readElementText()];
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(roots, 1);
    QCOMPARE(grounds, 1);
    // One line from each parent to its child, below it.
    QCOMPARE(lines, 3000);
    for (int n : {0, 1999, 2999, 3000, 4321, 5999}) QCOMPARE(texts.value("P" + QString::number(n)), 1);
    QCOMPARE(texts.value("Familie Muster"), 1);
  }
};

QTEST_MAIN(GraphicSvgTest)
#include "GraphicSvgTest.moc"

// The ancestor chart printed where no printer is installed: "&Drucken" in
// its preview asks for a PDF file and writes the pages there; a file that
// cannot be written is named in the message, a cancelled choice says so.
#include <QtTest>

#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <map>

#include "db/AhnenDB.h"
#include "tests/ui/support/Children.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "ui/base/DeskPrinter.h"
#include "ui/base/Preview2.h"
#include "ui/graphic/GraphView.h"

using namespace uitest;

namespace {

const QByteArray kProject =
    "[Allgemein]\r\nTitel=Grafik\r\n"
    "[GrafikOptionen]\r\nShowDialog=0\r\nBaumArt=1\r\nEhepartner=0\r\nFoto=0\r\n";

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Page objects of a PDF, not its page tree ("/Type /Pages").
int PdfPages(const QByteArray& pdf) {
  return QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page(?![a-zA-Z])"));
}

}  // namespace

class GraphPrintTest : public QObject, TDeskFixture {
  Q_OBJECT

 private:
  std::unique_ptr<TDeskView> desk_;

  int Add(const std::string& vorname, int sex, int vater = 0, int mutter = 0) {
    TPerson p;
    p.Vorname = vorname;
    p.Nachname = "Muster";
    p.Geschlecht = sex;
    p.Vater = vater;
    p.Mutter = mutter;
    AhnenDB->insert(p);
    return p.Id;
  }

  // Clicks "&Drucken" on the chart window, sets the enlargement, clicks
  // "&Vorschau" and in the preview "&Drucken"; the pages the preview showed.
  int PrintThroughPreview(TGraphView* view, int percent) {
    int pages = -1;
    SetDialogRunner([&](QDialog& d) -> int {
      d.show();
      if (!QTest::qWaitForWindowExposed(&d)) return QDialog::Rejected;
      if (auto* preview = qobject_cast<TPreview2*>(&d)) {
        pages = preview->PageCount();
        ClickOn(preview->DruckenBtn);
        ClickOn(preview->SchliessenBtn);
        return d.result();
      }
      auto* zoom = Child<QSpinBox>(&d, "VergroesserungEdit");
      ClickOn(zoom);
      KeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
      TypeIntoFocus(QString::number(percent));
      ClickOn(Child<QPushButton>(&d, "VorschauBtn"));
      ClickOn(Child<QPushButton>(&d, "AbbrechenBtn"));
      return d.result();
    });
    ClickOn(Child<QPushButton>(view, "DruckenBtn"));
    return pages;
  }

 private slots:
  void init() {
    Init();
    desk_ = std::make_unique<TDeskView>();
    desk_->Startup({Project(kProject)});
    env_->ReclaimPrompter();
    desk_->resize(1400, 1000);
    desk_->show();
    QVERIFY(QTest::qWaitForWindowExposed(desk_.get()));
    // The state of a machine without a printer: PDF, and no file for it.
    QPrinter& printer = DeskPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
  }
  void cleanup() {
    desk_.reset();
    Cleanup();
  }

  void withoutAPrinterThePreviewWritesAPdfFile_data() {
    QTest::addColumn<int>("percent");
    QTest::newRow("eine Seite") << 100;
    QTest::newRow("viele Seiten") << 2000;
  }
  void withoutAPrinterThePreviewWritesAPdfFile() {
    QFETCH(int, percent);
    const int opa = Add("Opa", 0);
    const int oma = Add("Oma", 1);
    const int vater = Add("Vater", 0, opa, oma);
    const int kind = Add("Kind", 0, vater, Add("Mutter", 1));
    auto* view = qobject_cast<TGraphView*>(desk_->Views()->OpenView(vkGraph, desk_.get(), kind));
    QVERIFY(view);
    Settle();
    const QString pdf = env_->Path("grafik.pdf");
    env_->AnswerFiles({pdf});
    const int pages = PrintThroughPreview(view, percent);
    QVERIFY(pages >= 1);
    QVERIFY(percent == 100 ? pages == 1 : pages > 1);
    QCOMPARE(env_->fileRequests.size(), std::size_t{1});
    QCOMPARE(env_->fileRequests[0].title, QStringLiteral("Druckausgabe in PDF-Datei schreiben"));
    QCOMPARE(env_->fileRequests[0].fileName, QStringLiteral("Ahnengrafik.pdf"));
    QVERIFY(env_->fileRequests[0].kind == FileRequestKind::Save);
    const QByteArray written = ReadAll(pdf);
    QVERIFY(written.startsWith("%PDF"));
    QCOMPARE(PdfPages(written), pages);
    QCOMPARE(desk_->statusBar()->currentMessage(), "PDF-Datei geschrieben: " + pdf);
    QVERIFY2(env_->prompter.asked.empty(), env_->prompter.asked.empty() ? "" : env_->prompter.asked[0].text.c_str());
  }

  void aFailedPrintSaysWhyAndACancelledOneSaysSo() {
    const int kind = Add("Kind", 0);
    auto* view = qobject_cast<TGraphView*>(desk_->Views()->OpenView(vkGraph, desk_.get(), kind));
    QVERIFY(view);
    Settle();
    // A folder that does not exist: the file cannot be written.
    const QString bad = env_->Path("fehlt/grafik.pdf");
    env_->AnswerFiles({bad, QString()});
    PrintThroughPreview(view, 100);
    QVERIFY(!QFile::exists(bad));
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QCOMPARE(env_->prompter.asked[0].text, "Die Datei \"" + bad.toStdString() +
                                               "\" kann nicht geschrieben werden. "
                                               "Die Datei oder das Verzeichnis existiert nicht.");
    // The file choice cancelled: the print did not happen, and the user is told.
    env_->prompter.asked.clear();
    PrintThroughPreview(view, 100);
    QCOMPARE(env_->fileRequests.size(), std::size_t{2});
    QCOMPARE(Warning(), std::string("Sie haben den Druckvorgang abgebrochen."));
  }
};

QTEST_MAIN(GraphPrintTest)
#include "GraphPrintTest.moc"

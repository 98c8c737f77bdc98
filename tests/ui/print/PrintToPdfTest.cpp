// A list printout on a machine without a printer: "&Drucken" asks for a PDF
// file and writes the pages of the chosen range into it, as "PDF..." does;
// a printer set up to write a PDF file writes that one. Every PDF written is
// named in the main window's status line.
#include <QtTest>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>

#include "db/PersonSelection.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "ui/base/DeskPrinter.h"
#include "ui/print/DruckListe.h"
#include "ui/widgets/SelectionControls.h"
#include "ui/widgets/SelectionListModel.h"
#include "ui/widgets/SelectionListView.h"

using namespace uitest;

namespace {

// Page objects of a PDF, not its page tree ("/Type /Pages").
int PdfPages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  return QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page(?![a-zA-Z])"));
}

// A number typed into a spin box, over what it held.
void TypeInto(QSpinBox* box, int value) {
  ClickOn(box);
  KeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
  TypeIntoFocus(QString::number(value));
  KeyIntoFocus(Qt::Key_Tab);
}

}  // namespace

class PrintToPdfTest : public QObject, private TDeskFixture {
  Q_OBJECT

  std::unique_ptr<TDeskView> desk_;
  TDruckListe* list_ = nullptr;

  QString Status() const { return desk_->statusBar()->currentMessage(); }

 private slots:
  // The person list of 150 persons, through the selection, on a machine
  // without a printer (PDF, and no file for it).
  void init() {
    Init();
    desk_ = std::make_unique<TDeskView>();
    env_->ReclaimPrompter();
    desk_->resize(1200, 900);
    desk_->show();
    QVERIFY(QTest::qWaitForWindowActive(desk_.get()));
    desk_->Startup({Project("[Allgemein]\r\nTitel=Test\r\nShowDruckDialog=0\r\n")});
    env_->ReclaimPrompter();
    for (int i = 0; i < 150; ++i) SelectPerson(AddPerson("Person" + std::to_string(i), "Muster"));
    QVERIFY(ChooseMenuCommand(desk_->menuBar(), "DruckPersonenlisteItem"));
    list_ = qobject_cast<TDruckListe*>(desk_->MdiArea()->activeSubWindow()->widget());
    QVERIFY(list_);
    ClickOn(list_->AuswahlBtn);
    QCOMPARE(list_->Entries->Count(), 150);
    // The menu offscreen stays the active window when it closes; a window
    // system gives the keys back to the main window.
    desk_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), desk_.get());
    QPrinter& printer = DeskPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
  }
  void cleanup() {
    ClearSelection();
    desk_.reset();
    Cleanup();
  }

  // The same pages as "PDF..." writes, in the range of the window.
  void withoutAPrinterDruckenWritesAPdfFile_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("alle Seiten") << 0 << 0;
    QTest::newRow("Seite 2 bis 3") << 2 << 3;
    QTest::newRow("ab Seite 2") << 2 << 0;
  }
  void withoutAPrinterDruckenWritesAPdfFile() {
    QFETCH(int, from);
    QFETCH(int, to);
    const QString viaPdf = env_->Path("liste.pdf");
    env_->AnswerFiles({viaPdf});
    ClickOn(list_->PdfBtn);
    QCOMPARE(Status(), "PDF-Datei geschrieben: " + viaPdf);
    const int all = PdfPages(viaPdf);
    QVERIFY2(all >= 3, qPrintable(QString::number(all)));

    TypeInto(list_->FromPage, from);
    TypeInto(list_->ToPage, to);
    QCOMPARE(list_->FromPage->value(), from);
    QCOMPARE(list_->ToPage->value(), to);
    const QString printed = env_->Path("gedruckt.pdf");
    env_->AnswerFiles({printed});
    ClickOn(list_->DruckenBtn);
    QCOMPARE(env_->fileRequests.size(), std::size_t{2});
    QCOMPARE(env_->fileRequests[1].title, QStringLiteral("Druckausgabe in PDF-Datei schreiben"));
    QVERIFY(env_->fileRequests[1].fileName.endsWith(QStringLiteral(".pdf")));
    const int first = from > 0 ? from : 1;
    const int last = to > 0 ? to : all;
    QCOMPARE(PdfPages(printed), last - first + 1);
    QCOMPARE(Status(), "PDF-Datei geschrieben: " + printed);
    QVERIFY(env_->prompter.asked.empty());
  }

  // Cancelled in the file choice: no file, no word in the status line.
  void aCancelledFileChoiceWritesNothing() {
    desk_->statusBar()->clearMessage();
    env_->AnswerFiles({QString()});
    ClickOn(list_->DruckenBtn);
    QCOMPARE(env_->fileRequests.size(), std::size_t{1});
    QVERIFY(Status().isEmpty());
    QVERIFY(QDir(env_->Path(".")).entryList({"*.pdf"}).isEmpty());
  }

  // A printer set up to write a PDF file: the print dialog, then that file.
  void aPrinterWritingAFileIsNamedToo() {
    const QString file = env_->Path("drucker.pdf");
    DeskPrinter().setOutputFileName(file);
    int dialogs = 0;
    SetDialogRunner([&](QDialog&) { return ++dialogs, int(QDialog::Accepted); });
    ClickOn(list_->DruckenBtn);
    SetDialogRunner(UnexpectedDialog);
    QCOMPARE(dialogs, 1);
    QVERIFY(PdfPages(file) >= 3);
    QCOMPARE(Status(), "PDF-Datei geschrieben: " + file);
  }
};

QTEST_MAIN(PrintToPdfTest)
#include "PrintToPdfTest.moc"

// A message box asked while a window that stays on top is open belongs to
// that window and stays on top itself, in front with the keyboard: never
// hidden beneath it, where the program would look frozen. Each real window
// of that kind is opened by the user's clicks: the chart's options, its
// print window and preview, the value list of the FOKO table. The box there
// comes from F1 on a machine whose browser refuses the help page.
#include <QtTest>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "core/UserStore.h"
#include "db/AhnenDB.h"
#include "tests/ui/support/Children.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "ui/exchange/FOKODlg.h"
#include "ui/widgets/WebBrowser.h"

using namespace uitest;

namespace {

// What the box showed of itself while it was open.
struct TBoxSeen {
  bool shown = false;
  QString owner;      // the object name of the window it belongs to
  bool window = false;
  bool onTop = false;
  bool active = false;
  QString text;
};

// Presses F1 in the active window and looks at the box it brings, then
// closes the box with Enter.
void AskByHelpKey(TBoxSeen& seen) {
  QTimer::singleShot(0, [&seen] {
    QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    seen.shown = box->isVisible();
    seen.owner = box->parentWidget() ? box->parentWidget()->objectName() : QString();
    seen.window = box->isWindow();
    seen.onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    seen.active = QTest::qWaitFor([box] { return QApplication::activeWindow() == box; });
    seen.text = box->text();
    KeyIntoFocus(Qt::Key_Return);
  });
  KeyIntoFocus(Qt::Key_F1);
}

}  // namespace

class BoxOverOnTopWindowsTest : public QObject, private TDeskFixture {
  Q_OBJECT

  std::unique_ptr<TDeskView> desk_;

 private slots:
  void init() {
    Init();
    desk_ = std::make_unique<TDeskView>();
    desk_->resize(1200, 900);
    desk_->show();
    QVERIFY(QTest::qWaitForWindowActive(desk_.get()));
    // The main window's own prompter, with its message boxes, stays.
    desk_->Startup({Project()});
    SetBrowserOpener([](const QUrl&) { return false; });
  }
  void cleanup() {
    SetDialogRunner(UnexpectedDialog);
    desk_.reset();
    Cleanup();
  }

  void aBoxStaysAboveTheWindowThatAsks_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("chart options") << "GraphOptionView";
    QTest::newRow("chart print") << "DruckGrafik";
    QTest::newRow("chart preview") << "GraphPreview";
    QTest::newRow("FOKO value list") << "AuswahlDlg";
  }
  void aBoxStaysAboveTheWindowThatAsks() {
    QFETCH(QString, window);
    TPerson p;
    p.Vorname = "Hans";
    p.Nachname = "Muster";
    p.Ort = "Bern";
    p.Geburt = "1900.01.01";
    AhnenDB->insert(p);

    TBoxSeen seen;
    bool reached = false;
    bool itStaysOnTop = false;
    // Each window runs for real; the one under test is asked in, the
    // others on the way are clicked through.
    SetDialogRunner([&](QDialog& d) -> int {
      QTimer::singleShot(0, [&] {
        // As the window system does for a window that opens.
        d.activateWindow();
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &d; })) return d.reject();
        if (d.objectName() == window) {
          reached = true;
          itStaysOnTop = d.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
          AskByHelpKey(seen);
        } else if (d.objectName() == "DruckGrafik") {
          ClickOn(Child<QPushButton>(&d, "VorschauBtn"));
        }
        d.reject();
      });
      return d.exec();
    });

    if (window == "AuswahlDlg") {
      // The user's own list of denominations beside the per-user store.
      const QString userDir = QFileInfo(QString::fromStdString(userstore::FilePath())).absolutePath();
      QVERIFY(QDir().mkpath(userDir));
      QFile list(userDir + "/foko-bek.lst");
      QVERIFY(list.open(QIODevice::WriteOnly));
      list.write("ev evangelisch\r\nrk r\xF6misch-katholisch\r\n");
      list.close();
      Action(desk_.get(), "FokoExportItem")->trigger();
      auto* foko = OpenForm<TFOKODlg>(*desk_);
      QVERIFY(foko);
      ClickOn(foko->ErstellenBtn);
      QVERIFY(foko->tabelle->rowCount() > 0);
      QTableWidgetItem* cell = foko->tabelle->item(0, 5);
      QVERIFY(cell);
      foko->tabelle->scrollToItem(cell);
      ClickAt(foko, foko->tabelle->viewport()->mapTo(foko, foko->tabelle->visualItemRect(cell).center()));
    } else {
      QWidget* view = desk_->Views()->OpenView(vkGraph, desk_.get(), p.Id);
      QVERIFY(view);
      Settle();
      ClickOn(Child<QPushButton>(view, window == "GraphOptionView" ? "EinstellungenBtn" : "DruckenBtn"));
    }

    QVERIFY2(reached, "the window did not open");
    QVERIFY(itStaysOnTop);
    QVERIFY(seen.shown);
    QVERIFY2(seen.text.endsWith(QStringLiteral("konnte nicht im Browser angezeigt werden.")), qPrintable(seen.text));
    QCOMPARE(seen.owner, window);
    QVERIFY(seen.window);
    QVERIFY(seen.onTop);
    QVERIFY(seen.active);
  }
};

QTEST_MAIN(BoxOverOnTopWindowsTest)
#include "BoxOverOnTopWindowsTest.moc"

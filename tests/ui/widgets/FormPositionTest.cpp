#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include "core/IniFile.h"
#include "core/UserStore.h"
#include "tests/ui/support/TestEnvironment.h"
#include "ui/widgets/FormPosition.h"

class TPositionProbe : public QWidget {
  Q_OBJECT
};

// A window saved by its base class's destructor, as the search windows are:
// by then it is off the screen and its class is the base's.
class TSavingBase : public QWidget {
  Q_OBJECT

 public:
  ~TSavingBase() override { SaveFormPosition(this); }
};

class TSavedDerived : public TSavingBase {
  Q_OBJECT

 public:
  explicit TSavedDerived(QWidget* parent) {
    setParent(parent, Qt::Tool);
    RestoreFormPosition(this);
  }
};

class FormPositionTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { env_.emplace(); }
  void cleanup() { env_.reset(); }

  void savesUnderTheQtClassName() {
    TPositionProbe w;
    w.resize(321, 234);
    w.move(40, 50);
    SaveFormPosition(&w);
    const TIniFile& store = userstore::Store();
    QCOMPARE(store.ReadInteger("Software\\Orvelin\\Forms", "TPositionProbe_width", -1), 321);
    QCOMPARE(store.ReadInteger("Software\\Orvelin\\Forms", "TPositionProbe_height", -1), 234);
    QCOMPARE(store.ReadInteger("Software\\Orvelin\\Forms", "TPositionProbe_top", -1), 50);
    QCOMPARE(store.ReadInteger("Software\\Orvelin\\Forms", "TPositionProbe_left", -1), 40);
  }

  void restoresSizeAndPlace() {
    TPositionProbe saved;
    saved.resize(321, 234);
    saved.move(40, 50);
    SaveFormPosition(&saved);

    TPositionProbe form;
    form.resize(100, 90);
    form.move(5, 6);
    RestoreFormPosition(&form);
    QCOMPARE(form.size(), QSize(321, 234));
    QCOMPARE(form.pos(), QPoint(40, 50));

    TPositionProbe view;
    view.resize(100, 90);
    view.move(5, 6);
    RestoreViewSize(&view);
    QCOMPARE(view.size(), QSize(321, 234));
    QCOMPARE(view.pos(), QPoint(5, 6));
  }

  void aClassWithNothingStoredKeepsItsGeometry() {
    QWidget plain;
    plain.resize(123, 45);
    plain.move(7, 8);
    RestoreFormPosition(&plain);
    QCOMPARE(plain.size(), QSize(123, 45));
    QCOMPARE(plain.pos(), QPoint(7, 8));
  }

  // A tool window without a stored place opens over the main window's
  // client area, never over its menu bar, and wholly on the screen, also
  // when the main window reaches past the screen's edge.
  void toolWindowWithoutStoredPlaceOpensInTheClientArea_data() {
    QTest::addColumn<QRect>("mainGeometry");
    QTest::newRow("auf dem Bildschirm") << QRect(20, 30, 600, 450);
    QTest::newRow("rechts hinaus") << QRect(available().right() - 300, 30, 700, 450);
    QTest::newRow("oben links") << QRect(available().topLeft(), QSize(500, 400));
  }
  void toolWindowWithoutStoredPlaceOpensInTheClientArea() {
    QFETCH(QRect, mainGeometry);
    QMainWindow main;
    main.menuBar()->addMenu(QStringLiteral("&Datenbank"));
    main.setCentralWidget(new QWidget(&main));
    main.setGeometry(mainGeometry);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    auto* tool = new TPositionProbe;
    tool->setParent(&main, Qt::Tool);
    tool->resize(240, 180);
    RestoreFormPosition(tool);
    tool->show();
    QVERIFY(QTest::qWaitForWindowExposed(tool));
    const QRect placed = tool->frameGeometry();
    const QRect client(main.centralWidget()->mapToGlobal(QPoint(0, 0)), main.centralWidget()->size());
    const QRect menu(main.menuBar()->mapToGlobal(QPoint(0, 0)), main.menuBar()->size());
    QVERIFY2(available().contains(placed), qPrintable(Describe(placed)));
    QVERIFY2(!placed.intersects(menu), qPrintable(Describe(placed) + " / " + Describe(menu)));
    QVERIFY2(placed.top() >= client.top(), qPrintable(Describe(placed) + " / " + Describe(client)));
    // Where the client area is on the screen, the window is inside it.
    if (available().contains(client)) QVERIFY2(client.contains(placed), qPrintable(Describe(placed)));
    QCOMPARE(tool->size(), QSize(240, 180));
  }

  // Two tool windows opened one after the other do not hide each other.
  void secondToolWindowStandsBesideTheFirst() {
    QMainWindow main;
    main.setCentralWidget(new QWidget(&main));
    main.setGeometry(QRect(available().topLeft() + QPoint(10, 10), QSize(700, 500)));
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QList<QWidget*> tools;
    for (int i = 0; i < 2; ++i) {
      auto* tool = new TPositionProbe;
      tool->setParent(&main, Qt::Tool);
      tool->resize(240, 180);
      RestoreFormPosition(tool);
      tool->show();
      QVERIFY(QTest::qWaitForWindowExposed(tool));
      tools << tool;
    }
    QVERIFY2(tools[0]->pos() != tools[1]->pos(), qPrintable(Describe(tools[1]->frameGeometry())));
    QVERIFY(available().contains(tools[1]->frameGeometry()));
  }

  void storedPlaceStaysAtTheFirstShow() {
    TPositionProbe saved;
    saved.resize(200, 150);
    saved.move(60, 70);
    SaveFormPosition(&saved);

    QMainWindow main;
    main.setCentralWidget(new QWidget(&main));
    main.setGeometry(10, 10, 600, 450);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto* tool = new TPositionProbe;
    tool->setParent(&main, Qt::Tool);
    RestoreFormPosition(tool);
    tool->show();
    QVERIFY(QTest::qWaitForWindowExposed(tool));
    QCOMPARE(tool->geometry().topLeft(), QPoint(60, 70));
    QCOMPARE(tool->size(), QSize(200, 150));
  }

  // A shown window, framed, is stored by its client area and comes back to
  // the same place, frame and all: nothing counted twice.
  void aFramedWindowComesBackWhereItWas() {
    QMainWindow main;
    main.setCentralWidget(new QWidget(&main));
    main.setGeometry(10, 10, 700, 500);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto* first = new TPositionProbe;
    first->setParent(&main, Qt::Tool);
    first->setGeometry(120, 140, 220, 160);
    first->show();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    const QRect client = first->geometry(), frame = first->frameGeometry();
    QVERIFY2(frame != client, "the platform gives windows no frame: nothing to show here");
    SaveFormPosition(first);
    const TIniFile& store = userstore::Store();
    QCOMPARE(store.ReadInteger("Software\\Orvelin\\Forms", "TPositionProbe_top", -1), client.y());
    QCOMPARE(store.ReadInteger("Software\\Orvelin\\Forms", "TPositionProbe_left", -1), client.x());
    delete first;

    auto* again = new TPositionProbe;
    again->setParent(&main, Qt::Tool);
    RestoreFormPosition(again);
    again->show();
    QVERIFY(QTest::qWaitForWindowExposed(again));
    QCOMPARE(again->geometry(), client);
    QCOMPARE(again->frameGeometry(), frame);
  }

  // Closed and gone, the window is stored as it was last shown, under its
  // own class, and comes back there.
  void aWindowGoneFromTheScreenIsStoredAsItWasShown() {
    QMainWindow main;
    main.setCentralWidget(new QWidget(&main));
    main.setGeometry(10, 10, 700, 500);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto* first = new TSavedDerived(&main);
    first->setGeometry(150, 120, 240, 170);
    first->show();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    const QRect client = first->geometry(), frame = first->frameGeometry();
    first->hide();
    first->move(5, 5);  // what a hidden window may report
    delete first;
    const TIniFile& store = userstore::Store();
    QCOMPARE(store.ReadInteger("Software\\Orvelin\\Forms", "TSavedDerived_top", -1), client.y());
    QCOMPARE(store.ReadInteger("Software\\Orvelin\\Forms", "TSavedDerived_left", -1), client.x());
    QVERIFY(!store.ValueExists("Software\\Orvelin\\Forms", "TSavingBase_top"));

    auto* again = new TSavedDerived(&main);
    again->show();
    QVERIFY(QTest::qWaitForWindowExposed(again));
    QCOMPARE(again->frameGeometry(), frame);
    delete again;

    // One never shown in a run leaves the stored place as it was.
    delete new TSavedDerived(&main);
    QCOMPARE(store.ReadInteger("Software\\Orvelin\\Forms", "TSavedDerived_top", -1), client.y());
  }

  // A window larger than the screen is made to fit it.
  void windowLargerThanTheScreenIsFittedToIt() {
    TPositionProbe big;
    big.resize(available().width() + 300, available().height() + 200);
    RestoreFormPosition(&big);
    big.show();
    QVERIFY(QTest::qWaitForWindowExposed(&big));
    QVERIFY2(available().contains(big.frameGeometry()), qPrintable(Describe(big.frameGeometry())));
  }

 private:
  static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  static QString Describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  }
  std::optional<uitest::TTestEnvironment> env_;
};

QTEST_MAIN(FormPositionTest)
#include "FormPositionTest.moc"

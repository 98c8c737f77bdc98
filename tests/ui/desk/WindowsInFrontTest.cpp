// Windows that open come to the front: the main window takes the focus back
// from the floating tool windows (search, sources), the new window lies
// where they leave room and has the keyboard; a command whose window is
// already open brings that one back instead of opening a second.
#include <QtTest>

#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "core/Configuration.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "tests/ui/support/ToolWindows.h"
#include "tests/ui/support/UiTestSupport.h"
#include "tests/ui/support/UserInput.h"
#include "ui/desk/DeskView.h"
#include "ui/print/DruckListe.h"
#include "ui/tools/HilfListeDlg.h"
#include "ui/tools/QuellenDlg.h"

using namespace uitest;

namespace {

// The visible tool windows floating over the main window.
QList<QWidget*> ToolWindows() {
  QList<QWidget*> tools;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowType() == Qt::Tool) tools << top;
  return tools;
}

QRect OnScreen(QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

QString Text(QRect r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The window of the topmost sub-window.
QWidget* TopWindow(TDeskView& w) {
  const QList<QMdiSubWindow*> stack = w.MdiArea()->subWindowList(QMdiArea::StackingOrder);
  return stack.isEmpty() ? nullptr : stack.last()->widget();
}

// The ids listed by a print window.
std::vector<int> Listed(QWidget* window) {
  auto* list = qobject_cast<TDruckListe*>(window);
  return list ? list->ListedIds() : std::vector<int>{-1};
}

}  // namespace

class WindowsInFrontTest : public QObject, private TDeskFixture {
  Q_OBJECT

  // The main window with the sources at the right and the extended search
  // at the top left of its area, where a user may have put them; the search
  // has the focus.
  void ShowWithToolWindows(TDeskView& w) {
    env_->ReclaimPrompter();
    w.resize(1600, 1250);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Startup({Project("[Allgemein]\r\nTitel=Test\r\nShowDruckDialog=0\r\n")});
    QVERIFY(Config);
    Action(&w, "QuellenItem")->trigger();
    Action(&w, "ErweiterteSucheItem")->trigger();
    QCOMPARE(ToolWindows().size(), 2);
    QWidget* area = w.MdiArea()->viewport();
    const QPoint origin = area->mapToGlobal(QPoint(0, 0));
    Quellen(w)->setGeometry(QRect(origin + QPoint(area->width() - 420, 0), QSize(400, area->height() - 40)));
    for (QWidget* tool : ToolWindows())
      if (tool != Quellen(w)) {
        tool->setGeometry(QRect(origin, QSize(500, 300)));
        tool->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), tool);
      }
  }

 private slots:
  void init() { Init(); }
  void cleanup() { Cleanup(); }

  void aNewWindowComesToTheFrontBesideTheToolWindows_data() {
    QTest::addColumn<QString>("command");
    for (const char* command : {"FokoExportItem", "TextdateiExportItem", "DatenaenderungsprotokollItem",
                                "AllgemeineEinstellungenItem", "PlausibilitaetItem"})
      QTest::newRow(command) << QString(command);
  }
  void aNewWindowComesToTheFrontBesideTheToolWindows() {
    QFETCH(QString, command);
    TDeskView w;
    ShowWithToolWindows(w);
    if (QTest::currentTestFailed()) return;
    Action(&w, command.toLatin1().constData())->trigger();
    QMdiSubWindow* sub = w.MdiArea()->activeSubWindow();
    QVERIFY(sub);
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    QVERIFY2(sub->isAncestorOf(QApplication::focusWidget()), "the keyboard stayed elsewhere");
    for (QWidget* tool : ToolWindows()) {
      QVERIFY2(
          !OnScreen(sub).intersects(tool->frameGeometry()),
          qPrintable(tool->windowTitle() + " " + Text(tool->frameGeometry()) + " covers " + Text(OnScreen(sub)) +
                     " area " +
                     Text(QRect(w.MdiArea()->viewport()->mapToGlobal(QPoint()), w.MdiArea()->viewport()->size()))));
    }
    QVERIFY(w.MdiArea()->viewport()->rect().contains(sub->geometry()));

    // With the focus in a tool window again, the command brings the same
    // window back.
    Quellen(w)->activateWindow();
    // (A tool window counts as active while its main window is.)
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Quellen(w)));
    w.MdiArea()->setActiveSubWindow(nullptr);
    Action(&w, command.toLatin1().constData())->trigger();
    Settle();
    QCOMPARE(OpenWindows(w), 1);
    QCOMPARE(w.MdiArea()->activeSubWindow(), sub);
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    QTRY_VERIFY(sub->isAncestorOf(QApplication::focusWidget()));
  }

  // Every print window and every helper list editor exists once: the
  // command chosen again, with another window in front and the focus in a
  // tool window, raises the one already open, with the keyboard, where the
  // tool windows leave it seen.
  void aPrintOrListWindowOpensOnce_data() {
    QTest::addColumn<QString>("command");
    for (const char* command : {"DruckKarteiblattItem",     "DruckLeeresKarteiblattItem", "DruckPersonenlisteItem",
                                "DruckSpitzenahnenItem",    "DruckVorfahrenlisteItem",    "DruckStammlinieItem",
                                "DruckNachkommenlisteItem", "DruckAdresslisteItem",       "DruckNamenlisteItem",
                                "DruckOrtslisteItem",       "DruckOrtsfamilienbuchItem",  "DruckFotoalbumItem",
                                "DruckKalenderItem",        "DruckGeburtenregisterItem",  "DruckEheregisterItem",
                                "DruckSterberegisterItem",  "HilfslisteNamenItem",        "HilfslisteVornamenItem",
                                "HilfslisteOrteItem",       "HilfslisteBerufeItem",       "HilfslisteReligionenItem",
                                "HilfslisteLaenderItem",    "HilfslisteQuellenItem"})
      QTest::newRow(command) << QString(command);
  }
  void aPrintOrListWindowOpensOnce() {
    QFETCH(QString, command);
    const QByteArray name = command.toLatin1();
    TDeskView w;
    ShowWithToolWindows(w);
    if (QTest::currentTestFailed()) return;
    QVERIFY(ChooseMenuCommand(w.menuBar(), name.constData()));
    QMdiSubWindow* sub = w.MdiArea()->activeSubWindow();
    QVERIFY(sub);
    QWidget* window = sub->widget();
    const QString title = window->windowTitle();
    // Another window in front of it, the keyboard in the sources window.
    QVERIFY(ChooseMenuCommand(w.menuBar(), "DatenaenderungsprotokollItem"));
    QCOMPARE(OpenWindows(w), 2);
    QVERIFY(TopWindow(w) != window);
    Quellen(w)->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Quellen(w)));

    QVERIFY(ChooseMenuCommand(w.menuBar(), name.constData()));
    Settle();
    QCOMPARE(OpenWindows(w), 2);
    QCOMPARE(w.MdiArea()->activeSubWindow(), sub);
    QCOMPARE(TopWindow(w), window);
    QCOMPARE(window->windowTitle(), title);
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    QTRY_VERIFY2(sub->isAncestorOf(QApplication::focusWidget()), "the keyboard stayed elsewhere");
    for (QWidget* tool : ToolWindows())
      QVERIFY2(!OnScreen(sub).intersects(tool->frameGeometry()),
               qPrintable(tool->windowTitle() + " " + Text(tool->frameGeometry()) + " covers " + Text(OnScreen(sub))));
    QVERIFY(env_->prompter.asked.empty());
  }

  // Editors of different lists stand side by side; each command brings its
  // own to the front.
  void editorsOfTwoListsStandSideBySide() {
    TDeskView w;
    ShowWithToolWindows(w);
    if (QTest::currentTestFailed()) return;
    QVERIFY(ChooseMenuCommand(w.menuBar(), "HilfslisteOrteItem"));
    QVERIFY(ChooseMenuCommand(w.menuBar(), "HilfslisteBerufeItem"));
    QCOMPARE(OpenWindows(w), 2);
    auto* berufe = qobject_cast<THilfListeDlg*>(TopWindow(w));
    QVERIFY(berufe);
    QCOMPARE(berufe->windowTitle(), QStringLiteral("Berufliste"));
    QTRY_VERIFY(berufe->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(ChooseMenuCommand(w.menuBar(), "HilfslisteOrteItem"));
    Settle();
    QCOMPARE(OpenWindows(w), 2);
    auto* orte = qobject_cast<THilfListeDlg*>(TopWindow(w));
    QVERIFY(orte && orte != berufe);
    QCOMPARE(orte->windowTitle(), QStringLiteral("Ortsliste"));
    QTRY_VERIFY(orte->isAncestorOf(QApplication::focusWidget()));
  }

  // A print window asked for again from a person's view takes that person
  // into its list, once; a list that searches for its persons takes none.
  void aPrintWindowAskedForAgainTakesThePersonShown_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("takesPersons");
    QTest::newRow("Personenliste") << "DruckPersonenlisteItem" << true;
    QTest::newRow("Karteiblatt") << "DruckKarteiblattItem" << true;
    QTest::newRow("Vorfahrenliste") << "DruckVorfahrenlisteItem" << true;
    QTest::newRow("Stammlinie") << "DruckStammlinieItem" << true;
    QTest::newRow("Geburtenregister") << "DruckGeburtenregisterItem" << false;
  }
  void aPrintWindowAskedForAgainTakesThePersonShown() {
    QFETCH(QString, command);
    QFETCH(bool, takesPersons);
    const QByteArray name = command.toLatin1();
    TDeskView w;
    ShowWithToolWindows(w);
    if (QTest::currentTestFailed()) return;
    const int anna = AddPerson("Anna", "Muster"), bert = AddPerson("Bert", "Muster");
    // A view of the person in front, the main window active.
    const auto show = [&](int id) {
      QVERIFY(w.Views()->OpenView(vkPersonData, &w, id));
      QTRY_COMPARE(QApplication::activeWindow(), &w);
      QCOMPARE(w.Views()->ActiveView()->GetPersonId(), id);
    };
    const auto inFront = [&] { return w.MdiArea()->activeSubWindow()->widget(); };
    show(anna);
    QVERIFY(ChooseMenuCommand(w.menuBar(), name.constData()));
    QWidget* window = inFront();
    using Ids = std::vector<int>;
    QCOMPARE(Listed(window), takesPersons ? Ids{anna} : Ids{});
    show(bert);
    QVERIFY(ChooseMenuCommand(w.menuBar(), name.constData()));
    QCOMPARE(inFront(), window);
    QCOMPARE(Listed(window), takesPersons ? (Ids{anna, bert}) : Ids{});
    // From Anna's view again: she is listed already.
    show(anna);
    QVERIFY(ChooseMenuCommand(w.menuBar(), name.constData()));
    QCOMPARE(inFront(), window);
    QCOMPARE(Listed(window), takesPersons ? (Ids{anna, bert}) : Ids{});
    QCOMPARE(OpenWindows(w), 3);
  }

  // A minimised window that is asked for again opens as it was.
  void aMinimisedWindowIsRestored() {
    TDeskView w;
    ShowWithToolWindows(w);
    if (QTest::currentTestFailed()) return;
    Action(&w, "FokoExportItem")->trigger();
    QMdiSubWindow* sub = w.MdiArea()->activeSubWindow();
    QVERIFY(sub);
    sub->showMinimized();
    Action(&w, "FokoExportItem")->trigger();
    QVERIFY(!sub->isMinimized());
    QCOMPARE(w.MdiArea()->activeSubWindow(), sub);
    QCOMPARE(OpenWindows(w), 1);
  }

  // Typing right after the command lands in the new window, not in the
  // tool window that had the focus.
  void typingGoesToTheNewWindow() {
    TDeskView w;
    ShowWithToolWindows(w);
    if (QTest::currentTestFailed()) return;
    Action(&w, "FokoExportItem")->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QVERIFY(TypeIntoFocus("Verein"));
    QMdiSubWindow* sub = w.MdiArea()->activeSubWindow();
    QVERIFY(sub && sub->isAncestorOf(focus));
    for (QWidget* tool : ToolWindows()) QVERIFY(!tool->isAncestorOf(focus));
  }
};

QTEST_MAIN(WindowsInFrontTest)
#include "WindowsInFrontTest.moc"

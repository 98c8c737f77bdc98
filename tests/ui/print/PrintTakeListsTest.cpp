// The print window takes whole lists at once: "Suche&rgebnis übernehmen"
// the hits of the search window that is shown, "Aus&wahl übernehmen" the
// person selection; a person stands in the list once, also after it left
// the list and came back.
#include <QtTest>

#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

#include "db/PersonSelection.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "tests/ui/support/ToolWindows.h"
#include "ui/print/DruckListe.h"
#include "ui/search/SuchenSimpleDlg.h"
#include "ui/widgets/SelectionControls.h"
#include "ui/widgets/SelectionListModel.h"
#include "ui/widgets/SelectionListView.h"

using namespace uitest;

namespace {

std::vector<int> Sorted(std::vector<int> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Clicks the list entry in its row, as the mouse marks it.
void ClickRow(QAbstractItemView* list, int row) {
  const QPoint inView = list->visualRect(list->model()->index(row, 0)).center();
  ClickOn(list, Qt::LeftButton, list->viewport()->mapTo(list, inView));
}

}  // namespace

class PrintTakeListsTest : public QObject, private TDeskFixture {
  Q_OBJECT

  void Show(TDeskView& w) {
    env_->ReclaimPrompter();
    w.resize(1200, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Startup({Project("[Allgemein]\r\nTitel=Test\r\nShowDruckDialog=0\r\n")});
    env_->ReclaimPrompter();
  }

 private slots:
  void init() { Init(); }
  void cleanup() {
    ClearSelection();
    Cleanup();
  }

  void searchHitsAndTheSelectionJoinOnce() {
    TDeskView w;
    Show(w);
    if (QTest::currentTestFailed()) return;
    const int annaH = AddPerson("Anna", "Huber");
    const int annaK = AddPerson("Anna", "Klein");
    const int paul = AddPerson("Paul", "Huber");
    AddPerson("Karl", "Lang");

    QVERIFY(ChooseMenuCommand(w.menuBar(), "DruckPersonenlisteItem"));
    auto* d = qobject_cast<TDruckListe*>(w.MdiArea()->activeSubWindow()->widget());
    QVERIFY(d);
    QVERIFY(d->ListedIds().empty());
    QVERIFY(d->SuchergebnisBtn->isVisible());
    QVERIFY(d->AuswahlBtn->isVisible());

    // The quick search finds both Annas by their first name.
    QVERIFY(ChooseMenuCommand(w.menuBar(), "SuchenItem"));
    TSuchenSimpleDlg* q = SuchenSimple(w);
    QVERIFY(q && q->isVisible());
    q->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(q));
    ClickOn(q->Suchtext);
    QVERIFY(TypeIntoFocus(QStringLiteral("Anna")));
    QTRY_COMPARE(q->PersonListBox->count(), 2);

    // Closed, the search window's hits are not taken.
    ClickOn(q->Schliessen);
    QTRY_VERIFY(!q->isVisible());
    ClickOn(d->SuchergebnisBtn);
    QVERIFY(d->ListedIds().empty());

    // Shown again, its hits join, and a second click adds none.
    QVERIFY(ChooseMenuCommand(w.menuBar(), "SuchenItem"));
    QTRY_VERIFY(q->isVisible());
    QCOMPARE(q->PersonListBox->count(), 2);
    ClickOn(d->SuchergebnisBtn);
    QCOMPARE(Sorted(d->ListedIds()), Sorted({annaH, annaK}));
    ClickOn(d->SuchergebnisBtn);
    QCOMPARE(d->Entries->Count(), 2);
    QVERIFY(d->VorschauBtn->isEnabled());

    // The selection: Anna Klein is listed already, Paul joins.
    SelectPerson(annaK);
    SelectPerson(paul);
    ClickOn(d->AuswahlBtn);
    QCOMPARE(Sorted(d->ListedIds()), Sorted({annaH, annaK, paul}));
    QCOMPARE(d->Entries->Count(), 3);

    // Excluded, a person may come back, once.
    const int first = d->ListedIds().front();
    ClickRow(d->PersonList, 0);
    QCOMPARE(d->MarkedIds(), std::vector<int>{first});
    ClickOn(d->AusschliessenBtn);
    QCOMPARE(d->Entries->Count(), 2);
    SelectPerson(first);
    ClickOn(d->AuswahlBtn);
    ClickOn(d->AuswahlBtn);
    QCOMPARE(Sorted(d->ListedIds()), Sorted({annaH, annaK, paul}));
    QVERIFY(env_->prompter.asked.empty());
  }

  // The lists a search fills and the empty card take no whole lists.
  void windowsWithoutAListOfTheirOwnOfferNoTaking_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("offered");
    QTest::newRow("Personenliste") << "DruckPersonenlisteItem" << true;
    QTest::newRow("Vorfahrenliste") << "DruckVorfahrenlisteItem" << true;
    QTest::newRow("Spitzenahnen") << "DruckSpitzenahnenItem" << true;
    QTest::newRow("Adressliste") << "DruckAdresslisteItem" << false;
    QTest::newRow("Geburtenregister") << "DruckGeburtenregisterItem" << false;
    QTest::newRow("Leeres Karteiblatt") << "DruckLeeresKarteiblattItem" << false;
  }
  void windowsWithoutAListOfTheirOwnOfferNoTaking() {
    QFETCH(QString, command);
    QFETCH(bool, offered);
    TDeskView w;
    Show(w);
    if (QTest::currentTestFailed()) return;
    QVERIFY(ChooseMenuCommand(w.menuBar(), command.toLatin1().constData()));
    auto* d = qobject_cast<TDruckListe*>(w.MdiArea()->activeSubWindow()->widget());
    QVERIFY(d);
    QCOMPARE(d->SuchergebnisBtn->isVisible(), offered);
    QCOMPARE(d->AuswahlBtn->isVisible(), offered);
  }
};

QTEST_MAIN(PrintTakeListsTest)
#include "PrintTakeListsTest.moc"

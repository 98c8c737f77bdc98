// The favourites window with the real main window and person data views:
// the history growing as views open, a person view marked as favourite,
// both lists across closing and reopening (the favourites marked for the
// start open again), a deletion elsewhere taking the person out of both
// lists, the window's own commands; and the tip of the day and the about box.
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdlib>
#include <ctime>

#include "core/Clock.h"
#include "core/Configuration.h"
#include "core/IniFile.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/ToolWindows.h"
#include "tests/ui/support/UiTestSupport.h"
#include "tests/ui/support/UserInput.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/person/PersonStdView.h"
#include "ui/search/SuchenSimpleDlg.h"
#include "ui/tools/AboutBox.h"
#include "ui/tools/FavoritenDlg.h"
#include "ui/tools/Tip.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/QtText.h"

using namespace uitest;

namespace {

QStringList Texts(const QListWidget* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
  return texts;
}

QList<int> Ids(const QListWidget* list) {
  QList<int> ids;
  for (int row = 0; row < list->count(); ++row) ids << list->item(row)->data(Qt::UserRole).toInt();
  return ids;
}

void Mark(QListWidget* list, const QList<int>& rows) {
  list->clearSelection();
  for (int row : rows) list->item(row)->setSelected(true);
  if (!rows.isEmpty()) list->setCurrentItem(list->item(rows.front()), QItemSelectionModel::NoUpdate);
}

void ClickRow(QListWidget* list, int row) {
  const QRect r = list->visualItemRect(list->item(row));
  ClickOn(list->viewport(), Qt::LeftButton, r.center());
}

}  // namespace

class FavoritenTest : public QObject {
  Q_OBJECT

 private:
  std::optional<TTestEnvironment> env_;
  std::unique_ptr<TDeskView> desk_;
  QString project_;
  int anna_ = 0, hans_ = 0, eva_ = 0;

  TFavoritenDlg* Fav() const { return Favoriten(*desk_); }

  TPersonStdView* Open(int id) {
    return qobject_cast<TPersonStdView*>(desk_->Views()->OpenView(vkPersonData, desk_.get(), id));
  }

  // The person view's own "Als Favorit markieren", on its person page.
  static void MarkViewAsFavourite(TPersonStdView* view) {
    auto* menu = view->findChild<QMenu*>("ContextMenu");
    emit menu->aboutToShow();
    QAction* item = view->findChild<QAction*>("FavoritItem");
    QVERIFY(item->isVisible() && item->isEnabled());
    item->trigger();
  }

  void StartDesk(const QStringList& args) {
    desk_ = std::make_unique<TDeskView>();
    env_->ReclaimPrompter();
    desk_->Startup(args);
  }

 private slots:
  void initTestCase() {
    // The history's stamps are local time, read here in UTC.
    setenv("TZ", "UTC0", 1);
    tzset();
  }

  void init() {
    env_.emplace();
    SetClock([] { return TClock::from_time_t(1796983200); });  // 2026-12-11 10:00 UTC
    project_ = MakeDatabase(env_->Path("db"), "[Allgemein]\r\nTitel=Test\r\n");
    StartDesk({project_});
    QVERIFY(AhnenDB);
    anna_ = AddPerson("Anna", "Meier");
    hans_ = AddPerson("Hans", "Huber");
    eva_ = AddPerson("Eva", "Zeller");
  }
  void cleanup() {
    desk_.reset();
    Settle();
    env_.reset();
  }

  void historyGrowsAsViewsOpenAndAViewMarksItsPersonAsFavourite() {
    QListWidget* history = Fav()->HistoryList();
    QVERIFY(Open(anna_));
    QVERIFY(Open(hans_));
    QCOMPARE(history->count(), 2);
    QVERIFY2(history->item(0)->text().startsWith("11.12. 10:00  Hans Huber"), qPrintable(history->item(0)->text()));
    QVERIFY2(history->item(1)->text().startsWith("11.12. 10:00  Anna Meier"), qPrintable(history->item(1)->text()));
    // Anna's view is open already: it comes to the front, no new entry.
    QVERIFY(Open(anna_));
    QCOMPARE(Ids(history), (QList<int>{hans_, anna_}));
    // A second view of her (always a new one) moves her to the top.
    SetClock([] { return TClock::from_time_t(1796983200 + 3 * 60); });
    QVERIFY(desk_->Views()->OpenPersonView(anna_));
    SetClock([] { return TClock::from_time_t(1796983200); });
    QCOMPARE(Ids(history), (QList<int>{hans_, anna_}));  // OpenPersonView makes no entry

    TPersonStdView* hans = Open(hans_);
    MarkViewAsFavourite(hans);
    QCOMPARE(Ids(Fav()->FavouritesList()), QList<int>{hans_});
    QVERIFY(Texts(Fav()->FavouritesList()).front().startsWith("Hans Huber"));
    QCOMPARE(Fav()->FavouritesList()->item(0)->checkState(), Qt::Unchecked);
    // Twice changes nothing.
    MarkViewAsFavourite(hans);
    QCOMPARE(Fav()->FavouritesList()->count(), 1);
  }

  // Saved under another name, the person shows it in both lists at once
  // (the history entry keeps its time), and long entries are shown whole.
  void aSavedPersonShowsItsNewNameInBothLists() {
    desk_->resize(1280, 1000);
    desk_->show();
    QVERIFY(QTest::qWaitForWindowActive(desk_.get()));
    TPersonStdView* view = Open(eva_);
    QVERIFY(view);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget())) sub->showMaximized();
    MarkViewAsFavourite(view);
    const QString before = Fav()->HistoryList()->item(0)->text();
    QVERIFY2(before.startsWith("11.12. 10:00  Eva Zeller"), qPrintable(before));
    ClickOn(view->findChild<QWidget*>("Vorname"));
    KeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
    TypeIntoFocus("Evelyn Margaretha Philippina");
    ClickOn(view->findChild<QWidget*>("SaveBtn"));
    QVERIFY(env_->prompter.asked.empty());
    const QString after = Fav()->HistoryList()->item(0)->text();
    QVERIFY2(after.startsWith("11.12. 10:00  Evelyn Margaretha Philippina Zeller"), qPrintable(after));
    QVERIFY2(Texts(Fav()->FavouritesList()).front().startsWith("Evelyn Margaretha Philippina Zeller"),
             qPrintable(Texts(Fav()->FavouritesList()).front()));
    QCOMPARE(Ids(Fav()->HistoryList()), QList<int>{eva_});
    // Whole, not cut with an ellipsis: the list scrolls sideways instead.
    for (QListWidget* list : {Fav()->HistoryList(), Fav()->FavouritesList()}) {
      QCOMPARE(list->textElideMode(), Qt::ElideNone);
      QCOMPARE(list->item(0)->toolTip(), list->item(0)->text());
    }
  }

  void theSearchWindowAndATreeMarkFavouritesToo() {
    TSuchenSimpleDlg* q = SuchenSimple(*desk_);
    Action(desk_.get(), "SuchenItem")->trigger();
    q->SuchAttr->setCurrentIndex(1);
    q->Suchtext->setText(QStringLiteral("Zeller"));
    QCOMPARE(q->PersonListBox->count(), 1);
    q->PersonListBox->item(0)->setSelected(true);
    q->PersonListBox->setCurrentRow(0);
    q->findChild<QAction*>("PopupFavorit")->trigger();
    QCOMPARE(Ids(Fav()->FavouritesList()), QList<int>{eva_});

    QWidget* tree = desk_->Views()->OpenView(vkVorfahren, desk_.get(), hans_);
    QVERIFY(tree);
    // Its root, the shown person, chosen in the tree.
    auto* nodes = tree->findChild<QTreeWidget*>();
    QVERIFY(nodes && nodes->topLevelItemCount() == 1);
    nodes->setCurrentItem(nodes->topLevelItem(0));
    QAction* item = tree->findChild<QAction*>("FavoritItem");
    QVERIFY(item && item->isEnabled());
    item->trigger();
    QCOMPARE(Ids(Fav()->FavouritesList()), (QList<int>{eva_, hans_}));
    // The tree went into the history as well.
    QCOMPARE(Ids(Fav()->HistoryList()), QList<int>{hans_});
  }

  void theMainWindowCommandShowsAndHidesTheWindow() {
    QVERIFY(!Fav()->isVisible());
    QAction* item = Action(desk_.get(), "FavoritenItem");
    QVERIFY(item->isEnabled());
    item->trigger();
    QVERIFY(Fav()->isVisible());
    QCOMPARE(Fav()->windowTitle(), QStringLiteral("Favoriten und Verlauf"));
    desk_->findChild<QToolButton*>("SpeedButtonFavoriten")->click();
    QVERIFY(!Fav()->isVisible());
    item->trigger();
    // Its visibility goes with the project file and comes back with it.
    Action(desk_.get(), "SchliessenItem")->trigger();
    QVERIFY(!Config);
    QVERIFY(!item->isEnabled());
    QCOMPARE(TIniFile(FromQ(project_)).ReadBool("Dialoge", "FavoritenVisible", false), true);
    Fav()->hide();
    desk_->OpenRecent(0);
    QVERIFY(Config);
    QVERIFY(Fav()->isVisible());
  }

  void bothListsLiveAcrossClosingAndReopeningAndStartFavouritesOpen() {
    QVERIFY(Open(anna_));
    QVERIFY(Open(hans_));
    QVERIFY(Open(eva_));
    desk_->Views()->MarkAsFavourite(eva_);
    desk_->Views()->MarkAsFavourite(anna_);
    desk_->Views()->MarkAsFavourite(hans_);
    QListWidget* favourites = Fav()->FavouritesList();
    // The user ticks Anna and Hans for the start.
    favourites->item(1)->setCheckState(Qt::Checked);
    favourites->item(2)->setCheckState(Qt::Checked);

    Action(desk_.get(), "SchliessenItem")->trigger();
    QVERIFY(!Config);
    QCOMPARE(favourites->count(), 0);
    QCOMPARE(Fav()->HistoryList()->count(), 0);
    const TIniFile ini(FromQ(project_));
    QCOMPARE(ini.ReadInteger("Favoriten", "id0", 0), eva_);
    QCOMPARE(ini.ReadBool("Favoriten", "ch1", false), true);
    QCOMPARE(ini.ReadInteger("Verlauf", "id0", 0), anna_);  // the oldest first
    QCOMPARE(ini.ReadInteger("Verlauf", "id2", 0), eva_);

    // Opened from the recent files: the lists as they were, and the two
    // marked favourites shown.
    desk_->OpenRecent(0);
    QVERIFY(Config);
    QCOMPARE(Ids(favourites), (QList<int>{eva_, anna_, hans_}));
    QCOMPARE(favourites->item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(favourites->item(1)->checkState(), Qt::Checked);
    QCOMPARE(OpenWindows(*desk_), 2);
    QVERIFY(desk_->Views()->FindPersonView(anna_));
    QVERIFY(desk_->Views()->FindPersonView(hans_));
    QVERIFY(!desk_->Views()->FindPersonView(eva_));
    // The stored history {Eva, Hans, Anna} with the start's views on top.
    QCOMPARE(Ids(Fav()->HistoryList()), (QList<int>{hans_, anna_, eva_}));

    // The next start of the program does the same.
    Action(desk_.get(), "SchliessenItem")->trigger();
    desk_.reset();
    Settle();
    StartDesk({});
    QVERIFY(Config);
    QCOMPARE(Ids(Fav()->FavouritesList()), (QList<int>{eva_, anna_, hans_}));
    QCOMPARE(OpenWindows(*desk_), 2);
  }

  void aStartFavouriteThatIsGoneIsPassedOver() {
    desk_->Views()->MarkAsFavourite(anna_);
    desk_->Views()->MarkAsFavourite(hans_);
    Fav()->FavouritesList()->item(0)->setCheckState(Qt::Checked);
    Fav()->FavouritesList()->item(1)->setCheckState(Qt::Checked);
    Action(desk_.get(), "SchliessenItem")->trigger();
    // Anna leaves the database while the program is not looking.
    {
      TIniFile ini(FromQ(project_));
      ini.WriteInteger("Favoriten", "id0", 4711);
      ini.UpdateFile();
    }
    desk_->OpenRecent(0);
    QVERIFY(env_->prompter.asked.empty());
    QCOMPARE(OpenWindows(*desk_), 1);
    QVERIFY(desk_->Views()->FindPersonView(hans_));
  }

  void aPersonDeletedElsewhereLeavesBothListsAndHerIdStaysFree() {
    desk_->Views()->MarkAsFavourite(anna_);
    desk_->Views()->MarkAsFavourite(eva_);
    QVERIFY(Open(eva_));
    QVERIFY(Open(anna_));
    Fav()->FavouritesList()->item(1)->setCheckState(Qt::Checked);
    // Eva, the newest person, is deleted from her own view.
    desk_->Views()->FindPersonView(eva_)->setFocus();
    desk_->MdiArea()->setActiveSubWindow(desk_->Views()->SubWindowOf(desk_->Views()->FindPersonView(eva_)));
    env_->prompter.answers = {PromptAnswer::Yes};
    Action(desk_.get(), "LoeschenPersonItem")->trigger();
    Settle();
    QVERIFY(!AhnenDB->personExists(eva_));
    QCOMPARE(Ids(Fav()->FavouritesList()), QList<int>{anna_});
    QCOMPARE(Ids(Fav()->HistoryList()), QList<int>{anna_});
    // Her id goes to the next new person, who is nobody's favourite.
    QCOMPARE(AddPerson("Fremd", "Keller"), eva_);
    Action(desk_.get(), "SchliessenItem")->trigger();
    const TIniFile ini(FromQ(project_));
    QCOMPARE(ini.ReadInteger("Favoriten", "id0", 0), anna_);
    QVERIFY(!ini.ValueExists("Favoriten", "id1"));
    QVERIFY(!ini.ValueExists("Verlauf", "id1"));
    desk_->OpenRecent(0);
    QVERIFY(!desk_->Views()->FindPersonView(eva_));
  }

  void theListsCommandsActOnTheMarkedEntries() {
    QVERIFY(Open(anna_));
    QVERIFY(Open(hans_));
    QVERIFY(Open(eva_));
    Action(desk_.get(), "AlleFensterSchliessenItem")->trigger();
    Settle();
    Fav()->show();
    QListWidget* history = Fav()->HistoryList();
    QListWidget* favourites = Fav()->FavouritesList();
    // Nothing clicked yet: the window hands out no person.
    QVERIFY(!Fav()->GetSelectedPerson());

    Mark(history, {0, 2});  // Eva and Anna
    ClickRow(history, 0);
    Mark(history, {0, 2});
    QCOMPARE(Fav()->GetSelectedPersons().size(), std::size_t{2});
    QCOMPARE(Fav()->GetSelectedPerson()->Id, eva_);
    Fav()->findChild<QAction*>("VerlaufFavorit")->trigger();
    QCOMPARE(Ids(favourites), (QList<int>{eva_, anna_}));

    // "&Personendaten" on the history opens both.
    Fav()->findChild<QAction*>("VerlaufPersonendaten")->trigger();
    QCOMPARE(OpenWindows(*desk_), 2);

    Mark(favourites, {0});
    Fav()->findChild<QAction*>("FavoritenFavoritEntfernen")->trigger();
    QCOMPARE(Ids(favourites), QList<int>{anna_});

    // "Person löschen" asks, then deletes; the entries leave both lists.
    Mark(favourites, {0});
    env_->prompter.answers = {PromptAnswer::No};
    Fav()->findChild<QAction*>("FavoritenPersonLoeschen")->trigger();
    QVERIFY(AhnenDB->personExists(anna_));
    QCOMPARE(env_->prompter.asked.back().text,
             std::string("Achtung: Sie haben 1 Person(en) zum Löschen ausgewählt! Soll(en) die Person(en) und alle "
                         "ihre Beziehungen wirklich und unwiderruflich gelöscht werden?"));
    QCOMPARE(env_->prompter.asked.back().kind, PromptKind::Warning);
    env_->prompter.answers = {PromptAnswer::Yes};
    Fav()->findChild<QAction*>("FavoritenPersonLoeschen")->trigger();
    Settle();
    QVERIFY(!AhnenDB->personExists(anna_));
    QVERIFY(favourites->count() == 0);
    QVERIFY(!Ids(history).contains(anna_));

    Fav()->findChild<QPushButton*>("VerlaufLoeschenBtn")->click();
    QCOMPARE(history->count(), 0);
    desk_->Views()->MarkAsFavourite(hans_);
    Fav()->findChild<QPushButton*>("AlleEntfernenBtn")->click();
    QCOMPARE(favourites->count(), 0);
  }

  void personsDroppedOnTheFavouritesAreAdded() {
    Fav()->show();
    auto mime = PersonMime({hans_, anna_, hans_});
    QVERIFY(Fav()->AcceptsPersons(mime.get(), nullptr));
    Fav()->DropOnFavourites(mime.get(), nullptr);
    QCOMPARE(Ids(Fav()->FavouritesList()), (QList<int>{hans_, anna_}));
    // A person view dropped gives its person.
    TPersonStdView* eva = Open(eva_);
    QMimeData empty;
    QVERIFY(Fav()->AcceptsPersons(&empty, eva));
    Fav()->DropOnFavourites(&empty, eva);
    QCOMPARE(Ids(Fav()->FavouritesList()), (QList<int>{hans_, anna_, eva_}));
  }

  // --- tip of the day and about box -------------------------------------------------------

  void theTipCountsOnAndCanBeSwitchedOff() {
    Action(desk_.get(), "SchliessenItem")->trigger();
    MakeDatabase(env_->Path("db"), "[Allgemein]\r\nTitel=Test\r\n[Options]\r\n7=5\r\n8=True\r\n");
    QStringList shown;
    QString title;
    SetDialogRunner([&](QDialog& d) {
      auto* tip = qobject_cast<TTip*>(&d);
      if (!tip) return 0;
      title = tip->windowTitle();
      auto* text = tip->findChild<QLabel*>("TipText");
      shown << text->text();
      tip->findChild<QPushButton*>("NextBtn")->click();
      shown << text->text();
      tip->findChild<QPushButton*>("NextBtn")->click();
      shown << text->text();
      tip->findChild<QCheckBox*>("NoMoreTips")->setChecked(true);
      tip->findChild<QPushButton*>("CloseBtn")->click();
      return tip->result();
    });
    desk_->OpenRecent(0);
    QVERIFY(Config);
    QCOMPARE(title, QStringLiteral("Tipp"));
    QCOMPARE(shown.size(), 3);
    QVERIFY(shown[0].startsWith("Sie in der Ahnengrafik ganze Personenbäume"));
    // After the sixth the first comes again.
    QCOMPARE(shown[1],
             QStringLiteral("Sie nun auch nur einen Teil der Datenbank als GEDCOM-Datei exportieren können?"));
    QVERIFY(shown[2].startsWith("Sie webfähige Dokumentationen"));
    {
      const TIniFile ini(FromQ(project_));
      QCOMPARE(ini.ReadString("Options", "7", ""), std::string("2"));
      QCOMPARE(ini.ReadString("Options", "8", ""), std::string("False"));
    }
    // Switched off: the next opening shows none.
    shown.clear();
    Action(desk_.get(), "SchliessenItem")->trigger();
    desk_->OpenRecent(0);
    QVERIFY(Config);
    QVERIFY(shown.isEmpty());
  }

  // The tip stands beside the person opened: it waits for nobody.
  void theTipComesAfterTheStartFavourites() {
    desk_->Views()->MarkAsFavourite(anna_);
    Fav()->FavouritesList()->item(0)->setCheckState(Qt::Checked);
    Action(desk_.get(), "SchliessenItem")->trigger();
    {
      TIniFile ini(FromQ(project_));
      ini.WriteString("Options", "8", "True");
      ini.UpdateFile();
    }
    int viewsWhenTipShown = -1;
    SetDialogRunner([&](QDialog& d) {
      viewsWhenTipShown = OpenWindows(*desk_);
      d.reject();
      return d.result();
    });
    desk_->OpenRecent(0);
    QCOMPARE(viewsWhenTipShown, 1);
    QCOMPARE(OpenWindows(*desk_), 1);
  }

  void theAboutBoxNamesVersionAndResources() {
    QString product;
    QStringList resources;
    SetDialogRunner([&](QDialog& d) {
      auto* box = qobject_cast<TAboutBox*>(&d);
      if (!box) return 0;
      product = box->findChild<QLabel*>("ProductName")->text();
      for (const char* name : {"SystemRes", "UserRes", "GdiRes"}) resources << box->findChild<QLabel*>(name)->text();
      box->findChild<QPushButton*>("OKBtn")->click();
      return box->result();
    });
    // Always there, with or without a database.
    Action(desk_.get(), "SchliessenItem")->trigger();
    QAction* item = Action(desk_.get(), "ProgramminfoItem");
    QVERIFY(item->isEnabled());
    item->trigger();
    QCOMPARE(product, QStringLiteral("Orvelin 6.0.15"));
    QCOMPARE(resources, (QStringList{"100% frei", "100% frei", "100% frei"}));
  }
};

QTEST_MAIN(FavoritenTest)
#include "FavoritenTest.moc"

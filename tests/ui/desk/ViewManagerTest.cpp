// The view manager: one person data view per person, views reused or made
// by kind, views replaced in place, the history, drops of persons onto the
// main window and onto views, and the activation with its log lines and
// view buttons.
#include <QtTest>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTemporaryDir>

#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/UserStore.h"
#include "db/AhnenDB.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/widgets/PersonMime.h"

using namespace uitest;

namespace {

// Records the ids passed to the history and the favourites in call order, so tests can compare
// exact vectors. OpenStartFavourites does nothing. init assigns a fresh instance before each test,
// because this member lives as long as the test object.
class TRecordingFavourites : public IFavourites {
 public:
  void AddToHistory(const TPerson& p) override { history.push_back(p.Id); }
  void AddFavourite(const TPerson& p) override { favourites.push_back(p.Id); }
  void OpenStartFavourites() override {}
  std::vector<int> history, favourites;
};

// A person list standing in the MDI area as the active window.
TTestList* ShowList(TDeskView& w, std::vector<int> marked) {
  // The marked ids are handed to the list. WA_DeleteOnClose lets closing the subwindow delete the
  // list with it.
  auto* list = new TTestList(std::move(marked));
  list->setAttribute(Qt::WA_DeleteOnClose);
  QMdiSubWindow* sub = w.MdiArea()->addSubWindow(list);
  sub->show();
  // Making the list the active subwindow is what SwitchView and the drop tests rely on to find its
  // marked persons.
  w.MdiArea()->setActiveSubWindow(sub);
  return list;
}

// Sends a drag-enter at a fixed point straight to the main window and returns whether it was
// accepted. This is how tests tell accepted drags from refused ones.
bool SendDragEnter(TDeskView& w, const QMimeData* data) {
  QDragEnterEvent e(QPoint(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
  return e.isAccepted();
}

// The drop is sent whether or not the drag-enter was accepted. This lets foreignDropsAreRefused
// check that a refused drop still opens nothing.
void SendDrop(TDeskView& w, const QMimeData* data) {
  QDropEvent e(QPointF(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

}  // namespace

// Each test starts with a fresh environment and a shown main window. That window has a database
// opened through Startup and holds three persons. Every favourites and history call is recorded.
class ViewManagerTest : public QObject {
  Q_OBJECT

 private:
  std::optional<TTestEnvironment> env_;
  TRecordingFavourites favourites_;
  // The main window is held by pointer so init can build a new one per test and cleanup can
  // destroy it at a chosen point.
  std::unique_ptr<TDeskView> desk_;
  // Taken from desk_ in init; used only while desk_ is alive.
  TMdiViewManager* vm_ = nullptr;
  // Ids returned by AddPerson in init. Anna and Otto share a surname, Eva does not.
  int anna_ = 0, otto_ = 0, eva_ = 0;

  TDeskView& Desk() { return *desk_; }

 private slots:
  // The window is shown before Startup, and Startup receives the database path as its argument.
  // The QVERIFY confirms the database opened before any person is added or the view manager is
  // used.
  void init() {
    env_.emplace();
    favourites_ = TRecordingFavourites{};
    desk_ = std::make_unique<TDeskView>();
    desk_->resize(900, 700);
    desk_->show();
    env_->ReclaimPrompter();
    desk_->Startup({MakeDatabase(env_->Path("db"), "[Allgemein]\r\n")});
    QVERIFY(Config);
    vm_ = desk_->Views();
    // Routes the view manager's history and favourite calls into favourites_ so the tests can read
    // them.
    vm_->SetFavourites(&favourites_);
    anna_ = AddPerson("Anna", "Muster");
    otto_ = AddPerson("Otto", "Muster");
    eva_ = AddPerson("Eva", "Beispiel");
  }
  // The main window is destroyed before the environment, so its closing still finds the
  // environment's directory and prompter.
  void cleanup() {
    desk_.reset();
    env_.reset();
  }

  void managerStartsWithTheMainWindowDeactivated() {
    // With no view open, startup alone must log a deactivation whose sender is the main window,
    // and must hide the person view button.
    QVERIFY(LogHas(Desk(), "ViewDeactivated: sender.ClassName=TDeskView"));
    QVERIFY(!Action(&Desk(), "SpeedButtonPersonAction")->isVisible());
    QCOMPARE(ViewManager(), vm_);
  }

  void openViewTwiceBringsTheFirstToFront() {
    TTestFactories views({vkPersonData});
    TAhnenView* first = vm_->OpenView(vkPersonData, &Desk(), anna_);
    TAhnenView* second = vm_->OpenView(vkPersonData, &Desk(), otto_);
    QVERIFY(first && second && first != second);
    QCOMPARE(vm_->ActiveView(), second);
    // Anna already has a person data view. OpenView returns that same view and activates it rather
    // than making a third. The history therefore stays {anna, otto}.
    QCOMPARE(vm_->OpenView(vkPersonData, &Desk(), anna_), first);
    QCOMPARE(vm_->ActiveView(), first);
    QCOMPARE(vm_->PersonViews().size(), std::size_t{2});
    QCOMPARE(first->GetPersonId(), anna_);
    QCOMPARE(first->windowTitle(),
             QStringLiteral("Ahnenview: ") + QString::fromStdString(AhnenDB->getPerson(anna_)->listText()));
    // Only the views made go to the history.
    QCOMPARE(favourites_.history, (std::vector<int>{anna_, otto_}));
  }

  // Ids 0 and -3 count as no person and open silently. Id 999 does not exist in the database and
  // raises a warning.
  void openViewOfNoPersonShowsNothing_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("warned");
    QTest::newRow("keine Person") << 0 << false;
    QTest::newRow("negativ") << -3 << false;
    QTest::newRow("nicht vorhanden") << 999 << true;
  }
  void openViewOfNoPersonShowsNothing() {
    QFETCH(int, id);
    QFETCH(bool, warned);
    TTestFactories views({vkPersonData});
    QVERIFY(!vm_->OpenView(vkPersonData, &Desk(), id));
    QVERIFY(!vm_->OpenPersonView(id));
    QCOMPARE(OpenWindows(Desk()), 0);
    // For the "nicht vorhanden" row, OpenView and OpenPersonView each warn once, giving 2 prompts.
    // The other rows give 0.
    QCOMPARE(env_->prompter.asked.size(), std::size_t{warned ? 2u : 0u});
    if (warned) {
      QCOMPARE(env_->prompter.asked[0].text, std::string("Person konnte in der Datenbank nicht gefunden werden!"));
      QVERIFY(env_->prompter.asked[0].kind == PromptKind::Warning);
    }
    QVERIFY(favourites_.history.empty());
  }

  // Unlike OpenView, OpenPersonView never reuses an open view and never adds a history entry.
  void openPersonViewAlwaysMakesANewOne() {
    TTestFactories views({vkPersonData});
    TAhnenView* a = vm_->OpenPersonView(anna_);
    TAhnenView* b = vm_->OpenPersonView(anna_);
    QVERIFY(a && b && a != b);
    QCOMPARE(b->GetPersonId(), anna_);
    QCOMPARE(OpenWindows(Desk()), 2);
    QVERIFY(favourites_.history.empty());
  }

  void aViewThatCannotBeMadeFails() {
    TTestFactories views({vkPersonData});
    // Every kind has its window; one whose window fails to come is refused.
    for (int kind : {int(vkNachfahren), int(vkVorfahren), int(vkGraph), int(vkVorfahren2)})
      QVERIFY(ViewKindCreatable(kind));
    // Saves the graph factory and restores it in its destructor. The factory that returns null
    // therefore cannot outlive this test, even when a failed check returns early.
    const struct Restore {
      TViewFactory graph = ViewFactory(vkGraph);
      ~Restore() { RegisterViewFactory(vkGraph, graph); }
    } restore;
    // A factory that yields no view makes CreateView throw EOrvelin.
    RegisterViewFactory(vkGraph, [] { return static_cast<TAhnenView*>(nullptr); });
    for (int kind : {int(vkGraph)}) {
      try {
        vm_->CreateView(kind);
        // Reached only if CreateView did not throw.
        QFAIL("no failure");
      } catch (const EOrvelin& e) {
        QCOMPARE(std::string(e.what()), std::string("Fenster kann nicht erzeugt werden"));
      }
      QVERIFY_THROWS_EXCEPTION(EOrvelin, vm_->OpenView(kind, &Desk(), anna_));
    }
    QCOMPARE(OpenWindows(Desk()), 0);
    // An unknown kind gives a person data view.
    TAhnenView* view = vm_->CreateView(99);
    QVERIFY(LogHas(Desk(), "Error: unbekannte View verlangt!"));
    QCOMPARE(view->ViewKind(), int(vkPersonData));
  }

  void withoutNewWindowsTheAskingViewShowsThePerson() {
    TTestFactories views({vkPersonData, vkVorfahren});
    // With NeueFenster off, a view asking for a view of its own kind shows the new person itself
    // instead of opening a window.
    Config->NeueFenster = false;
    TAhnenView* tree = vm_->OpenView(vkVorfahren, &Desk(), anna_);
    QCOMPARE(tree->ViewKind(), int(vkVorfahren));
    QCOMPARE(vm_->OpenView(vkVorfahren, tree, otto_), tree);
    QCOMPARE(tree->GetPersonId(), otto_);
    // Kind 4 is the same tree.
    QCOMPARE(vm_->OpenView(vkVorfahren2, tree, eva_), tree);
    // A view of another kind asks for a new window.
    TAhnenView* person = vm_->OpenView(vkPersonData, tree, anna_);
    QVERIFY(person != tree);
    QCOMPARE(OpenWindows(Desk()), 2);

    // With NeueFenster on, the same request from the tree opens a separate window.
    Config->NeueFenster = true;
    TAhnenView* second = vm_->OpenView(vkVorfahren, tree, anna_);
    QVERIFY(second != tree);
    QCOMPARE(OpenWindows(Desk()), 3);
  }

  void switchingToATreeReplacesTheViewInPlace() {
    TTestFactories views({vkPersonData, vkVorfahren});
    TAhnenView* person = vm_->OpenView(vkPersonData, &Desk(), anna_);
    // The subwindow is moved so the check below can prove the replacement takes the old position.
    vm_->SubWindowOf(person)->move(40, 30);
    favourites_.history.clear();
    // QPointer becomes null once the old view is deleted, so the test can see that the view was
    // replaced rather than hidden.
    QPointer<TAhnenView> old = person;
    Action(&Desk(), "VorfahrenbaumItem")->trigger();
    // Settle lets the deferred deletion and activation run before anything is checked.
    Settle();
    QVERIFY(!old);
    TAhnenView* tree = vm_->ActiveView();
    QVERIFY(tree);
    QCOMPARE(tree->ViewKind(), int(vkVorfahren));
    QCOMPARE(tree->GetPersonId(), anna_);
    QCOMPARE(vm_->SubWindowOf(tree)->pos(), QPoint(40, 30));
    // The replacement sits at the old position, so the offsets for the next new view stay 0.
    QCOMPARE(Config->NextViewTop, 0);
    QCOMPARE(Config->NextViewLeft, 0);
    QCOMPARE(OpenWindows(Desk()), 1);
    QVERIFY(favourites_.history.empty());
    QVERIFY(Action(&Desk(), "SpeedButtonVorfAction")->isChecked());
    QVERIFY(!Action(&Desk(), "SpeedButtonPersonAction")->isChecked());
  }

  void switchingToPersonDataFindsItsOpenView() {
    TTestFactories views({vkPersonData, vkVorfahren});
    TAhnenView* person = vm_->OpenView(vkPersonData, &Desk(), anna_);
    TAhnenView* tree = vm_->OpenView(vkVorfahren, &Desk(), anna_);
    QCOMPARE(vm_->ActiveView(), tree);
    vm_->SwitchView(vkPersonData);
    QCOMPARE(vm_->ActiveView(), person);
    QCOMPARE(OpenWindows(Desk()), 2);
    QVERIFY(Action(&Desk(), "SpeedButtonPersonAction")->isChecked());
  }

  // The person view refuses to close, so the switch cannot replace it. No tree is opened and the
  // person view stays active.
  void switchingKeepsAViewThatRefusesToClose() {
    TTestFactories views({vkPersonData, vkVorfahren});
    auto* person = qobject_cast<TTestView*>(vm_->OpenView(vkPersonData, &Desk(), anna_));
    person->refuseClose = true;
    vm_->SwitchView(vkVorfahren);
    QCOMPARE(OpenWindows(Desk()), 1);
    QCOMPARE(vm_->ActiveView(), person);
  }

  // Switching to person data while a list is active opens a view for the list's marked person and
  // records that person in the history.
  void switchingFromAPersonList() {
    TTestFactories views({vkPersonData});
    ShowList(Desk(), {otto_});
    vm_->SwitchView(vkPersonData);
    TAhnenView* view = vm_->FindPersonView(otto_);
    QVERIFY(view);
    QCOMPARE(vm_->ActiveView(), view);
    QCOMPARE(favourites_.history, std::vector<int>{otto_});
    // Again from the list: the open view comes to the front.
    ShowList(Desk(), {otto_});
    vm_->SwitchView(vkPersonData);
    QCOMPARE(vm_->PersonViews().size(), std::size_t{1});
    QCOMPARE(vm_->ActiveView(), view);
    // Nothing marked: nothing happens.
    ShowList(Desk(), {});
    vm_->SwitchView(vkPersonData);
    QCOMPARE(vm_->PersonViews().size(), std::size_t{1});
  }

  // Anna already has a view. The drop of three ids opens views only for Otto and Eva, giving 3
  // windows, and puts only those two in the history.
  void dropsOntoTheMainWindowOpenViewsExceptOpenOnes() {
    TTestFactories views({vkPersonData});
    TAhnenView* open = vm_->OpenView(vkPersonData, &Desk(), anna_);
    favourites_.history.clear();
    const auto data = PersonMime({anna_, otto_, eva_});
    QVERIFY(SendDragEnter(Desk(), data.get()));
    SendDrop(Desk(), data.get());
    QCOMPARE(OpenWindows(Desk()), 3);
    QCOMPARE(vm_->FindPersonView(anna_), open);
    QVERIFY(vm_->FindPersonView(otto_));
    QVERIFY(vm_->FindPersonView(eva_));
    QCOMPARE(favourites_.history, (std::vector<int>{otto_, eva_}));
    QVERIFY(LogHas(Desk(), "ViewFromDragDrop:"));
    // The same drop again changes nothing.
    SendDrop(Desk(), data.get());
    QCOMPARE(OpenWindows(Desk()), 3);
  }

  void foreignDropsAreRefused() {
    TTestFactories views({vkPersonData});
    QMimeData foreign;
    // An origin of this process's pid plus one cannot be this program. The drag is therefore
    // foreign even though the id is valid.
    foreign.setData(kPersonMimeType, QByteArray::number(anna_) + "\n");
    foreign.setData(kPersonOriginMimeType, QByteArray::number(QCoreApplication::applicationPid() + 1));
    QVERIFY(!SendDragEnter(Desk(), &foreign));
    SendDrop(Desk(), &foreign);
    QMimeData text;
    text.setText(QString::number(anna_));
    QVERIFY(!SendDragEnter(Desk(), &text));
    QCOMPARE(OpenWindows(Desk()), 0);
  }

  // Dropping from the list opens one person data view per marked person. The log names the class
  // of the source's owner.
  void dropsFromListsTreesAndPersonViews() {
    TTestFactories views({vkPersonData, vkVorfahren});
    TTestList* list = ShowList(Desk(), {anna_, otto_});
    QVERIFY(vm_->AcceptsDrop(&Desk(), nullptr, list->list));
    vm_->ViewFromDragDrop(&Desk(), nullptr, list->list);
    QVERIFY(vm_->FindPersonView(anna_) && vm_->FindPersonView(otto_));
    QCOMPARE(favourites_.history, (std::vector<int>{anna_, otto_}));
    QVERIFY(LogHas(Desk(), "  Quelle gehört zu: uitest::TTestList"));

    // From a tree: a person data view, no history entry.
    auto* tree = qobject_cast<TTestView*>(vm_->OpenView(vkVorfahren, &Desk(), eva_));
    favourites_.history.clear();
    // The tree's edit widget counts as a drop source for its person. Eva gets a person data view
    // without a history entry.
    QVERIFY(vm_->AcceptsDrop(&Desk(), nullptr, tree->edit));
    vm_->ViewFromDragDrop(&Desk(), nullptr, tree->edit);
    QVERIFY(vm_->FindPersonView(eva_));
    QVERIFY(favourites_.history.empty());
    // A person data view is what the drop would open: refused.
    auto* person = qobject_cast<TTestView*>(vm_->FindPersonView(eva_));
    // Eva's person view is already the view the drop would open, so the drop is refused.
    QVERIFY(!vm_->AcceptsDrop(&Desk(), nullptr, person->edit));
  }

  void dropsOntoAView() {
    TTestFactories views({vkPersonData});
    auto* target = qobject_cast<TTestView*>(vm_->OpenView(vkPersonData, &Desk(), anna_));
    TTestList* list = ShowList(Desk(), {otto_});
    favourites_.history.clear();
    // Dropping onto an existing view makes that view show the dropped person rather than opening a
    // new window.
    QVERIFY(vm_->AcceptsDrop(target, nullptr, list->list));
    vm_->ViewFromDragDrop(target, nullptr, list->list);
    QCOMPARE(target->GetPersonId(), otto_);
    QCOMPARE(favourites_.history, std::vector<int>{otto_});
    // A person with its own data view: that one comes to the front.
    TAhnenView* evas = vm_->OpenView(vkPersonData, &Desk(), eva_);
    list->marked = {eva_};
    // With no favourites set, the drop must still work, just without history calls.
    vm_->SetFavourites(nullptr);
    vm_->ViewFromDragDrop(target, nullptr, list->list);
    QCOMPARE(target->GetPersonId(), otto_);
    QCOMPARE(vm_->ActiveView(), evas);
    // Ids alone, from anywhere in this program.
    const auto data = PersonMime({anna_});
    // With mime data and no source widget, the ids alone drive the drop.
    vm_->ViewFromDragDrop(target, data.get(), nullptr);
    QCOMPARE(target->GetPersonId(), anna_);
  }

  void activationIsLoggedAndPressesTheButton() {
    TTestFactories views({vkPersonData});
    TAhnenView* first = vm_->OpenView(vkPersonData, &Desk(), anna_);
    TAhnenView* second = vm_->OpenView(vkPersonData, &Desk(), otto_);
    // The log is cleared so the comparison below covers only this activation: a deactivation of
    // the second view, then an activation of the first.
    Desk().LogWindow()->clear();
    Desk().MdiArea()->setActiveSubWindow(vm_->SubWindowOf(first));
    QCOMPARE(LogLines(Desk()), (QStringList{"ViewDeactivated: sender.ClassName=uitest::TTestView",
                                            "ViewActivated: sender.ClassName=uitest::TTestView"}));
    QVERIFY(Action(&Desk(), "SpeedButtonPersonAction")->isChecked());
    QVERIFY(Action(&Desk(), "SpeedButtonGraphAction")->isVisible());
    // Once both views are closed, the last log line is a deactivation. The person button is then
    // hidden and unchecked.
    vm_->SubWindowOf(first)->close();
    vm_->SubWindowOf(second)->close();
    Settle();
    QCOMPARE(LogLines(Desk()).back(), QStringLiteral("ViewDeactivated: sender.ClassName=uitest::TTestView"));
    QVERIFY(!Action(&Desk(), "SpeedButtonPersonAction")->isVisible());
    QVERIFY(!Action(&Desk(), "SpeedButtonPersonAction")->isChecked());
  }

  void mayOpenAndBringToFront() {
    TTestFactories views({vkPersonData, vkVorfahren});
    TAhnenView* person = vm_->OpenView(vkPersonData, &Desk(), anna_);
    TAhnenView* tree = vm_->OpenView(vkVorfahren, &Desk(), otto_);
    // Otto has only a tree, and bringing him forward activates that tree and returns true. For
    // Anna the call returns false, yet her person view still becomes active.
    QVERIFY(vm_->BringPersonViewToFront(otto_));
    QCOMPARE(vm_->ActiveView(), tree);
    QVERIFY(!vm_->BringPersonViewToFront(anna_));
    QCOMPARE(vm_->ActiveView(), person);
    // MayOpenKind is false for a kind the person already has open. MayOpen is false only when the
    // target view already shows that person.
    QVERIFY(vm_->MayOpenKind(anna_, vkVorfahren));
    QVERIFY(!vm_->MayOpenKind(anna_, vkPersonData));
    QVERIFY(vm_->MayOpen(anna_, tree));
    QVERIFY(!vm_->MayOpen(anna_, person));
    QVERIFY(vm_->MayOpen(otto_, person));
  }

  void markAsFavouriteReadsThePerson() {
    // Id 999 is not in the database, so only Eva reaches the favourites.
    vm_->MarkAsFavourite(eva_);
    vm_->MarkAsFavourite(999);
    QCOMPARE(favourites_.favourites, std::vector<int>{eva_});
  }

  void aViewClosingItselfTakesItsSubWindow() {
    TTestFactories views({vkPersonData});
    TAhnenView* first = vm_->OpenView(vkPersonData, &Desk(), anna_);
    TAhnenView* second = vm_->OpenView(vkPersonData, &Desk(), otto_);
    QPointer<QMdiSubWindow> sub = vm_->SubWindowOf(second);
    // The view closes itself rather than being closed through its subwindow.
    QVERIFY(second->close());
    // Gone at once for the view manager, and its frame follows.
    QVERIFY(!vm_->FindPersonView(otto_));
    // Reopening Otto must give a new view, proving the closed one was dropped from the manager.
    QVERIFY(vm_->OpenView(vkPersonData, &Desk(), otto_) != second);
    Settle();
    QVERIFY(!sub);
    QCOMPARE(OpenWindows(Desk()), 2);
    // A minimised view is still open.
    vm_->SubWindowOf(first)->showMinimized();
    QCOMPARE(vm_->FindPersonView(anna_), first);
    Settle();
    QCOMPARE(vm_->FindPersonView(anna_), first);
    QCOMPARE(OpenWindows(Desk()), 2);
  }

  // A view refusing to close blocks both its subwindow and the main window from closing, so the
  // database stays open. Once it allows closing, closing the main window clears Config.
  void aViewRefusingToCloseKeepsItsWindowAndTheDatabase() {
    TTestFactories views({vkPersonData});
    auto* view = qobject_cast<TTestView*>(vm_->OpenView(vkPersonData, &Desk(), anna_));
    view->refuseClose = true;
    QVERIFY(!vm_->SubWindowOf(view)->close());
    QVERIFY(!Desk().close());
    Settle();
    QCOMPARE(vm_->FindPersonView(anna_), view);
    QVERIFY(Config);
    view->refuseClose = false;
    QVERIFY(Desk().close());
    QVERIFY(!Config);
  }
};

QTEST_MAIN(ViewManagerTest)
#include "ViewManagerTest.moc"

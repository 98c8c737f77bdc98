// Real windows following changes made in other windows: person data views
// of partners, parents, children and link owners, the search lists and a
// tree, when a person is deleted from the search window or the main menu,
// or a relation is made in one view; and a reused id that must not show up
// where the deleted person stood.
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "core/Prompter.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "tests/ui/support/PersonViewTestSupport.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/ToolWindows.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/person/PersonStdView.h"
#include "ui/search/SuchenSimpleDlg.h"
#include "ui/trees/AhnenTreeView.h"

using namespace uitest;

namespace {

using pvtest::Entries;
using pvtest::NewPerson;

// Searches the whole widget tree below the view for a list widget with this object name. If none
// is found it warns and returns null, and the warning names the list the test asked for.
QListWidget* List(QWidget* view, const char* name) {
  auto* list = view->findChild<QListWidget*>(QString::fromLatin1(name));
  if (!list) qWarning("no list %s", name);
  return list;
}

// Assumes the view holds a tab widget named "PageControl" and sets its current index, so a test
// sees the page that carries the lists it reads.
void ShowPage(QWidget* view, int page) { view->findChild<QTabWidget*>("PageControl")->setCurrentIndex(page); }

// Builds the id suffix that list entries end with. For example, Tag(7) gives " [7]", so the entry
// for Hans with id 7 reads "Hans Muster (-) [7]" in the comparisons below.
QString Tag(int id) { return QStringLiteral(" [%1]").arg(id); }

}  // namespace

class ChangeEventsWindowsTest : public QObject {
  Q_OBJECT

 private:
  // The environment is optional so init can build a fresh one for each test and cleanup can
  // destroy it after the desk.
  std::optional<TTestEnvironment> env_;
  // The main window is rebuilt in every init and is reset in cleanup before the environment it was
  // started on.
  std::unique_ptr<TDeskView> desk_;
  // A family: Hans and Anna married, their son Karl, and Otto who names
  // Hans in a link.
  int hans_ = 0, anna_ = 0, karl_ = 0, otto_ = 0;

  // Opens a person data view through the view manager. The cast yields null if the opened view is
  // not a TPersonStdView, and the page is switched only when the cast succeeds.
  TPersonStdView* OpenPerson(int id, int page) {
    auto* view = qobject_cast<TPersonStdView*>(desk_->Views()->OpenView(vkPersonData, desk_.get(), id));
    if (view) ShowPage(view, page);
    return view;
  }

  // Triggers the search command before touching the dialog's fields, then sets attribute index 1
  // and the text "Muster". The tests then expect the Muster family in PersonListBox; Otto is a
  // Keller and stays out.
  TSuchenSimpleDlg* SearchMuster() {
    TSuchenSimpleDlg* q = SuchenSimple(*desk_);
    Action(desk_.get(), "SuchenItem")->trigger();
    q->SuchAttr->setCurrentIndex(1);
    q->Suchtext->setText(QStringLiteral("Muster"));
    return q;
  }

 private slots:
  // Order matters here: the environment comes first, then the desk, then a database started in the
  // environment's temporary path. The persons, the marriage and the link are written only after
  // AhnenDB is known to exist.
  void init() {
    env_.emplace();
    desk_ = std::make_unique<TDeskView>();
    desk_->Startup({MakeDatabase(env_->Path("db"), "[Allgemein]\r\nTitel=Test\r\n")});
    env_->ReclaimPrompter();
    QVERIFY(AhnenDB);
    hans_ = NewPerson("Hans", "Muster", sexMale);
    anna_ = NewPerson("Anna", "Muster", sexFemale);
    TEheRec m;
    m.Mann = hans_;
    m.Frau = anna_;
    AhnenDB->insertMarriage(m);
    // Karl is created with Hans and Anna as his parents, which gives Karl's view its "vater" and
    // "mutter" entries.
    karl_ = NewPerson("Karl", "Muster", sexMale, hans_, anna_);
    otto_ = NewPerson("Otto", "Keller", sexMale);
    TLink link;
    link.Id1 = otto_;
    link.Id2 = hans_;
    link.Text = "Pate";
    AhnenDB->insertLink(link);
  }
  // The desk goes first, so its windows close while the database still exists. Settle runs
  // between, so work left by the closing windows finishes before the environment is destroyed.
  void cleanup() {
    desk_.reset();
    Settle();
    env_.reset();
  }

  void deletedFromTheSearchWindowTheOthersViewsDropHim() {
    // Each other view opens on the page that shows Hans: Anna's on the marriages, Karl's and
    // Otto's on parents and children. Hans's view is opened last.
    TPersonStdView* anna = OpenPerson(anna_, ppEhe);
    TPersonStdView* karl = OpenPerson(karl_, ppElternKinder);
    TPersonStdView* otto = OpenPerson(otto_, ppElternKinder);
    // A guarded pointer, so the test can see Hans's own view destroyed instead of holding a
    // dangling pointer.
    QPointer<TPersonStdView> hans = OpenPerson(hans_, ppPerson);
    QVERIFY(anna && karl && otto && hans);
    QCOMPARE(Entries(List(anna, "ehen")).size(), 1);
    QCOMPARE(Entries(List(karl, "vater")), QStringList{"Hans Muster (-)" + Tag(hans_)});
    QCOMPARE(Entries(List(otto, "beziehungen")).size(), 1);

    TSuchenSimpleDlg* q = SearchMuster();
    QCOMPARE(q->PersonListBox->count(), 3);
    // Selects exactly the rows whose text starts with "Hans" and clears every other row, so only
    // he is deleted.
    for (int row = 0; row < q->PersonListBox->count(); ++row)
      q->PersonListBox->item(row)->setSelected(q->PersonListBox->item(row)->text().startsWith("Hans"));
    // The queued Yes answers the confirmation that the delete command asks for.
    env_->prompter.answers = {PromptAnswer::Yes};
    q->findChild<QAction*>("PopupPersonLoeschen")->trigger();
    Settle();

    QVERIFY(!AhnenDB->personExists(hans_));
    QVERIFY(hans.isNull());
    QVERIFY(!desk_->Views()->FindPersonView(hans_));
    QVERIFY(Entries(List(anna, "ehen")).isEmpty());
    // The detail model is checked as well as the list, because the save below works on that model
    // and not on the list.
    QCOMPARE(anna->Detail()->partners().Count(), std::size_t{0});
    QVERIFY(Entries(List(karl, "vater")).isEmpty());
    QCOMPARE(Entries(List(karl, "mutter")), QStringList{"Anna Muster (-)" + Tag(anna_)});
    QVERIFY(Entries(List(otto, "beziehungen")).isEmpty());
    const QStringList hits = Entries(q->PersonListBox);
    QCOMPARE(hits.size(), 2);
    for (const QString& hit : hits) QVERIFY2(!hit.startsWith("Hans"), qPrintable(hit));

    // Anna's view goes on working with what is left: saving writes no
    // marriage back.
    QVERIFY(anna->SaveBtnClick());
    // findMarriage gives 0 when no marriage between the two ids is stored.
    QCOMPARE(AhnenDB->findMarriage(hans_, anna_), 0);
  }

  void deletedFromTheMainMenuHisWifesViewDropsTheMarriage() {
    TPersonStdView* anna = OpenPerson(anna_, ppEhe);
    TAhnenTreeView* tree = nullptr;
    // The return value is not kept, so the tree is found afterwards among the MDI subwindows.
    // Before the delete it has two nodes: Hans and Anna.
    desk_->Views()->OpenView(vkVorfahren, desk_.get(), karl_);
    for (QMdiSubWindow* sub : desk_->findChild<QMdiArea*>()->subWindowList())
      if (auto* t = qobject_cast<TAhnenTreeView*>(desk_->Views()->OpenWindowOf(sub))) tree = t;
    QVERIFY(tree);
    QCOMPARE(tree->NodeCount(), 2);
    TPersonStdView* hans = OpenPerson(hans_, ppPerson);
    // The main-menu delete acts on the active view, so Hans's view must be active.
    QCOMPARE(desk_->Views()->ActiveView(), hans);
    env_->prompter.answers = {PromptAnswer::Yes};
    Action(desk_.get(), "LoeschenPersonItem")->trigger();
    Settle();
    QVERIFY(!AhnenDB->personExists(hans_));
    QVERIFY(Entries(List(anna, "ehen")).isEmpty());
    // Karl's ancestors are his mother alone now.
    QCOMPARE(tree->NodeCount(), 1);
    const QTreeWidgetItem* root = tree->Tree()->topLevelItem(0);
    QCOMPARE(root->childCount(), 1);
    QVERIFY2(root->child(0)->text(0).contains("Anna"), qPrintable(root->child(0)->text(0)));
  }

  void aMarriageDeletedInOneViewGoesFromBothAndOnlyOnce() {
    // A second marriage for Hans lets the test tell "dropped once" from "dropped every marriage of
    // Hans".
    const int eva = NewPerson("Eva", "Roth", sexFemale);
    TEheRec second;
    second.Mann = hans_;
    second.Frau = eva;
    AhnenDB->insertMarriage(second);
    TPersonStdView* anna = OpenPerson(anna_, ppEhe);
    TPersonStdView* hans = OpenPerson(hans_, ppEhe);
    QListWidget* ehen = List(hans, "ehen");
    QCOMPARE(ehen->count(), 2);
    int annaRow = -1;
    for (int row = 0; row < ehen->count(); ++row)
      if (ehen->item(row)->text().contains("Anna")) annaRow = row;
    QVERIFY(annaRow >= 0);
    ehen->setCurrentRow(annaRow);
    QCOMPARE(desk_->Views()->ActiveView(), hans);
    // The menu's aboutToShow is emitted so it updates its items before the marriage delete is
    // triggered through them.
    emit desk_->findChild<QMenu*>("PersonMenu")->aboutToShow();
    env_->prompter.answers = {PromptAnswer::Yes};
    Action(desk_.get(), "EheLoeschenItem")->trigger();
    QCOMPARE(AhnenDB->findMarriage(hans_, anna_), 0);
    QVERIFY(AhnenDB->findMarriage(hans_, eva) > 0);
    // The deleting view drops the marriage itself, once: Eva stays.
    QCOMPARE(hans->Detail()->partners().Count(), std::size_t{1});
    QCOMPARE(ehen->count(), 1);
    QVERIFY2(ehen->item(0)->text().contains("Eva"), qPrintable(ehen->item(0)->text()));
    QVERIFY(Entries(List(anna, "ehen")).isEmpty());
  }

  void aReusedIdDoesNotShowUpWhereTheDeletedPersonStood() {
    // The highest id goes; the next new person gets it again.
    const int last = NewPerson("Emil", "Muster", sexMale, karl_);
    TPersonStdView* karl = OpenPerson(karl_, ppElternKinder);
    QCOMPARE(Entries(List(karl, "kinder")).size(), 1);
    TSuchenSimpleDlg* q = SearchMuster();
    QCOMPARE(q->PersonListBox->count(), 4);
    // This deletes through the database directly, not through a window, yet the search list drops
    // from 4 to 3 entries and Karl's children list empties.
    QVERIFY(AhnenDB->DeletePersonWithRelations(last));
    QCOMPARE(q->PersonListBox->count(), 3);
    QVERIFY(Entries(List(karl, "kinder")).isEmpty());
    // The new person gets Emil's id back. Neither the search list nor Karl's children list may
    // show that id again in Emil's place.
    QCOMPARE(NewPerson("Fremd", "Keller", sexMale), last);
    for (const QString& hit : Entries(q->PersonListBox)) QVERIFY2(!hit.endsWith(Tag(last)), qPrintable(hit));
    QVERIFY(Entries(List(karl, "kinder")).isEmpty());
  }

  void aParentGivenInOneViewReachesTheParentsView() {
    // Eva is created without parents, and Hans's children list starts with Karl alone.
    const int eva = NewPerson("Eva", "Muster", sexFemale);
    TPersonStdView* hans = OpenPerson(hans_, ppElternKinder);
    TPersonStdView* eva1 = OpenPerson(eva, ppElternKinder);
    QVERIFY(Entries(List(eva1, "vater")).isEmpty());
    QCOMPARE(Entries(List(hans, "kinder")).size(), 1);
    // A change stored by another window (here: directly) is what the views
    // follow; Eva's view is told that she has a father now.
    auto stored = AhnenDB->getPerson(eva);
    stored->Vater = hans_;
    AhnenDB->update(*stored);
    QCOMPARE(Entries(List(eva1, "vater")), QStringList{"Hans Muster (-)" + Tag(hans_)});
    QCOMPARE(Entries(List(hans, "kinder")).size(), 2);
  }
};

QTEST_MAIN(ChangeEventsWindowsTest)
#include "ChangeEventsWindowsTest.moc"

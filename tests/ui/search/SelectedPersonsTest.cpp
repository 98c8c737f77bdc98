// The person selection window driven through its controls: defaults and
// enabling, a traversal from a dropped start person, the file commands
// through the file hook, the sort orders, drops onto the list, deleting
// through the context menu after the question, and the main window's toggle.
#include <QtTest>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>

#include "core/Configuration.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "tests/ui/support/RunStopper.h"
#include "ui/person/PersonStdView.h"
#include "ui/search/SelectedPersons.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RDatum.h"
#include "ui/widgets/SelectionListView.h"

using namespace uitest;

namespace {

// Inserts a person with the surname Muster and the given parent ids, 0 meaning none, and returns
// the id the insert gave it. The file checks below expect the first five persons inserted into a
// fresh database to get ids 1 to 5.
int Person(const char* vorname, int sex, int vater = 0, int mutter = 0) {
  TPerson p;
  p.Vorname = vorname;
  p.Nachname = "Muster";
  p.Geschlecht = sex;
  p.Vater = vater;
  p.Mutter = mutter;
  AhnenDB->insert(p);
  return p.Id;
}

// The text the selection list shows for the person, so that entries can be compared by caption.
QString Caption(int id) { return ToQ(AhnenDB->getPerson(id)->listText()); }

// Reads the shown texts of column 0 from the top row down, so comparisons follow the list's
// display order.
QStringList Entries(const TSelectedPersons& s) {
  QStringList texts;
  const QAbstractItemModel* m = s.PersonListBox->model();
  for (int row = 0; row < m->rowCount(); ++row) texts << m->index(row, 0).data().toString();
  return texts;
}

// A drop of persons as another window's drag would bring them.
void DropPersons(QWidget* target, const std::vector<int>& ids) {
  const std::unique_ptr<QMimeData> data = PersonMime(ids);
  QWidget* receiver = target;
  // Item views take drag events on their viewport, so a list is sent them there; any other widget
  // gets them itself.
  if (auto* list = qobject_cast<QAbstractItemView*>(target)) receiver = list->viewport();
  const QPoint at = receiver->rect().center();
  // The enter has to be accepted before the drop is sent, as a real drag would end there. Both are
  // verified, so a refused drop fails the test inside this helper.
  QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(receiver, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(receiver, &drop);
  QVERIFY(drop.isAccepted());
}

// Finds a context-menu action by object name; returns nullptr when none matches, which the caller
// checks.
QAction* PopupAction(const TSelectedPersons& s, const char* name) {
  for (QAction* a : s.PopupMenu()->actions())
    if (a->objectName() == QLatin1String(name)) return a;
  return nullptr;
}

// Marks the entries of these persons by clicks on their rows, the first
// plain, the others with Ctrl.
void Mark(TSelectedPersons& s, std::initializer_list<int> ids) {
  // The first matching row is clicked without modifiers, which replaces any earlier marking; every
  // later one holds Ctrl and adds to it.
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  for (int id : ids) {
    const QAbstractItemModel* m = s.PersonListBox->model();
    for (int row = 0; row < m->rowCount(); ++row) {
      // Rows are matched by the person id in Qt::UserRole, not by text. An id without a row is
      // passed over without a click.
      if (m->index(row, 0).data(Qt::UserRole).toInt() != id) continue;
      const QModelIndex index = m->index(row, 0);
      // The row is scrolled into view first, so that its visual rectangle lies inside the viewport
      // and the click lands on it.
      s.PersonListBox->scrollTo(index);
      QVERIFY(ClickAt(s.PersonListBox->viewport(), s.PersonListBox->visualRect(index).center(), Qt::LeftButton,
                      modifiers));
      modifiers = Qt::ControlModifier;
    }
  }
}

}  // namespace

// Each test slot gets its own environment: init builds it, and cleanup clears the clipboard and
// then drops it, so no test sees another's database or prompter answers.
class SelectedPersonsTest : public QObject, private TDeskFixture {
  Q_OBJECT

 private slots:
  void init() { Init(); }
  void cleanup() { Cleanup(); }

  void opensWithItsDefaultsAndTogglesFromTheMainWindow() {
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({Project()});
    QAction* toggle = Action(&w, "AusgewaehltePersonenItem");
    QVERIFY(toggle->isEnabled());
    toggle->trigger();
    TSelectedPersons* s = SelectionWindow();
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), QStringLiteral("Personenauswahl"));
    QVERIFY(toggle->isChecked());
    QVERIFY(Action(&w, "SpeedButtonAuswahlAction")->isChecked());
    // Defaults are an empty selection, no start person, 99 generations, both date bounds at
    // 0000.00.00, the first comparison button, and all four sex and children boxes checked.
    QCOMPARE(s->info->text(), QStringLiteral("0 Person(en) ausgewählt."));
    QCOMPARE(s->selPerson->text(), QStringLiteral("(Bitte Startperson bestimmen)"));
    QCOMPARE(s->Gen->value(), 99);
    QCOMPARE(s->SuchAttr->currentText(), QStringLiteral("Nachname"));
    QCOMPARE(s->SuchAttr->count(), 21);
    QCOMPARE(s->DateAttr->currentText(), QStringLiteral("Geburt oder Taufe"));
    QCOMPARE(s->probandenSortierung->currentText(), QStringLiteral("Datenbank-Id"));
    QCOMPARE(s->DatumNach->Datum(), std::string("0000.00.00"));
    QCOMPARE(s->DatumVor->Datum(), std::string("0000.00.00"));
    QVERIFY(s->vergleichArt->button(0)->isChecked());
    for (QCheckBox* c : {s->male, s->female, s->withoutChildren, s->WithChildren}) QVERIFY(c->isChecked());
    QCOMPARE(s->PersonListBox->toolTip(), QStringLiteral("Diese Personen wurden bereits ausgewählt"));
    QCOMPARE(s->cancelDateFilter->toolTip(), QStringLiteral("Datumseinschränkung aufheben"));
    QCOMPARE(s->Button1->toolTip(), QStringLiteral("Textfilter zurücksetzen"));
    // Nothing to run and nothing to remove yet; no start person.
    QVERIFY(!s->add->isEnabled());
    QVERIFY(!s->remove->isEnabled());
    QVERIFY(!s->removePerson->isEnabled());
    QVERIFY(!s->VorfahrenChbx->isEnabled());
    QVERIFY(!s->NachkommenChbx->isEnabled());
    s->parents->click();
    QVERIFY(s->add->isEnabled());
    QVERIFY(!s->remove->isEnabled());  // the list options only add
    // With all persons as the source, removing becomes possible as well as adding.
    s->AllPersons->click();
    QVERIFY(s->remove->isEnabled());

    // The tool button closes it again, and the command opens it once more.
    w.findChild<QToolButton*>("SpeedButtonAuswahl")->click();
    Settle();
    QVERIFY(!SelectionWindow());
    QVERIFY(!toggle->isChecked());
    toggle->trigger();
    QVERIFY(SelectionWindow());
    // Triggering again builds a window other than the one the tool button closed.
    QVERIFY(SelectionWindow() != s);
  }

  void traversalFilesAndSortOrders() {
    TDeskView w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    env_->ReclaimPrompter();
    w.Startup({Project()});
    const int opa = Person("Opa", sexMale);
    const int vater = Person("Vater", sexMale, opa);
    const int mutter = Person("Mutter", sexFemale);
    const int kind = Person("Kind", sexFemale, vater, mutter);
    const int anna = Person("Anna", sexFemale);
    w.Views()->ShowSelectedPersons();
    TSelectedPersons* s = SelectionWindow();
    QVERIFY(s);

    // Dropping Kind on the start field makes her the start person and enables the ancestor and
    // descendant options.
    DropPersons(s->selPerson, {kind});
    QCOMPARE(s->StartPersonId(), kind);
    QCOMPARE(s->selPerson->text(), Caption(kind));
    QVERIFY(s->VorfahrenChbx->isEnabled());
    s->VorfahrenChbx->click();
    // One generation of ancestors gives Kind's parents, Vater and Mutter, plus Kind herself: three
    // in all. Opa, two generations up, stays out.
    s->Gen->setValue(1);
    QTest::mouseClick(s->add, Qt::LeftButton);
    QCOMPARE(SelectedIds(), (std::vector<int>{vater, mutter, kind}));
    QCOMPARE(Entries(*s), (QStringList{Caption(vater), Caption(mutter), Caption(kind)}));
    QCOMPARE(s->info->text(), QStringLiteral("3 Person(en) ausgewählt."));
    QCOMPARE(w.statusBar()->currentMessage(), "Person " + Caption(mutter) + " hinzugefügt.");

    // Save, clear, read back.
    std::vector<FileRequest> asked;
    const QString file = env_->Path("auswahl.ova");
    // The hook records every request and answers each one with the same file, so saving, reading
    // and subtracting below all use auswahl.ova.
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> {
      asked.push_back(r);
      return file;
    });
    QTest::mouseClick(s->SaveButton, Qt::LeftButton);
    QCOMPARE(asked.size(), std::size_t{1});
    QCOMPARE(asked[0].title, QStringLiteral("Personenauswahl in Datei schreiben"));
    QCOMPARE(asked[0].fileName, QStringLiteral("personenauswahl.ova"));
    QCOMPARE(asked[0].directory, ToQ(Config->DBPath));
    QVERIFY(asked[0].kind == FileRequestKind::Save);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // One id per line, each ended by CRLF, in list order. Vater, Mutter and Kind are the second to
    // fourth persons inserted.
    QCOMPARE(f.readAll(), QByteArray("2\r\n3\r\n4\r\n"));
    f.close();

    // Removing with all persons as the source empties the list, so that reading the file back has
    // to restore it.
    s->AllPersons->click();
    QTest::mouseClick(s->remove, Qt::LeftButton);
    QCOMPARE(s->PersonListBox->model()->rowCount(), 0);
    QCOMPARE(s->info->text(), QStringLiteral("0 Person(en) ausgewählt."));

    QTest::mouseClick(s->ReadButton, Qt::LeftButton);
    QCOMPARE(asked.back().title, QStringLiteral("Personenauswahl aus Datei übernehmen"));
    QVERIFY(asked.back().kind == FileRequestKind::Open);
    QCOMPARE(Entries(*s), (QStringList{Caption(vater), Caption(mutter), Caption(kind)}));
    QCOMPARE(s->info->text(), QStringLiteral("3 Person(en) ausgewählt."));

    // The parents of the listed persons: one step, to the grandfather.
    s->parents->click();
    QTest::mouseClick(s->add, Qt::LeftButton);
    QCOMPARE(s->info->text(), QStringLiteral("4 Person(en) ausgewählt."));
    QVERIFY(IsSelected(opa));

    // Index 2 sorts by first name, which gives the order Kind, Mutter, Opa, Vater.
    s->probandenSortierung->setCurrentIndex(2);  // "Vorname"
    QTest::mouseClick(s->SortBtn, Qt::LeftButton);
    QCOMPARE(Entries(*s), (QStringList{Caption(kind), Caption(mutter), Caption(opa), Caption(vater)}));

    // A person dropped onto the list goes to its end; one selected already
    // stays where it is.
    DropPersons(s->PersonListBox, {anna, kind});
    // Anna is added once at the end and Kind is not repeated, so the count is 4 + 1 = 5.
    QCOMPARE(Entries(*s).size(), 5);
    QCOMPARE(Entries(*s).last(), Caption(anna));
    QCOMPARE(s->info->text(), QStringLiteral("5 Person(en) ausgewählt."));

    // From a person list without ids in the drag: its marked persons; a
    // drag out of the selection carries the marked ones in list order.
    ClearSelection();
    s->RefreshList();
    TTestList other({vater, opa});
    QMimeData bare;
    // With no ids in the data, the drop is accepted only when it has a source list; with a null
    // source it is refused.
    QVERIFY(s->AcceptsPersons(&bare, other.list));
    QVERIFY(!s->AcceptsPersons(&bare, nullptr));
    s->DropOnList(&bare, other.list);
    QCOMPARE(Entries(*s), (QStringList{Caption(vater), Caption(opa)}));
    // With every row marked, the model's drag data must carry both ids in list order.
    s->PersonListBox->selectAll();
    const std::unique_ptr<QMimeData> out(
        s->PersonListBox->model()->mimeData(s->PersonListBox->selectionModel()->selectedIndexes()));
    QVERIFY(out);
    QCOMPARE(PersonIds(out.get()), (std::vector<int>{vater, opa}));
    // The selection is back to five (Vater, Opa, Mutter, Kind and Anna) for the subtraction.
    for (int id : {mutter, kind, anna}) SelectPerson(id);
    s->RefreshList();

    // Subtracting the saved file leaves Opa and Anna.
    QTest::mouseClick(s->SubtractButton, Qt::LeftButton);
    QCOMPARE(asked.back().title, QStringLiteral("Personenauswahl aus Datei ausschliessen"));
    // The file holds Vater, Mutter and Kind, so Opa and Anna remain, in that order.
    QCOMPARE(SelectedIds(), (std::vector<int>{opa, anna}));

    // "Ausschliesse&n" on a marked entry.
    Mark(*s, {opa});
    QVERIFY(s->removePerson->isEnabled());
    QTest::mouseClick(s->removePerson, Qt::LeftButton);
    QCOMPARE(Entries(*s), QStringList{Caption(anna)});
    // With its entry gone, nothing is marked and the button is disabled again.
    QVERIFY(!s->removePerson->isEnabled());

    // Closing the database writes its selection file.
    QVERIFY(w.CloseCommand());
    QFile sel(env_->Path("db/selpers.lst"));
    QVERIFY(sel.open(QIODevice::ReadOnly));
    QCOMPARE(sel.readAll(), QByteArray("5\r\n"));
  }

  void deletingThroughTheContextMenuAsksFirst() {
    TDeskView w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    env_->ReclaimPrompter();
    w.Startup({Project()});
    const int vater = Person("Vater", sexMale);
    const int kind = Person("Kind", sexFemale, vater);
    const int anna = Person("Anna", sexFemale);
    for (int id : {vater, kind, anna}) SelectPerson(id);
    w.Views()->ShowSelectedPersons();
    TSelectedPersons* s = SelectionWindow();
    // The three persons selected before the window opened appear in its list.
    QCOMPARE(s->PersonListBox->model()->rowCount(), 3);

    QAction* del = PopupAction(*s, "LoeschenItem");
    QVERIFY(del);
    QCOMPARE(del->text(), QStringLiteral("Personen aus Datenbank löschen"));
    del->trigger();  // nothing marked: no question
    QVERIFY(env_->prompter.asked.empty());

    // Vater and Anna are marked and the scripted answer is No, so one question is asked and
    // nothing is deleted.
    Mark(*s, {vater, anna});
    env_->prompter.answers = {PromptAnswer::No};
    del->trigger();
    const std::string question =
        "Achtung: Sie haben 2 Person(en) zum Löschen ausgewählt! Soll(en) die Person(en) und alle ihre Beziehungen "
        "wirklich und unwiderruflich aus der Datenbank gelöscht werden?";
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QCOMPARE(env_->prompter.asked[0].text, question);
    QVERIFY(env_->prompter.asked[0].kind == PromptKind::Warning);
    QVERIFY(env_->prompter.asked[0].buttons == PromptButtons::YesNo);
    QVERIFY(AhnenDB->personExists(vater));
    QCOMPARE(s->PersonListBox->model()->rowCount(), 3);

    // The two entries are marked again before the second attempt. Mark's first click is plain, so
    // exactly these two are marked.
    Mark(*s, {vater, anna});
    env_->prompter.answers = {PromptAnswer::Yes};
    del->trigger();
    QCOMPARE(env_->prompter.asked.size(), std::size_t{2});
    QVERIFY(!AhnenDB->personExists(vater));
    QVERIFY(!AhnenDB->personExists(anna));
    // Deleting Vater resets Kind's father reference to 0. Both deleted persons also leave the
    // selection and the list, and Kind alone remains.
    QCOMPARE(AhnenDB->getPerson(kind)->Vater, 0);
    QCOMPARE(SelectedIds(), std::vector<int>{kind});
    QCOMPARE(Entries(*s), QStringList{Caption(kind)});
    QCOMPARE(s->info->text(), QStringLiteral("1 Person(en) ausgewählt."));
  }

  void aLongRunShowsItsProgressAndStopsOnStopp() {
    TDeskView w;
    w.resize(1280, 1000);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    env_->ReclaimPrompter();
    w.Startup({Project()});
    // Even indexes become Otto (male) and odd ones Anna (female), so ids[5] is an Anna, and there
    // are 600 of each.
    constexpr int kPersons = 1200;
    std::vector<int> ids;
    {
      // In one commit: a commit each would take minutes.
      const auto writing = AhnenDB->Transaction();
      for (int i = 0; i < kPersons; ++i) ids.push_back(Person(i % 2 ? "Anna" : "Otto", i % 2 ? sexFemale : sexMale));
      writing->Commit();
    }
    SelectPerson(ids[5]);
    w.Views()->ShowSelectedPersons();
    TSelectedPersons* s = SelectionWindow();
    QVERIFY(s);
    // The selection is maximized inside the MDI area before its controls are clicked by position.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(s->parentWidget())) sub->showMaximized();
    QTest::qWait(20);
    QCOMPARE(Entries(*s), QStringList{Caption(ids[5])});
    QCOMPARE(s->stopButton->text(), QStringLiteral("Stopp"));
    QVERIFY(!s->stopButton->isEnabled());  // nothing runs

    // All women, stopped on the way: the bar stood part of the way through
    // the table, and the selection and the list are as they were.
    {
      // After the block, the stopper's clicked, barMaximum and barValue are read to check that a
      // stop was clicked and where the bar stood then.
      TRunStopper stopper(s->stopButton, s->progressBar);
      // On its mark: a wide radio button takes clicks on its mark and text only.
      ClickOn(s->AllPersons, Qt::LeftButton, QPoint(8, s->AllPersons->height() / 2));
      QVERIFY(s->AllPersons->isChecked());
      // Unchecking male leaves only women for the run over all persons.
      ClickOn(s->male, Qt::LeftButton, QPoint(8, s->male->height() / 2));
      QVERIFY(!s->male->isChecked());
      ClickOn(s->add);
      QVERIFY(stopper.clicked);
      // The bar spans all 1200 persons of the table, and the stop came strictly between 0 and
      // 1200.
      QCOMPARE(stopper.barMaximum, kPersons);
      QVERIFY(stopper.barValue > 0 && stopper.barValue < kPersons);
    }
    // A stopped run adds nobody: the selection, the list and the count are as they were, and the
    // buttons are back to their idle state.
    QCOMPARE(SelectedIds(), std::vector<int>{ids[5]});
    QCOMPARE(Entries(*s), QStringList{Caption(ids[5])});
    QCOMPARE(s->info->text(), QStringLiteral("1 Person(en) ausgewählt."));
    QVERIFY(!s->stopButton->isEnabled());
    QVERIFY(s->add->isEnabled());

    // Everyone, without a stop: all come, and the bar ends full.
    ClickOn(s->male, Qt::LeftButton, QPoint(8, s->male->height() / 2));
    ClickOn(s->add);
    QCOMPARE(SelectionCount(), kPersons);
    QCOMPARE(Entries(*s).size(), kPersons);
    QCOMPARE(Entries(*s).first(), Caption(ids[0]));
    QCOMPARE(s->progressBar->value(), s->progressBar->maximum());

    // Sorting by first name, stopped: the list keeps its order.
    s->probandenSortierung->setCurrentIndex(2);  // "Vorname"
    {
      TRunStopper stopper(s->stopButton, s->progressBar);
      ClickOn(s->SortBtn);
      QVERIFY(stopper.clicked);
    }
    // The stopped sort leaves the Otto, Anna alternation of ids[0] and ids[1] in place.
    QCOMPARE(Entries(*s).first(), Caption(ids[0]));
    QCOMPARE(Entries(*s).at(1), Caption(ids[1]));
    QCOMPARE(SelectionCount(), kPersons);
    // Sorted to the end, Anna comes first.
    ClickOn(s->SortBtn);
    // Equal names keep their id order: the first Anna, ids[1], leads the list, and the last Otto,
    // ids[1198], ends it.
    QCOMPARE(Entries(*s).first(), Caption(ids[1]));
    QCOMPARE(Entries(*s).last(), Caption(ids[kPersons - 2]));
  }

  void ctrlWOpensTheSelectionOverAPersonView() {
    TDeskView w;
    w.resize(1280, 1000);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    env_->ReclaimPrompter();
    w.Startup({Project()});
    const int anna = Person("Anna", sexFemale);
    // The view is held in a QPointer so that the checks below notice if it has been destroyed.
    QPointer<TAhnenView> view = w.Views()->OpenView(vkPersonData, &w, anna);
    QVERIFY(qobject_cast<TPersonStdView*>(view.data()));
    // A click into the first-name field puts the keyboard focus inside the person view before
    // Ctrl+W is pressed.
    ClickOn(view->findChild<QWidget*>(QStringLiteral("Vorname")));
    QVERIFY(view->isAncestorOf(QApplication::focusWidget()));

    QVERIFY(KeyIntoFocus(Qt::Key_W, Qt::ControlModifier));
    Settle();
    QVERIFY(SelectionWindow());
    // Opening the selection leaves the person view open and visible beside it.
    QVERIFY(view && view->isVisible());
    QVERIFY(Action(&w, "AusgewaehltePersonenItem")->isChecked());

    // Ctrl+F4 closes the inner window that is active, here the selection.
    QVERIFY(KeyIntoFocus(Qt::Key_F4, Qt::ControlModifier));
    Settle();
    QVERIFY(!SelectionWindow());
    QVERIFY(view && view->isVisible());
  }
};

QTEST_MAIN(SelectedPersonsTest)
#include "SelectedPersonsTest.moc"

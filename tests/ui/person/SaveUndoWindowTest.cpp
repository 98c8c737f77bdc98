// The person data view's last save undone, and the delete question, in the
// main window with its real views: undo puts every row back and the other
// views follow, or is refused once another window changed the person; the
// delete question names the person.
#include <QtTest>

#include "tests/ui/person/FamilyDeskFixture.h"

using namespace uitest;

class SaveUndoWindowTest : public QObject, private TFamilyDeskFixture {
  Q_OBJECT

 private slots:
  void init() { StartDesk(); }
  void cleanup() { StopDesk(); }

  // The delete question names the person also when it has no relations;
  // "Nein" keeps it.
  void theDeleteQuestionNamesThePerson() {
    TPersonStdView* view = Show(otto);
    QMenu* menu = OpenMenu(LabelOf(Child<QWidget>(view, "Beruf")), QPoint(5, 5));
    QVERIFY(menu);
    env_->prompter.answers = {PromptAnswer::No};
    QVERIFY(Choose(menu, Child<QAction>(view, "LoeschenMenu")));
    QCOMPARE(env_->LastPrompt(), QStringLiteral("Soll die Person \"Otto Muster (-) [4]\" und alle ihre Beziehungen "
                                                "wirklich gelöscht werden?"));
    QCOMPARE(env_->prompter.asked.back().kind, PromptKind::Warning);
    QVERIFY(AhnenDB->personExists(otto));
  }

  // Undo by the context menu's "Rückgängig: Speichern": every row as it was,
  // the change date too; Lena's open view shows her father's old name and
  // Anna's the marriage place as it was.
  void undoPutsBackEveryRowAndOtherViewsFollow() {
    TPersonStdView* lenaView = Show(lena);
    ClickTab(lenaView, ppElternKinder);
    QListWidget* vater = Child<QListWidget>(lenaView, "vater");
    QCOMPARE(Entries(vater), QStringList{"Hans Muster (-) [1]"});
    TPersonStdView* annaView = Show(anna);
    ClickTab(annaView, ppEhe);
    QComboBox* annasPlace = Child<QComboBox>(annaView, "HeiratOrt");
    QCOMPARE(annasPlace->currentText(), QString());
    const QString before = Tables();

    TPersonStdView* view = Show(hans);
    ClickOn(Child<QWidget>(view, "Vorname"));
    KeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
    TypeIntoFocus("Johann");
    ClickOn(Child<QWidget>(view, "Beruf"));
    TypeIntoFocus("Lehrer");
    ClickTab(view, ppEhe);
    ClickOn(Child<QWidget>(view, "HeiratOrt"));
    TypeIntoFocus("Bern");
    QVERIFY(!Child<QPushButton>(view, "UndoBtn")->isEnabled());
    ClickOn(Child<QPushButton>(view, "SaveBtn"));
    QVERIFY(Child<QPushButton>(view, "UndoBtn")->isEnabled());
    QCOMPARE(AhnenDB->getPersonDetail(hans)->Beruf, std::string("Lehrer"));
    QCOMPARE(AhnenDB->getMarriage(1)->HeiratOrt, std::string("Bern"));
    QCOMPARE(Entries(vater), QStringList{"Johann Muster (-) [1]"});
    QCOMPARE(annasPlace->currentText(), QStringLiteral("Bern"));

    ClickTab(view, ppPerson);
    QLabel* label = LabelOf(Child<QWidget>(view, "Beruf"));
    QVERIFY(label);
    QMenu* menu = OpenMenu(label, QPoint(5, 5));
    QVERIFY(menu);
    QAction* undo = Child<QAction>(view, "UndoSaveItem");
    QCOMPARE(undo->text(), QStringLiteral("Rückgängig: Speichern"));
    env_->prompter.answers = {PromptAnswer::Yes};
    QVERIFY(Choose(menu, undo));
    QCOMPARE(env_->LastPrompt(), QStringLiteral("Soll das letzte Speichern von \"Johann Muster (-) [1]\" "
                                                "rückgängig gemacht werden?"));
    QCOMPARE(Tables(), before);
    QCOMPARE(Entries(vater), QStringList{"Hans Muster (-) [1]"});
    QCOMPARE(annasPlace->currentText(), QString());
    QCOMPARE(Child<QComboBox>(view, "Vorname")->currentText(), QStringLiteral("Hans"));
    QCOMPARE(Child<QComboBox>(view, "Beruf")->currentText(), QString());
    QVERIFY(!Child<QPushButton>(view, "UndoBtn")->isEnabled());
    QVERIFY(!view->HasUnsavedChanges());
  }

  // Once another window changed the person (Otto's view took Hans as his
  // child), undoing is refused and the tables stay as they are.
  void undoIsRefusedAfterAnotherWindowChangedThePerson() {
    TPersonStdView* view = Show(hans);
    ClickOn(Child<QWidget>(view, "Vorname"));
    KeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
    TypeIntoFocus("Johann");
    ClickOn(Child<QPushButton>(view, "SaveBtn"));

    TPersonStdView* ottoView = Show(otto);
    ClickTab(ottoView, ppElternKinder);
    answers_.search = "Joh";
    answers_.field = "V";
    env_->prompter.answers = {PromptAnswer::Yes};
    ClickOn(Child<QPushButton>(ottoView, "KindWaehlenBtn"));
    QCOMPARE(AhnenDB->getPerson(hans)->Vater, int(otto));
    const QString changed = Tables();

    desk_->Views()->OpenView(vkPersonData, desk_.get(), hans);
    QCOMPARE(Active(), view);
    env_->prompter.answers = {PromptAnswer::Yes};
    ClickOn(Child<QPushButton>(view, "UndoBtn"));
    QCOMPARE(env_->LastPrompt(), QString::fromUtf8(kUndoChangedElsewhere));
    QCOMPARE(env_->prompter.asked.back().kind, PromptKind::Warning);
    QCOMPARE(Tables(), changed);
    QVERIFY(!Child<QPushButton>(view, "UndoBtn")->isEnabled());
  }

  // Undoing the first save of a new father makes him unsaved again: closed,
  // he goes with his link.
  void undoingTheFirstSaveOfANewRelativeLeavesNothingOnClosing() {
    const QString before = Tables();
    TPersonStdView* view = Show(hans);
    ClickTab(view, ppElternKinder);
    ClickOn(Child<QPushButton>(view, "NeuerVaterBtn"));
    TPersonStdView* made = Active();
    QVERIFY(made && made != view);
    const int id = made->GetPersonId();
    ClickOn(Child<QWidget>(made, "Vorname"));
    TypeIntoFocus("Fritz");
    ClickOn(Child<QPushButton>(made, "SaveBtn"));
    env_->prompter.answers = {PromptAnswer::Yes};
    ClickOn(Child<QPushButton>(made, "UndoBtn"));
    QCOMPARE(Child<QComboBox>(made, "Vorname")->currentText(), QString());
    ClickOn(Child<QPushButton>(made, "CloseBtn"));
    Settle();
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});  // the undo's question only
    QVERIFY(!AhnenDB->personExists(id));
    QCOMPARE(Tables(), before);
    QCOMPARE(Entries(Child<QListWidget>(view, "vater")), QStringList());
  }
};

QTEST_MAIN(SaveUndoWindowTest)
#include "SaveUndoWindowTest.moc"

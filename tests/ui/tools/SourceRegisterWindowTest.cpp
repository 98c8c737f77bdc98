// The register of sources in the sources window, with the real main window:
// a record chosen in the list or through the tree, its fields edited and
// stored, the persons citing it opened; records added, merged and deleted
// (refused while cited); a title renamed there reaching an open person data
// view's field.
#include <QDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QTreeWidget>
#include <QtTest>

#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "db/Citations.h"
#include "db/SourceRegister.h"
#include "tests/ui/support/Children.h"
#include "tests/ui/support/DialogScript.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/ToolWindows.h"
#include "tests/ui/support/UiTestSupport.h"
#include "tests/ui/support/UserInput.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/person/PersonStdView.h"
#include "ui/tools/QuellenDlg.h"
#include "ui/widgets/QtText.h"

using namespace uitest;

namespace {

// Leaves every field but title and page at its default; the tests match a citation to a register
// record by the title text, e.g. "Kirchenbuch Bern" with page "S. 5".
TCitation Cited(const std::string& title, const std::string& page) {
  TCitation c;
  c.title = title;
  c.page = page;
  return c;
}

// A person whose field cites these, stored; its id.
int PersonCiting(const std::string& vorname, TSourceField field, std::vector<TCitation> citations) {
  TPersonDetail p;
  p.Vorname = vorname;
  // The surname is fixed, so every person made here is shown as "<Vorname> Meier" in captions such
  // as "Anna Meier (-) [id]".
  p.Nachname = "Meier";
  p.Citations.push_back({field, std::move(citations)});
  // p.Id is read after insert; the tests use it as the stored person's id when they build captions
  // and look up views.
  AhnenDB->insert(p);
  return p.Id;
}

// Stores a record carrying only a title; the id is read from r after InsertSource.
int AddSource(const std::string& title) {
  TSourceRecord r;
  r.title = title;
  InsertSource(*AhnenDB, r);
  return r.id;
}

QStringList Titles() {
  QStringList titles;
  // Keeps the order AllSources returns; the tests compare against alphabetical lists such as
  // {"Adressbuch 1900", "Familienbibel"}.
  for (const TSourceRecord& r : AllSources(*AhnenDB)) titles << ToQ(r.title);
  return titles;
}

QStringList Rows(const QListWidget* list) {
  QStringList rows;
  // Item texts in display order, e.g. "Kirchenbuch Bern (2)" for a title whose uses the tests
  // count as two.
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

QStringList Rows(const QTreeWidget* tree) {
  QStringList rows;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = tree->topLevelItem(i);
    // Joins the first three columns with " | ", e.g. "Anna Meier (-) [1] | Geburt | S. 5" for
    // person, field and page.
    rows << item->text(0) + " | " + item->text(1) + " | " + item->text(2);
  }
  return rows;
}

// Clicks on the row of a list that shows text.
void ClickRow(QListWidget* list, const QString& text) {
  // Only an exact text match counts; on no match QVERIFY2 fails the test and returns from this
  // helper only, so the caller's next check fails as well.
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  QVERIFY2(!found.isEmpty(), qPrintable("no row " + text));
  // Scrolls first so the row's rectangle lies inside the viewport before the click lands on its
  // centre.
  list->scrollToItem(found.front());
  ClickOn(list->viewport(), Qt::LeftButton, list->visualItemRect(found.front()).center());
}

void Retype(QWidget* field, const QString& text) {
  ClickOn(field);
  // Ctrl+A selects the text already there, so the typed text replaces it instead of being
  // appended.
  KeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
  TypeIntoFocus(text);
}

// Builds the text of a person row, e.g. Caption("Anna Meier", 3) gives "Anna Meier (-) [3]".
QString Caption(const char* name, int id) { return QString("%1 (-) [%2]").arg(name).arg(id); }

}  // namespace

class SourceRegisterWindowTest : public QObject {
  Q_OBJECT

 private:
  // Emplaced in init and reset in cleanup, so each test function starts from a fresh environment
  // and database folder.
  std::optional<TTestEnvironment> env_;
  // Destroyed in cleanup before env_, so the main window goes while the environment it was started
  // in still exists.
  std::unique_ptr<TDeskView> desk_;

  // The sources window opened from its menu command.
  TQuellenDlg* OpenSources() {
    // Room for a whole person view: a smaller one scrolls its fields out of sight.
    desk_->resize(1400, 1000);
    desk_->show();
    // Only warns, so a test can still go on and fail on its own checks rather than here.
    if (!QTest::qWaitForWindowActive(desk_.get())) qWarning("main window not active");
    // Returns nullptr when the menu command cannot be chosen; every caller then stops at
    // QVERIFY(window).
    if (!ChooseMenuCommand(desk_->menuBar(), "QuellenItem")) return nullptr;
    TQuellenDlg* window = Quellen(*desk_);
    if (window) {
      // Activates the sources window explicitly, so the clicks and keys that follow reach it and
      // not the main window.
      QApplication::setActiveWindow(window);
      if (!QTest::qWaitForWindowActive(window)) qWarning("sources window not active");
    }
    return window;
  }

  template <class T>
  static T* In(TQuellenDlg* window, const char* name) {
    return Child<T>(window, name);
  }

 private slots:
  void init() {
    env_.emplace();
    // The database is built inside the environment's folder, with a project file whose only entry
    // is the title.
    const QString project = MakeDatabase(env_->Path("db"), "[Allgemein]\r\nTitel=Test\r\n");
    desk_ = std::make_unique<TDeskView>();
    // Runs after the main window is built and before Startup; the tests then read questions and
    // queue answers through env_->prompter.
    env_->ReclaimPrompter();
    desk_->Startup({project});
    QVERIFY(AhnenDB);
  }
  void cleanup() {
    // Main window first, then Settle to process what its destruction leaves pending, and only then
    // the environment.
    desk_.reset();
    Settle();
    env_.reset();
  }

  // Two records, one cited twice: the register shows the counts, the chosen record's uses list one
  // row per citation, and storing an edit asks nothing.
  void recordChosenShowsItsUsesAndStoresItsAuthor() {
    const int kirchenbuch = AddSource("Kirchenbuch Bern");
    AddSource("Familienbibel");
    const int anna = PersonCiting("Anna", TSourceField::GeburtQuelle, {Cited("Kirchenbuch Bern", "S. 5")});
    const int hans = PersonCiting("Hans", TSourceField::Quelle, {Cited("Kirchenbuch Bern", "S. 7")});
    TQuellenDlg* window = OpenSources();
    QVERIFY(window);
    auto* list = In<QListWidget>(window, "QuellenRegisterListe");
    // Sorted by title, with the number of uses in brackets; "Familienbibel" is cited by no one and
    // shows "(0)".
    QCOMPARE(Rows(list), (QStringList{"Familienbibel (0)", "Kirchenbuch Bern (2)"}));
    auto* save = In<QPushButton>(window, "RegSpeichernBtn");

    ClickRow(list, "Kirchenbuch Bern (2)");
    QCOMPARE(In<QLineEdit>(window, "RegKurztitel")->text(), QStringLiteral("Kirchenbuch Bern"));
    QCOMPARE(Rows(In<QTreeWidget>(window, "QuellenVerwendung")),
             (QStringList{Caption("Anna Meier", anna) + " | Geburt | S. 5",
                          Caption("Hans Meier", hans) + " | Quellen | S. 7"}));
    // Nothing edited yet after choosing, so storing is not offered.
    QVERIFY(!save->isEnabled());
    Retype(In<QLineEdit>(window, "RegAutor"), "Pfarramt Bern");
    Retype(In<QLineEdit>(window, "RegSignatur"), "K 12");
    QVERIFY(save->isEnabled());
    ClickOn(save);

    // Read back from the database, so the check covers the stored record and not only the fields
    // on screen.
    const std::optional<TSourceRecord> stored = GetSource(*AhnenDB, kirchenbuch);
    QVERIFY(stored);
    QCOMPARE(stored->author, std::string("Pfarramt Bern"));
    QCOMPARE(stored->callNumber, std::string("K 12"));
    QCOMPARE(stored->title, std::string("Kirchenbuch Bern"));
    // Storing clears the edited state and disables the button again.
    QVERIFY(!save->isEnabled());
    QVERIFY(env_->prompter.asked.empty());
  }

  // Another record chosen while one is edited: the edits are stored on
  // "Ja", dropped on "Nein", and "Abbrechen" keeps the edited one chosen.
  void editsOfTheChosenRecordWhenAnotherIsChosen_data() {
    // answer is the PromptAnswer the prompter gives; storedAuthor is the author expected in the
    // database afterwards; shownTitle is the record the window shows then.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("storedAuthor");
    QTest::addColumn<QString>("shownTitle");
    QTest::newRow("Ja") << int(PromptAnswer::Yes) << "Pfarramt"
                        << "Kirchenbuch Bern";
    QTest::newRow("Nein") << int(PromptAnswer::No) << ""
                          << "Kirchenbuch Bern";
    QTest::newRow("Abbrechen") << int(PromptAnswer::Cancel) << ""
                               << "Familienbibel";
  }
  void editsOfTheChosenRecordWhenAnotherIsChosen() {
    QFETCH(int, answer);
    QFETCH(QString, storedAuthor);
    QFETCH(QString, shownTitle);
    const int bibel = AddSource("Familienbibel");
    AddSource("Kirchenbuch Bern");
    TQuellenDlg* window = OpenSources();
    QVERIFY(window);
    auto* list = In<QListWidget>(window, "QuellenRegisterListe");
    ClickRow(list, "Familienbibel (0)");
    Retype(In<QLineEdit>(window, "RegAutor"), "Pfarramt");
    // Queued before the click, since the question comes up while the click on the other row is
    // handled.
    env_->prompter.answers = {static_cast<PromptAnswer>(answer)};
    ClickRow(list, "Kirchenbuch Bern (0)");

    // The question names the record being left, not the one clicked.
    QCOMPARE(env_->LastPrompt(), QStringLiteral("Die Änderungen an der Quelle \"Familienbibel\" speichern?"));
    // Only "Ja" stores "Pfarramt"; "Nein" and "Abbrechen" leave the stored author empty.
    QCOMPARE(ToQ(GetSource(*AhnenDB, bibel)->author), storedAuthor);
    QCOMPARE(In<QLineEdit>(window, "RegKurztitel")->text(), shownTitle);
    QVERIFY(list->currentItem());
    QCOMPARE(list->currentItem()->text(), shownTitle + " (0)");
    // Kept after "Abbrechen", the edit still waits to be stored.
    QCOMPARE(In<QPushButton>(window, "RegSpeichernBtn")->isEnabled(), answer == int(PromptAnswer::Cancel));
  }

  // "Kirchenbuch Bern" is never added with AddSource, yet the test expects it in the register with
  // one use once the person citing it is stored.
  void sourceNodeOfTheTreeChoosesItsRecord() {
    AddSource("Familienbibel");
    PersonCiting("Anna", TSourceField::GeburtQuelle, {Cited("Kirchenbuch Bern", "Taufen 1750")});
    TQuellenDlg* window = OpenSources();
    QVERIFY(window);
    // The tree stays empty until the show button fills it.
    ClickOn(In<QPushButton>(window, "AnzeigenBtn"));
    QTreeWidget* tree = window->Tree();
    // Searched recursively, as the page level "Taufen 1750" lies beneath its source node.
    const QList<QTreeWidgetItem*> level = tree->findItems("Taufen 1750", Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY(!level.isEmpty());
    ClickOn(tree->viewport(), Qt::LeftButton, tree->visualItemRect(level.front()).center());
    QCOMPARE(In<QLineEdit>(window, "RegKurztitel")->text(), QStringLiteral("Kirchenbuch Bern"));
    const QListWidgetItem* chosen = In<QListWidget>(window, "QuellenRegisterListe")->currentItem();
    QVERIFY(chosen);
    QCOMPARE(chosen->text(), QStringLiteral("Kirchenbuch Bern (1)"));
  }

  void useDoubleClickedOpensItsPerson() {
    const int anna = PersonCiting("Anna", TSourceField::TodQuelle, {Cited("Kirchenbuch Bern", "S. 5")});
    TQuellenDlg* window = OpenSources();
    QVERIFY(window);
    ClickRow(In<QListWidget>(window, "QuellenRegisterListe"), "Kirchenbuch Bern (1)");
    auto* uses = In<QTreeWidget>(window, "QuellenVerwendung");
    QCOMPARE(uses->topLevelItemCount(), 1);
    // The only row is Anna's death citation, so the double click must open her person view.
    DoubleClickOn(uses->viewport(), uses->visualItemRect(uses->topLevelItem(0)).center());
    QVERIFY(desk_->Views()->FindPersonView(anna));
  }

  // "KB Bern" exists only as a cited title; merged into "Kirchenbuch Bern", the citations move to
  // that record and the merged one is deleted.
  void twoRecordsMerged() {
    const int kirchenbuch = AddSource("Kirchenbuch Bern");
    const int anna = PersonCiting("Anna", TSourceField::GeburtQuelle, {Cited("Kirchenbuch Bern", "S. 5")});
    const int hans = PersonCiting("Hans", TSourceField::Quelle, {Cited("KB Bern", "S. 7")});
    AddSource("Familienbibel");
    TQuellenDlg* window = OpenSources();
    QVERIFY(window);
    auto* list = In<QListWidget>(window, "QuellenRegisterListe");
    ClickRow(list, "KB Bern (1)");

    TDialogScript script;
    QStringList offered;
    // The step keyed by the choice dialog's object name drives it when it appears; offered is
    // captured by reference to check afterwards.
    script.steps["QuelleWaehlenDlg"] = [&](QDialog& d) {
      auto* choice = Child<QListWidget>(&d, "QuellenAuswahl");
      offered = Rows(choice);
      ClickRow(choice, "Kirchenbuch Bern");
      ClickOn(Child<QPushButton>(&d, "OkBtn"));
    };
    // One answer, for the confirmation that follows the choice.
    env_->prompter.answers = {PromptAnswer::Yes};
    ClickOn(In<QPushButton>(window, "RegZusammenfuehrenBtn"));
    // The record being merged, "KB Bern", is not offered as a target.
    QCOMPARE(offered, (QStringList{"Familienbibel", "Kirchenbuch Bern"}));
    QCOMPARE(env_->LastPrompt(), QStringLiteral("Soll die Quelle \"KB Bern\" mit \"Kirchenbuch Bern\" "
                                                "zusammengeführt werden? Ihre Zitate nennen danach \"Kirchenbuch "
                                                "Bern\", und \"KB Bern\" wird gelöscht."));

    QCOMPARE(Titles(), (QStringList{"Familienbibel", "Kirchenbuch Bern"}));
    const std::vector<TCitation> moved = ReadCitations(*AhnenDB, PersonSource(hans, TSourceField::Quelle));
    QCOMPARE(moved.size(), std::size_t{1});
    // The moved citation now refers to the target's id and keeps its page "S. 7".
    QCOMPARE(moved[0].source, kirchenbuch);
    QCOMPARE(moved[0].page, std::string("S. 7"));
    // The person's text field is rewritten as "title: page", so Hans now reads "Kirchenbuch Bern:
    // S. 7".
    QCOMPARE(AhnenDB->getPersonDetail(hans)->Quelle, std::string("Kirchenbuch Bern: S. 7"));
    QCOMPARE(AhnenDB->getPersonDetail(anna)->GeburtQuelle, std::string("Kirchenbuch Bern: S. 5"));
    // Both citations now count for the target, and the target becomes the chosen row.
    QCOMPARE(Rows(list), (QStringList{"Familienbibel (0)", "Kirchenbuch Bern (2)"}));
    QVERIFY(list->currentItem());
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Kirchenbuch Bern (2)"));
  }

  // Deleting asks first; a cited record stays, with the core's message shown once.
  void deleting_data() {
    QTest::addColumn<bool>("cited");
    QTest::newRow("cited") << true;
    QTest::newRow("not cited") << false;
  }
  void deleting() {
    QFETCH(bool, cited);
    AddSource("Familienbibel");
    if (cited) PersonCiting("Anna", TSourceField::Quelle, {Cited("Familienbibel", "")});
    TQuellenDlg* window = OpenSources();
    QVERIFY(window);
    ClickRow(In<QListWidget>(window, "QuellenRegisterListe"), cited ? "Familienbibel (1)" : "Familienbibel (0)");
    // Yes confirms the deletion, Ok answers the refusal; in the uncited case the second answer is
    // never used.
    env_->prompter.answers = {PromptAnswer::Yes, PromptAnswer::Ok};
    ClickOn(In<QPushButton>(window, "RegLoeschenBtn"));

    QStringList asked;
    for (const PromptRecord& r : env_->prompter.asked) asked << ToQ(r.text);
    QStringList expected{"Soll die Quelle \"Familienbibel\" gelöscht werden?"};
    if (cited) expected << "Die Quelle wird noch zitiert und kann nicht gelöscht werden.";
    QCOMPARE(asked, expected);
    // The cited record survives; the uncited one leaves the register empty.
    QCOMPARE(Titles(), cited ? QStringList{"Familienbibel"} : QStringList{});
  }

  void newRecordAndATakenTitle() {
    AddSource("Familienbibel");
    TQuellenDlg* window = OpenSources();
    QVERIFY(window);
    TDialogScript script;
    // Captured by reference, so changing it before the second click changes what the second dialog
    // receives.
    QString answer = "Adressbuch 1900";
    script.steps["NeueQuelleDlg"] = [&](QDialog& d) {
      // Types into whatever has focus, which must be the title field of the dialog.
      TypeIntoFocus(answer);
      ClickOn(Child<QPushButton>(&d, "OkBtn"));
    };
    ClickOn(In<QPushButton>(window, "RegNeuBtn"));
    QCOMPARE(Titles(), (QStringList{"Adressbuch 1900", "Familienbibel"}));
    QCOMPARE(In<QLineEdit>(window, "RegKurztitel")->text(), QStringLiteral("Adressbuch 1900"));
    QVERIFY(env_->prompter.asked.empty());

    // Differs from "Familienbibel" only in case, and the test expects it refused as a taken title.
    answer = "familienbibel";
    env_->prompter.answers = {PromptAnswer::Ok};
    ClickOn(In<QPushButton>(window, "RegNeuBtn"));
    QCOMPARE(env_->LastPrompt(), QStringLiteral("Eine Quelle mit dem Titel \"familienbibel\" gibt es schon."));
    // Exactly one prompt in the whole test: the first new record asked nothing.
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QCOMPARE(Titles(), (QStringList{"Adressbuch 1900", "Familienbibel"}));
  }

  // A source typed into a person's field and saved there: the register
  // counts it and lists the person once the save is done.
  void savedPersonViewReachesTheRegister() {
    AddSource("Kirchenbuch Bern");
    PersonCiting("Anna", TSourceField::GeburtQuelle, {Cited("Kirchenbuch Bern", "S. 5")});
    TPersonDetail hans;
    hans.Vorname = "Hans";
    hans.Nachname = "Meier";
    AhnenDB->insert(hans);
    TQuellenDlg* window = OpenSources();
    QVERIFY(window);
    auto* list = In<QListWidget>(window, "QuellenRegisterListe");
    ClickRow(list, "Kirchenbuch Bern (1)");

    // Opened for Hans, who cites nothing yet, while the sources window stays open on "Kirchenbuch
    // Bern".
    auto* view = qobject_cast<TPersonStdView*>(desk_->Views()->OpenView(vkPersonData, desk_.get(), hans.Id));
    QVERIFY(view);
    auto* field = Child<QComboBox>(view, "TodQuelle");
    // The click into the view makes the main window active, as the window system does.
    QApplication::setActiveWindow(desk_.get());
    QVERIFY(QTest::qWaitForWindowActive(desk_.get()));
    ClickOn(field);
    // Typed as "title: page"; the test expects it counted as a death citation with page "S. 9".
    TypeIntoFocus("Kirchenbuch Bern: S. 9");
    ClickOn(Child<QPushButton>(view, "SaveBtn"));

    // Polls, as the register may update only after further events are processed following the
    // save.
    QTRY_COMPARE(Rows(list), QStringList{"Kirchenbuch Bern (2)"});
    QCOMPARE(Rows(In<QTreeWidget>(window, "QuellenVerwendung")).last(),
             Caption("Hans Meier", hans.Id) + " | Tod | S. 9");
  }

  // The person data view and the sources window open together: a title
  // renamed in the register shows in the view's field at once.
  void titleRenamedReachesTheOpenPersonView() {
    const int kirchenbuch = AddSource("Kirchenbuch Bern");
    const int anna = PersonCiting("Anna", TSourceField::GeburtQuelle, {Cited("Kirchenbuch Bern", "S. 5")});
    // The person view is opened before the sources window, so its field already shows the old
    // title.
    auto* view = qobject_cast<TPersonStdView*>(desk_->Views()->OpenView(vkPersonData, desk_.get(), anna));
    QVERIFY(view);
    auto* field = Child<QComboBox>(view, "GeburtQuelle");
    QCOMPARE(field->currentText(), QStringLiteral("Kirchenbuch Bern: S. 5"));

    TQuellenDlg* window = OpenSources();
    QVERIFY(window);
    ClickRow(In<QListWidget>(window, "QuellenRegisterListe"), "Kirchenbuch Bern (1)");
    Retype(In<QLineEdit>(window, "RegKurztitel"), "Taufregister Bern");
    ClickOn(In<QPushButton>(window, "RegSpeichernBtn"));

    QCOMPARE(GetSource(*AhnenDB, kirchenbuch)->title, std::string("Taufregister Bern"));
    QCOMPARE(AhnenDB->getPersonDetail(anna)->GeburtQuelle, std::string("Taufregister Bern: S. 5"));
    // The open view shows the new title without being reopened.
    QCOMPARE(field->currentText(), QStringLiteral("Taufregister Bern: S. 5"));
    // The rename changes the field's text but leaves the view without unsaved edits.
    QVERIFY(!Child<QPushButton>(view, "SaveBtn")->isEnabled());
    QCOMPARE(Rows(In<QListWidget>(window, "QuellenRegisterListe")), QStringList{"Taufregister Bern (1)"});
  }
};

QTEST_MAIN(SourceRegisterWindowTest)
#include "SourceRegisterWindowTest.moc"

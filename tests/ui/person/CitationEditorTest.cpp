// The citation editor of the person data view's source fields, driven
// through the view: opened by the button beside a field, a source found by
// typing part of its title, page and quality typed, stored by the view's
// save; a further citation, cancelling, a citation without source, text
// typed into the field afterwards; and long texts stored whole.
#include <QDialog>
#include <QToolButton>
#include <map>

#include "core/Sex.h"
#include "db/Citations.h"
#include "db/SourceRegister.h"
#include "tests/ui/support/DialogScript.h"
#include "tests/ui/support/PersonViewTestSupport.h"
#include "tests/ui/support/UserInput.h"

using namespace pvtest;
using uitest::ClickOn;
using uitest::KeyIntoFocus;
using uitest::TDialogScript;
using uitest::TypeIntoFocus;

namespace {

// Returns the id the record holds after InsertSource, which later checks compare with a stored
// citation's source.
int AddSource(const std::string& title) {
  TSourceRecord r;
  r.title = title;
  InsertSource(*AhnenDB, r);
  return r.id;
}

// Quality defaults to kNoQuality, the value a citation keeps when no quality is picked, as later
// tests store and expect.
TCitation Cited(const std::string& title, const std::string& page, int quality = kNoQuality) {
  TCitation c;
  c.title = title;
  c.page = page;
  c.quality = quality;
  return c;
}

// A person whose field holds these citations, stored.
int PersonCiting(TSourceField field, std::vector<TCitation> citations) {
  // Creates and stores the person first, then adds one citation group for the field to the loaded
  // detail, so that update writes the citations together with the person.
  const int id = NewPerson("Anna", "Meier", sexFemale);
  std::unique_ptr<TPersonDetail> d = AhnenDB->getPersonDetail(id);
  d->Citations.push_back({field, std::move(citations)});
  AhnenDB->update(*d);
  return id;
}

// Reads from the database, not from the view, so a value only shows up here once a save has
// written it.
std::vector<TCitation> Stored(const TCitationOwner& owner) { return ReadCitations(*AhnenDB, owner); }

// Keeps the order AllSources returns. After a second title is added, the tests expect
// Familienbibel ahead of the earlier inserted Kirchenbuch Bern, so this is not insertion order.
QStringList TitlesOf(const std::vector<TSourceRecord>& records) {
  QStringList titles;
  for (const TSourceRecord& r : records) titles << ToQ(r.title);
  return titles;
}

// Clicks into a field of a dialog or the view and types at its end.
void TypeAtEnd(QWidget* field, const QString& text) {
  // The click may leave the cursor inside existing text; End moves it there so the typed text is
  // appended, e.g. "S. 4" plus ", Nr. 7" gives "S. 4, Nr. 7".
  ClickOn(field);
  KeyIntoFocus(Qt::Key_End);
  TypeIntoFocus(text);
}

// Replaces what a field holds by text, as select-all and typing do.
void Retype(QWidget* field, const QString& text) {
  ClickOn(field);
  // Ctrl+A selects the whole content, so the typed text replaces it rather than joining it.
  KeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
  TypeIntoFocus(text);
}

// The text of a source field as the tables hold it.
std::string StoredText(TSourceField field, int person, int marriage) {
  // Both the marriage and the person are loaded on every call, even when only one of them is asked
  // for, so that one map covers all seven fields.
  const std::unique_ptr<TEheRec> m = AhnenDB->getMarriage(marriage);
  const std::unique_ptr<TPersonDetail> p = AhnenDB->getPersonDetail(person);
  const std::map<TSourceField, std::string> texts{{TSourceField::Quelle, p->Quelle},
                                                  {TSourceField::GeburtQuelle, p->GeburtQuelle},
                                                  {TSourceField::TaufeQuelle, p->TaufeQuelle},
                                                  {TSourceField::TodQuelle, p->TodQuelle},
                                                  {TSourceField::BestattungQuelle, p->BestattungQuelle},
                                                  {TSourceField::HeiratQuelle, m->HeiratQuelle},
                                                  {TSourceField::ScheidungQuelle, m->ScheidungQuelle}};
  // at() throws for a field missing from the map; all seven source fields of the tests are listed.
  return texts.at(field);
}

QString FieldText(TPersonStdView* view, const char* name) {
  // Some source fields are plain text boxes and others are combo boxes; a QPlainTextEdit is looked
  // for first, and the combo box's current text is the fallback.
  if (auto* box = view->findChild<QPlainTextEdit*>(QString::fromLatin1(name))) return box->toPlainText();
  return Child<QComboBox>(view, name)->currentText();
}

void ClickSave(TPersonStdView* view) { ClickOn(Child<QPushButton>(view, "SaveBtn")); }

}  // namespace

// Each slot builds its own TDatabase, opens a person view, drives the citation dialog through a
// TDialogScript whose steps run when a dialog of that name appears, then checks the view and the
// tables.
class CitationEditorTest : public QObject {
  Q_OBJECT

 private slots:
  // Checks that typed text filters the source list, that the page and quality are taken, and that
  // nothing reaches the tables until the view's save.
  void sourceFoundByTypingIsStoredWithTheSave() {
    TDatabase db;
    // A second title that does not contain "bern" must be left out of the popup.
    AddSource("Zivilstandsregister Aarau");
    const int kirchenbuch = AddSource("Kirchenbuch Bern");
    const int id = NewPerson("Anna", "Meier", sexFemale);
    TPersonStdView* view = OpenView(id);
    ShowPage(view, ppPerson);

    TDialogScript script;
    QStringList offered;
    script.steps["ZitateDlg"] = [&](QDialog& d) {
      // An empty field starts with one citation, its source field ready for typing.
      QVERIFY(Child<QComboBox>(&d, "ZitatQuelle")->lineEdit()->hasFocus());
      // Typing into the source box opens a completion popup; its rows are read off the model so
      // the test can check what was offered.
      TypeIntoFocus("bern");
      QWidget* popup = QApplication::activePopupWidget();
      QVERIFY(popup);
      auto* list = qobject_cast<QAbstractItemView*>(popup);
      QVERIFY(list);
      // With two titles registered, "bern" must leave only "Kirchenbuch Bern" in this list, as the
      // check after the dialog shows.
      for (int r = 0; r < list->model()->rowCount(); ++r) offered << list->model()->index(r, 0).data().toString();
      // Down selects the first offered row and Return takes it. The dialog must still be visible
      // afterwards, so Return in the popup must not act as the OK button.
      KeyIntoFocus(Qt::Key_Down);
      KeyIntoFocus(Qt::Key_Return);
      QVERIFY(d.isVisible());
      TypeAtEnd(Child<QLineEdit>(&d, "ZitatSeite"), "S. 12");
      // Tab from the page field must land on the quality box, the order a user filling the form
      // expects.
      KeyIntoFocus(Qt::Key_Tab);
      QVERIFY(Child<QComboBox>(&d, "ZitatQualitaet")->hasFocus());
      // Three Down presses from the initial quality land on "2 – sekundär", which is stored as
      // quality 2.
      for (int i = 0; i < 3; ++i) KeyIntoFocus(Qt::Key_Down);
      QCOMPARE(Child<QComboBox>(&d, "ZitatQualitaet")->currentText(), QStringLiteral("2 – sekundär"));
      ClickOn(Child<QPushButton>(&d, "OkBtn"));
    };
    ClickOn(Child<QToolButton>(view, "GeburtQuelleZitate"));
    // seen lists the dialog names in the order they appeared; exactly one dialog must have opened.
    QCOMPARE(script.seen, QStringList{"ZitateDlg"});
    QCOMPARE(offered, QStringList{"Kirchenbuch Bern"});

    // After OK the field shows the citation as "title: page", before any save.
    QCOMPARE(FieldText(view, "GeburtQuelle"), QStringLiteral("Kirchenbuch Bern: S. 12"));
    // Nothing is stored before the save.
    QVERIFY(Stored(PersonSource(id, TSourceField::GeburtQuelle)).empty());
    ClickSave(view);

    const std::vector<TCitation> stored = Stored(PersonSource(id, TSourceField::GeburtQuelle));
    QCOMPARE(stored.size(), std::size_t{1});
    QCOMPARE(stored[0].source, kirchenbuch);
    QCOMPARE(stored[0].page, std::string("S. 12"));
    QCOMPARE(stored[0].quality, 2);
    QCOMPARE(AhnenDB->getPersonDetail(id)->GeburtQuelle, std::string("Kirchenbuch Bern: S. 12"));
    QCOMPARE(FieldText(view, "GeburtQuelle"), QStringLiteral("Kirchenbuch Bern: S. 12"));
    // After the save the view has no pending changes, so the save button is disabled again.
    QVERIFY(!Child<QPushButton>(view, "SaveBtn")->isEnabled());
    Discard(view);
  }

  // Every source field of the view, the person's and a marriage's: its own
  // button, its own citations, the others untouched.
  void everySourceFieldTakesItsCitations_data() {
    // The field is carried as an int because the enum is not registered as a test data type.
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("field");
    // Control names do not follow the enum names (TaufQuelle for TaufeQuelle, Scheidquelle for
    // ScheidungQuelle), so each row names both.
    const auto row = [](const char* control, int page, TSourceField field) {
      QTest::newRow(control) << QString::fromLatin1(control) << page << static_cast<int>(field);
    };
    row("Quelle", ppDetails, TSourceField::Quelle);
    row("GeburtQuelle", ppPerson, TSourceField::GeburtQuelle);
    row("TodQuelle", ppPerson, TSourceField::TodQuelle);
    row("TaufQuelle", ppDetails, TSourceField::TaufeQuelle);
    row("BestattQuelle", ppDetails, TSourceField::BestattungQuelle);
    row("HeiratQuelle", ppEhe, TSourceField::HeiratQuelle);
    row("Scheidquelle", ppEhe, TSourceField::ScheidungQuelle);
  }
  void everySourceFieldTakesItsCitations() {
    QFETCH(QString, control);
    QFETCH(int, page);
    QFETCH(int, field);
    TDatabase db;
    const int hans = NewPerson("Hans", "Muster", sexMale);
    const int anna = NewPerson("Anna", "Meier", sexFemale);
    TEheRec m;
    m.Mann = hans;
    m.Frau = anna;
    m.Verheiratet = true;
    // m.Id is read later to look up the marriage's citations and texts.
    AhnenDB->insertMarriage(m);
    TPersonStdView* view = OpenView(hans);
    ShowPage(view, page);

    TDialogScript script;
    script.steps["ZitateDlg"] = [&](QDialog& d) {
      QCOMPARE(d.windowTitle().left(7), QStringLiteral("Zitate:"));
      // Nothing is clicked first; on an empty field the source box already has focus, as the first
      // test verifies.
      TypeIntoFocus("Familienbuch");
      TypeAtEnd(Child<QLineEdit>(&d, "ZitatSeite"), "Nr. 4");
      ClickOn(Child<QPushButton>(&d, "OkBtn"));
    };
    // Each field's button is named after its control with "Zitate" appended.
    ClickOn(Child<QToolButton>(view, qPrintable(control + "Zitate")));
    QCOMPARE(FieldText(view, qPrintable(control)), QStringLiteral("Familienbuch: Nr. 4"));
    ClickSave(view);

    const auto sourceField = static_cast<TSourceField>(field);
    // All seven fields are checked on every row, so a citation stored under the wrong field fails
    // here.
    for (const TSourceField each :
         {TSourceField::Quelle, TSourceField::GeburtQuelle, TSourceField::TaufeQuelle, TSourceField::TodQuelle,
          TSourceField::BestattungQuelle, TSourceField::HeiratQuelle, TSourceField::ScheidungQuelle}) {
      const bool ofMarriage = each == TSourceField::HeiratQuelle || each == TSourceField::ScheidungQuelle;
      // Marriage fields are keyed by the marriage id and the others by the person id.
      const std::vector<TCitation> stored = Stored(ofMarriage ? MarriageSource(m.Id, each) : PersonSource(hans, each));
      if (each != sourceField) {
        QVERIFY2(stored.empty(), qPrintable(QString("field %1").arg(static_cast<int>(each))));
        continue;
      }
      QCOMPARE(stored.size(), std::size_t{1});
      QCOMPARE(stored[0].title, std::string("Familienbuch"));
      QCOMPARE(stored[0].page, std::string("Nr. 4"));
      // The typed title was not registered beforehand, so a positive source id means the save
      // created a register entry for it.
      QVERIFY(stored[0].source > 0);
    }
    // Exactly one register entry exists afterwards, so the save created no duplicate title.
    QCOMPARE(TitlesOf(AllSources(*AhnenDB)), QStringList{"Familienbuch"});
    QCOMPARE(StoredText(sourceField, hans, m.Id), std::string("Familienbuch: Nr. 4"));
    Discard(view);
  }

  void secondCitationWithNewSourceGoesFirst() {
    TDatabase db;
    const int kirchenbuch = AddSource("Kirchenbuch Bern");
    // The person already cites Kirchenbuch Bern with quality 3, which the dialog must show on
    // opening.
    const int id = PersonCiting(TSourceField::TaufeQuelle, {Cited("Kirchenbuch Bern", "S. 5", 3)});
    TPersonStdView* view = OpenView(id);
    ShowPage(view, ppDetails);
    QCOMPARE(FieldText(view, "TaufQuelle"), QStringLiteral("Kirchenbuch Bern: S. 5"));

    TDialogScript script;
    QStringList listed;
    // This step runs for the title prompt that NeueQuelleBtn opens from inside the citation
    // dialog; its answer field must have focus.
    script.steps["NeueQuelleDlg"] = [&](QDialog& d) {
      QVERIFY(Child<QLineEdit>(&d, "Antwort")->hasFocus());
      TypeIntoFocus("Familienbibel");
      ClickOn(Child<QPushButton>(&d, "OkBtn"));
    };
    script.steps["ZitateDlg"] = [&](QDialog& d) {
      auto* list = Child<QListWidget>(&d, "ZitateListe");
      QCOMPARE(Entries(list), QStringList{"Kirchenbuch Bern: S. 5"});
      QCOMPARE(Child<QComboBox>(&d, "ZitatQualitaet")->currentText(), QStringLiteral("3 – primär"));
      // ZitatNeuBtn adds an empty citation. NeueQuelleBtn then sets its source to the title typed
      // in the prompt and moves focus to the page field.
      ClickOn(Child<QPushButton>(&d, "ZitatNeuBtn"));
      ClickOn(Child<QPushButton>(&d, "NeueQuelleBtn"));
      QCOMPARE(Child<QComboBox>(&d, "ZitatQuelle")->currentText(), QStringLiteral("Familienbibel"));
      QVERIFY(Child<QLineEdit>(&d, "ZitatSeite")->hasFocus());
      TypeIntoFocus("Blatt 2");
      // After this click the list must show the new citation ahead of the existing one, which is
      // the order stored and written into the field text.
      ClickOn(Child<QPushButton>(&d, "ZitatAufBtn"));
      listed = Entries(list);
      ClickOn(Child<QPushButton>(&d, "OkBtn"));
    };
    ClickOn(Child<QToolButton>(view, "TaufQuelleZitate"));
    // The prompt opened while the citation dialog was still up, so it appears second.
    QCOMPARE(script.seen, (QStringList{"ZitateDlg", "NeueQuelleDlg"}));
    QCOMPARE(listed, (QStringList{"Familienbibel: Blatt 2", "Kirchenbuch Bern: S. 5"}));
    // The new title joins the register with the save, not before.
    QCOMPARE(TitlesOf(AllSources(*AhnenDB)), QStringList{"Kirchenbuch Bern"});
    ClickSave(view);

    const std::vector<TCitation> stored = Stored(PersonSource(id, TSourceField::TaufeQuelle));
    QCOMPARE(stored.size(), std::size_t{2});
    QCOMPARE(stored[0].title, std::string("Familienbibel"));
    QCOMPARE(stored[0].page, std::string("Blatt 2"));
    // The new citation never had a quality chosen, so it keeps kNoQuality, while the old one keeps
    // its 3.
    QCOMPARE(stored[0].quality, kNoQuality);
    QCOMPARE(stored[1].source, kirchenbuch);
    QCOMPARE(stored[1].page, std::string("S. 5"));
    QCOMPARE(stored[1].quality, 3);
    QCOMPARE(TitlesOf(AllSources(*AhnenDB)), (QStringList{"Familienbibel", "Kirchenbuch Bern"}));
    // The field text joins the citations with "; " in list order.
    QCOMPARE(AhnenDB->getPersonDetail(id)->TaufeQuelle, std::string("Familienbibel: Blatt 2; Kirchenbuch Bern: S. 5"));
    Discard(view);
  }

  void cancelChangesNothing() {
    TDatabase db;
    AddSource("Kirchenbuch Bern");
    const int id = PersonCiting(TSourceField::GeburtQuelle, {Cited("Kirchenbuch Bern", "S. 5", 1)});
    // The whole stored vector is kept so the check after cancelling compares every member, not
    // just the count.
    const std::vector<TCitation> before = Stored(PersonSource(id, TSourceField::GeburtQuelle));
    TPersonStdView* view = OpenView(id);
    ShowPage(view, ppPerson);

    TDialogScript script;
    script.steps["NeueQuelleDlg"] = [&](QDialog& d) {
      TypeIntoFocus("Familienbibel");
      ClickOn(Child<QPushButton>(&d, "OkBtn"));
    };
    script.steps["ZitateDlg"] = [&](QDialog& d) {
      // The click at this point hits the first row and selects the existing citation, so the later
      // edits change it.
      ClickOn(Child<QListWidget>(&d, "ZitateListe"), Qt::LeftButton, QPoint(20, 8));
      Retype(Child<QLineEdit>(&d, "ZitatSeite"), "S. 99");
      // This replaces the selected citation's source, so its entry reads "Familienbibel: S. 99" in
      // the list.
      ClickOn(Child<QPushButton>(&d, "NeueQuelleBtn"));
      ClickOn(Child<QPushButton>(&d, "ZitatNeuBtn"));
      TypeIntoFocus("Adressbuch");
      QCOMPARE(Entries(Child<QListWidget>(&d, "ZitateListe")), (QStringList{"Familienbibel: S. 99", "Adressbuch"}));
      // Cancelling after a page edit, a source replaced through the prompt and a new citation must
      // drop all three.
      ClickOn(Child<QPushButton>(&d, "AbbrechenBtn"));
    };
    ClickOn(Child<QToolButton>(view, "GeburtQuelleZitate"));
    QCOMPARE(script.seen, (QStringList{"ZitateDlg", "NeueQuelleDlg"}));
    QCOMPARE(FieldText(view, "GeburtQuelle"), QStringLiteral("Kirchenbuch Bern: S. 5"));
    // A cancelled dialog leaves the view unchanged, so the save button stays disabled and no
    // citations are queued in the view's detail.
    QVERIFY(!Child<QPushButton>(view, "SaveBtn")->isEnabled());
    QVERIFY(view->Detail()->Citations.empty());
    QCOMPARE(Stored(PersonSource(id, TSourceField::GeburtQuelle)), before);
    // The title typed in the prompt must not reach the register either.
    QCOMPARE(TitlesOf(AllSources(*AhnenDB)), QStringList{"Kirchenbuch Bern"});
    Discard(view);
  }

  // A view that offers no editing shows the citations and takes nothing.
  void readOnlyViewShowsCitationsOnly() {
    TDatabase db;
    const int id = PersonCiting(TSourceField::GeburtQuelle, {Cited("Kirchenbuch Bern", "S. 5", 2)});
    TPersonStdView* view = OpenView(id);
    // Read-only is set before the page is shown and the dialog opened.
    view->SetReadOnly(true);
    ShowPage(view, ppPerson);

    TDialogScript script;
    script.steps["ZitateDlg"] = [&](QDialog& d) {
      QCOMPARE(Entries(Child<QListWidget>(&d, "ZitateListe")), QStringList{"Kirchenbuch Bern: S. 5"});
      QCOMPARE(Child<QComboBox>(&d, "ZitatQualitaet")->currentText(), QStringLiteral("2 – sekundär"));
      // Every control that could change the citations is disabled, while the list and quality
      // still show what is stored.
      for (const char* name : {"OkBtn", "ZitatNeuBtn", "ZitatEntfernenBtn", "NeueQuelleBtn", "ZitatQuelle"})
        QVERIFY2(!Child<QWidget>(&d, name)->isEnabled(), name);
      // The page field stays enabled but must not take the typed text.
      TypeAtEnd(Child<QLineEdit>(&d, "ZitatSeite"), "7");
      QCOMPARE(Child<QLineEdit>(&d, "ZitatSeite")->text(), QStringLiteral("S. 5"));
      ClickOn(Child<QPushButton>(&d, "AbbrechenBtn"));
    };
    ClickOn(Child<QToolButton>(view, "GeburtQuelleZitate"));
    QCOMPARE(script.seen, QStringList{"ZitateDlg"});
    // Even after cancelling, nothing is queued in the view's detail.
    QVERIFY(view->Detail()->Citations.empty());
    Discard(view);
  }

  // A save that fails after the person's row keeps the citations for the next.
  void failedSaveKeepsTheCitationsForTheNext() {
    TDatabase db;
    const int hans = NewPerson("Hans", "Muster", sexMale);
    TEheRec m;
    m.Mann = hans;
    // The person needs a marriage, so that the ppEhe page has a row whose change the trigger can
    // refuse.
    m.Frau = NewPerson("Anna", "Meier", sexFemale);
    AhnenDB->insertMarriage(m);
    TPersonStdView* view = OpenView(hans);
    ShowPage(view, ppPerson);
    TDialogScript script;
    script.steps["ZitateDlg"] = [&](QDialog& d) {
      TypeIntoFocus("Kirchenbuch");
      TypeAtEnd(Child<QLineEdit>(&d, "ZitatSeite"), "S. 1");
      KeyIntoFocus(Qt::Key_Tab);
      // Four Down presses from the initial quality give quality 3, as the check after the second
      // save expects.
      for (int i = 0; i < 4; ++i) KeyIntoFocus(Qt::Key_Down);
      ClickOn(Child<QPushButton>(&d, "OkBtn"));
    };
    ClickOn(Child<QToolButton>(view, "GeburtQuelleZitate"));
    ShowPage(view, ppEhe);
    // The marriage place is changed so that the save has to update the marriage row too.
    TypeAtEnd(Child<QComboBox>(view, "HeiratOrt"), "Bern");
    // The marriages refuse every change: the save fails after the person's row.
    AhnenDB->Connection().Exec("CREATE TEMP TRIGGER kaputt BEFORE UPDATE ON " +
                               std::string(TableDef(TableId::Ehe).Qualified()) +
                               " BEGIN SELECT RAISE(ABORT, 'Tabelle defekt'); END");
    // The queued answer closes the error prompt the failed save raises; exactly one prompt must
    // have been asked.
    db.prompter.answers = {PromptAnswer::Ok};
    ClickSave(view);
    QCOMPARE(db.prompter.asked.size(), std::size_t{1});
    // Although the person's row was reached, the citations are not in the tables.
    QVERIFY(Stored(PersonSource(hans, TSourceField::GeburtQuelle)).empty());

    // With the trigger gone, the same view is saved again without reopening the dialog, so the
    // citation and marriage place must still be pending in the view.
    AhnenDB->Connection().Exec("DROP TRIGGER kaputt");
    ClickSave(view);
    const std::vector<TCitation> stored = Stored(PersonSource(hans, TSourceField::GeburtQuelle));
    QCOMPARE(stored.size(), std::size_t{1});
    QCOMPARE(stored[0].page, std::string("S. 1"));
    QCOMPARE(stored[0].quality, 3);
    QCOMPARE(AhnenDB->getMarriage(m.Id)->HeiratOrt, std::string("Bern"));
    Discard(view);
  }

  void citationWithoutSourceIsRefused() {
    TDatabase db;
    const int id = NewPerson("Anna", "Meier", sexFemale);
    TPersonStdView* view = OpenView(id);
    ShowPage(view, ppPerson);

    TDialogScript script;
    bool stayedOpen = false;
    script.steps["ZitateDlg"] = [&](QDialog& d) {
      // Only a page is given; the source box stays empty.
      TypeAtEnd(Child<QLineEdit>(&d, "ZitatSeite"), "S. 1");
      // The answer is queued before the click because the refusal prompt appears during it.
      db.prompter.answers = {PromptAnswer::Ok};
      ClickOn(Child<QPushButton>(&d, "OkBtn"));
      // This is read right after the first click: the dialog must still be shown and not accepted.
      stayedOpen = d.isVisible() && d.result() != QDialog::Accepted;
      // After the refusal the focus goes back to the missing source, so typing fills it.
      QVERIFY(Child<QComboBox>(&d, "ZitatQuelle")->lineEdit()->hasFocus());
      TypeIntoFocus("Kirchenbuch");
      ClickOn(Child<QPushButton>(&d, "OkBtn"));
    };
    ClickOn(Child<QToolButton>(view, "TodQuelleZitate"));
    QVERIFY(stayedOpen);
    // The prompt names the citation by its position, here the 1st.
    QCOMPARE(db.env.LastPrompt(),
             QStringLiteral("Das 1. Zitat nennt keine Quelle. Wählen Sie eine Quelle oder entfernen Sie das Zitat."));
    // The second OK is accepted, and the field shows the citation built from the source typed
    // after the refusal.
    QCOMPARE(FieldText(view, "TodQuelle"), QStringLiteral("Kirchenbuch: S. 1"));
    Discard(view);
  }

  // The field typed into after the editor: the citation still named keeps
  // what only the editor shows, the new part becomes one of its own.
  void textTypedAfterTheEditorKeepsWhatItStillNames() {
    TDatabase db;
    AddSource("Kirchenbuch Bern");
    const int id = NewPerson("Anna", "Meier", sexFemale);
    TPersonStdView* view = OpenView(id);
    ShowPage(view, ppPerson);

    TDialogScript script;
    script.steps["ZitateDlg"] = [&](QDialog& d) {
      // The full title is typed, so it matches the registered source.
      TypeIntoFocus("Kirchenbuch Bern");
      TypeAtEnd(Child<QLineEdit>(&d, "ZitatSeite"), "S. 12");
      KeyIntoFocus(Qt::Key_Tab);
      // Four Down presses give quality 3, and the note is only visible in the dialog; both must
      // survive the typing done in the field afterwards.
      for (int i = 0; i < 4; ++i) KeyIntoFocus(Qt::Key_Down);
      ClickOn(Child<QPlainTextEdit>(&d, "ZitatNotiz"));
      TypeIntoFocus("am Rand");
      ClickOn(Child<QPushButton>(&d, "OkBtn"));
    };
    ClickOn(Child<QToolButton>(view, "GeburtQuelleZitate"));
    // Appended with "; " as separator, the new part is split off into a citation of its own when
    // saved.
    TypeAtEnd(Child<QComboBox>(view, "GeburtQuelle"), "; Adressbuch 1900");
    ClickSave(view);

    const std::vector<TCitation> stored = Stored(PersonSource(id, TSourceField::GeburtQuelle));
    // Two citations result: the first still matches the editor's "Kirchenbuch Bern: S. 12" and
    // keeps quality and note, while the typed "Adressbuch 1900" becomes a title without page or
    // quality.
    QCOMPARE(stored.size(), std::size_t{2});
    QCOMPARE(stored[0].title, std::string("Kirchenbuch Bern"));
    QCOMPARE(stored[0].page, std::string("S. 12"));
    QCOMPARE(stored[0].quality, 3);
    QCOMPARE(stored[0].note, std::string("am Rand"));
    QCOMPARE(stored[1].title, std::string("Adressbuch 1900"));
    QCOMPARE(stored[1].quality, kNoQuality);
    QCOMPARE(AhnenDB->getPersonDetail(id)->GeburtQuelle, std::string("Kirchenbuch Bern: S. 12; Adressbuch 1900"));
    Discard(view);
  }

  // A free-form entry's citations, of a row with a stored entry and of a
  // row typed now, both stored with the entry by the view's save.
  void entryCitationsAreStoredWithTheEntry_data() {
    // row picks which entry line of the page is used; typed is the text entered into it before
    // opening the dialog, and empty means nothing is typed.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Row 1 is the stored Hobby entry. Row 0 is the empty line, where only the text Anni is typed,
    // yet the title Spitzname is expected.
    QTest::newRow("stored entry") << 1 << ""
                                  << "Hobby"
                                  << "Geige";
    QTest::newRow("new entry") << 0 << "Anni"
                               << "Spitzname"
                               << "Anni";
  }
  void entryCitationsAreStoredWithTheEntry() {
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // The setup tuple given here is the only place this file names the title Spitzname, which the
    // new-entry row expects.
    TDatabase db({{"DiversesRegister", "0", "Spitzname"}});
    const int id = NewPerson("Anna", "Meier", sexFemale);
    TDiverses hobby;
    hobby.Id = id;
    hobby.Title = "Hobby";
    hobby.Text = "Geige";
    AhnenDB->insertDiverses(hobby);
    TPersonStdView* view = OpenView(id);
    ShowPage(view, ppDiverses);
    // Only the new-entry row types text; the stored row already holds Geige.
    if (!typed.isEmpty()) TypeAtEnd(Child<QLineEdit>(view, qPrintable(QString("DiversesEdit%1").arg(row))), typed);

    TDialogScript script;
    script.steps["ZitateDlg"] = [&](QDialog& d) {
      // The dialog title carries the entry's title, including for the new entry whose title was
      // never typed.
      QCOMPARE(d.windowTitle(), "Zitate: " + title);
      TypeIntoFocus("Vereinsregister");
      TypeAtEnd(Child<QLineEdit>(&d, "ZitatSeite"), "Nr. 9");
      ClickOn(Child<QPushButton>(&d, "OkBtn"));
    };
    auto* button = Child<QToolButton>(view, qPrintable(QString("DiversesZitate%1").arg(row)));
    ClickOn(button);
    // After the dialog, the button's tooltip lists the citations under its fixed first line,
    // before any save.
    QCOMPARE(button->toolTip(), QStringLiteral("Zitate bearbeiten...\nVereinsregister: Nr. 9"));
    ClickSave(view);

    TPerson p;
    p.Id = id;
    // getDiverse takes a person, of which only the Id is set here.
    const std::unique_ptr<TDiverse> entries = AhnenDB->getDiverse(p);
    const TDiverses* entry = nullptr;
    for (const auto& e : *entries)
      if (ToQ(e->Title) == title) entry = e.get();
    QVERIFY(entry);
    QCOMPARE(ToQ(entry->Text), text);
    QCOMPARE(entry->Quelle, std::string("Vereinsregister: Nr. 9"));
    // Entry citations are keyed by the person and the entry's AutoInc as read back from the
    // tables.
    const std::vector<TCitation> stored = Stored(EntrySource(id, entry->AutoInc));
    QCOMPARE(stored.size(), std::size_t{1});
    QCOMPARE(stored[0].title, std::string("Vereinsregister"));
    QCOMPARE(stored[0].page, std::string("Nr. 9"));
    Discard(view);
  }

  // Typed texts are stored as long as their columns take them, no longer.
  void longTextsAreStoredWhole_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("kept");
    // typed is the length entered and kept the length expected in the table. Only the baptism
    // place is cut, from 260 characters to 250.
    QTest::newRow("place") << "GeburtOrt" << int(ppPerson) << 200 << 200;
    QTest::newRow("baptism place beyond its width") << "Taufort" << int(ppDetails) << 260 << 250;
    QTest::newRow("occupation") << "Beruf" << int(ppPerson) << 250 << 250;
    QTest::newRow("surname") << "Nachname" << int(ppPerson) << 400 << 400;
  }
  // A date as a file gave it, longer than a German date, comes back whole
  // from the editor, and one typed there is kept as typed.
  void citationDatesAreKeptWhole() {
    TDatabase db;
    TCitation given = Cited("Kirchenbuch Bern", "S. 4");
    given.date = "ABT 14 JAN 1750";
    const int id = PersonCiting(TSourceField::GeburtQuelle, {given});
    TPersonStdView* view = OpenView(id);
    ShowPage(view, ppPerson);
    TDialogScript script;
    script.steps["ZitateDlg"] = [&](QDialog& d) {
      QCOMPARE(Child<QLineEdit>(&d, "ZitatDatum")->text(), QStringLiteral("ABT 14 JAN 1750"));
      // Only the page is edited, so the date goes through the dialog and save untouched.
      TypeAtEnd(Child<QLineEdit>(&d, "ZitatSeite"), ", Nr. 7");
      ClickOn(Child<QPushButton>(&d, "OkBtn"));
    };
    ClickOn(Child<QToolButton>(view, "GeburtQuelleZitate"));
    QCOMPARE(script.seen, QStringList{"ZitateDlg"});
    ClickSave(view);
    std::vector<TCitation> stored = Stored(PersonSource(id, TSourceField::GeburtQuelle));
    QCOMPARE(stored.size(), std::size_t{1});
    QCOMPARE(stored[0].page, std::string("S. 4, Nr. 7"));
    QCOMPARE(stored[0].date, std::string("ABT 14 JAN 1750"));

    // Replacing the step reuses the script for the second opening of the dialog.
    script.steps["ZitateDlg"] = [&](QDialog& d) {
      Retype(Child<QLineEdit>(&d, "ZitatDatum"), QStringLiteral("zwischen 1750 und 1760"));
      ClickOn(Child<QPushButton>(&d, "OkBtn"));
    };
    ClickOn(Child<QToolButton>(view, "GeburtQuelleZitate"));
    ClickSave(view);
    stored = Stored(PersonSource(id, TSourceField::GeburtQuelle));
    QCOMPARE(stored.at(0).date, std::string("zwischen 1750 und 1760"));
    Discard(view);
  }

  // Each row types a generated text into one combo box, saves, and compares the column with the
  // first kept characters.
  void longTextsAreStoredWhole() {
    QFETCH(QString, control);
    QFETCH(int, page);
    QFETCH(int, typed);
    QFETCH(int, kept);
    TDatabase db;
    // The surname is left empty so that the Nachname row stores exactly the typed text.
    const int id = NewPerson("Anna", "", sexFemale);
    TPersonStdView* view = OpenView(id);
    ShowPage(view, page);
    QString text = QStringLiteral("Z");
    // Starting from "Z", position i adds the letter 'a'+i%26, so positions 1 to 25 give b to z and
    // position 26 wraps to a; the text's length equals typed, e.g. 260.
    for (int i = 1; i < typed; ++i) text += QChar(u'a' + i % 26);
    TypeAtEnd(Child<QComboBox>(view, qPrintable(control)), text);
    ClickSave(view);

    const std::unique_ptr<TPersonDetail> d = AhnenDB->getPersonDetail(id);
    // Maps each control name to its column; Taufort maps to TaufeOrt.
    const std::map<QString, std::string> stored{
        {"GeburtOrt", d->GeburtOrt}, {"Taufort", d->TaufeOrt}, {"Beruf", d->Beruf}, {"Nachname", d->Nachname}};
    // Where kept equals typed, left() returns the whole text; for the baptism place only the first
    // 250 of 260 characters must remain.
    QCOMPARE(ToQ(stored.at(control)), text.left(kept));
    Discard(view);
  }
};

QTEST_MAIN(CitationEditorTest)
#include "CitationEditorTest.moc"

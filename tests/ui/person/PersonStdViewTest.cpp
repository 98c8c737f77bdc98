// The person data view as a whole: entering and saving a person, the
// question about unsaved changes, widths of the fields, lazily loaded
// pages, the start page, the read-only mode and the page "Zusätze".
#include <algorithm>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include "core/Clock.h"
#include "core/DateFormat.h"
#include "core/Sex.h"
#include "tests/ui/support/PersonViewTestSupport.h"
#include "tests/ui/support/UiTestSupport.h"
#include "tests/ui/support/UserInput.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/widgets/RComboBox.h"
#include "ui/widgets/RControls.h"
#include "ui/widgets/RDatum.h"
#include "ui/widgets/RDatumZusatz.h"

using namespace pvtest;

namespace {

// Whether the field shows its whole text, none of it scrolled out of sight
// (a line edit keeps 2 pixels inside its frame on either side).
bool ShowsWholeText(const QLineEdit* edit) {
  const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
  const QMargins m = edit->textMargins();
  // Room for the text is the contents width less the frame on both sides, the text margins and the
  // 2 pixels kept on each side; for example, a contents width of 200 with a frame of 1 and no
  // margins leaves 194.
  const int room = edit->contentsRect().width() - 2 * frame - m.left() - m.right() - 4;
  // The whole text is measured against that room, so text that exactly fills it still counts as
  // shown whole.
  return edit->fontMetrics().horizontalAdvance(edit->text()) <= room;
}

}  // namespace

// Each private slot runs as a Qt test; a slot ending in "_data" supplies the rows that the slot of
// the same name reads with QFETCH.
class PersonStdViewTest : public QObject {
  Q_OBJECT

 private slots:
  // A new, empty person is filled in and saved, and then a father is dropped onto the relatives
  // page and confirmed; the stored row is read back after a reopen.
  void enteredPersonAndDroppedFatherAreStored() {
    auto db = std::make_unique<TDatabase>();
    const int father = NewPerson("Johann", "Muster", sexMale);
    const int id = NewPerson("", "", sexUnknown);
    TPersonStdView* view = OpenView(id);
    // Nothing has been changed yet, so the save button starts disabled.
    QVERIFY(!Child<QPushButton>(view, "SaveBtn")->isEnabled());

    // The names are typed in lower case; the title and the stored row expect "Hans Muster", so the
    // view capitalises the first letter.
    TypeInto(Child<QComboBox>(view, "Vorname"), "hans");
    TypeInto(Child<QComboBox>(view, "Nachname"), "muster");
    // The digits are typed without separators as day, month, year; they show as 05.01.1900 in the
    // title and are stored as 1900.01.05.
    TypeInto(Child<TRDatum>(view, "GeburtDat"), "05011900");
    QTest::mouseClick(Child<TRRadioButton>(view, "Mann"), Qt::LeftButton);
    QVERIFY(Child<QPushButton>(view, "SaveBtn")->isEnabled());
    QTest::mouseClick(Child<QPushButton>(view, "SaveBtn"), Qt::LeftButton);
    // A successful save disables the button again until the next change.
    QVERIFY(!Child<QPushButton>(view, "SaveBtn")->isEnabled());
    QCOMPARE(view->windowTitle(), QStringLiteral("Person: Hans Muster (05.01.1900-) [%1]").arg(id));

    ShowPage(view, ppElternKinder);
    // The Yes is queued before the drop because assigning a relative asks for confirmation first.
    db->prompter.answers = {PromptAnswer::Yes};
    QVERIFY(DropPerson(Child<QListWidget>(view, "vater"), father));
    QCOMPARE(db->env.LastPrompt(), QStringLiteral("Soll \"Johann Muster (-) [%1]\" als Vater von "
                                                  "\"Hans Muster (05.01.1900-) [%2]\" zugeordnet werden?")
                                       .arg(father)
                                       .arg(id));
    QCOMPARE(db->prompter.asked.back().kind, PromptKind::Confirmation);
    QCOMPARE(Entries(Child<QListWidget>(view, "vater")),
             QStringList{QStringLiteral("Johann Muster (-) [%1]").arg(father)});
    // Relations are written at once: nothing is left to save.
    QVERIFY(!view->HasUnsavedChanges());
    // The close must succeed without a second question; the count of one prompt confirms that only
    // the confirmation was asked.
    QVERIFY(view->close());
    QCOMPARE(db->prompter.asked.size(), std::size_t{1});

    // Reopening makes the checks below read what was written to storage.
    db->Reopen();
    const auto stored = AhnenDB->getPersonDetail(id);
    QCOMPARE(stored->Vorname, std::string("Hans"));
    QCOMPARE(stored->Nachname, std::string("Muster"));
    QCOMPARE(stored->Geburt, std::string("1900.01.05"));
    QCOMPARE(stored->Geschlecht, int(sexMale));
    QCOMPARE(stored->Vater, father);
    // The drop onto "vater" sets only the father; the mother stays 0.
    QCOMPARE(stored->Mutter, 0);
  }

  void aFailedSaveChangesNothingAndCanBeRepeated() {
    // The setting gives free-form field 0 the title "Spitzname", which the stored entry carries
    // once the save succeeds.
    TDatabase db({{"DiversesRegister", "0", "Spitzname"}});
    const int id = NewPerson("Anna", "Meier", sexFemale);
    TMedia m;
    m.Id = id;
    m.Title = "Taufe";
    m.File = "taufe.txt";  // no picture to load
    AhnenDB->insertMedia(m);
    TPersonStdView* view = OpenView(id);
    // The changes are spread over three pages, so one save has to write the person row, a
    // free-form entry and a media title.
    Child<QComboBox>(view, "Vorname")->setEditText("Anna Maria");
    ShowPage(view, ppDiverses);
    QTest::keyClicks(Child<QLineEdit>(view, "DiversesEdit0"), "Anni");
    ShowPage(view, ppMedia);
    QTest::keyClicks(Child<QLineEdit>(view, "MediaTitle"), " 1901");
    // The media table refuses every change: the save fails after the
    // person row and before the free-form entry.
    AhnenDB->Connection().Exec("CREATE TEMP TRIGGER kaputt BEFORE UPDATE ON " +
                               std::string(TableDef(TableId::Media).Qualified()) +
                               " BEGIN SELECT RAISE(ABORT, 'Tabelle defekt'); END");
    // SaveBtnClick reports failure by returning false.
    QVERIFY(!view->SaveBtnClick());
    // The failure produces exactly one prompt, and it is an error.
    QCOMPARE(db.prompter.asked.size(), std::size_t{1});
    QCOMPARE(db.prompter.asked[0].kind, PromptKind::Error);
    // The user reads what happened and what is kept; the engine's words go to the log.
    QCOMPARE(db.env.LastPrompt(), QString::fromUtf8("Die Änderung verstösst gegen eine Regel der Datenbank. Die Person "
                                                    "wurde nicht gespeichert; Ihre Eingaben stehen noch im Fenster."));
    QVERIFY(std::any_of(db.host.logLines.begin(), db.host.logLines.end(), [](const std::string& l) {
      return l.starts_with("Details: ") && l.find("Tabelle defekt") != std::string::npos;
    }));
    // The button stays enabled because the edits are still pending and the save can be tried
    // again.
    QVERIFY(Child<QPushButton>(view, "SaveBtn")->isEnabled());
    // All three checks see the old data: the person row written before the failing step was not
    // kept either.
    QCOMPARE(AhnenDB->getPerson(id)->Vorname, std::string("Anna"));
    QCOMPARE(AhnenDB->getDiverse(*AhnenDB->getPerson(id))->Count(), std::size_t{0});
    QCOMPARE((*AhnenDB->getMediae(*AhnenDB->getPerson(id)))[0].Title, std::string("Taufe"));

    // With the trigger gone, the same save succeeds without retyping anything, because the view
    // kept the inputs.
    AhnenDB->Connection().Exec("DROP TRIGGER kaputt");
    QVERIFY(view->SaveBtnClick());
    QVERIFY(!Child<QPushButton>(view, "SaveBtn")->isEnabled());
    Discard(view);
    db.Reopen();
    const auto stored = AhnenDB->getPersonDetail(id);
    QCOMPARE(stored->Vorname, std::string("Anna Maria"));
    // The typed " 1901" was appended to the existing title, giving "Taufe 1901".
    QCOMPARE(stored->mediae()[0].Title, std::string("Taufe 1901"));
    QCOMPARE(stored->diverse().Count(), std::size_t{1});
    QCOMPARE(stored->diverse()[0].Title, std::string("Spitzname"));
    QCOMPARE(stored->diverse()[0].Text, std::string("Anni"));
  }

  // Each row names a field, the page that holds it and the number of characters the database keeps
  // for it.
  void fieldsAreCutToTheirWidth_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("width");
    QTest::newRow("Nachname") << "Nachname" << int(ppPerson) << 400;
    QTest::newRow("Ort") << "Ort" << int(ppPerson) << 250;
    QTest::newRow("Beruf") << "Beruf" << int(ppPerson) << 250;
    QTest::newRow("GeburtOrt") << "GeburtOrt" << int(ppPerson) << 250;
    // PLZ and Land are on the details page and are much shorter than the name fields.
    QTest::newRow("PLZ") << "PLZ" << int(ppDetails) << 10;
    QTest::newRow("Land") << "Land" << int(ppDetails) << 20;
  }
  // "Alter:" on the details page: the years between birth and death, and
  // for a person who may be living the age today (the clock fixed).
  void ageOfTheDeadAndTheLiving_data() {
    QTest::addColumn<QString>("geburt");
    QTest::addColumn<QString>("tod");
    QTest::addColumn<QString>("todOrt");
    QTest::addColumn<QString>("alter");
    // Born 1900.05.01 and dead 1950.04.30 gives 49, not 50, because death falls one day before the
    // fiftieth birthday.
    QTest::newRow("dead") << "1900.05.01"
                          << "1950.04.30"
                          << ""
                          << "49";
    // A death date of 0000.00.00 counts as no death, so the age is counted up to the fixed clock
    // and marked "(heute)".
    QTest::newRow("living") << "1950.12.15"
                            << "0000.00.00"
                            << ""
                            << "75 (heute)";
    // A place of death alone marks the person as dead, so no age is shown, only "-".
    QTest::newRow("death known by its place") << "1950.12.15"
                                              << "0000.00.00"
                                              << "Bern"
                                              << "-";
    // With no death recorded but a birth this early, the view shows "-" instead of a current age.
    QTest::newRow("born too long ago to live") << "1900.01.01"
                                               << "0000.00.00"
                                               << ""
                                               << "-";
  }
  void ageOfTheDeadAndTheLiving() {
    QFETCH(QString, geburt);
    QFETCH(QString, tod);
    QFETCH(QString, todOrt);
    QFETCH(QString, alter);
    TDatabase db;
    // The clock is fixed so the age of a living person does not depend on the day the test runs.
    SetClock([] { return TClock::from_time_t(1797249600); });  // 2026-12-14 12:00 UTC
    TPersonDetail p;
    p.Vorname = "Anna";
    p.Nachname = "Meier";
    p.Geschlecht = sexFemale;
    p.Geburt = geburt.toStdString();
    p.Tod = tod.toStdString();
    p.TodOrt = todOrt.toStdString();
    AhnenDB->insert(p);
    TPersonStdView* view = OpenView(p.Id);
    ShowPage(view, ppDetails);
    const QString shown = Child<QLineEdit>(view, "Alter")->text();
    // The clock is restored before the comparison because a failing QCOMPARE returns from the test
    // and would otherwise leave it fixed for later tests.
    SetClock({});
    QCOMPARE(shown, alter);
    Discard(view);
  }

  void fieldsAreCutToTheirWidth() {
    QFETCH(QString, field);
    QFETCH(int, page);
    QFETCH(int, width);
    TDatabase db;
    const int id = NewPerson("Anna", "Meier", sexFemale);
    TPersonStdView* view = OpenView(id);
    ShowPage(view, page);
    // Umlauts count as one character each.
    const QString typed = QString(width + 5, QChar(u'ü'));
    // The field is looked up by name alone because some rows name a combo box and others a line
    // edit.
    QWidget* w = view->findChild<QWidget*>(field);
    QVERIFY(w);
    // A combo box takes the text as edit text; every other field here is a line edit.
    if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setEditText(typed);
    else qobject_cast<QLineEdit*>(w)->setText(typed);
    // The save must succeed: overlong text is cut, not refused.
    QVERIFY(view->SaveBtnClick());
    Discard(view);
    const auto p = AhnenDB->getPersonDetail(id);
    const std::map<QString, std::string> stored{{"Nachname", p->Nachname},   {"Ort", p->Ort}, {"Beruf", p->Beruf},
                                                {"GeburtOrt", p->GeburtOrt}, {"PLZ", p->PLZ}, {"Land", p->Land}};
    // For PLZ, for example, 15 ü are typed and exactly 10 come back.
    QCOMPARE(ToQ(stored.at(field)), QString(width, QChar(u'ü')));
  }

  // The header's fields share the width: a double surname with a particle
  // is not cut to its last words when the main window opens the view.
  void headerShowsLongNamesWhole() {
    // A real main window is built so that the header is laid out the way it is when the user opens
    // the view.
    uitest::TTestEnvironment env;
    TDeskView desk;
    // The window size sets the width that the header's fields share.
    desk.resize(1200, 800);
    desk.show();
    env.ReclaimPrompter();
    // The database is created with a configuration that holds only an empty "[Allgemein]" section.
    desk.Startup({uitest::MakeDatabase(env.Path("db"), "[Allgemein]\r\n")});
    QVERIFY(Config);
    TPersonDetail p;
    p.Vorname = "Friedrich Wilhelm";
    p.Nachname = "Köhler-Zimmermann von Wattenwyl";
    p.Geburt = "1850.04.30";
    p.Tod = "1915.11.02";
    AhnenDB->insert(p);
    // The view is opened through the main window's view manager, not through the test helper, so
    // it gets the main window's layout.
    auto* view = qobject_cast<TPersonStdView*>(desk.Views()->OpenPersonView(p.Id));
    QVERIFY(view && view->isVisible());
    auto* nachname = Child<QComboBox>(view, "Nachname")->lineEdit();
    QCOMPARE(nachname->text(), QStringLiteral("Köhler-Zimmermann von Wattenwyl"));
    // On failure the message shows the field's actual width.
    QVERIFY2(ShowsWholeText(nachname), qPrintable(QString::number(nachname->width())));
    QVERIFY(ShowsWholeText(Child<QComboBox>(view, "Vorname")->lineEdit()));
    for (const char* date : {"GeburtDat", "TodDat"}) {
      auto* field = Child<QLineEdit>(view, date);
      // A full date is shown as 10 characters, day.month.year.
      QCOMPARE(field->text().size(), 10);
      QVERIFY2(ShowsWholeText(field), date);
    }
    // The measure itself: a longer name than the field holds is cut.
    nachname->setText(QString(200, 'W'));
    QVERIFY(!ShowsWholeText(nachname));
  }

  // Each event's boxes show its own qualifier, place and source, and a save
  // puts them back into the same fields.
  void eventBoxesShowAndKeepTheirOwnEvent() {
    // All four events get a different qualifier, place and source, so a box showing another
    // event's value would be caught.
    TDatabase db;
    TPersonDetail p;
    p.Vorname = "Anna";
    p.GeburtZusatz = dqBefore;
    p.GeburtOrt = "Zürich";
    p.GeburtQuelle = "KB Zürich";
    p.TaufeZusatz = dqAbout;
    p.TaufeOrt = "Großmünster";
    p.TaufeQuelle = "Taufbuch";
    p.TodZusatz = dqAfter;
    p.TodOrt = "Bern";
    p.TodQuelle = "Sterberegister";
    p.BestattungZusatz = dqEstimated;
    p.BestattungOrt = "Bümpliz";
    p.BestattungQuelle = "Grabregister";
    AhnenDB->insert(p);
    // For each event this holds the object names of its three boxes and the values they should
    // show.
    struct Boxes {
      const char *zusatz, *ort, *quelle;
      int zusatzValue;
      const char *ortText, *quelleText;
    };
    // The object names do not follow one pattern ("Taufort", "Bestattzusatz"), so they are listed
    // one by one.
    const Boxes events[] = {{"GeburtZusatz", "GeburtOrt", "GeburtQuelle", dqBefore, "Zürich", "KB Zürich"},
                            {"TaufZusatz", "Taufort", "TaufQuelle", dqAbout, "Großmünster", "Taufbuch"},
                            {"TodZusatz", "TodOrt", "TodQuelle", dqAfter, "Bern", "Sterberegister"},
                            {"Bestattzusatz", "BestattOrt", "BestattQuelle", dqEstimated, "Bümpliz", "Grabregister"}};
    TPersonStdView* view = OpenView(p.Id);
    // Showing Person first and then Details loads both pages before the boxes are checked.
    ShowPage(view, ppPerson);
    ShowPage(view, ppDetails);
    for (const Boxes& b : events) {
      QCOMPARE(Child<TRDatumZusatz>(view, b.zusatz)->Zusatz(), b.zusatzValue);
      QCOMPARE(Child<QComboBox>(view, b.ort)->currentText(), QString::fromUtf8(b.ortText));
      QCOMPARE(Child<QComboBox>(view, b.quelle)->currentText(), QString::fromUtf8(b.quelleText));
    }
    // An unrelated change makes the view dirty, so the save writes the event fields back and their
    // round trip can be checked.
    TypeInto(Child<QComboBox>(view, "Religion"), "reformiert");
    QVERIFY(view->SaveBtnClick());
    Discard(view);
    const auto stored = AhnenDB->getPersonDetail(p.Id);
    QCOMPARE(stored->Religion, std::string("reformiert"));
    QCOMPARE(stored->GeburtZusatz, int(dqBefore));
    QCOMPARE(stored->GeburtOrt, p.GeburtOrt);
    QCOMPARE(stored->GeburtQuelle, p.GeburtQuelle);
    QCOMPARE(stored->TaufeZusatz, int(dqAbout));
    QCOMPARE(stored->TaufeOrt, p.TaufeOrt);
    QCOMPARE(stored->TaufeQuelle, p.TaufeQuelle);
    QCOMPARE(stored->TodZusatz, int(dqAfter));
    QCOMPARE(stored->TodOrt, p.TodOrt);
    QCOMPARE(stored->TodQuelle, p.TodQuelle);
    QCOMPARE(stored->BestattungZusatz, int(dqEstimated));
    QCOMPARE(stored->BestattungOrt, p.BestattungOrt);
    QCOMPARE(stored->BestattungQuelle, p.BestattungQuelle);
  }

  void fieldsOfPagesNeverShownKeepTheirValues() {
    // The view opens on "Details"; "Person" is never filled.
    TDatabase db({{"Darstellung", "StandardPersonenRegister", "1"}});
    TPersonDetail p;
    p.Vorname = "Anna";
    p.GeburtOrt = "Bern";
    p.Beruf = "Lehrerin";
    p.Kommentar = {"erste Zeile", "zweite Zeile"};
    AhnenDB->insert(p);
    TPersonStdView* view = OpenView(p.Id);
    // Only Details has been shown; the Person page's widgets were never loaded.
    QCOMPARE(Child<QTabWidget>(view, "PageControl")->currentIndex(), int(ppDetails));
    TypeInto(Child<QComboBox>(view, "Religion"), "reformiert");
    QVERIFY(view->SaveBtnClick());
    Discard(view);
    const auto stored = AhnenDB->getPersonDetail(p.Id);
    QCOMPARE(stored->Religion, std::string("reformiert"));
    QCOMPARE(stored->GeburtOrt, std::string("Bern"));
    QCOMPARE(stored->Beruf, std::string("Lehrerin"));
    // The values of the never-loaded page survive the save; empty, unloaded widgets must not
    // overwrite them.
    QCOMPARE(stored->Kommentar, (std::vector<std::string>{"erste Zeile", "zweite Zeile"}));
  }

  void closingWithUnsavedChangesAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("stored");
    // Yes saves "Berta" and closes, No closes and keeps "Anna", and Cancel keeps the window open
    // with "Anna" stored.
    QTest::newRow("Ja: speichern") << int(PromptAnswer::Yes) << true << "Berta";
    QTest::newRow("Nein: verwerfen") << int(PromptAnswer::No) << true << "Anna";
    QTest::newRow("Abbrechen: offen bleiben") << int(PromptAnswer::Cancel) << false << "Anna";
  }
  void closingWithUnsavedChangesAsks() {
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(QString, stored);
    TDatabase db;
    const int id = NewPerson("Anna", "Meier", sexFemale);
    // A QPointer turns null once the closed view is deleted, which tells whether the close really
    // removed it.
    QPointer<TPersonStdView> view = OpenView(id);
    Child<QComboBox>(view, "Vorname")->setEditText("Berta");
    QVERIFY(view->HasUnsavedChanges());
    db.prompter.answers = {PromptAnswer(answer)};
    // close() returns false when the user cancels.
    QCOMPARE(view->close(), closed);
    QCOMPARE(db.prompter.asked.size(), std::size_t{1});
    QCOMPARE(db.prompter.asked[0].kind, PromptKind::Warning);
    QCOMPARE(db.prompter.asked[0].buttons, PromptButtons::YesNoCancel);
    QCOMPARE(db.env.LastPrompt(), QStringLiteral("Daten von Formular \"Person: Berta Meier (-) [%1]\" wurden geändert "
                                                 "und noch nicht gespeichert.\n\nWollen Sie sie vor dem Schliessen "
                                                 "speichern?")
                                      .arg(id));
    QCOMPARE(ToQ(AhnenDB->getPerson(id)->Vorname), stored);
    // Deferred deletes are run now so that the QPointer shows whether the view was deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(view.isNull(), closed);
    // A view kept open by Cancel is still dirty; answering No closes it so the next row starts
    // clean.
    if (view) {
      QVERIFY(view->HasUnsavedChanges());
      db.prompter.answers = {PromptAnswer::No};
      QVERIFY(view->close());
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  void changingThePersonAsksFirst() {
    TDatabase db;
    const int anna = NewPerson("Anna", "Meier", sexFemale);
    const int otto = NewPerson("Otto", "Meier", sexMale);
    TPersonStdView* view = OpenView(anna);
    Child<QComboBox>(view, "Vorname")->setEditText("Berta");
    db.prompter.answers = {PromptAnswer::Cancel};
    // With Cancel, ChangePerson returns false and the view stays on Anna.
    QVERIFY(!view->ChangePerson(AhnenDB->getPerson(otto)));
    QCOMPARE(view->GetPersonId(), anna);
    QCOMPARE(db.env.LastPrompt(), QStringLiteral("Daten wurden geändert und noch nicht gespeichert.\n\n"
                                                 "Wollen Sie sie vor dem Personenwechsel speichern?"));
    db.prompter.answers = {PromptAnswer::Yes};
    // With Yes, Anna's edit is saved first and then Otto is loaded, with no pending changes left.
    QVERIFY(view->ChangePerson(AhnenDB->getPerson(otto)));
    QCOMPARE(view->GetPersonId(), otto);
    QCOMPARE(Child<QComboBox>(view, "Vorname")->currentText(), QStringLiteral("Otto"));
    QVERIFY(!view->HasUnsavedChanges());
    QCOMPARE(AhnenDB->getPerson(anna)->Vorname, std::string("Berta"));
    Discard(view);
  }

  void startPageFollowsTheSetting_data() {
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("page");
    QTest::newRow("Person") << 0 << int(ppPerson);
    // The setting's numbers are not the page indices, which is why each row gives both.
    QTest::newRow("Eltern-Kinder") << 3 << int(ppElternKinder);
    QTest::newRow("Multimedia") << 4 << int(ppMedia);
    // The setting does not count "Zusätze": its 5 is "Diverses".
    QTest::newRow("Diverses") << 5 << int(ppDiverses);
    // A setting with no matching page falls back to Person.
    QTest::newRow("kein Register") << 9 << int(ppPerson);
  }
  void startPageFollowsTheSetting() {
    QFETCH(int, setting);
    QFETCH(int, page);
    // The setting is passed as text, like every configuration value here.
    TDatabase db({{"Darstellung", "StandardPersonenRegister", std::to_string(setting)}});
    TPersonStdView* view = OpenView(NewPerson("Anna", "Meier", sexFemale));
    QCOMPARE(Child<QTabWidget>(view, "PageControl")->currentIndex(), page);
    Discard(view);
  }

  void readOnlyDatabaseOffersNoEditing() {
    TDatabase db({{"Datenbank", "NurLesen", "1"}});
    const int father = NewPerson("Johann", "Muster", sexMale);
    const int id = NewPerson("Anna", "Meier", sexFemale);
    TPersonStdView* view = OpenView(id);
    // The read-only setting shows its marker image.
    QVERIFY(view->ReadOnly());
    QVERIFY(Child<QLabel>(view, "roImage")->isVisible());
    // Typed text is ignored, so the field keeps "Anna".
    TypeInto(Child<QComboBox>(view, "Vorname"), "x");
    QCOMPARE(Child<QComboBox>(view, "Vorname")->currentText(), QStringLiteral("Anna"));
    // The date field does not enter its entry mode when digits are typed.
    TypeInto(Child<TRDatum>(view, "GeburtDat"), "01");
    QVERIFY(!Child<TRDatum>(view, "GeburtDat")->InEntryMode());
    // Clicking "Mann" leaves "Frau" checked.
    QTest::mouseClick(Child<TRRadioButton>(view, "Mann"), Qt::LeftButton);
    QVERIFY(Child<TRRadioButton>(view, "Frau")->isChecked());
    QVERIFY(!view->HasUnsavedChanges());
    // None of the attempts above counts as a change, and a save is refused.
    QVERIFY(!view->SaveBtnClick());

    ShowPage(view, ppElternKinder);
    // Drops are refused on the father, children and marriage lists alike.
    QVERIFY(!DropPerson(Child<QListWidget>(view, "vater"), father));
    QVERIFY(!DropPerson(Child<QListWidget>(view, "kinder"), father));
    ShowPage(view, ppEhe);
    QVERIFY(!DropPerson(Child<QListWidget>(view, "ehen"), father));
    ShowPage(view, ppMedia);
    // The media search button is hidden rather than just disabled.
    QVERIFY(Child<QPushButton>(view, "MediaSuchen")->isHidden());
    QMenu* menu = view->ContextMenu();
    // Emitting aboutToShow runs the menu's enabling logic without opening the menu.
    emit menu->aboutToShow();
    QVERIFY(!Child<QAction>(view, "NeuMenu")->isEnabled());
    ShowPage(view, ppPerson);
    emit menu->aboutToShow();
    QVERIFY(!Child<QAction>(view, "LoeschenMenu")->isEnabled());
    // Delete removes nothing and asks nothing.
    view->DelBtnClick();
    QVERIFY(AhnenDB->personExists(id));
    QVERIFY(db.prompter.asked.empty());
    QVERIFY(view->close());
    // The rejected drop left the father unset.
    QCOMPARE(AhnenDB->getPerson(id)->Vater, 0);
  }

  void zusaetzeCannotBeEdited() {
    TDatabase db;
    TPersonStdView* view = OpenView(NewPerson("Anna", "Meier", sexFemale));
    ShowPage(view, ppZusaetze);
    // Both fields on "Zusätze" ignore typing and stay empty, and no change is recorded.
    TypeInto(Child<QComboBox>(view, "zsRufname"), "Anni");
    TypeInto(Child<QLineEdit>(view, "zsTitel"), "Dr.");
    QCOMPARE(Child<QComboBox>(view, "zsRufname")->currentText(), QString());
    QCOMPARE(Child<QLineEdit>(view, "zsTitel")->text(), QString());
    QVERIFY(!view->HasUnsavedChanges());
    // Leaving read-only mode does not open the page either.
    view->SetReadOnly(true);
    view->SetReadOnly(false);
    QVERIFY(Child<QLineEdit>(view, "zsTitel")->isReadOnly());
    Discard(view);
  }

  // The view commands of the context menu are offered only where their kind
  // of window can be made; every kind has its window now.
  void contextMenuOffersOnlyViewsThatCanBeMade() {
    const bool graphRegistered = true;
    TDatabase db;
    // The graph view kind can be made, so its menu command is expected to be enabled.
    QCOMPARE(ViewKindCreatable(vkGraph), graphRegistered);
    const int anna = NewPerson("Anna", "Meier", sexFemale);
    const int otto = NewPerson("Otto", "Meier", sexMale);
    TPersonStdView* view = OpenView(anna);
    QMenu* menu = view->ContextMenu();
    emit menu->aboutToShow();
    QCOMPARE(Child<QAction>(view, "AhnengrafikItem")->isEnabled(), graphRegistered);
    QVERIFY(Child<QAction>(view, "VorfahrenbaumItem")->isEnabled());
    QVERIFY(Child<QAction>(view, "NachkommenbaumItem")->isEnabled());
    // With only the shown person, the person-data command is off.
    QVERIFY(!Child<QAction>(view, "PersonendatenItem")->isEnabled());
    // On a chosen relative the same holds.
    db.prompter.answers = {PromptAnswer::Yes};
    ShowPage(view, ppElternKinder);
    QVERIFY(DropPerson(Child<QListWidget>(view, "vater"), otto));
    QListWidget* fathers = Child<QListWidget>(view, "vater");
    // Clicking the centre of the first item chooses the dropped father as the relative.
    uitest::ClickOn(fathers->viewport(), Qt::LeftButton, fathers->visualItemRect(fathers->item(0)).center());
    emit menu->aboutToShow();
    QCOMPARE(Child<QAction>(view, "AhnengrafikItem")->isEnabled(), graphRegistered);
    // With a relative chosen, the person-data command is enabled.
    QVERIFY(Child<QAction>(view, "PersonendatenItem")->isEnabled());
    Discard(view);
  }

  // "Als Favorit markieren" on the relatives' page marks the relative chosen;
  // with none chosen it is off, rather than marking the shown person.
  void favouriteOnTheRelativesPageNeedsAChosenRelative() {
    TDatabase db;
    const int otto = NewPerson("Otto", "Meier", sexMale);
    // The fourth argument makes Otto the child's father, so the children list holds one entry.
    NewPerson("Kind", "Meier", sexFemale, otto);
    TPersonStdView* view = OpenView(otto);
    QMenu* menu = view->ContextMenu();
    emit menu->aboutToShow();
    QVERIFY(Child<QAction>(view, "FavoritItem")->isEnabled());  // the person page: the shown person
    ShowPage(view, ppElternKinder);
    QListWidget* children = Child<QListWidget>(view, "kinder");
    QCOMPARE(children->count(), 1);
    // The click goes to the viewport's lower right corner, away from the single item, and the
    // selection is cleared, so no relative is chosen.
    uitest::ClickOn(children->viewport(), Qt::LeftButton,
                    QPoint(children->viewport()->width() - 4, children->viewport()->height() - 4));
    children->clearSelection();
    emit menu->aboutToShow();
    QVERIFY(!Child<QAction>(view, "FavoritItem")->isEnabled());
    // Clicking the child's own item chooses it, and the command turns on.
    uitest::ClickOn(children->viewport(), Qt::LeftButton, children->visualItemRect(children->item(0)).center());
    emit menu->aboutToShow();
    QVERIFY(Child<QAction>(view, "FavoritItem")->isEnabled());
    ShowPage(view, ppEhe);
    emit menu->aboutToShow();
    QVERIFY(!Child<QAction>(view, "FavoritItem")->isEnabled());  // no marriage to act on
    Discard(view);
  }

  void invalidPersonIsReported() {
    TDatabase db;
    // The view is built directly, without OpenView, so it starts with no person.
    TPersonStdView view;
    auto nobody = std::make_unique<TPerson>();
    // A person with no Id is refused: ChangePerson returns false and reports the error text.
    QVERIFY(!view.ChangePerson(std::move(nobody)));
    QCOMPARE(db.env.LastPrompt(), QStringLiteral("PersonStdViewM: setPerson(): aPerson.Id<=0"));
    QCOMPARE(db.prompter.asked.back().kind, PromptKind::Error);
    const int id = NewPerson("Anna", "Meier", sexFemale);
    view.setPerson(AhnenDB->getPerson(id));
    // Page index 7 has no page; it is reported and the person shown stays the same.
    view.loadTabData(7);
    QCOMPARE(db.env.LastPrompt(), QStringLiteral("PersonStdViewM: loadTabData: ungültiger PageIndex"));
    QCOMPARE(view.GetPersonId(), id);
  }
};

// QTEST_MAIN supplies main(), and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(PersonStdViewTest)
#include "PersonStdViewTest.moc"

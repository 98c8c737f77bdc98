// Relations made in the person data view: parents, children and partners
// dropped onto its lists, the refusals, the dialogs that assign children,
// the married name, divorce, and the views of the others following along.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <fstream>
#include "tests/ui/support/PersonViewTestSupport.h"

#include "core/Sex.h"
#include "db/Pedigree.h"
#include "exchange/gedcom/GedImport.h"
#include "ui/person/KindZuElternView.h"
#include "ui/person/KinderZuordnenDlg.h"
#include "ui/widgets/RControls.h"
#include "ui/widgets/RDatum.h"

using namespace pvtest;

namespace {

// Answers "Kinder zuordnen" by moving every child across; records the texts.
struct TAllChildren {
  // texts gets the info label and offered gets the left list before the move, one entry per dialog
  // run.
  std::vector<QString> texts;
  std::vector<QStringList> offered;
  // Any dialog other than TKinderZuordnenDlg is cancelled by returning Rejected. Otherwise it
  // presses AlleRechtsBtn and then OkBtn and returns the dialog's result.
  int operator()(QDialog& d) {
    auto* dlg = qobject_cast<TKinderZuordnenDlg*>(&d);
    if (!dlg) return QDialog::Rejected;
    texts.push_back(Child<QLabel>(dlg, "InfoLabel")->text());
    offered.push_back(Entries(Child<QListWidget>(dlg, "VerfuegbarList")));
    QTest::mouseClick(Child<QPushButton>(dlg, "AlleRechtsBtn"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(dlg, "OkBtn"), Qt::LeftButton);
    return dlg->result();
  }
};

}  // namespace

// Each private slot runs as one test function. A slot with a _data twin runs once per row of that
// table.
class PersonRelationsTest : public QObject {
  Q_OBJECT

 private slots:
  // list is the object name of the target list in the shown person's view, dropped is a key into
  // the test's id map, and message is the expected warning text.
  void wrongParentsAndChildrenAreRefused_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("message");
    QTest::newRow("Frau als Vater") << "vater"
                                    << "frau"
                                    << "Der Vater muss männlichen Geschlechts sein!";
    QTest::newRow("Mann als Mutter") << "mutter"
                                     << "mann"
                                     << "Die Mutter muss weiblichen Geschlechts sein!";
    // The dropped person is built with a father already set, and id 4 appears in the expected
    // message.
    QTest::newRow("Kind mit Vater") << "kinder"
                                    << "kindMitVater"
                                    << "\"Kurt Meier (-) [4]\" ist bereits ein Vater zugewiesen!";
    QTest::newRow("selbst als Vater") << "vater"
                                      << "selbst"
                                      << "Eine Person kann nicht ihr eigener Elternteil sein.";
    QTest::newRow("selbst als Kind") << "kinder"
                                     << "selbst"
                                     << "Eine Person kann nicht ihr eigener Elternteil sein.";
    QTest::newRow("selbst als Partner") << "ehen"
                                        << "selbst"
                                        << "Eine Person kann nicht ihr eigener (Ehe-)Partner sein.";
    QTest::newRow("Mann als Partner") << "ehen"
                                      << "mann"
                                      << "Die beiden (Ehe-)Partner müssen verschiedenen Geschlechts sein!";
    QTest::newRow("Unbekannt als Partner") << "ehen"
                                           << "unbekannt"
                                           << "Das Geschlecht von (Ehe-)Partnern muss bekannt sein!";
    // Making the grandson the father would close a cycle. The message names the shown person as an
    // ancestor of the grandson.
    QTest::newRow("Enkel als Vater") << "vater"
                                     << "enkel"
                                     << "Eine Person kann nicht ihr eigener Vorfahre sein.\n\n\"Hans Muster (-) [1]\" "
                                        "ist bereits ein Vorfahre von \"Max Muster (-) [7]\".";
  }
  void wrongParentsAndChildrenAreRefused() {
    QFETCH(QString, list);
    QFETCH(QString, dropped);
    QFETCH(QString, message);
    TDatabase db;
    // NewPerson assigns ids in creation order, 1 to 7, and the expected messages depend on them
    // ([1], [4], [7]). The fourth argument sets the father.
    const int hans = NewPerson("Hans", "Muster", sexMale);         // 1: the shown person
    const int frau = NewPerson("Erna", "Muster", sexFemale);       // 2
    const int mann = NewPerson("Paul", "Keller", sexMale);         // 3
    const int kind = NewPerson("Kurt", "Meier", sexMale, mann);    // 4
    const int unbekannt = NewPerson("Kim", "Roth", sexUnknown);    // 5
    const int sohn = NewPerson("Fritz", "Muster", sexMale, hans);  // 6
    const int enkel = NewPerson("Max", "Muster", sexMale, sohn);   // 7
    const std::map<QString, int> ids{{"frau", frau},   {"mann", mann},   {"kindMitVater", kind},
                                     {"selbst", hans}, {"enkel", enkel}, {"unbekannt", unbekannt}};
    TPersonStdView* view = OpenView(hans);
    // "ehen" lives on the marriage page, and every other list on the parents and children page.
    ShowPage(view, list == "ehen" ? ppEhe : ppElternKinder);
    QVERIFY(DropPerson(Child<QListWidget>(view, list.toLatin1().constData()), ids.at(dropped)));
    // Exactly one prompt is shown, and it is a warning.
    QCOMPARE(db.prompter.asked.size(), std::size_t{1});
    QCOMPARE(db.prompter.asked[0].kind, PromptKind::Warning);
    QCOMPARE(db.env.LastPrompt(), message);
    Discard(view);
    // After reopening, the shown person still has no parents and no partners, and the two prebuilt
    // father links are unchanged, so a refused drop writes nothing.
    db.Reopen();
    const auto me = AhnenDB->getPersonDetail(hans);
    QCOMPARE(me->Vater, 0);
    QCOMPARE(me->Mutter, 0);
    QVERIFY(AhnenDB->getPartners(*me)->Empty());
    QCOMPARE(AhnenDB->getPerson(kind)->Vater, mann);
    QCOMPARE(AhnenDB->getPerson(sohn)->Vater, hans);
  }

  // Dropping the grandfather into the grandson's children list is refused by the same ancestor
  // check, naming [1] as an ancestor of [3]. The grandfather keeps no father.
  void anAncestorCannotBecomeAChild() {
    TDatabase db;
    const int opa = NewPerson("Hans", "Muster", sexMale);
    const int vater = NewPerson("Fritz", "Muster", sexMale, opa);
    const int enkel = NewPerson("Max", "Muster", sexMale, vater);
    TPersonStdView* view = OpenView(enkel);
    ShowPage(view, ppElternKinder);
    QVERIFY(DropPerson(Child<QListWidget>(view, "kinder"), opa));
    QCOMPARE(db.env.LastPrompt(), QStringLiteral("Eine Person kann nicht ihr eigener Vorfahre sein.\n\n"
                                                 "\"Hans Muster (-) [1]\" ist bereits ein Vorfahre von "
                                                 "\"Max Muster (-) [3]\"."));
    QCOMPARE(AhnenDB->getPerson(opa)->Vater, 0);
    Discard(view);
  }

  // The father list already holds one entry, so DropPerson returns false. The drop is rejected
  // before any prompt is shown.
  void aSetFatherTakesNoFurtherDrop() {
    TDatabase db;
    const int father = NewPerson("Hans", "Muster", sexMale);
    const int other = NewPerson("Paul", "Keller", sexMale);
    const int id = NewPerson("Kurt", "Muster", sexMale, father);
    TPersonStdView* view = OpenView(id);
    ShowPage(view, ppElternKinder);
    QVERIFY(!DropPerson(Child<QListWidget>(view, "vater"), other));
    QVERIFY(db.prompter.asked.empty());
    QCOMPARE(AhnenDB->getPerson(id)->Vater, father);
    Discard(view);
  }

  // The fifth NewPerson argument sets the mother. Both children have the wife as mother and no
  // father.
  void marriageWithChildrenAndDivorceIsStored() {
    TDatabase db;
    const int hans = NewPerson("Hans", "Muster", sexMale);
    const int anna = NewPerson("Anna", "Meier", sexFemale);
    const int k1 = NewPerson("Karl", "Meier", sexMale, 0, anna);
    const int k2 = NewPerson("Klara", "Meier", sexFemale, 0, anna);
    TPersonStdView* view = OpenView(hans);
    ShowPage(view, ppEhe);
    TAllChildren runner;
    int dialogs = 0;
    // Wraps the runner to count how many dialogs were shown.
    SetDialogRunner([&](QDialog& d) {
      ++dialogs;
      return runner(d);
    });
    // One Yes for the partner confirmation. The name change then happens without asking.
    db.prompter.answers = {PromptAnswer::Yes};
    QVERIFY(DropPerson(Child<QListWidget>(view, "ehen"), anna));
    QCOMPARE(ToQ(db.prompter.asked[0].text),
             QStringLiteral("Soll \"Anna Meier (-) [%1]\" als (Ehe-)Partner von \"Hans Muster (-) [%2]\" zugeordnet "
                            "werden?")
                 .arg(anna)
                 .arg(hans));
    // Hans has no children to give Anna; hers are offered to him.
    QCOMPARE(dialogs, 1);
    // Because the husband has no children, the dialog offers the wife's children to him.
    QCOMPARE(runner.texts[0], QStringLiteral("Wählen Sie nun die Kinder des neuen (Ehe-)Partners \"\n\"Anna Meier (-) "
                                             "[%1]\" aus, die auch bei \n\"Hans Muster (-) [%2]\" als Kinder "
                                             "eingetragen werden sollen:")
                                  .arg(anna)
                                  .arg(hans));
    QCOMPARE(runner.offered[0], (QStringList{QStringLiteral("Karl Meier (-) [%1]").arg(k1),
                                             QStringLiteral("Klara Meier (-) [%1]").arg(k2)}));
    QCOMPARE(Entries(Child<QListWidget>(view, "ehen")),
             QStringList{QStringLiteral("1:  Anna Meier (-) [%1]").arg(anna)});
    // Anna had no married name: she gets Hans' surname without a question.
    QCOMPARE(db.prompter.asked.size(), std::size_t{1});

    auto* divorced = Child<TRCheckBox>(view, "Geschieden");
    // The click is aimed 8 pixels in from the left edge at mid height, not at the widget's centre.
    QTest::mouseClick(divorced, Qt::LeftButton, {}, QPoint(8, divorced->height() / 2));
    QVERIFY(divorced->isChecked());
    // The date is typed as day, month and year digits and stored as "1950.02.01". The place "bern"
    // is stored as "Bern".
    TypeInto(Child<TRDatum>(view, "ScheidDat"), "01021950");
    TypeInto(Child<QComboBox>(view, "ScheidOrt"), "bern");
    QVERIFY(view->HasUnsavedChanges());
    QVERIFY(view->SaveBtnClick());
    Discard(view);

    db.Reopen();
    const int marriage = AhnenDB->findMarriage(hans, anna);
    QVERIFY(marriage > 0);
    const auto rec = AhnenDB->getMarriage(marriage);
    QVERIFY(rec->Verheiratet);
    QVERIFY(rec->Geschieden);
    QCOMPARE(rec->Scheidung, std::string("1950.02.01"));
    QCOMPARE(rec->ScheidungOrt, std::string("Bern"));
    // Both children now have the husband as father, from moving all of them in the dialog. The
    // wife's Famname became his surname.
    QCOMPARE(AhnenDB->getPerson(k1)->Vater, hans);
    QCOMPARE(AhnenDB->getPerson(k2)->Vater, hans);
    QCOMPARE(AhnenDB->getPerson(anna)->Famname, std::string("Muster"));
  }

  // A GEDCOM family that names the wife only is a marriage row whose husband
  // is 0: her view lists it, shows its fields, and keeps it when it is saved.
  void anImportedMarriageWithoutHusbandIsShownAndKept() {
    TDatabase db;
    const std::string file = db.Path() + "witwe.ged";
    {
      std::ofstream out(file, std::ios::binary);
      // A minimal GEDCOM file with one woman and one family that names her as wife and gives a
      // marriage date and place but no husband.
      out << "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Witwe /Keller/\n1 SEX F\n"
             "0 @F1@ FAM\n1 WIFE @I1@\n1 MARR\n2 DATE 1 JUN 1900\n2 PLAC Basel\n0 TRLR\n";
    }
    TGedImport import(file);
    // Receives import messages and discards them.
    struct TQuiet : IGedRunReport {
      void AddMessage(const std::string&) override {}
    } quiet;
    QVERIFY(import.Run(quiet, nullptr).started);
    // The imported person is read as id 1.
    const auto witwe = AhnenDB->getPersonDetail(1);
    QCOMPARE(witwe->Vorname, std::string("Witwe"));

    TPersonStdView* view = OpenView(witwe->Id);
    ShowPage(view, ppEhe);
    // The marriage entry shows the date as "01.06.1900" and "Partner unbekannt" in place of a
    // partner.
    QCOMPARE(Entries(Child<QListWidget>(view, "ehen")), QStringList{QStringLiteral("1: 01.06.1900 Partner unbekannt")});
    QCOMPARE(Child<QComboBox>(view, "HeiratOrt")->currentText(), QStringLiteral("Basel"));
    // A double click has no partner to open.
    auto* ehen = Child<QListWidget>(view, "ehen");
    // Emits the signal directly, so the handler runs without needing the item's screen position.
    emit ehen->itemDoubleClicked(ehen->item(0));
    TypeInto(Child<QComboBox>(view, "HeiratOrt"), "Riehen");
    QVERIFY(view->SaveBtnClick());
    Discard(view);

    db.Reopen();
    // After the save there is still exactly one marriage row. Its husband is still 0, its wife is
    // the imported woman, and its place is the new one.
    QCOMPARE(AhnenDB->RecordCount(TableId::Ehe), 1);
    const auto rec = AhnenDB->getMarriage(1);
    QCOMPARE(rec->Mann, 0);
    QCOMPARE(rec->Frau, witwe->Id);
    QCOMPARE(ToQ(rec->HeiratOrt), QStringLiteral("Riehen"));
  }

  // A child adopted by its mother's husband (GEDCOM ADOP HUSB): the parent
  // line says so beside the father only, and a save of the child keeps it.
  void anAdoptionIsShownBesideTheParentAndKeptBySaving() {
    TDatabase db;
    const std::string file = db.Path() + "adoption.ged";
    {
      std::ofstream out(file, std::ios::binary);
      // Three individuals. The child's FAMC link has pedigree "adopted" and an ADOP HUSB record,
      // so the adoption applies to the husband only.
      out << "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Otto /Keller/\n1 SEX M\n"
             "0 @I2@ INDI\n1 NAME Anna /Keller/\n1 SEX F\n"
             "0 @I3@ INDI\n1 NAME Kind /Keller/\n1 SEX F\n1 FAMC @F1@\n2 PEDI adopted\n"
             "1 ADOP\n2 FAMC @F1@\n3 ADOP HUSB\n"
             "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n0 TRLR\n";
    }
    TGedImport import(file);
    struct TQuiet : IGedRunReport {
      void AddMessage(const std::string&) override {}
    } quiet;
    QVERIFY(import.Run(quiet, nullptr).started);
    // The child is the third INDI in file order and is read as id 3.
    const int kind = 3;
    QCOMPARE(AhnenDB->getPersonDetail(kind)->Vorname, std::string("Kind"));

    TPersonStdView* view = OpenView(kind);
    ShowPage(view, ppElternKinder);
    const QStringList vater = Entries(Child<QListWidget>(view, "vater"));
    const QStringList mutter = Entries(Child<QListWidget>(view, "mutter"));
    QCOMPARE(vater.size(), 1);
    QCOMPARE(mutter.size(), 1);
    // QVERIFY2 prints the actual entry when the check fails.
    QVERIFY2(vater[0].endsWith(QStringLiteral(" (adoptiert)")), qPrintable(vater[0]));
    QVERIFY2(!mutter[0].contains(QStringLiteral("adoptiert")), qPrintable(mutter[0]));
    ShowPage(view, ppPerson);
    TypeInto(Child<QComboBox>(view, "Vorname"), "Klara");
    QVERIFY(view->SaveBtnClick());
    Discard(view);

    db.Reopen();
    const auto saved = AhnenDB->getPersonDetail(kind);
    // The typed letters were saved with the row (typed after the name there).
    QVERIFY2(saved->Vorname != "Kind" && saved->Vorname.find("Klara") != std::string::npos, saved->Vorname.c_str());
    // The stored pedigree must still say adopted by the father after a save that only edits the
    // name.
    QCOMPARE(StoredPedigree(*AhnenDB, kind), static_cast<int>(TPedigree::AdoptedByFather));
  }

  void marriedNameOfBothIsProposed() {
    // FamNameAuto and FamNameBeide are both on. Because the wife already has the married name
    // "Alt", she is asked, and his surname joined with her birth name is proposed.
    TDatabase db({{"Daten", "FamNameAuto", "1"}, {"Daten", "FamNameBeide", "1"}});
    const int hans = NewPerson("Hans", "Muster", sexMale);
    TPersonDetail anna;
    anna.Vorname = "Anna";
    anna.Nachname = "Meier";
    anna.Famname = "Alt";
    anna.Geschlecht = sexFemale;
    AhnenDB->insert(anna);
    TPersonStdView* view = OpenView(anna.Id);
    ShowPage(view, ppEhe);
    int dialogs = 0;
    // Counts dialogs and rejects any that appear. None should appear, because neither partner has
    // children.
    SetDialogRunner([&](QDialog&) { return ++dialogs, int(QDialog::Rejected); });
    // Two Yes answers: the first for the partner confirmation, the second for the name question.
    db.prompter.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
    QVERIFY(DropPerson(Child<QListWidget>(view, "ehen"), hans));
    QCOMPARE(dialogs, 0);
    QCOMPARE(db.prompter.asked.size(), std::size_t{2});
    QCOMPARE(db.env.LastPrompt(), QStringLiteral("Soll für die Person \"Anna Meier (-) [%1]\" neu \"Muster-Meier\" als "
                                                 "Familienname verwendet werden?")
                                      .arg(anna.Id));
    // She is the shown person: the name waits in the field for saving.
    QCOMPARE(Child<QComboBox>(view, "Famname")->currentText(), QStringLiteral("Muster-Meier"));
    // The database keeps the old married name until the view is saved.
    QCOMPARE(AhnenDB->getPerson(anna.Id)->Famname, std::string("Alt"));
    QVERIFY(view->SaveBtnClick());
    QCOMPARE(AhnenDB->getPerson(anna.Id)->Famname, std::string("Muster-Meier"));
    Discard(view);
  }

  void childThroughPartnerReachesTheChildsOpenView() {
    TDatabase db;
    const int hans = NewPerson("Hans", "Muster", sexMale);
    const int anna = NewPerson("Anna", "Meier", sexFemale);
    // The marriage is written straight to the database, so the husband already has a partner when
    // the child is dropped.
    TEheRec m;
    m.Mann = hans;
    m.Frau = anna;
    AhnenDB->insertMarriage(m);
    const int kind = NewPerson("Karl", "Muster", sexMale);
    TPersonStdView* childView = OpenView(kind);
    ShowPage(childView, ppElternKinder);
    // An unsaved edit in the child's view, made before its parents change.
    Child<QComboBox>(childView, "Vorname")->setEditText("Karl Emil");

    TPersonStdView* view = OpenView(hans);
    ShowPage(view, ppElternKinder);
    QString asked;
    QStringList partners;
    // Answers only TKindZuElternView. It records the question and the offered partners, presses
    // JaBtn and returns the result. Any other dialog is rejected.
    SetDialogRunner([&](QDialog& d) {
      auto* dlg = qobject_cast<TKindZuElternView*>(&d);
      if (!dlg) return int(QDialog::Rejected);
      asked = Child<QLabel>(dlg, "InfoLabel")->text();
      partners = Entries(Child<QListWidget>(dlg, "PartnerList"));
      QTest::mouseClick(Child<QPushButton>(dlg, "JaBtn"), Qt::LeftButton);
      return dlg->result();
    });
    // One Yes for the confirmation of the drop itself.
    db.prompter.answers = {PromptAnswer::Yes};
    QVERIFY(DropPerson(Child<QListWidget>(view, "kinder"), kind));
    QCOMPARE(asked, QStringLiteral("Soll \"Karl Muster (-) [%1]\"\nauch als Kind von folgendem Partner zugewiesen "
                                   "werden?")
                        .arg(kind));
    QCOMPARE(partners, QStringList{QStringLiteral("Anna Meier (-) [%1]").arg(anna)});
    // The child's entry ends with the mother's id in "M[...]", showing she was assigned through
    // the partner dialog.
    QCOMPARE(Entries(Child<QListWidget>(view, "kinder")),
             QStringList{QStringLiteral("1: Karl Muster (-) [%1] M[%2]").arg(kind).arg(anna)});
    // The child's open view shows both new parents at once, without being reopened or saved.
    QCOMPARE(Entries(Child<QListWidget>(childView, "vater")),
             QStringList{QStringLiteral("Hans Muster (-) [%1]").arg(hans)});
    QCOMPARE(Entries(Child<QListWidget>(childView, "mutter")),
             QStringList{QStringLiteral("Anna Meier (-) [%1]").arg(anna)});
    // Saving the child's edit must not write its old parents back.
    QVERIFY(childView->SaveBtnClick());
    Discard(childView);
    Discard(view);
    db.Reopen();
    const auto stored = AhnenDB->getPerson(kind);
    // The stored row combines the child view's unsaved first name with the parents set from the
    // other view.
    QCOMPARE(stored->Vorname, std::string("Karl Emil"));
    QCOMPARE(stored->Vater, hans);
    QCOMPARE(stored->Mutter, anna);
  }

  void kinderZuordnenReachesTheChildsOpenView() {
    TDatabase db;
    const int hans = NewPerson("Hans", "Muster", sexMale);
    const int anna = NewPerson("Anna", "Meier", sexFemale);
    // The child starts with only the husband as father.
    const int kind = NewPerson("Karl", "Muster", sexMale, hans);
    TPersonStdView* childView = OpenView(kind);
    // An unsaved place in the child's view, which must survive the mother being set from another
    // view.
    Child<QComboBox>(childView, "Ort")->setEditText("Basel");
    TPersonStdView* view = OpenView(hans);
    ShowPage(view, ppEhe);
    TAllChildren runner;
    // std::ref hands over the runner by reference, so texts fills in this object and not in a
    // copy.
    SetDialogRunner(std::ref(runner));
    db.prompter.answers = {PromptAnswer::Yes};
    QVERIFY(DropPerson(Child<QListWidget>(view, "ehen"), anna));
    QCOMPARE(runner.texts.size(), std::size_t{1});
    // This time the husband's own children are offered to the new wife, so the text differs from
    // the case where the partner brings children.
    QCOMPARE(runner.texts[0], QStringLiteral("Wählen Sie die Kinder für den neuen (Ehe-)Partner\n"
                                             "\"Anna Meier (-) [%1]\" aus:")
                                  .arg(anna));
    // The mother is written to the database as soon as the dialog is confirmed, before any save.
    // The child view's later save keeps it and adds its own edit.
    QCOMPARE(AhnenDB->getPerson(kind)->Mutter, anna);
    QVERIFY(childView->SaveBtnClick());
    QCOMPARE(AhnenDB->getPerson(kind)->Mutter, anna);
    QCOMPARE(AhnenDB->getPerson(kind)->Ort, std::string("Basel"));
    Discard(childView);
    Discard(view);
  }

  void deletingAPersonClearsItsChildrensParent() {
    TDatabase db;
    const int hans = NewPerson("Hans", "Muster", sexMale);
    const int anna = NewPerson("Anna", "Meier", sexFemale);
    TEheRec m;
    m.Mann = hans;
    m.Frau = anna;
    AhnenDB->insertMarriage(m);
    const int k1 = NewPerson("Karl", "Muster", sexMale, hans, anna);
    const int k2 = NewPerson("Klara", "Muster", sexFemale, hans);
    // A QPointer becomes null once the view is destroyed, which the test checks after deletion.
    QPointer<TPersonStdView> view = OpenView(hans);
    TPersonStdView* v1 = OpenView(k1);
    ShowPage(v1, ppElternKinder);
    TPersonStdView* v2 = OpenView(k2);
    ShowPage(v2, ppElternKinder);
    TPersonStdView* annaView = OpenView(anna);
    ShowPage(annaView, ppEhe);
    db.prompter.answers = {PromptAnswer::Yes};
    // Deletion asks once with a warning that counts the partners (1) and the children (2), then
    // reports the deletion.
    view->DelBtnClick();
    QCOMPARE(ToQ(db.prompter.asked[0].text),
             QStringLiteral("Die Person \"Hans Muster (-) [%1]\" hat: \n - 1 Partner\n - 2 Kind(er) zugewiesen!\n\n"
                            "Soll die Person und alle ihre Beziehungen wirklich gelöscht werden?")
                 .arg(hans));
    QCOMPARE(db.prompter.asked[0].kind, PromptKind::Warning);
    QCOMPARE(db.env.LastPrompt(), QStringLiteral("Person \"Hans Muster (-) [%1]\" wurde gelöscht.").arg(hans));
    // The view's destruction is posted as a deferred delete. Flushing those events carries it out,
    // so the QPointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(view.isNull());
    QVERIFY(!AhnenDB->personExists(hans));
    // Each child loses only the deleted father and keeps its mother. The marriage row is gone too.
    QCOMPARE(AhnenDB->getPerson(k1)->Vater, 0);
    QCOMPARE(AhnenDB->getPerson(k1)->Mutter, anna);
    QCOMPARE(AhnenDB->getPerson(k2)->Vater, 0);
    // The open views of both children and of the wife update without being reopened.
    QVERIFY(Entries(Child<QListWidget>(v1, "vater")).isEmpty());
    QVERIFY(Entries(Child<QListWidget>(v2, "vater")).isEmpty());
    QVERIFY(Entries(Child<QListWidget>(annaView, "ehen")).isEmpty());
    QCOMPARE(AhnenDB->findMarriage(hans, anna), 0);
    for (TPersonStdView* v : {v1, v2, annaView}) Discard(v);
  }

  // stored is the initial sex, relation the link to create ("vater" adds a child, "ehefrau" a
  // marriage as wife, empty adds nothing), click the radio button to press, shown the sex expected
  // afterwards, and status the expected status text.
  void sexChangeFollowsTheRelations_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("status");
    const QString refused =
        "Aenderungen am Geschlecht sind nicht erlaubt, wenn Partner oder Kinder zugewiesen sind! "
        "Entfernen Sie zuerst diese Beziehungen.";
    QTest::newRow("Vater wird Frau") << int(sexMale) << "vater"
                                     << "Frau" << int(sexMale) << refused;
    QTest::newRow("Ehefrau wird Mann") << int(sexFemale) << "ehefrau"
                                       << "Mann" << int(sexFemale) << refused;
    QTest::newRow("ohne Beziehung") << int(sexMale) << ""
                                    << "Frau" << int(sexFemale) << "";
    QTest::newRow("unbekannt ohne Beziehung") << int(sexUnknown) << ""
                                              << "Frau" << int(sexFemale) << "";
    // A father of unknown sex may become male but not female. The refusal keeps him unknown and
    // sets its own status message.
    QTest::newRow("unbekannter Vater wird Mann") << int(sexUnknown) << "vater"
                                                 << "Mann" << int(sexMale) << "";
    QTest::newRow("unbekannter Vater wird Frau")
        << int(sexUnknown) << "vater"
        << "Frau" << int(sexUnknown)
        << "Diese Person ist als Vater oder Ehemann eingetragen und kann daher nur männlich sein.";
  }
  void sexChangeFollowsTheRelations() {
    QFETCH(int, stored);
    QFETCH(QString, relation);
    QFETCH(QString, click);
    QFETCH(int, shown);
    QFETCH(QString, status);
    TDatabase db;
    const int id = NewPerson("Kim", "Roth", stored);
    // Creating a child with this person as father makes the person a father.
    if (relation == "vater") NewPerson("Karl", "Roth", sexMale, id);
    if (relation == "ehefrau") {
      TEheRec m;
      m.Mann = NewPerson("Otto", "Roth", sexMale);
      m.Frau = id;
      AhnenDB->insertMarriage(m);
    }
    TPersonStdView* view = OpenView(id);
    // The radio buttons are found by object name, "Mann" or "Frau".
    QTest::mouseClick(Child<TRRadioButton>(view, click.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(Child<TRRadioButton>(view, "Mann")->isChecked(), shown == sexMale);
    QCOMPARE(Child<TRRadioButton>(view, "Frau")->isChecked(), shown == sexFemale);
    QCOMPARE(ToQ(db.host.status), status);
    // Unsaved changes exist exactly when the shown sex differs from the stored one. A save happens
    // only then, and either way the stored value must end up equal to the shown one.
    QCOMPARE(view->HasUnsavedChanges(), shown != stored);
    QVERIFY(!view->HasUnsavedChanges() || view->SaveBtnClick());
    QCOMPARE(AhnenDB->getPerson(id)->Geschlecht, shown);
    Discard(view);
  }

  void linkIsMadeAndStored() {
    TDatabase db;
    const int hans = NewPerson("Hans", "Muster", sexMale);
    const int pate = NewPerson("Paul", "Keller", sexMale);
    TPersonStdView* view = OpenView(hans);
    ShowPage(view, ppElternKinder);
    QString person;
    // Reads the person label of the relation dialog, fills in "Pate" and presses its save button.
    SetDialogRunner([&](QDialog& d) {
      person = Child<QLabel>(&d, "PersonLabel")->text();
      Child<QLineEdit>(&d, "BeziehungText")->setText("Pate");
      QTest::mouseClick(Child<QPushButton>(&d, "SpeichernBtn"), Qt::LeftButton);
      return d.result();
    });
    db.prompter.answers = {PromptAnswer::Yes};
    // Dropping onto the relations list asks for confirmation first, answered by the queued Yes.
    QVERIFY(DropPerson(Child<QListWidget>(view, "beziehungen"), pate));
    QCOMPARE(db.env.LastPrompt(),
             QStringLiteral("Soll eine Beziehung von \"Hans Muster (-) [%1]\" zu \"Paul Keller (-) "
                            "[%2]\" hergestellt werden?")
                 .arg(hans)
                 .arg(pate));
    QCOMPARE(person, QStringLiteral("Paul Keller (-) [%1]").arg(pate));
    // The entry reads as a number, the relation text and the other person.
    QCOMPARE(Entries(Child<QListWidget>(view, "beziehungen")),
             QStringList{QStringLiteral("1: Pate: Paul Keller (-) [%1]").arg(pate)});
    // The kind of the relationship is written with the next save.
    QVERIFY(view->HasUnsavedChanges());
    QVERIFY(view->SaveBtnClick());
    Discard(view);
    db.Reopen();
    TPerson me;
    me.Id = hans;
    // After reopening there is exactly one link, pointing at the dropped person with the typed
    // text.
    const auto links = AhnenDB->getLinks(me);
    QCOMPARE(links->Count(), std::size_t{1});
    QCOMPARE((*links)[0].Id2, pate);
    QCOMPARE((*links)[0].Text, std::string("Pate"));
  }
};

// Generates the main function that runs every slot. The .moc include supplies the meta-object code
// that Q_OBJECT needs for a class defined in a .cpp file.
QTEST_MAIN(PersonRelationsTest)
#include "PersonRelationsTest.moc"

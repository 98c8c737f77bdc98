// The GEDCOM windows driven through their widgets: an import lands in the
// tables, unknown tags are named in the dialog, a stop or a close leaves the
// database as it was, the question before adding to data, the export with
// its character sets read back by the core, and the main window's commands
// in read-only mode and while a run goes on.
#include <QtTest>

#include <future>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "core/Configuration.h"
#include "core/Prompter.h"
#include "core/UserStore.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "db/PersonSelection.h"
#include "db/Schema.h"
#include "db/Sqlite.h"
#include "exchange/gedcom/GedImport.h"
#include "exchange/gedcom/GedTagNames.h"
#include "exchange/gedcom/GedcomReader.h"
#include "tests/ui/support/Children.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/UiTestSupport.h"
#include "tests/ui/support/UserInput.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/desk/MenuCommands.h"
#include "ui/exchange/GedExportForm.h"
#include "ui/exchange/GedImportForm.h"
#include "ui/exchange/UserDefinedTitle.h"
#include "ui/widgets/ChangeSignals.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/LongRun.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunInputGuard.h"

using namespace uitest;

namespace {

// Two parents with their marriage and a child, written before the parents.
const char* const kFamilyFile =
    "0 HEAD\r\n1 SOUR TESTPROG\r\n2 VERS 1.0\r\n1 SUBM @S1@\r\n1 CHAR ANSI\r\n1 GEDC\r\n2 VERS 5.5\r\n"
    "0 @S1@ SUBM\r\n1 NAME Erika Ersteller\r\n"
    "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n1 MARR\r\n2 DATE 12 JUN 1925\r\n2 PLAC Thun\r\n"
    "0 @I1@ INDI\r\n1 NAME Hans /Muster/\r\n1 SEX M\r\n1 BIRT\r\n2 DATE 5 MAR 1900\r\n2 PLAC Bern\r\n"
    "0 @I2@ INDI\r\n1 NAME Anna /Meier/\r\n1 SEX F\r\n1 BIRT\r\n2 DATE ABT 1905\r\n"
    "0 @I3@ INDI\r\n1 NAME Karl /Muster/\r\n1 SEX M\r\n1 DEAT\r\n2 DATE BEF 1990\r\n"
    "0 TRLR\r\n";

// A 7.0 file with a picture, whose FILE line the reading hands on.
const char* const kSevenWithPicture =
    "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @O1@ OBJE\n1 FILE bild.jpg\n2 FORM image/jpeg\n"
    "0 @I1@ INDI\n1 NAME Anna /Berg/\n1 OBJE @O1@\n0 TRLR\n";

// Holds a reading at a point until the test opens it; opened at the latest
// when it goes, so that no reading waits for ever.
class TGate {
 public:
  // opened_ starts true, so the Open() inside Reset() sets nothing on the default promise before
  // the first real promise is made.
  TGate() { Reset(); }
  // Opened on destruction, so a reading still blocked in Wait() is released when the test ends.
  ~TGate() { Open(); }
  TGate(const TGate&) = delete;
  TGate& operator=(const TGate&) = delete;
  // Returns a copy of the shared future; each holder blocks in wait() until Open() is called on
  // this promise.
  std::shared_future<void> Wait() const { return wait_; }
  void Open() {
    // A promise's value may be set only once; opened_ keeps a second Open() from throwing.
    if (!opened_) promise_.set_value();
    opened_ = true;
  }
  // Shut again for the next reading.
  void Reset() {
    // The current promise is opened before it is replaced, so an earlier reading still waiting on
    // it is released.
    Open();
    promise_ = std::promise<void>();
    wait_ = promise_.get_future().share();
    opened_ = false;
  }

 private:
  std::promise<void> promise_;
  std::shared_future<void> wait_;
  bool opened_ = true;
};

// Persons with a tag of another program, each with its own value.
const char* const kCustomTagFile =
    "0 HEAD\r\n1 SOUR TESTPROG\r\n1 CHAR ANSI\r\n"
    "0 @I1@ INDI\r\n1 NAME Hans /Muster/\r\n1 _HOBBY Schach\r\n2 PLAC Bern\r\n"
    "0 @I2@ INDI\r\n1 NAME Otto /Muster/\r\n1 _HOBBY Geige\r\n2 PLAC Thun\r\n"
    "0 TRLR\r\n";

// Builds a file of n persons without families; for n = 2 it holds @I1@ "P1 /Viele/" and @I2@ "P2
// /Viele/" between HEAD and TRLR.
QByteArray ManyPersons(int n) {
  QByteArray text = "0 HEAD\r\n1 CHAR ANSI\r\n";
  for (int i = 1; i <= n; ++i)
    text += "0 @I" + QByteArray::number(i) + "@ INDI\r\n1 NAME P" + QByteArray::number(i) + " /Viele/\r\n";
  return text + "0 TRLR\r\n";
}

QString WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  // Returns the path, so the call can be passed straight to OpenImport or OpenExport.
  return path;
}

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// Clicks through QPushButton::click rather than the mouse, so it also works on windows that were
// never shown; does nothing when no such button exists.
void Click(QWidget* w, const char* name) {
  if (auto* b = Child<QPushButton>(w, name)) b->click();
}

// Every person in id order, owned by the vector, so the checks can look at them after the iterator
// is gone.
std::vector<std::unique_ptr<TPersonDetail>> Persons() {
  std::vector<std::unique_ptr<TPersonDetail>> all;
  auto it = TPersonIterator::Create("id");
  for (auto p = it->first(); p; p = it->next()) all.push_back(std::move(p));
  return all;
}

// The first person with this first name, or nullptr; the test files give every person a different
// first name.
const TPersonDetail* Named(const std::vector<std::unique_ptr<TPersonDetail>>& all, const std::string& vorname) {
  for (const auto& p : all)
    if (p->Vorname == vorname) return p.get();
  return nullptr;
}

std::vector<std::unique_ptr<TEheRec>> Marriages() {
  std::vector<std::unique_ptr<TEheRec>> all;
  auto it = TMarriageIterator::Create("id");
  for (auto m = it->first(); m; m = it->next()) all.push_back(std::move(m));
  return all;
}

// The message window's lines, split at '\n'.
QStringList MemoLines(QWidget* form) { return Child<QPlainTextEdit>(form, "Memo")->toPlainText().split('\n'); }

// The record of a written file by its cross-reference, read by the core.
std::vector<TGedRecord> ReadBack(const QString& path) {
  // Each record of the file in the order it was written, so records[0] is the head.
  std::vector<TGedRecord> records;
  TGedReader reader(FromQ(path));
  TGedRecord r;
  while (reader.Next(r)) records.push_back(r);
  return records;
}

}  // namespace

// Each test opens its own main window on a fresh database through Desk(); cleanup() closes every
// sub-window before the database is closed.
class GedcomWindowsTest : public QObject {
  Q_OBJECT

 private:
  std::optional<TTestEnvironment> env_;
  std::unique_ptr<TDeskView> desk_;

  QString Path(const QString& name) const { return env_->Path(name); }

  // The main window on a fresh database; persons are added by the test.
  TDeskView& Desk(const QByteArray& settings = {}) {
    desk_ = std::make_unique<TDeskView>();
    env_->ReclaimPrompter();
    // The settings are appended after the "[Allgemein]" line, so bare keys land in that section
    // and a test can also open a section of its own.
    desk_->Startup({MakeDatabase(Path("db"), "[Allgemein]\r\n" + settings)});
    return *desk_;
  }

  // "&Datei einlesen..." on the file; the import window it opens, once it
  // has read the file unless told not to wait.
  TGedImportForm* OpenImport(const QString& file, bool waitForReading = true) {
    SetFileChooser([file](const FileRequest& r) -> std::optional<QString> {
      // Only an open request with this exact title gets the file; any other request gets nullopt,
      // as if the user had cancelled.
      if (r.kind != FileRequestKind::Open || r.title != QStringLiteral("GEDCOM-Datei einlesen")) return std::nullopt;
      return file;
    });
    Action(desk_.get(), "GedcomEinlesenItem")->trigger();
    SetFileChooser(UnexpectedFileChoice);
    // With waitForReading false the window is returned at once, so a test can watch a reading that
    // fails.
    TGedImportForm* form = OpenForm<TGedImportForm>(*desk_);
    if (form && waitForReading && !QTest::qWaitFor([form] { return form->ReadDone(); }, 20000))
      qWarning("the import window did not finish reading its file");
    return form;
  }

  TGedExportForm* OpenExport(const QString& file) {
    SetFileChooser([file](const FileRequest& r) -> std::optional<QString> {
      // Same as OpenImport, for the save request of the export command.
      if (r.kind != FileRequestKind::Save || r.title != QStringLiteral("GEDCOM-Datei beschreiben")) return std::nullopt;
      return file;
    });
    Action(desk_.get(), "GedcomSchreibenItem")->trigger();
    SetFileChooser(UnexpectedFileChoice);
    return OpenForm<TGedExportForm>(*desk_);
  }

 private slots:
  void init() {
    env_.emplace();
    // Names given to custom tags are forgotten, so an answer from one test cannot skip the naming
    // dialog in the next.
    ForgetTagNames();
  }
  void cleanup() {
    if (desk_) {
      for (QMdiSubWindow* sub : desk_->MdiArea()->subWindowList()) sub->close();
      Settle();
      // The database is closed only while a configuration is still loaded.
      if (Config) Action(desk_.get(), "SchliessenItem")->trigger();
    }
    desk_.reset();
    env_.reset();
  }

  // --- import --------------------------------------------------------------------------------

  void importThroughTheWindowLandsInTheTables() {
    Desk();
    TGedImportForm* form = OpenImport(WriteFile(Path("familie.ged"), kFamilyFile));
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("GEDCOM-Datei Import"));
    QCOMPARE(Child<QLineEdit>(form, "Filename")->text(), Path("familie.ged"));
    const QStringList info = Child<QPlainTextEdit>(form, "DateiInfo")->toPlainText().split('\n');
    QVERIFY(info.contains("   Quelle: TESTPROG"));
    QVERIFY(info.contains("   Zeichensatz: ANSI"));
    // The submitter heading line ends in a space, and its name follows on its own line.
    QVERIFY(info.contains("Ersteller: "));
    QVERIFY(info.contains("   Name:Erika Ersteller"));
    // The header declares ANSI: no DOS conversion.
    QVERIFY(!Child<QCheckBox>(form, "DosAnsi")->isChecked());
    QVERIFY(Child<QCheckBox>(form, "EheAdresse")->isHidden());
    QVERIFY(!Child<QPushButton>(form, "SaveListBtn")->isEnabled());

    Click(form, "StartBtn");
    // No question, because the database was empty before the import.
    QVERIFY(env_->prompter.asked.empty());  // an empty database asks nothing
    const auto persons = Persons();
    QCOMPARE(int(persons.size()), 3);
    const TPersonDetail* hans = Named(persons, "Hans");
    const TPersonDetail* anna = Named(persons, "Anna");
    const TPersonDetail* karl = Named(persons, "Karl");
    QVERIFY(hans && anna && karl);
    QCOMPARE(hans->Nachname, std::string("Muster"));
    // Dates are stored as year.month.day: "5 MAR 1900" becomes "1900.03.05". "ABT 1905" becomes
    // "1905.00.00" with GeburtZusatz 3, and "BEF 1990" becomes "1990.00.00" with TodZusatz 1.
    QCOMPARE(hans->Geburt, std::string("1900.03.05"));
    QCOMPARE(hans->GeburtOrt, std::string("Bern"));
    QCOMPARE(hans->Geschlecht, 0);
    QCOMPARE(anna->Nachname, std::string("Meier"));
    QCOMPARE(anna->Geburt, std::string("1905.00.00"));
    QCOMPARE(anna->GeburtZusatz, 3);
    QCOMPARE(anna->Geschlecht, 1);
    QCOMPARE(karl->Tod, std::string("1990.00.00"));
    QCOMPARE(karl->TodZusatz, 1);
    // Karl's parents are found even though the family record comes before the parents' records in
    // the file.
    QCOMPARE(karl->Vater, hans->Id);
    QCOMPARE(karl->Mutter, anna->Id);
    // No REFN lines in the file, so no person gets a KarteiNr.
    for (const auto& p : persons) QCOMPARE(p->KarteiNr, std::string());
    const auto marriages = Marriages();
    QCOMPARE(int(marriages.size()), 1);
    QCOMPARE(marriages[0]->Mann, hans->Id);
    QCOMPARE(marriages[0]->Frau, anna->Id);
    QCOMPARE(marriages[0]->Heirat, std::string("1925.06.12"));
    QCOMPARE(marriages[0]->HeiratOrt, std::string("Thun"));
    QVERIFY(marriages[0]->Verheiratet);

    const QStringList memo = MemoLines(form);
    QVERIFY(memo.contains("GEDCOM-Datei ist eingelesen!"));
    QVERIFY(!Child<QPushButton>(form, "StartBtn")->isEnabled());
    QVERIFY(Child<QPushButton>(form, "SaveListBtn")->isEnabled());
    QVERIFY(Child<QPushButton>(form, "RButton1")->isEnabled());
    QVERIFY(!TLongRun::Active());

    // "&Meldungsliste speichern" proposes GedImport.txt and writes the list.
    FileRequest asked;
    // Records the request and answers with the proposed name inside the test directory, so the
    // name asked for can be checked.
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> {
      asked = r;
      return Path(r.fileName);
    });
    Click(form, "SaveListBtn");
    QCOMPARE(asked.kind, FileRequestKind::Save);
    QCOMPARE(asked.fileName, QStringLiteral("GedImport.txt"));
    QCOMPARE(asked.title, QStringLiteral("GED-Importmeldungen in Textdatei schreiben"));
    const QByteArray saved = ReadFile(Path("GedImport.txt"));
    QVERIFY(saved.contains("GEDCOM-Datei ist eingelesen!\r\n"));
    // The list is written with CRLF endings, one line for each line of the message window.
    QCOMPARE(saved.count("\r\n"), int(memo.size()));
  }

  // The window shows the last thousand lines and says where the others are;
  // the saved list holds every message.
  void longMessageListIsSavedWhole() {
    Desk();
    // 700 custom lines in one repository give far more messages than the window holds.
    std::string repo = "0 HEAD\n1 CHAR UTF-8\n0 @R1@ REPO\n";
    for (int i = 0; i < 700; ++i) repo += "1 _X Łódź " + std::to_string(i) + "\n";
    // A source points to it: a repository no one names would be kept whole.
    repo += "0 @S1@ SOUR\n1 REPO @R1@\n0 TRLR\n";
    TGedImportForm* form = OpenImport(WriteFile(Path("lang.ged"), QByteArray::fromStdString(repo)));
    QVERIFY(form);
    Click(form, "StartBtn");
    const QStringList memo = MemoLines(form);
    QCOMPARE(int(memo.size()), 1000);
    // 700 lines, each named and quoted, the counts and the four closing lines.
    QCOMPARE(memo.last(), QString::fromUtf8("… 405 weitere Meldungen stehen nur in der Meldungsliste "
                                            "(\"Meldungsliste speichern\")"));
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> { return Path(r.fileName); });
    Click(form, "SaveListBtn");
    const QByteArray saved = ReadFile(Path("GedImport.txt"));
    // The saved list begins with the UTF-8 byte order mark, so "Łódź" keeps its letters.
    QVERIFY(saved.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(saved.count("\r\n"), 1404);
    QVERIFY(saved.contains(QString::fromUtf8("value=Łódź 0\r\n").toUtf8()));
    QVERIFY(saved.contains(QString::fromUtf8("value=Łódź 699\r\n").toUtf8()));
  }

  void optionsOfTheWindowReachTheImport_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("refn");
    QTest::addColumn<QString>("karteiNr");
    QTest::addColumn<int>("diverses");
    QTest::addColumn<bool>("inComment");
    // Each row picks where custom tags go and whether REFN is read; only the "Felder" choice gives
    // one Diverse entry, and only "Kommentar" writes the tag into the comment.
    QTest::newRow("Felder, REFN") << "UserDefTagsFelder" << true << "K-17" << 1 << false;
    QTest::newRow("Kommentar, ohne REFN") << "UserDefTagsKommentar" << false << "" << 0 << true;
    QTest::newRow("ignorieren") << "UserDefTagsIgnorieren" << true << "K-17" << 0 << false;
  }
  void optionsOfTheWindowReachTheImport() {
    QFETCH(QString, choice);
    QFETCH(bool, refn);
    QFETCH(QString, karteiNr);
    QFETCH(int, diverses);
    QFETCH(bool, inComment);
    Desk();
    TGedImportForm* form =
        OpenImport(WriteFile(Path("opt.ged"),
                             "0 HEAD\r\n1 CHAR ANSI\r\n0 @I1@ INDI\r\n1 NAME Eva /Roth/\r\n1 REFN K-17\r\n"
                             "1 _HOBBY Schach\r\n2 PLAC Bern\r\n0 TRLR\r\n"));
    QVERIFY(form);
    Child<QRadioButton>(form, qPrintable(choice))->setChecked(true);
    Child<QCheckBox>(form, "REFNtags")->setChecked(refn);
    // The naming dialog is switched off; the runner below warns if any dialog still opens.
    Child<QCheckBox>(form, "TranslateUserTagsChbx")->setChecked(false);
    SetDialogRunner([](QDialog&) -> int {
      qWarning("no dialog expected");
      return QDialog::Rejected;
    });
    Click(form, "StartBtn");
    const auto persons = Persons();
    QCOMPARE(int(persons.size()), 1);
    QCOMPARE(ToQ(persons[0]->KarteiNr), karteiNr);
    QCOMPARE(int(AhnenDB->getDiverse(*persons[0])->Count()), diverses);
    bool commented = false;
    for (const std::string& line : persons[0]->Kommentar)
      commented = commented || line.find("_HOBBY") != std::string::npos;
    QCOMPARE(commented, inComment);
  }

  void namingDialogAnswersACustomTag() {
    Desk();
    TGedImportForm* form = OpenImport(WriteFile(Path("tags.ged"), kCustomTagFile));
    QVERIFY(form);
    QVERIFY(Child<QCheckBox>(form, "TranslateUserTagsChbx")->isChecked());
    QStringList shown;
    // Answers only the naming dialog with this title: it records "tag=example", types "Hobby" and
    // clicks OK. Any other dialog is rejected.
    SetDialogRunner([&](QDialog& d) -> int {
      auto* dlg = qobject_cast<TUserDefinedTitle*>(&d);
      if (!dlg) return QDialog::Rejected;
      if (dlg->windowTitle() != QStringLiteral("Benutzerdefinierte Felder benennen")) return QDialog::Rejected;
      shown << Child<QLineEdit>(dlg, "GEDTag")->text() + "=" + Child<QLineEdit>(dlg, "GEDBeispiel")->text();
      QTest::keyClicks(Child<QLineEdit>(dlg, "GEDTitel"), "Hobby");
      Click(dlg, "OkBtn");
      return dlg->result();
    });
    Click(form, "StartBtn");
    // Asked once: the second person's tag keeps the name given.
    QCOMPARE(shown, QStringList{"_HOBBY=Schach"});
    const auto persons = Persons();
    QCOMPARE(int(persons.size()), 2);
    for (const auto& p : persons) {
      const auto entries = AhnenDB->getDiverse(*p);
      QCOMPARE(int(entries->Count()), 1);
      QCOMPARE((*entries)[0].Title, std::string("Hobby"));
      // Each entry keeps its own person's PLAC value, Bern for Hans and Thun for Otto.
      QVERIFY2((*entries)[0].Text.find(p->Vorname == "Hans" ? "Bern" : "Thun") != std::string::npos,
               (*entries)[0].Text.c_str());
    }
  }

  void stoppingTheImportLeavesTheDatabaseUnchanged_data() {
    QTest::addColumn<bool>("byClosing");
    QTest::addColumn<int>("persons");
    QTest::newRow("Abbrechen") << false << 40;
    QTest::newRow("Fenster schliessen") << true << 40;
    // Enough persons to be written on a thread of their own.
    QTest::newRow("Abbrechen, 1500 Personen") << false << 1500;
    QTest::newRow("Fenster schliessen, 1500 Personen") << true << 1500;
  }
  void stoppingTheImportLeavesTheDatabaseUnchanged() {
    QFETCH(bool, byClosing);
    QFETCH(int, persons);
    Desk();
    const int present = AddPerson("Alt", "Bestand");
    TGedImportForm* form = OpenImport(WriteFile(Path("viele.ged"), ManyPersons(persons)));
    QVERIFY(form);
    // QPointer becomes null when the window is deleted, which shows that closing ends it.
    QPointer<TGedImportForm> alive(form);
    // A person already exists, so the import first asks whether to add to it; Yes lets it start.
    env_->prompter.answers = {PromptAnswer::Yes};
    // Asked while the first records are read.
    if (byClosing) QMetaObject::invokeMethod(form, "close", Qt::QueuedConnection);
    else QMetaObject::invokeMethod(Child<QPushButton>(form, "AbbrechenBtn"), "click", Qt::QueuedConnection);
    Click(form, "StartBtn");
    // Only the person added before the import is left, and no marriage exists.
    QCOMPARE(AhnenDB->RecordCount(TableId::Person), 1);
    QCOMPARE(Persons()[0]->Id, present);
    QCOMPARE(AhnenDB->RecordCount(TableId::Ehe), 0);
    QVERIFY(!TLongRun::Active());
    // The single question is the merge question; stopping shows no error box.
    QCOMPARE(int(env_->prompter.asked.size()), 1);  // the question before adding, no error box
    if (byClosing) {
      Settle();
      QVERIFY(!alive);
      QCOMPARE(OpenWindows(*desk_), 0);
    } else {
      QVERIFY(MemoLines(form).contains("Der Import wurde abgebrochen. Die Datenbank ist unverändert."));
      // Nothing was stored: it may be started again.
      QVERIFY(Child<QPushButton>(form, "StartBtn")->isEnabled());
      QVERIFY(!Child<QPushButton>(form, "AbbrechenBtn")->isEnabled());
      // Imported() stays false, so the window treats the run as not done.
      QVERIFY(!form->Imported());
    }
  }

  void importIsOneWholeChangeAndAStoppedOneNone_data() {
    QTest::addColumn<int>("persons");
    QTest::newRow("40 Personen") << 40;
    // Written on a thread of their own.
    QTest::newRow("1500 Personen") << 1500;
  }
  void importIsOneWholeChangeAndAStoppedOneNone() {
    QFETCH(int, persons);
    Desk();
    int whole = 0, single = 0;
    // The connections end with this local object, so the lambdas never touch the counters once the
    // test has returned.
    QObject context;
    TChangeSignals* changes = &ChangeSignals();
    connect(changes, &TChangeSignals::databaseChanged, &context, [&] { ++whole; });
    connect(changes, &TChangeSignals::personInserted, &context, [&] { ++single; });
    connect(changes, &TChangeSignals::marriageChanged, &context, [&] { ++single; });
    TGedImportForm* form = OpenImport(WriteFile(Path("viele.ged"), ManyPersons(persons)));
    QVERIFY(form);
    QMetaObject::invokeMethod(Child<QPushButton>(form, "AbbrechenBtn"), "click", Qt::QueuedConnection);
    Click(form, "StartBtn");
    QVERIFY(MemoLines(form).contains("Der Import wurde abgebrochen. Die Datenbank ist unverändert."));
    // The stopped run sent neither the whole-database signal nor any per-record one.
    QCOMPARE(whole, 0);
    QCOMPARE(single, 0);
    // Run to its end, the import is one change for the windows.
    Click(form, "StartBtn");
    QVERIFY(form->Imported());
    QCOMPARE(AhnenDB->RecordCount(TableId::Person), persons);
    // The full run sends databaseChanged once and none of the per-person or per-marriage signals.
    QCOMPARE(whole, 1);
    QCOMPARE(single, 0);
  }

  void questionBeforeAddingToData_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("persons");
    // Yes adds the three persons of the file to the one present, giving 4; Cancel leaves 1.
    QTest::newRow("Ja") << int(PromptAnswer::Yes) << 4;
    QTest::newRow("Abbrechen") << int(PromptAnswer::Cancel) << 1;
  }
  void questionBeforeAddingToData() {
    QFETCH(int, answer);
    QFETCH(int, persons);
    Desk();
    AddPerson("Alt", "Bestand");
    TGedImportForm* form = OpenImport(WriteFile(Path("familie.ged"), kFamilyFile));
    QVERIFY(form);
    env_->prompter.answers = {PromptAnswer(answer)};
    Click(form, "StartBtn");
    QCOMPARE(int(env_->prompter.asked.size()), 1);
    QCOMPARE(env_->prompter.asked[0].text, std::string(kGedMergeQuestion));
    QCOMPARE(env_->prompter.asked[0].kind, PromptKind::Warning);
    QCOMPARE(env_->prompter.asked[0].buttons, PromptButtons::YesCancel);
    QCOMPARE(AhnenDB->RecordCount(TableId::Person), persons);
    // Start stays enabled only when the import did not run.
    QCOMPARE(Child<QPushButton>(form, "StartBtn")->isEnabled(), answer != int(PromptAnswer::Yes));
  }

  void questionComesAlsoForMarriagesAlone() {
    Desk();
    // A marriage row whose persons are gone (an older database may hold one).
    TStatement(AhnenDB->Connection(),
               "INSERT INTO " + TableDef(TableId::Ehe).Qualified() + " (Id, Mann, Frau) VALUES (1, 5, 6)")
        .Run();
    QCOMPARE(AhnenDB->RecordCount(TableId::Ehe), 1);
    TGedImportForm* form = OpenImport(WriteFile(Path("familie.ged"), kFamilyFile));
    QVERIFY(form);
    env_->prompter.answers = {PromptAnswer::Cancel};
    Click(form, "StartBtn");
    // The question is asked even with no person present, because a marriage row exists; Cancel
    // leaves the person table empty.
    QCOMPARE(int(env_->prompter.asked.size()), 1);
    QCOMPARE(AhnenDB->RecordCount(TableId::Person), 0);
  }

  void unreadableFileOpensNoWindow() {
    Desk();
    // A missing file opens no window and shows one error.
    QVERIFY(!OpenImport(Path("fehlt.ged")));
    QCOMPARE(int(env_->prompter.asked.size()), 1);
    QCOMPARE(env_->prompter.asked[0].kind, PromptKind::Error);
    // One that opens but fails while it is read: said once, and its window goes.
    QVERIFY(QDir().mkpath(Path("ordner.ged")));
    const int before = OpenWindows(*desk_);
    QPointer<TGedImportForm> form = OpenImport(Path("ordner.ged"), false);
    QVERIFY(form);
    // The window deletes itself after the failure, and QTRY waits for that.
    QTRY_VERIFY(!form);
    // No empty frame stays behind.
    QTRY_COMPARE(OpenWindows(*desk_), before);
    QCOMPARE(int(env_->prompter.asked.size()), 2);
    QCOMPARE(env_->prompter.asked[1].kind, PromptKind::Error);
    QCOMPARE(AhnenDB->RecordCount(TableId::Person), 0);
  }

  // The window is there before the file is read (a large file takes
  // seconds): "Datei-Info" says it is being read and "&Start" waits; the
  // pre-scan and the option the file decides come when the reading ends.
  // The reading of this 7.0 file hands its FILE line to a renaming that
  // waits until the test lets it go on.
  void windowOpensBeforeTheFileIsRead() {
    TDeskView& desk = Desk();
    desk.show();
    TGate gate;
    // Builds the import with a renaming step that blocks on the gate for each FILE line, then
    // shows its window, so the reading stalls until the test opens the gate.
    const auto open = [&desk, &gate](const QString& file) {
      // The shared future is captured by value, so the renaming keeps its own handle to the gate.
      auto import = std::make_unique<TGedImport>(FromQ(file), [wait = gate.Wait()](const std::string& name) {
        wait.wait();
        return name;
      });
      auto* form = new TGedImportForm(std::move(import));
      desk.Views()->ShowWindow(form, form->size());
      return QPointer<TGedImportForm>(form);
    };
    const QString file = WriteFile(Path("spaet.ged"), kSevenWithPicture);
    QPointer<TGedImportForm> form = open(file);
    QVERIFY(form);
    QVERIFY(!form->ReadDone());
    QCOMPARE(Child<QPlainTextEdit>(form, "DateiInfo")->toPlainText(),
             QStringLiteral("Die GEDCOM-Datei wird gelesen..."));
    QCOMPARE(Child<QLineEdit>(form, "Entry")->text(), QStringLiteral("Die GEDCOM-Datei wird gelesen..."));
    QPushButton* start = Child<QPushButton>(form, "StartBtn");
    QVERIFY(!start->isEnabled());
    QVERIFY(!Child<QCheckBox>(form, "DosAnsi")->isEnabled());
    // Start is disabled while reading, so this mouse click asks nothing and imports nothing.
    ClickOn(start);
    QVERIFY(env_->prompter.asked.empty());
    QCOMPARE(AhnenDB->RecordCount(TableId::Person), 0);

    // Releases the blocked reading; QTRY then waits until the window reports it done.
    gate.Open();
    QTRY_VERIFY(form->ReadDone());
    const QStringList info = Child<QPlainTextEdit>(form, "DateiInfo")->toPlainText().split('\n');
    // The pre-scan results appear only after the reading ends.
    QVERIFY(info.contains("   Personen: 1"));
    QVERIFY(info.contains("   Version: 7.0"));
    QVERIFY(Child<QLineEdit>(form, "Entry")->text().isEmpty());
    QVERIFY(start->isEnabled());
    QVERIFY(Child<QCheckBox>(form, "DosAnsi")->isEnabled());
    // UTF-8, as every 7.0 file: no DOS conversion.
    QVERIFY(!Child<QCheckBox>(form, "DosAnsi")->isChecked());
    ClickOn(start);
    QCOMPARE(AhnenDB->RecordCount(TableId::Person), 1);
    // Closed and settled, so the second window starts without the first.
    form->close();
    Settle();

    // Closed while it reads: the window goes, and the reading with it.
    gate.Reset();
    form = open(file);
    QVERIFY(form && !form->ReadDone());
    // Closed while the reading is blocked; the gate is opened next so that the stalled reading can
    // finish. The window must still go, with no question.
    ClickOn(Child<QPushButton>(form, "RButton1"));
    gate.Open();
    Settle();
    QTRY_VERIFY(!form);
    QVERIFY(env_->prompter.asked.empty());
  }

  // --- export --------------------------------------------------------------------------------

  void exportWritesAFileTheCoreReadsBack_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("charValue");
    QTest::addColumn<QString>("lukasz");  // the NAME value as read back
    QTest::addColumn<bool>("reported");
    // UTF-8 keeps "Łukasz"; ANSI writes "Lukasz" and lists the character it could not write.
    QTest::newRow("UTF-8") << "ZeichensatzUtf8"
                           << "UTF-8" << QString::fromUtf8("Łukasz /Müller/") << false;
    QTest::newRow("ANSI") << "ZeichensatzAnsi"
                          << "ANSI" << QString::fromUtf8("Lukasz /Müller/") << true;
  }
  void exportWritesAFileTheCoreReadsBack() {
    QFETCH(QString, choice);
    QFETCH(QString, charValue);
    QFETCH(QString, lukasz);
    QFETCH(bool, reported);
    Desk();
    // AddPerson returns the new id, which links the two persons in the marriage below.
    const int l = AddPerson(FromQ(QString::fromUtf8("Łukasz")), FromQ(QString::fromUtf8("Müller")));
    const int e = AddPerson("Eva", "Roth");
    TEheRec marriage;
    marriage.Mann = l;
    marriage.Frau = e;
    marriage.Verheiratet = true;
    AhnenDB->insertMarriage(marriage);

    TGedExportForm* form = OpenExport(Path("aus.ged"));
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("GEDCOM-Datei Export"));
    QVERIFY(Child<QRadioButton>(form, "ExportAll")->isChecked());
    // UTF-8 unless another set is chosen.
    QVERIFY(Child<QRadioButton>(form, "ZeichensatzUtf8")->isChecked());
    QVERIFY(!Child<QRadioButton>(form, "ZeichensatzAnsi")->isChecked());
    QCOMPARE(Child<QRadioButton>(form, "ZeichensatzUtf8")->text(), QStringLiteral("UTF-8"));
    Child<QRadioButton>(form, qPrintable(choice))->setChecked(true);
    QTest::keyClicks(Child<QLineEdit>(form, "Name"), "Max Ersteller");
    // A two-line address; it is read back from the submitter record with the same '\n'.
    Child<QPlainTextEdit>(form, "Adresse")->setPlainText("Weg 1\nBern");
    Click(form, "StartBtn");
    // After a successful export Start stays disabled.
    QVERIFY(!Child<QPushButton>(form, "StartBtn")->isEnabled());
    QVERIFY(!TLongRun::Active());

    const auto records = ReadBack(Path("aus.ged"));
    QVERIFY(!records.empty());
    QCOMPARE(ToQ(records[0].ChildValue("CHAR")), charValue);
    QStringList names;
    int families = 0;
    std::string submitter, address;
    for (const TGedRecord& r : records) {
      if (r.Is("INDI")) names << ToQ(r.ChildValue("NAME"));
      if (r.Is("FAM")) ++families;
      if (r.Is("SUBM")) {
        submitter = r.ChildValue("NAME");
        address = r.ChildValue("ADDR");
      }
    }
    // Both persons, in this order, with the NAME value as each character set allows.
    QCOMPARE(names, (QStringList{lukasz, "Eva /Roth/"}));
    QCOMPARE(families, 1);
    QCOMPARE(submitter, std::string("Max Ersteller"));
    QCOMPARE(address, std::string("Weg 1\nBern"));
    const QStringList memo = MemoLines(form);
    QVERIFY(memo.contains("GEDCOM-Datei geschrieben."));
    QVERIFY(memo.contains("Personen: 2, Familien: 1, Elternpaare ohne Ehe: 0"));
    bool said = false;
    for (const QString& line : memo) said = said || line.contains("nicht darstellbare Zeichen");
    QCOMPARE(said, reported);
  }

  void exportOfSelectedPersonsOnly() {
    Desk();
    AddPerson("Anna", "Muster");
    const int otto = AddPerson("Otto", "Muster");
    // The selection is emptied before and after, so only Otto is chosen here and no selection is
    // left for later tests.
    ClearSelection();
    SelectPerson(otto);
    TGedExportForm* form = OpenExport(Path("auswahl.ged"));
    // Choosing "ExportSelected" must clear "ExportAll"; only Otto is then written.
    Child<QRadioButton>(form, "ExportSelected")->click();
    QVERIFY(!Child<QRadioButton>(form, "ExportAll")->isChecked());
    Click(form, "StartBtn");
    QStringList names;
    for (const TGedRecord& r : ReadBack(Path("auswahl.ged")))
      if (r.Is("INDI")) names << ToQ(r.ChildValue("NAME"));
    QCOMPARE(names, QStringList{"Otto /Muster/"});
    ClearSelection();
  }

  void stoppedExportWritesNoFile() {
    Desk();
    for (int i = 0; i < 30; ++i) AddPerson("P" + std::to_string(i), "Viele");
    // A file already there with the content "alt"; a stopped export must leave it as it was.
    WriteFile(Path("alt.ged"), "alt");
    TGedExportForm* form = OpenExport(Path("alt.ged"));
    // Queued, so the stop arrives during the run started by Click.
    QMetaObject::invokeMethod(Child<QPushButton>(form, "AbbrechenBtn"), "click", Qt::QueuedConnection);
    Click(form, "StartBtn");
    QCOMPARE(ReadFile(Path("alt.ged")), QByteArray("alt"));
    QVERIFY(MemoLines(form).contains("Export abgebrochen, die Datei wurde nicht geschrieben."));
    QVERIFY(Child<QPushButton>(form, "StartBtn")->isEnabled());
    QVERIFY(env_->prompter.asked.empty());
  }

  void selectionButtonFollowsTheSelectionCommand() {
    TDeskView& w = Desk();
    // The button is checked against this menu command's enabled state.
    QAction* command = Action(&w, "AusgewaehltePersonenItem");
    TGedExportForm* form = OpenExport(Path("a.ged"));
    auto* button = Child<QPushButton>(form, "selectPersonBtn");
    QCOMPARE(button->text(), QStringLiteral("&Personenauswahl anzeigen"));
    QCOMPARE(button->isEnabled(), command->isEnabled());
    QVERIFY(button->isEnabled());
    button->click();
    QVERIFY(w.SelectionWindowOpen());
    // A second click keeps it open, where the menu command would close it.
    button->click();
    QVERIFY(w.SelectionWindowOpen());
    // The button also switches the export to the selected persons.
    QVERIFY(Child<QRadioButton>(form, "ExportSelected")->isChecked());
    QVERIFY(!Child<QRadioButton>(form, "ExportAll")->isChecked());
    command->setEnabled(false);
    // Disabling the command disables the button with it.
    QVERIFY(!button->isEnabled());
  }

  // --- main window ---------------------------------------------------------------------------

  void commandsFollowReadOnlyModeAndRuns_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("importable");
    QTest::newRow("schreibbar") << QByteArray() << true;
    // Opens a "[Datenbank]" section with NurLesen=1, so only import is disabled.
    QTest::newRow("NurLesen") << QByteArray("[Datenbank]\r\nNurLesen=1\r\n") << false;
  }
  void commandsFollowReadOnlyModeAndRuns() {
    QFETCH(QByteArray, settings);
    QFETCH(bool, importable);
    TDeskView& w = Desk(settings);
    QAction* exportItem = Action(&w, "GedcomSchreibenItem");
    QAction* importItem = Action(&w, "GedcomEinlesenItem");
    QVERIFY(exportItem->isEnabled());
    QCOMPARE(importItem->isEnabled(), importable);
    {
      // While this run object lives, both commands are disabled, and triggering them asks for no
      // file; when it goes out of scope they are enabled as before.
      const TLongRun run;
      QVERIFY(!exportItem->isEnabled());
      QVERIFY(!importItem->isEnabled());
      int asked = 0;
      SetFileChooser([&](const FileRequest&) -> std::optional<QString> {
        ++asked;
        return std::nullopt;
      });
      exportItem->trigger();
      importItem->trigger();
      QCOMPARE(asked, 0);
    }
    QVERIFY(exportItem->isEnabled());
    QCOMPARE(importItem->isEnabled(), importable);
    Action(&w, "SchliessenItem")->trigger();
    // With no database open, the whole GEDCOM menu is disabled.
    QVERIFY(!w.findChild<QMenu*>("GedcomMenu")->menuAction()->isEnabled());
  }

  void mainWindowRefusesToCloseTheDatabaseDuringAnImport() {
    TDeskView& w = Desk();
    TGedImportForm* form = OpenImport(WriteFile(Path("viele.ged"), ManyPersons(20)));
    QVERIFY(form);
    // The close command is queued, so it arrives while the import runs; it is refused with the
    // busy text and the import still stores all 20 persons.
    QMetaObject::invokeMethod(Action(&w, "SchliessenItem"), "trigger", Qt::QueuedConnection);
    Click(form, "StartBtn");
    QVERIFY(Config);
    QCOMPARE(AhnenDB->RecordCount(TableId::Person), 20);
    QCOMPARE(int(env_->prompter.asked.size()), 1);
    QCOMPARE(env_->prompter.asked[0].text, std::string(kLongRunBusyText));
  }

  void importOpensAStartPersonThatCameWithTheFile() {
    // Bare keys that land in the "[Allgemein]" section, asking for the person with id 2 to be
    // opened at the start.
    TDeskView& w = Desk("UseStartPerson=1\r\nStartPerson=2\r\n");
    TTestFactories factories{vkPersonData};
    TGedImportForm* form = OpenImport(WriteFile(Path("familie.ged"), kFamilyFile));
    Click(form, "StartBtn");
    // After the import a person view for id 2 is open.
    QVERIFY(w.Views()->FindPersonView(2));
    // The import window stays in front with its messages.
    QCOMPARE(w.Views()->ActiveWindow(), static_cast<QWidget*>(form));
  }

  void inputGuardLetsOnlyTheRunWindowBeClicked() {
    QWidget runWindow, other;
    auto* inside = new QPushButton("innen", &runWindow);
    auto* outside = new QPushButton("aussen", &other);
    runWindow.show();
    other.show();
    int in = 0, out = 0;
    connect(inside, &QPushButton::clicked, this, [&] { ++in; });
    connect(outside, &QPushButton::clicked, this, [&] { ++out; });
    {
      // While the guard lives, only clicks inside runWindow reach their buttons.
      const TRunInputGuard guard(&runWindow);
      QTest::mouseClick(inside, Qt::LeftButton);
      QTest::mouseClick(outside, Qt::LeftButton);
    }
    QCOMPARE(in, 1);
    QCOMPARE(out, 0);
    // With the guard gone, the outside button takes clicks again.
    QTest::mouseClick(outside, Qt::LeftButton);
    QCOMPARE(out, 1);
  }
};

QTEST_MAIN(GedcomWindowsTest)
#include "GedcomWindowsTest.moc"

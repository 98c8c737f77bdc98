// The database windows: the new-database dialog with its three steps and
// questions, the information window's counts, the change-log viewer, and
// the keyword build dialog with its options, its note for older databases,
// its stop and the main window's refusals while it runs.
#include <QtTest>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/Configuration.h"
#include "core/IniFile.h"
#include "core/UserStore.h"
#include "db/AhnenDB.h"
#include "db/Schema.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/database/DBInfoDlg.h"
#include "ui/database/DBLogDlg.h"
#include "ui/database/NeueDatenbankDlg.h"
#include "ui/database/SchluesselWorteDlg.h"
#include "ui/desk/DeskView.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/LongRun.h"
#include "ui/widgets/QtText.h"

using namespace uitest;

namespace {

// Looks the button up by object name anywhere beneath the dialog. If it is missing, QVERIFY2
// records a failure with the button's name and returns from this helper, so no click happens.
void Click(QWidget* dialog, const char* button) {
  auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
  QVERIFY2(b, button);
  b->click();
}

// Searches every descendant of the dialog by object name and returns nullptr when no QLineEdit has
// that name.
QLineEdit* Edit(QWidget* dialog, const char* name) { return dialog->findChild<QLineEdit*>(QString::fromLatin1(name)); }

// Reads the whole file as Latin-1. If the open fails, readAll yields nothing, so a missing file
// reads as an empty string.
QString FileText(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return QString::fromLatin1(f.readAll());
}

// Splits on LF or CRLF and counts lines ending in " Neue Session". For example, "x Neue
// Session\r\ny\r\nz Neue Session" gives 2.
int SessionLines(const QString& text) {
  int n = 0;
  for (const QString& line : text.split(QRegularExpression("\r?\n")))
    if (line.endsWith(" Neue Session")) ++n;
  return n;
}

// Reads the key column of the key table ordered by AutoInc, so the result keeps insertion order
// and duplicates; two persons named Muster give "Muster" twice.
std::vector<std::string> Keywords() {
  std::vector<std::string> keys;
  TStatement st(AhnenDB->Connection(), "SELECT key FROM " + TableDef(TableId::Key).Qualified() + " ORDER BY AutoInc");
  while (st.Step()) keys.push_back(st.Text(0));
  return keys;
}

// Returns the first visible sub-window whose widget is a TDBLogView, skipping hidden ones, or
// nullptr when there is none.
TDBLogView* LogViewer(TDeskView& w) {
  for (QMdiSubWindow* sub : w.MdiArea()->subWindowList())
    if (auto* v = qobject_cast<TDBLogView*>(sub->widget()); v && !sub->isHidden()) return v;
  return nullptr;
}

}  // namespace

// Each test slot gets a fresh TTestEnvironment from init() and loses it in cleanup(), so files,
// settings and recorded questions never carry over between tests.
class DatabaseWindowsTest : public QObject {
  Q_OBJECT

 private:
  // Kept in a std::optional so init() can build a new environment per test and cleanup() can
  // destroy it before the next one.
  std::optional<TTestEnvironment> env_;

  // Resolves a name inside the current test's environment directory.
  QString Dir(const QString& name) const { return env_->Path(name); }
  // Runs the three steps with dir; the dialog is left after "&Fertig >>".
  void RunSteps(TNewDbDlg2& dlg, const QString& name, const QString& dir) {
    Edit(&dlg, "NameEdit")->setText(name);
    Click(&dlg, "Weiter1Btn");
    Edit(&dlg, "VerzeichnisEdit")->setText(dir);
    Click(&dlg, "Weiter2Btn");
    Click(&dlg, "FertigBtn");
  }

 private slots:
  // HOME points into the environment, so the directory the dialog proposes (HOME/Orvelin/<name>)
  // lands inside the test's own folder.
  void init() {
    env_.emplace();
    qputenv("HOME", env_->Path("home").toUtf8());
  }
  void cleanup() { env_.reset(); }

  // --- new database ---------------------------------------------------------------------

  void newDatabaseIsCreatedAndOpened() {
    TDeskView w;
    // Called after the desk exists; the checks on env_->prompter below depend on it.
    env_->ReclaimPrompter();
    TNewDbDlg2 dlg(&w);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Neue Datenbank erstellen"));
    QCOMPARE(Edit(&dlg, "NameEdit")->text(), QStringLiteral("Familie ..."));
    // Steps count from zero: 0 is the name, 1 is the directory, 2 is the media folder.
    QCOMPARE(dlg.Step(), 0);
    Edit(&dlg, "NameEdit")->setText("Familie Test");
    Click(&dlg, "Weiter1Btn");
    QCOMPARE(dlg.Step(), 1);
    // The proposal is derived from HOME and the name typed in step 0: "Familie Test" gives
    // <home>/Orvelin/Familie Test.
    QCOMPARE(Edit(&dlg, "VerzeichnisEdit")->text(), Dir("home") + "/Orvelin/Familie Test");
    const QString dir = Dir("neu/Familie Test");
    Edit(&dlg, "VerzeichnisEdit")->setText(dir);
    Click(&dlg, "Weiter2Btn");
    QCOMPARE(dlg.Step(), 2);
    // The media folder is proposed as the chosen directory plus "/Media".
    QCOMPARE(Edit(&dlg, "MediaEdit")->text(), dir + "/Media");
    Click(&dlg, "FertigBtn");

    // The directory does not exist yet, so exactly one confirmation with Yes/Cancel comes up. Its
    // text shows the path with a trailing slash added.
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QCOMPARE(env_->prompter.asked[0].text,
             "Das Datenbank-Verzeichnis \"" + FromQ(dir) + "/\" existiert noch nicht. Soll es erzeugt werden?");
    QVERIFY(env_->prompter.asked[0].kind == PromptKind::Confirmation);
    QVERIFY(env_->prompter.asked[0].buttons == PromptButtons::YesCancel);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));

    const QString project = dir + "/Orvelin.ov";
    QVERIFY(Config);
    QCOMPARE(ToQ(Config->ConfigFileName), project);
    // TableFileExists is given the directory with a trailing slash, and every table of the schema
    // is checked.
    for (TableId t : AllTables()) QVERIFY2(TableFileExists(FromQ(dir) + "/", TableDef(t).file), TableDef(t).file);
    for (const char* list :
         {"name.lst", "vorname.lst", "ort.lst", "beruf.lst", "religion.lst", "land.lst", "quelle.lst", "selpers.lst"})
      QVERIFY2(QFile::exists(dir + "/" + list), list);
    QVERIFY(QFileInfo(dir + "/Media").isDir());
    // The project file is written with CRLF line ends, so it is split on "\r\n".
    const QStringList lines = FileText(project).split("\r\n");
    QVERIFY(lines.contains("Titel='Familie Test'"));
    // Proposed as a full path inside the database folder, stored relative to it.
    QVERIFY(lines.contains("Media-Dir='Media/'"));
    QCOMPARE(ToQ(Config->MediaDir), dir + "/Media/");
    QCOMPARE(w.windowTitle(), QStringLiteral("Orvelin 6.0.15 - Familie Test"));
    // The first recent-file entry carries the "&1 " accelerator prefix before the full project
    // path.
    QCOMPARE(Action(&w, "RecentFile1")->text(), "&1 " + project);
    QVERIFY(LogHas(w, "Inifile der neuen DB: " + project));
    QVERIFY(Action(&w, "SchliessenItem")->isEnabled());
    QVERIFY(Action(&w, "NeuPersonItem")->isEnabled());
    QCOMPARE(AhnenDB->RecordCount(TableId::Person), 0);
  }

  void returnKeyWalksTheSteps() {
    TDeskView w;
    env_->ReclaimPrompter();
    // The queued answer cancels the creation question, so the dialog must stay open.
    env_->prompter.answers = {PromptAnswer::Cancel};
    TNewDbDlg2 dlg(&w);
    dlg.show();
    // Return in each step's edit acts as that step's forward button; it moves 0 to 1 to 2 and then
    // finishes.
    QTest::keyClick(Edit(&dlg, "NameEdit"), Qt::Key_Return);
    QCOMPARE(dlg.Step(), 1);
    QTest::keyClick(Edit(&dlg, "VerzeichnisEdit"), Qt::Key_Return);
    QCOMPARE(dlg.Step(), 2);
    QTest::keyClick(Edit(&dlg, "MediaEdit"), Qt::Key_Return);
    // "&Fertig >>" asked to create the directory; the answer was no.
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QVERIFY(dlg.isVisible());
  }

  // The directory already exists, so a warning replaces the confirmation. Without a queued answer
  // the creation still goes ahead, as the Config check shows.
  void existingEmptyDirectoryAsksOnce() {
    const QString dir = Dir("leer");
    QDir().mkpath(dir);
    TDeskView w;
    env_->ReclaimPrompter();
    TNewDbDlg2 dlg(&w);
    RunSteps(dlg, "Leer", dir);
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QCOMPARE(env_->prompter.asked[0].text, "Das Datenbank-Verzeichnis \"" + FromQ(dir) +
                                               "/\" existiert bereits. Sollen eventuell vorhandene Daten überschrieben "
                                               "werden?");
    QVERIFY(env_->prompter.asked[0].kind == PromptKind::Warning);
    QVERIFY(env_->prompter.asked[0].buttons == PromptButtons::YesCancel);
    QVERIFY(Config);
    QVERIFY(QFile::exists(dir + "/Person.DB"));
  }

  // Each row decides how the second question, about replacing existing Orvelin files, is answered.
  void existingDatabaseIsReplacedKeepingItsLists_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("Ja") << true;
    QTest::newRow("Nein") << false;
  }
  void existingDatabaseIsReplacedKeepingItsLists() {
    QFETCH(bool, replace);
    const QString dir = Dir("alt");
    // The old database has the unquoted title "Alt", so the final check can tell the old project
    // file from the new one.
    MakeDatabase(dir, "[Allgemein]\r\nTitel=Alt\r\n", "Orvelin.ov");
    {
      QFile names(dir + "/name.lst");
      names.open(QIODevice::WriteOnly);
      names.write("Muster\r\n");
    }
    TDeskView w;
    env_->ReclaimPrompter();
    // The first answer accepts the existing directory; the second is the replace decision, asked
    // with Yes/No.
    env_->prompter.answers = {PromptAnswer::Yes, replace ? PromptAnswer::Yes : PromptAnswer::No};
    TNewDbDlg2 dlg(&w);
    RunSteps(dlg, "Neu", dir);
    QCOMPARE(env_->prompter.asked.size(), std::size_t{2});
    QCOMPARE(env_->prompter.asked[1].text, "Im Datenbank-Verzeichnis \"" + FromQ(dir) +
                                               "/\" existieren bereits Orvelin-Dateien. \nDiese Dateien werden "
                                               "überschrieben! Wollen Sie wirklich fortfahren?");
    QVERIFY(env_->prompter.asked[1].buttons == PromptButtons::YesNo);
    // Alt_Person.DB appears only when replacing. With "Nein" nothing changes: no Config, no
    // accepted dialog, and the old Titel=Alt stays.
    QCOMPARE(QFile::exists(dir + "/Alt_Person.DB"), replace);
    QCOMPARE(Config != nullptr, replace);
    QCOMPARE(dlg.result() == QDialog::Accepted, replace);
    // In both rows the existing name list keeps its contents; it is not overwritten.
    QCOMPARE(FileText(dir + "/name.lst"), QStringLiteral("Muster\r\n"));
    QVERIFY(FileText(dir + "/Orvelin.ov").contains(replace ? "Titel='Neu'" : "Titel=Alt"));
  }

  // Cancelling the first question creates nothing. The dialog stays at step 2, the back buttons
  // walk 2 to 1 to 0, and Abbrechen1Btn rejects.
  void cancelledQuestionCreatesNothing() {
    const QString dir = Dir("nie");
    TDeskView w;
    env_->ReclaimPrompter();
    env_->prompter.answers = {PromptAnswer::Cancel};
    TNewDbDlg2 dlg(&w);
    dlg.show();
    RunSteps(dlg, "Nie", dir);
    QVERIFY(!QFileInfo::exists(dir));
    QVERIFY(!Config);
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.Step(), 2);
    Click(&dlg, "Zurueck3Btn");
    QCOMPARE(dlg.Step(), 1);
    Click(&dlg, "Zurueck2Btn");
    QCOMPARE(dlg.Step(), 0);
    Click(&dlg, "Abbrechen1Btn");
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
  }

  // A relative media folder belongs to the new database, where opening it
  // looks, not to the folder the program was started in.
  void relativeMediaDirectoryLiesInTheDatabase() {
    // The starting directory is remembered so it can be restored.
    const QString started = QDir::currentPath();
    QDir().mkpath(Dir("start"));
    // Working from "start" shows whether a relative media path would be resolved against the
    // working directory.
    QVERIFY(QDir::setCurrent(Dir("start")));
    const QString dir = Dir("db");
    {
      TDeskView w;
      env_->ReclaimPrompter();
      TNewDbDlg2 dlg(&w);
      Edit(&dlg, "NameEdit")->setText("Relativ");
      Click(&dlg, "Weiter1Btn");
      Edit(&dlg, "VerzeichnisEdit")->setText(dir);
      Click(&dlg, "Weiter2Btn");
      Edit(&dlg, "MediaEdit")->setText("Bilder/Scans");
      Click(&dlg, "FertigBtn");
      // The working directory is restored right after the dialog finishes, before any check that
      // could return early and leave it changed.
      QVERIFY(QDir::setCurrent(started));
      QCOMPARE(dlg.result(), int(QDialog::Accepted));
      QVERIFY(QFileInfo(dir + "/Bilder/Scans").isDir());
      QVERIFY(!QFileInfo::exists(Dir("start/Bilder")));
      QVERIFY(Config);
      // "Bilder/Scans" is resolved against the database folder and stored with a trailing slash.
      QCOMPARE(ToQ(Config->MediaDir), dir + "/Bilder/Scans/");
    }
  }

  // A relative database path gets one error question, with a trailing slash added and a hint to
  // give the full path. Nothing is created relative to the working directory, and no Config
  // exists.
  void relativeDirectoryIsRefused() {
    TDeskView w;
    env_->ReclaimPrompter();
    TNewDbDlg2 dlg(&w);
    RunSteps(dlg, "Relativ", "relativ/db");
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QCOMPARE(env_->prompter.asked[0].text,
             std::string("Das Datenbank-Verzeichnis \"relativ/db/\" konnte nicht erstellt "
                         "werden. Hinweis: Der ganze Pfadname muss angegeben werden!"));
    QVERIFY(!QFileInfo::exists("relativ"));
    QVERIFY(!Config);
  }

  void directoryIsChosenWithTheFolderChooser() {
    TDeskView w;
    TNewDbDlg2 dlg(&w);
    FileRequest asked;
    // The chooser is replaced by a lambda that records the request and answers with a fixed
    // folder.
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> {
      asked = r;
      return Dir("gewählt");
    });
    // AendernBtn is on step 1, so the dialog first moves forward with its default name.
    Click(&dlg, "Weiter1Btn");
    Click(&dlg, "AendernBtn");
    QVERIFY(asked.kind == FileRequestKind::Directory);
    QCOMPARE(asked.title, QStringLiteral("Wählen Sie bitte das Verzeichnis aus!"));
    QCOMPARE(Edit(&dlg, "VerzeichnisEdit")->text(), Dir("gewählt"));
  }

  void newCommandClosesTheOpenDatabaseAndRunsTheDialog() {
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({MakeDatabase(Dir("erst"), "[Allgemein]\r\nTitel=Erst\r\n")});
    QVERIFY(Config);
    const QString dir = Dir("zweit");
    int runs = 0;
    // The runner returns 0 for any other dialog, and also returns 0 if the old database is still
    // open when the dialog comes up. In that case Config would keep the old file name and the
    // checks below fail.
    SetDialogRunner([&](QDialog& d) {
      ++runs;
      auto* dlg = qobject_cast<TNewDbDlg2*>(&d);
      if (!dlg) return 0;
      // The old database is closed before the dialog comes up.
      if (Config) return 0;
      RunSteps(*dlg, "Zweit", dir);
      return dlg->result();
    });
    Action(&w, "NeuDBItem")->trigger();
    // Exactly one dialog is run by the command.
    QCOMPARE(runs, 1);
    QVERIFY(Config);
    QCOMPARE(ToQ(Config->ConfigFileName), dir + "/Orvelin.ov");
    QCOMPARE(w.windowTitle(), QStringLiteral("Orvelin 6.0.15 - Zweit"));
  }

  // --- information ----------------------------------------------------------------------

  void informationCountsEveryTable() {
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({MakeDatabase(Dir("info"), "[Allgemein]\r\n")});
    // Every table gets a different count, from 3 to 8, so a label showing another table's count is
    // caught.
    for (int i = 0; i < 3; ++i) AddPerson("Anna", "Muster");
    TEheRec marriage;
    marriage.Mann = 1;
    marriage.Frau = 2;
    AhnenDB->insertMarriage(marriage);
    for (int i = 0; i < 2; ++i) {
      TLink link;
      link.Id1 = 1;
      link.Id2 = 3;
      link.Text = "Pate";
      AhnenDB->insertLink(link);
    }
    for (int i = 0; i < 4; ++i) {
      TMedia media;
      media.Id = 1;
      media.File = "bild" + std::to_string(i) + ".jpg";
      AhnenDB->insertMedia(media);
    }
    for (int i = 0; i < 5; ++i) {
      TDiverses d;
      d.Id = 2;
      d.Title = "Feld";
      d.Text = "Wert";
      AhnenDB->insertDiverses(d);
    }
    // Keys are cleared first because adding persons already produces keywords; afterwards exactly
    // six remain.
    AhnenDB->clearKeys();
    for (int i = 0; i < 6; ++i) AhnenDB->insertKey(1, 0, "Anna Muster", 2, "Wort" + std::to_string(i));
    // Fact and source rows are inserted with plain SQL, since only their counts matter.
    for (int i = 0; i < 7; ++i)
      AhnenDB->Connection().Exec("INSERT INTO " + TableDef(TableId::Fact).Qualified() + " (pid) VALUES (1)");
    for (int i = 0; i < 8; ++i)
      AhnenDB->Connection().Exec("INSERT INTO " + TableDef(TableId::Source).Qualified() + " (key) VALUES ('q" +
                                 std::to_string(i) + "')");

    QMap<QString, QString> values;
    QStringList labels;
    // Labels whose object name ends in "Wert" are stored as values by name; all other labels are
    // collected as captions.
    SetDialogRunner([&](QDialog& d) {
      if (!qobject_cast<TDBInfo*>(&d)) return 0;
      for (QLabel* l : d.findChildren<QLabel*>()) {
        if (l->objectName().endsWith("Wert")) values[l->objectName()] = l->text();
        else labels << l->text();
      }
      // OK closes the dialog, and its result is handed back in place of exec().
      Click(&d, "OKBtn");
      return d.result();
    });
    Action(&w, "InfoItem")->trigger();
    QCOMPARE(values.value("SpeicherortWert"), ToQ(Config->DBPath));
    const QList<std::pair<QString, QString>> expected{{"PersonenWert", "3"},     {"EhenWert", "1"},
                                                      {"VerbindungenWert", "2"}, {"MultimediaWert", "4"},
                                                      {"DiversesWert", "5"},     {"SchluesselworteWert", "6"},
                                                      {"FaktenWert", "7"},       {"QuellenWert", "8"}};
    for (const auto& [name, n] : expected) QCOMPARE(values.value(name), n);
    for (const char* text : {"Speicherort der aktuellen Datenbank:", "Anzahl Personen:", "Anzahl Ehen:",
                             "Anzahl weitere Verbindungen:", "Anzahl Multimediaeinträge:", "Anzahl Einträge Diverses:",
                             "Anzahl Schlüsselworte:", "Anzahl Fakteneinträge:", "Anzahl Quelleneinträge:"})
      QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
  }

  // --- change log --------------------------------------------------------------------------

  void changeLogViewerShowsClearsAndReopensTheLog() {
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({MakeDatabase(Dir("log"), "[Allgemein]\r\n")});
    // The change-log path is taken from the configuration before the viewer opens.
    const QString path = ToQ(Config->ChangeLogPath());
    AddPerson("Anna", "Muster");
    Action(&w, "DatenaenderungsprotokollItem")->trigger();
    TDBLogView* viewer = LogViewer(w);
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Protokoll der Datenänderungen"));
    const QString shown = viewer->findChild<QPlainTextEdit*>("LogText")->toPlainText();
    // The viewer shows one session, yet the file then holds two: reading closed the log and opened
    // it again.
    QCOMPARE(SessionLines(shown), 1);
    QVERIFY(shown.contains("Person eingefügt: ["));
    // Reading closed the log and opened it again: a second session.
    QCOMPARE(SessionLines(FileText(path)), 2);
    QVERIFY(LogHas(w, "ViewActivated: sender.ClassName=TDBLogView"));
    // One viewer at a time.
    Action(&w, "DatenaenderungsprotokollItem")->trigger();
    // A second trigger reuses the open viewer instead of adding a window.
    QCOMPARE(OpenWindows(w), 1);

    // Clearing empties both the view and the file. The file then holds only the new session line,
    // and later inserts are logged again.
    Click(viewer, "LoeschenBtn");
    QCOMPARE(viewer->findChild<QPlainTextEdit*>("LogText")->toPlainText(), QString());
    QCOMPARE(SessionLines(FileText(path)), 1);
    QVERIFY(!FileText(path).contains("Person eingefügt"));
    AddPerson("Otto", "Muster");
    QVERIFY(FileText(path).contains("Person eingefügt: ["));

    // The close takes effect only after events are processed, hence Settle() before counting
    // windows.
    Click(viewer, "SchliessenBtn");
    Settle();
    QCOMPARE(OpenWindows(w), 0);
  }

  // With LogDBAktionen=0, reading the log adds no session line. The view drops the trailing CRLF,
  // clearing still empties the file, and nothing is asked.
  void changeLogViewerWithoutLoggingStartsNoSession() {
    const QString project = MakeDatabase(Dir("ohne"), "[Datenbank]\r\nLogDBAktionen=0\r\n");
    {
      QFile f(Dir("ohne") + "/dbLog.txt");
      f.open(QIODevice::WriteOnly);
      f.write("11.12.2026 10:00:00 alt\r\n");
    }
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({project});
    Action(&w, "DatenaenderungsprotokollItem")->trigger();
    TDBLogView* viewer = LogViewer(w);
    QVERIFY(viewer);
    QCOMPARE(viewer->findChild<QPlainTextEdit*>("LogText")->toPlainText(), QStringLiteral("11.12.2026 10:00:00 alt"));
    QCOMPARE(FileText(Dir("ohne") + "/dbLog.txt"), QStringLiteral("11.12.2026 10:00:00 alt\r\n"));
    Click(viewer, "LoeschenBtn");
    QCOMPARE(FileText(Dir("ohne") + "/dbLog.txt"), QString());
    QVERIFY(env_->prompter.asked.empty());
  }

  // --- keywords ------------------------------------------------------------------------------

  void keywordBoxesShowTheOptions_data() {
    // options is the ini text appended to the project. checked holds one character per option, 52
    // to 59, in the order of the names array.
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QString>("checked");  // options 52 to 59: "+" checked
    QTest::newRow("keine gespeichert") << QByteArray() << "++++----";
    // 53=False unchecks Zusatzdaten, 56=True checks Benutzerfelder and 59=True checks Ehe. The
    // others keep their defaults, giving "+-+++--+".
    QTest::newRow("gespeichert") << QByteArray("[Options]\r\n53=False\r\n56=True\r\n59=True\r\n") << "+-+++--+";
    // Empty stored values fall back to the defaults, "++++----".
    QTest::newRow("leer gespeichert") << QByteArray("[Options]\r\n52=\r\n57=\r\n") << "++++----";
  }
  void keywordBoxesShowTheOptions() {
    QFETCH(QByteArray, options);
    QFETCH(QString, checked);
    TDeskView w;
    w.Startup({MakeDatabase(Dir("opt"), "[Allgemein]\r\n" + options)});
    TSchluesselWorteDlg dlg(&w, false);
    const char* const names[] = {"BasisdatenCheck",     "ZusatzdatenCheck", "BasisortsCheck",     "LebensdatenCheck",
                                 "BenutzerfelderCheck", "LebensorteCheck",  "LebensquellenCheck", "EheCheck"};
    for (int i = 0; i < 8; ++i) {
      auto* box = dlg.findChild<QCheckBox*>(names[i]);
      QVERIFY2(box, names[i]);
      QVERIFY2(box->isChecked() == (checked[i] == '+'), names[i]);
    }
    // The note stays hidden here.
    QVERIFY(dlg.findChild<QLabel*>("HinweisLabel")->isHidden());
    QCOMPARE(dlg.findChild<QCheckBox*>("BasisortsCheck")->text(),
             QStringLiteral("Basisorts- und Quelldaten (Ort, Bürgerort, Land, Quelle)"));
    QCOMPARE(dlg.findChild<QCheckBox*>("LebensquellenCheck")->text(),
             QStringLiteral("Quellen zu Lebensdaten (Quelle Geburt, Quelle Tod,  ...)"));
  }

  // Only BasisdatenCheck stays checked. The progress bar must end at 2 of 2, one step for each of
  // the two persons; otherwise the runner returns -1 instead of the dialog's result.
  void keywordDialogStoresTheOptionsAndBuilds() {
    const QString project = MakeDatabase(Dir("kw"), "[Allgemein]\r\n");
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({project});
    TPerson anna;
    anna.Vorname = "Anna-Maria Luise";
    anna.Nachname = "Muster";
    anna.Ort = "Bern";
    AhnenDB->insert(anna);
    AddPerson("Otto", "X");
    SetDialogRunner([&](QDialog& d) {
      auto* dlg = qobject_cast<TSchluesselWorteDlg*>(&d);
      if (!dlg) return 0;
      for (const char* name : {"ZusatzdatenCheck", "BasisortsCheck", "LebensdatenCheck"})
        dlg->findChild<QCheckBox*>(name)->setChecked(false);
      Click(dlg, "OKBtn");
      auto* bar = dlg->findChild<QProgressBar*>("ProgressBar");
      if (bar->value() != 2 || bar->maximum() != 2) return -1;
      return dlg->result();
    });
    Action(&w, "SchluesselworteItem")->trigger();
    // Only names: the ids and the one-letter surname are too short.
    QCOMPARE(Keywords(), (std::vector<std::string>{"Anna", "Maria", "Luise", "Muster", "Otto"}));
    TIniFile ini(FromQ(project));
    // All eight options are written, not only the changed ones: 52 as True, the rest as False.
    const char* const stored[] = {"True", "False", "False", "False", "False", "False", "False", "False"};
    for (int n = 52; n <= 59; ++n)
      QCOMPARE(ini.ReadString("Options", std::to_string(n), "-"), std::string(stored[n - 52]));
    QVERIFY(env_->prompter.asked.empty());
    // No long run is left active after the build.
    QVERIFY(!TLongRun::Active());
  }

  // Cancelling leaves the keywords alone and writes no option; the "-" default comes back for 52.
  void keywordDialogCancelChangesNothing() {
    const QString project = MakeDatabase(Dir("kw"), "[Allgemein]\r\n");
    TDeskView w;
    w.Startup({project});
    AddPerson("Anna", "Muster");
    const auto before = Keywords();
    TSchluesselWorteDlg dlg(&w, false);
    dlg.show();
    dlg.findChild<QCheckBox*>("BasisdatenCheck")->setChecked(false);
    Click(&dlg, "AbbrechenBtn");
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(Keywords(), before);
    QCOMPARE(TIniFile(FromQ(project)).ReadString("Options", "52", "-"), std::string("-"));
  }

  // shown is how often the keyword dialog appears on opening: once when writable, never when
  // read-only.
  void olderDatabaseShowsTheKeywordDialogOnce_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("shown");
    QTest::newRow("schreibbar") << QByteArray() << 1;
    QTest::newRow("nur lesen") << QByteArray("[Datenbank]\r\nNurLesen=1\r\n") << 0;
  }
  void olderDatabaseShowsTheKeywordDialogOnce() {
    QFETCH(QByteArray, settings);
    QFETCH(int, shown);
    const QString project = MakeDatabase(Dir("alt"), "[Allgemein]\r\n" + settings);
    // Removing key.DB makes the database look like one without keywords.
    QVERIFY(QFile::remove(Dir("alt") + "/key.DB"));
    int runs = 0;
    bool noteShown = false;
    SetDialogRunner([&](QDialog& d) {
      auto* dlg = qobject_cast<TSchluesselWorteDlg*>(&d);
      if (!dlg) return 0;
      ++runs;
      // The runner records whether the note for such databases is visible.
      noteShown = !dlg->findChild<QLabel*>("HinweisLabel")->isHidden();
      Click(dlg, "OKBtn");
      return dlg->result();
    });
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({project});
    QVERIFY(Config);
    QCOMPARE(runs, shown);
    QCOMPARE(noteShown, shown == 1);
    // Suchfeld is written as 7 in both rows, read-only included.
    QCOMPARE(TIniFile(FromQ(project)).ReadInteger("SchnelleSuche", "Suchfeld", 0), 7);
    QVERIFY(Action(&w, "SchliessenItem")->isEnabled());
    Action(&w, "SchliessenItem")->trigger();
    Action(&w, "RecentFile1")->trigger();
    QVERIFY(Config);
    // Closing and reopening through the recent-file entry does not bring the dialog back.
    QCOMPARE(runs, shown);
  }

  // Read-only, the first opening asks nothing; every opening that may write
  // asks until the keywords were really built.
  void keywordQuestionWaitsForABuild() {
    const QString project = MakeDatabase(Dir("alt"), "[Allgemein]\r\n[Datenbank]\r\nNurLesen=1\r\n");
    QVERIFY(QFile::remove(Dir("alt") + "/key.DB"));
    int runs = 0;
    bool confirm = false;
    SetDialogRunner([&](QDialog& d) {
      auto* dlg = qobject_cast<TSchluesselWorteDlg*>(&d);
      if (!dlg) return 0;
      ++runs;
      // If the note is hidden, the runner returns -1 without clicking anything.
      if (dlg->findChild<QLabel*>("HinweisLabel")->isHidden()) return -1;
      Click(dlg, confirm ? "OKBtn" : "AbbrechenBtn");
      return dlg->result();
    });
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({project});
    QVERIFY(Config);
    QCOMPARE(runs, 0);
    // A person is added and the keys cleared, so only a real build can fill the key table.
    AddPerson("Anna", "Muster");
    AhnenDB->clearKeys();
    // Each reopen closes the database, writes NurLesen to disk with UpdateFile so the next opening
    // reads it, and reopens through the first recent-file entry.
    const auto reopen = [&](bool nurLesen) {
      Action(&w, "SchliessenItem")->trigger();
      QVERIFY(!Config);
      TIniFile ini(FromQ(project));
      ini.WriteBool("Datenbank", "NurLesen", nurLesen);
      ini.UpdateFile();
      Action(&w, "RecentFile1")->trigger();
      QVERIFY(Config);
    };
    // The first writable opening asks; it is cancelled, so no keywords exist and the next writable
    // opening asks again.
    reopen(false);
    QCOMPARE(runs, 1);  // left with "Abbrechen"
    QVERIFY(Keywords().empty());
    confirm = true;
    // Confirmed this time, so the build fills the key table with the person's two names.
    reopen(false);
    QCOMPARE(runs, 2);
    QCOMPARE(Keywords(), (std::vector<std::string>{"Anna", "Muster"}));
    // After a real build, neither a writable nor a read-only opening asks again; runs stays at 2.
    reopen(false);
    reopen(true);
    QCOMPARE(runs, 2);
    QVERIFY(env_->prompter.asked.empty());
  }

  void keywordDialogPassesOverUnreadableDates() {
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({MakeDatabase(Dir("datum"), "[Allgemein]\r\n")});
    const int anna = AddPerson("Anna", "Muster");
    AddPerson("Otto", "Muster");
    // The death date is set to an unreadable value with plain SQL.
    AhnenDB->Connection().Exec("UPDATE " + TableDef(TableId::Person).Qualified() +
                               " SET \"Tod\" = '19x0.01.02' WHERE \"Id\" = " + std::to_string(anna));
    SetDialogRunner([&](QDialog& d) {
      auto* dlg = qobject_cast<TSchluesselWorteDlg*>(&d);
      if (!dlg) return 0;
      Click(dlg, "OKBtn");
      return dlg->result();
    });
    Action(&w, "SchluesselworteItem")->trigger();
    // The default groups: names, and the dates that can be read (none here).
    QCOMPARE(Keywords(), (std::vector<std::string>{"Anna", "Muster", "Otto", "Muster"}));
    // One warning lists the person, the field, the unreadable part and the whole date.
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QVERIFY(env_->prompter.asked[0].kind == PromptKind::Warning);
    QCOMPARE(env_->prompter.asked[0].text,
             std::string("Nicht lesbare Daten wurden übergangen:\nPerson Anna Muster (-) [1], Tod: '19x0' ist keine "
                         "gültige Zahl im Datum '19x0.01.02'; das Datum gibt kein Schlüsselwort."));
    QVERIFY(!TLongRun::Active());
  }

  void closingTheRunningDialogStopsTheBuild_data() {
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Fenster schliessen") << false;
    QTest::newRow("Abbrechen") << true;
  }
  void closingTheRunningDialogStopsTheBuild() {
    QFETCH(bool, byButton);
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({MakeDatabase(Dir("stop"), "[Allgemein]\r\n")});
    for (const char* name : {"Anna", "Otto", "Eva", "Paul"}) AddPerson(name, "Muster");
    const auto before = Keywords();
    QVERIFY(!before.empty());
    TSchluesselWorteDlg dlg(&w, false);
    dlg.show();
    dlg.findChild<QCheckBox*>("BenutzerfelderCheck")->setChecked(true);
    // BenutzerfelderCheck is checked and BasisdatenCheck unchecked, so the groups differ from the
    // defaults.
    dlg.findChild<QCheckBox*>("BasisdatenCheck")->setChecked(false);
    // Asked while the first person is done.
    if (byButton) QMetaObject::invokeMethod(dlg.findChild<QPushButton*>("AbbrechenBtn"), "click", Qt::QueuedConnection);
    else QMetaObject::invokeMethod(&dlg, "close", Qt::QueuedConnection);
    // Clicking OK runs the build while processing events, so the queued stop is handled during the
    // run.
    Click(&dlg, "OKBtn");
    QVERIFY(dlg.Stopped());
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // The stop takes effect after the first person, so the bar shows 1.
    QCOMPARE(dlg.findChild<QProgressBar*>("ProgressBar")->value(), 1);
    // The stopped build leaves the existing keywords as they were, and nothing is asked.
    QCOMPARE(Keywords(), before);
    QVERIFY(!TLongRun::Active());
    QVERIFY(env_->prompter.asked.empty());
  }

  void mainWindowRefusesWhileTheBuildRuns() {
    const QString project = MakeDatabase(Dir("lauf"), "[Allgemein]\r\n");
    TDeskView w;
    w.show();
    env_->ReclaimPrompter();
    w.Startup({project});
    AddPerson("Anna", "Muster");
    AddPerson("Otto", "Muster");
    int chosen = 0;
    // Counts chooser calls and would answer with the open project, but while the build runs it
    // must never be called.
    SetFileChooser([&](const FileRequest&) -> std::optional<QString> {
      ++chosen;
      return project;
    });
    TSchluesselWorteDlg dlg(&w, false);
    dlg.show();
    bool closed = true;
    // The queued lambda runs from the event loop during the build. It tries close, open, recent
    // file and closing the main window.
    QMetaObject::invokeMethod(
        &w,
        [&] {
          Action(&w, "SchliessenItem")->trigger();
          Action(&w, "OeffnenItem")->trigger();
          Action(&w, "RecentFile1")->trigger();
          // close() returns false when the window refuses to close.
          closed = w.close();
        },
        Qt::QueuedConnection);
    Click(&dlg, "OKBtn");
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!closed);
    // Each of the four refused commands asks once, with the busy text.
    QCOMPARE(env_->prompter.asked.size(), std::size_t{4});
    for (const PromptRecord& r : env_->prompter.asked) QCOMPARE(r.text, std::string(kLongRunBusyText));
    QCOMPARE(chosen, 0);
    // The database stays open and the build completes normally.
    QVERIFY(Config);
    QCOMPARE(Keywords(), (std::vector<std::string>{"Anna", "Muster", "Otto", "Muster"}));
    // Afterwards the commands work again.
    Action(&w, "SchliessenItem")->trigger();
    QVERIFY(!Config);
  }
};

// QTEST_MAIN builds the application and runs every private slot as a test; the moc include is
// needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(DatabaseWindowsTest)
#include "DatabaseWindowsTest.moc"

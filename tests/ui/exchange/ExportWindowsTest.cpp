// The FOKO, Tiny Tafel and text export windows and the repair dialog as real
// windows in the main window: opened by their commands, a start person
// dropped in, the table built, edited from a value list, rows deleted and
// the files saved; the text export into the database directory asking
// before it replaces files; the repair after the database was closed.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "core/Configuration.h"
#include "core/Paths.h"
#include "core/Prompter.h"
#include "core/TextFile.h"
#include "core/UserStore.h"
#include "db/AhnenDB.h"
#include "tests/ui/support/Children.h"
#include "tests/ui/support/DialogScript.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/UiTestSupport.h"
#include "tests/ui/support/UserInput.h"
#include "ui/base/ViewManager.h"
#include "ui/database/TUtilDlg.h"
#include "ui/desk/DeskView.h"
#include "ui/exchange/AuswahlDlg.h"
#include "ui/exchange/ExpTextdateiDlg.h"
#include "ui/exchange/FOKODlg.h"
#include "ui/exchange/TinyTafelDlg.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/QtText.h"

using namespace uitest;

namespace {

int Add(const std::string& first, const std::string& surname, const std::string& ort, const std::string& birth,
        int vater = 0) {
  TPersonDetail p;
  p.Vorname = first;
  p.Nachname = surname;
  p.Ort = ort;
  p.GeburtOrt = ort;
  p.Geburt = birth;
  p.Vater = vater;
  AhnenDB->insert(p);
  return p.Id;
}

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<keine Datei>");
}

void DropPerson(QWidget* target, int id) {
  std::unique_ptr<QMimeData> mime = PersonMime({id});
  QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(2, 2), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
}

QStringList Column(QTableWidget* t, int c) {
  QStringList out;
  for (int r = 0; r < t->rowCount(); ++r) out << t->item(r, c)->text();
  return out;
}

}  // namespace

class ExportWindowsTest : public QObject {
  Q_OBJECT

 private:
  std::optional<TTestEnvironment> env_;
  std::unique_ptr<TDeskView> desk_;
  QString project_;
  int hans_ = 0, peter_ = 0, anna_ = 0;

  template <class W>
  W* OpenWindow() {
    for (QMdiSubWindow* sub : desk_->MdiArea()->subWindowList())
      if (auto* w = qobject_cast<W*>(desk_->Views()->OpenWindowOf(sub))) return w;
    return nullptr;
  }
  QString DbDir() const { return QFileInfo(project_).absolutePath() + "/"; }

 private slots:
  void init() {
    env_.emplace();
    desk_ = std::make_unique<TDeskView>();
    project_ = MakeDatabase(env_->Path("db"),
                            "[Allgemein]\r\nTitel=Test\r\n[Benutzer]\r\nGenealVerein=123 Verein\r\nMitgliedNr=42\r\n"
                            "Name=Erika Muster\r\nAdresse1=Hauptstr. 1\r\nAdresse2=3000 Bern\r\n");
    desk_->Startup({project_});
    env_->ReclaimPrompter();
    QVERIFY(AhnenDB);
    hans_ = Add("Hans", "Schmidt", "Bern", "1790.03.01");
    peter_ = Add("Peter", "Schmidt", "Basel", "1820.05.01", hans_);
    anna_ = Add("Anna", "Meier", "Basel", "1800.00.00");
  }
  void cleanup() {
    desk_.reset();
    Settle();
    env_.reset();
  }

  void fokoBuildsFromADroppedPersonEditsAndSaves() {
    for (const char* name : {"FokoExportItem", "TinyTafelExportItem", "TextdateiExportItem", "ReparaturItem"})
      QVERIFY2(Action(desk_.get(), name)->isEnabled(), name);
    Action(desk_.get(), "FokoExportItem")->trigger();
    auto* w = OpenWindow<TFOKODlg>();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("FOKO Export"));
    QCOMPARE(w->gv->currentText(), QString("123 Verein"));
    QCOMPARE(w->mnr->text(), QString("42"));
    QVERIFY(w->GesamteDBChbx->isChecked());
    QVERIFY(!w->VorfahrenChbx->isEnabled());
    QCOMPARE(w->CloseBtn->text(), QString("&Schliessen"));

    // The whole database, one row per surname and place.
    w->ErstellenBtn->click();
    QCOMPARE(Column(w->tabelle, 0), (QStringList{"Meier", "Schmidt", "Schmidt"}));
    QCOMPARE(Column(w->tabelle, 1), (QStringList{"Basel", "Bern", "Basel"}));

    // Peter dropped: his ancestors are Peter and Hans.
    DropPerson(w->selPerson, peter_);
    QCOMPARE(w->StartPerson(), peter_);
    QVERIFY(w->selPerson->text().contains("Peter"));
    QVERIFY(w->VorfahrenChbx->isEnabled());
    w->VorfahrenChbx->setChecked(true);
    w->ort->setChecked(false);
    w->ErstellenBtn->click();
    QCOMPARE(w->tabelle->rowCount(), 1);
    QCOMPARE(w->tabelle->item(0, 2)->text(), QString("1790"));
    QCOMPARE(w->tabelle->item(0, 3)->text(), QString("1820"));
    QCOMPARE(w->tabelle->item(0, 4)->text(), QString("2"));

    // A press on a "Bek" cell offers the user's value list; the code is taken.
    const QString userDir = ToQ(ExtractFilePath(userstore::FilePath()));
    QDir().mkpath(userDir);
    QFile list(userDir + "foko-bek.lst");
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("ev evangelisch\r\nrk r\xF6misch-katholisch\r\n");
    list.close();
    QStringList offered;
    SetDialogRunner([&](QDialog& d) {
      auto* a = qobject_cast<TAuswahlDlg*>(&d);
      if (!a) return int(QDialog::Rejected);
      for (int i = 0; i < a->ListBox->count(); ++i) offered << a->ListBox->item(i)->text();
      emit a->ListBox->itemClicked(a->ListBox->item(1));
      return d.result();
    });
    const QRect cell = w->tabelle->visualItemRect(w->tabelle->item(0, 5));
    QTest::mouseClick(w->tabelle->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(offered, (QStringList{"ev evangelisch", QString::fromUtf8("rk römisch-katholisch")}));
    QCOMPARE(w->tabelle->item(0, 5)->text(), QString("rk"));
    // A cell without a value list is typed into.
    w->tabelle->item(0, 7)->setText("3000");

    // The member number is kept in the project when the field is left.
    w->mnr->setText("77");
    w->KeepUserTexts();
    QVERIFY(Bytes(project_).contains("MitgliedNr=77"));

    QString asked;
    const QString file = env_->Path("foko.txt");
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> {
      asked = r.title + "|" + r.fileName;
      return file;
    });
    w->SaveBtn->click();
    QCOMPARE(asked, QString("FOKO-Daten speichern|fokodata.txt"));
    // The row is Peter's, who is walked first: his place.
    const QByteArray expected = "123;77  ;Schmidt" + QByteArray(25, ' ') + ";rk;   ;3000  ;Basel" +
                                QByteArray(19, ' ') + ";   ;  ;1790;1820\r\n";
    QCOMPARE(Bytes(file), expected);
    QCOMPARE(env_->prompter.asked.back().text, "FOKO-Datei " + FromQ(file) + " wurde erstellt.");

    // Deleting the only row leaves the grid disabled; saving gives an empty file.
    w->tabelle->selectRow(0);
    w->LoeschenBtn->click();
    QCOMPARE(w->tabelle->rowCount(), 0);
    QVERIFY(!w->tabelle->isEnabled());
    w->SaveBtn->click();
    QCOMPARE(Bytes(file), QByteArray());
  }

  void fokoCodeCellsOfferTheListsShippedWithTheProgram() {
    desk_->show();
    QVERIFY(QTest::qWaitForWindowExposed(desk_.get()));
    Action(desk_.get(), "FokoExportItem")->trigger();
    auto* w = OpenWindow<TFOKODlg>();
    QVERIFY(w);
    // Where the desktop program finds its lists: beside itself.
    Config->ProgramPath = ORVELIN_PROGRAM_DIR;
    ClickOn(w->ErstellenBtn);
    QVERIFY(w->tabelle->rowCount() > 0);
    const struct {
      int column;
      const char* list;
      const char* chosen;  // the line the user clicks
      const char* code;
    } cells[] = {
        {5, "foko-bek.lst", "ev evangelisch", "ev"},        {6, "foko-staat.lst", "CH Schweiz", "CH"},
        {8, "foko-ter.lst", "BE Bern (CH)", "BE"},          {9, "foko-mk.lst", "A Ahnenliste", "A"},
        {10, "foko-mkz.lst", "2 teilweise erforscht", "2"},
    };
    for (const auto& c : cells) {
      QStringList offered;
      SetDialogRunner([&](QDialog& d) {
        auto* a = qobject_cast<TAuswahlDlg*>(&d);
        if (!a) return int(QDialog::Rejected);
        for (int i = 0; i < a->ListBox->count(); ++i) offered << a->ListBox->item(i)->text();
        const int at = offered.indexOf(QString::fromUtf8(c.chosen));
        if (at < 0) return int(QDialog::Rejected);
        emit a->ListBox->itemClicked(a->ListBox->item(at));
        return d.result();
      });
      QTableWidgetItem* cell = w->tabelle->item(0, c.column);
      w->tabelle->scrollToItem(cell);
      const QRect rect = w->tabelle->visualItemRect(cell);
      QVERIFY(ClickAt(w, w->tabelle->viewport()->mapTo(w, rect.center())));
      QStringList shipped;
      for (const std::string& line : ReadTextLines(std::string(ORVELIN_PROGRAM_DIR) + c.list)) shipped << ToQ(line);
      QCOMPARE(offered, shipped);
      QCOMPARE(w->tabelle->item(0, c.column)->text(), QString(c.code));
    }
    // Not the "not found" box of a list that is missing.
    for (const auto& asked : env_->prompter.asked) QVERIFY2(asked.kind != PromptKind::Error, asked.text.c_str());
  }

  void tinyTafelWritesTheSenderAndTheMovedRows() {
    Action(desk_.get(), "TinyTafelExportItem")->trigger();
    auto* w = OpenWindow<TTinyTafelDlg>();
    QVERIFY(w);
    QVERIFY(!w->ort->isVisibleTo(w));
    QCOMPARE(w->Name->text(), QString("Erika Muster"));
    QCOMPARE(w->Adresse->toPlainText(), QString("Hauptstr. 1\n3000 Bern\n\n"));
    w->ErstellenBtn->click();
    QCOMPARE(Column(w->tabelle, 0), (QStringList{"Meier", "Schmidt"}));
    QCOMPARE(Column(w->tabelle, 1), (QStringList{"M600", "S530"}));
    // Rows moved by dragging are saved in their new order.
    w->tabelle->verticalHeader()->moveSection(1, 0);
    w->Telefon->setText("031 123 45 67");
    const QString file = env_->Path("t.ttf");
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> {
      if (r.defaultSuffix != "ttf" || r.fileName != "tinytaf.ttf") return std::nullopt;
      return file;
    });
    w->SaveBtn->click();
    const QByteArray bytes = Bytes(file);
    QVERIFY2(bytes.startsWith("N Erika Muster\r\nA Hauptstr. 1\r\nA 3000 Bern\r\nT 031 123 45 67\r\nF Orvelin 2.1\r\n"
                              "Z 2\r\nS530 1790 1820 Schmidt\\Bern/Basel\r\nM600 1800 1800 Meier\\Basel/Basel\r\nW "),
             bytes.constData());
    QCOMPARE(Config->Telefon, std::string("031 123 45 67"));
  }

  void textExportWritesIntoTheDatabaseDirectoryAndAsksBeforeReplacing() {
    Action(desk_.get(), "TextdateiExportItem")->trigger();
    auto* w = OpenWindow<TExpTextdateiDlg>();
    QVERIFY(w);
    QCOMPARE(w->dir1->text(), ToQ(Config->DBPath));
    w->Trennzeichen->setCurrentIndex(1);
    w->SaveBtn->click();
    Settle();
    QCOMPARE(env_->prompter.asked.back().text,
             "Text-Dateien \"person.csv\", \"ehe.csv\", \"media.csv\", \"link.csv\", \"diverse.csv\", \"info.csv\" "
             "wurden im Verzeichnis \"" +
                 Config->DBPath + "\" erstellt.");
    QVERIFY(!OpenWindow<TExpTextdateiDlg>());  // closed after the run
    QVERIFY(Bytes(DbDir() + "person.csv").startsWith("Id\tNachname\t"));
    QCOMPARE(Bytes(DbDir() + "info.csv"),
             QByteArray("Test\r\nErika Muster, 3000 Bern\r\n") + QFile::encodeName(ToQ(Config->MediaDir)) + "\r\n");

    // Again, into another directory chosen, which already holds a file: No keeps it.
    Action(desk_.get(), "TextdateiExportItem")->trigger();
    w = OpenWindow<TExpTextdateiDlg>();
    const QString other = env_->Path("aus");
    QDir().mkpath(other);
    QFile old(other + "/ehe.csv");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> {
      if (r.kind != FileRequestKind::Directory || r.directory != ToQ(Config->DBPath)) return std::nullopt;
      return other;
    });
    w->Button1->click();
    QCOMPARE(w->dir1->text(), other);
    env_->prompter.answers = {PromptAnswer::No};
    w->SaveBtn->click();
    QVERIFY(env_->prompter.asked.back().text.find("gibt es bereits \"ehe.csv\"") != std::string::npos);
    QCOMPARE(Bytes(other + "/ehe.csv"), QByteArray("alt"));
    QCOMPARE(OpenWindow<TExpTextdateiDlg>(), w);
  }

  void repairClosesTheDatabaseAndReportsEveryTable() {
    // No: the database stays open and no dialog comes.
    bool shown = false;
    SetDialogRunner([&](QDialog&) {
      shown = true;
      return int(QDialog::Rejected);
    });
    env_->prompter.answers = {PromptAnswer::No};
    Action(desk_.get(), "ReparaturItem")->trigger();
    QCOMPARE(env_->prompter.asked.back().text,
             std::string("Um die Datenbankreparatur zu starten, muss die aktuelle Datenbank zuerst geschlossen "
                         "werden.\n\nWollen Sie fortfahren?"));
    QVERIFY(Config);
    QVERIFY(!shown);

    QStringList report;
    QString message;
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> {
      if (r.title != QString::fromUtf8("Datenbank auswählen")) return std::nullopt;
      return project_;
    });
    SetDialogRunner([&](QDialog& d) {
      auto* u = qobject_cast<TTUtilDlg*>(&d);
      if (!u) return int(QDialog::Rejected);
      shown = true;
      if (u->ReparierenBtn->isEnabled()) return int(QDialog::Rejected);
      u->AuswahlBtn->click();
      if (!u->ReparierenBtn->isEnabled()) return int(QDialog::Rejected);
      u->ReparierenBtn->click();
      report = u->Bericht->toPlainText().split('\n');
      message = u->Meldung->text();
      u->CloseBtn->click();
      return d.result();
    });
    env_->prompter.answers = {PromptAnswer::Yes, PromptAnswer::Yes, PromptAnswer::Yes};
    Action(desk_.get(), "ReparaturItem")->trigger();
    QVERIFY(shown);
    QVERIFY(!Config);
    QCOMPARE(report.size(), 9);
    QCOMPARE(report[0], QString::fromUtf8("Person.DB: in Ordnung, 3 Datensätze, Indizes neu aufgebaut."));
    QVERIFY(report[8].startsWith("Sicherungskopie: " + DbDir() + "bak"));
    QCOMPARE(message, QString::fromUtf8("Reparatur ist abgeschlossen."));
    // The database opens again with its persons.
    desk_->Startup({project_});
    QVERIFY(AhnenDB);
    QCOMPARE(AhnenDB->getPersonDetail(peter_)->Vorname, std::string("Peter"));
  }

  // "Stopp", clicked while the repair runs, stops it: the window says so,
  // its buttons serve again, and the database opens as it was.
  void repairStopsOnStopp() {
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> {
      if (r.title != QString::fromUtf8("Datenbank auswählen")) return std::nullopt;
      return project_;
    });
    uitest::TDialogScript script;
    bool stoppServed = false;
    QString message;
    bool buttonsBack = false;
    script.steps["TUtilDlg"] = [&](QDialog& d) {
      auto* stopp = Child<QPushButton>(&d, "StoppBtn");
      auto* repair = Child<QPushButton>(&d, "ReparierenBtn");
      ClickOn(Child<QPushButton>(&d, "AuswahlBtn"));
      QVERIFY(repair->isEnabled());
      // The first moment the running repair lets events in.
      QTimer::singleShot(0, &d, [&] {
        stoppServed = stopp->isEnabled() && !repair->isEnabled();
        ClickOn(stopp);
      });
      ClickOn(repair);
      QTRY_VERIFY(!Child<QLabel>(&d, "Meldung")->text().isEmpty());
      message = Child<QLabel>(&d, "Meldung")->text();
      buttonsBack = repair->isEnabled() && Child<QPushButton>(&d, "AuswahlBtn")->isEnabled();
      ClickOn(Child<QPushButton>(&d, "CloseBtn"));
    };
    env_->prompter.answers = {PromptAnswer::Yes, PromptAnswer::Yes, PromptAnswer::Yes};
    Action(desk_.get(), "ReparaturItem")->trigger();
    QCOMPARE(script.seen, QStringList{"TUtilDlg"});
    QVERIFY(stoppServed);
    QCOMPARE(message, QString::fromUtf8("Reparatur wurde abgebrochen."));
    QVERIFY(buttonsBack);
    desk_->Startup({project_});
    QVERIFY(AhnenDB);
    QCOMPARE(AhnenDB->getPersonDetail(peter_)->Vorname, std::string("Peter"));
  }
};

QTEST_MAIN(ExportWindowsTest)
#include "ExportWindowsTest.moc"

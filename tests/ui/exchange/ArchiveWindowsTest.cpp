// The archive windows with the main window: "&Daten sichern..." closes the
// open database after asking, writes the archive from TDBExporto and opens
// the database again; "&Daten einlesen..." restores it elsewhere through
// TDBImporto and opens the restored project file by its own name. Also the
// windows' rules for their buttons, the question before restoring over
// a database, and a damaged entry named while the rest is restored.
#include <QtTest>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "core/Configuration.h"
#include "core/Paths.h"
#include "core/TextFile.h"
#include "db/AhnenDB.h"
#include "db/Schema.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/desk/DeskView.h"
#include "ui/exchange/DBExporto.h"
#include "ui/exchange/DBImporto.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"

using namespace uitest;

namespace {

template <class W>
W* Child(QWidget* parent, const char* name) {
  return parent->findChild<W*>(QString::fromLatin1(name));
}

void Click(QWidget* dialog, const char* button) {
  auto* b = Child<QPushButton>(dialog, button);
  QVERIFY2(b, button);
  QVERIFY2(b->isEnabled(), button);
  b->click();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
}

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

}  // namespace

class ArchiveWindowsTest : public QObject {
  Q_OBJECT

 private:
  std::optional<TTestEnvironment> env_;
  std::unique_ptr<TDeskView> desk_;

  QString Path(const QString& name) const { return env_->Path(name); }

  // The main window on the database "Meier.ov" with two persons and a picture.
  TDeskView& Desk(const QString& settings = {}) {
    desk_ = std::make_unique<TDeskView>();
    env_->ReclaimPrompter();
    const QString project =
        MakeDatabase(Path("db"), ("[Allgemein]\r\nTitel=Familie Meier\r\n" + settings).toUtf8(), "Meier.ov");
    QDir().mkpath(Path("db/media"));
    WriteFile(Path("db/media/taufe.jpg"), QByteArray("\xff\xd8\xff\xe0 jpeg", 9));
    desk_->Startup({project});
    AddPerson("Jörg", "Meier");
    AddPerson("Anna", "Meier");
    return *desk_;
  }

  QString Backup(TDeskView& w, const QString& archive) {
    QString proposed;
    SetDialogRunner([&](QDialog& d) -> int {
      auto* dlg = qobject_cast<TDBExporto*>(&d);
      if (!dlg) return QDialog::Rejected;
      proposed = Child<QLineEdit>(dlg, "Filename")->text();
      Child<QLineEdit>(dlg, "Filename")->setText(archive);
      Click(dlg, "ExportBtn");
      return dlg->result();
    });
    Action(&w, "ArchivSichernItem")->trigger();
    SetDialogRunner(UnexpectedDialog);
    return proposed;
  }

 private slots:
  void init() {
    env_.emplace();
    qputenv("HOME", env_->Path("home").toUtf8());
  }
  void cleanup() {
    if (desk_ && Config) Action(desk_.get(), "SchliessenItem")->trigger();
    desk_.reset();
    env_.reset();
  }

  // The media directory set to a folder of its own while the database
  // folder keeps its picture: the window's report is no plain success.
  void aBackupThatLeavesTheFoldersMediaBehindSaysSo() {
    QDir().mkpath(Path("fremd"));
    TDeskView& w = Desk("[Verzeichnisse]\r\nMedia-Dir=" + Path("fremd") + "/\r\n");
    Backup(w, Path("sich/meier.zip"));
    QVERIFY(env_->prompter.asked.size() >= 2);
    const QStringList lines = ToQ(env_->prompter.asked[1].text).split('\n');
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QString("Archiv-Datei wurde geschrieben, doch nicht alle Media-Dateien sind darin."));
    QVERIFY2(lines[1].endsWith(", Media-Dateien: 0"), qPrintable(lines[1]));
    QCOMPARE(lines[2], "Nicht gesichert, weil das Media-Verzeichnis \"" + Path("fremd") +
                           "/\" nicht zu ihnen führt: Media-Dateien im Datenbank-Verzeichnis");
    QCOMPARE(lines[3], "  " + Path("db/media") + "/ (1 Datei)");
    QCOMPARE(lines[4], QString("Prüfen Sie das Media-Verzeichnis in den \"Allgemeinen Einstellungen\"."));
  }

  void backupAndRestoreThroughTheMainWindow() {
    TDeskView& w = Desk();
    const QString project = Path("db/Meier.ov");
    QVERIFY(Action(&w, "ArchivSichernItem")->isEnabled());
    const QString archive = Path("sich/meier.zip");
    const QString proposed = Backup(w, archive);

    QVERIFY(proposed.startsWith(Path("home") + "/Familie_Meier-"));
    QVERIFY(proposed.endsWith(".zip"));
    QVERIFY(env_->prompter.asked.size() >= 2);
    QCOMPARE(env_->prompter.asked[0].text, std::string("Um den Datenbankexport zu starten, muss die aktuelle Datenbank "
                                                       "zuerst geschlossen werden.\n\nWollen Sie fortfahren?"));
    QVERIFY(env_->prompter.asked[1].text.starts_with("Archiv-Datei wurde erfolgreich geschrieben."));
    QVERIFY(QFile::exists(archive));
    // "Datenbank nach Schreiben wieder öffnen" was checked.
    QVERIFY(Config);
    QCOMPARE(ToQ(Config->ConfigFileName), project);

    env_->prompter.asked.clear();
    const QString target = Path("anderswo");
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> {
      if (r.kind != FileRequestKind::Open || r.title != QStringLiteral("Orvelin-Archiv lesen")) return std::nullopt;
      return archive;
    });
    SetDialogRunner([&](QDialog& d) -> int {
      auto* dlg = qobject_cast<TDBImporto*>(&d);
      if (!dlg) return QDialog::Rejected;
      if (Child<QPushButton>(dlg, "ImportBtn")->isEnabled()) return QDialog::Rejected;
      Click(dlg, "FilenameBtn");
      Child<QLineEdit>(dlg, "DataDirEdit")->setText(target);
      if (Child<QLineEdit>(dlg, "MediaDirEdit")->text() != target + "/media") return QDialog::Rejected;
      Click(dlg, "ImportBtn");
      return dlg->result();
    });
    Action(&w, "ArchivEinlesenItem")->trigger();

    QCOMPARE(env_->prompter.asked[0].text, std::string("Um den Datenbankimport zu starten, muss die aktuelle Datenbank "
                                                       "zuerst geschlossen werden.\n\nWollen Sie fortfahren?"));
    QVERIFY(env_->prompter.asked[1].text.starts_with("Archiv-Datei wurde erfolgreich eingelesen."));
    // The restored database is open under the archive's own project file.
    QVERIFY(Config);
    QCOMPARE(ToQ(Config->ConfigFileName), target + "/Meier.ov");
    QCOMPARE(ToQ(Config->MediaDir), target + "/media/");
    QCOMPARE(AhnenDB->RecordCount(TableId::Person), 2);
    QCOMPARE(FileBytes(target + "/media/taufe.jpg"), FileBytes(Path("db/media/taufe.jpg")));
    QCOMPARE(Action(&w, "RecentFile1")->text(), "&1 " + target + "/Meier.ov");
  }

  void exportButtonFollowsItsFields() {
    TDeskView w;
    env_->ReclaimPrompter();
    TDBExporto dlg(&w, "", "");
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Datenbank-Archiv erstellen"));
    auto* exportBtn = Child<QPushButton>(&dlg, "ExportBtn");
    for (const char* box : {"DataChbx", "MediaChbx", "OpenDB"}) QVERIFY2(Child<QCheckBox>(&dlg, box)->isChecked(), box);
    QVERIFY(!exportBtn->isEnabled());  // no database
    QCOMPARE(Child<QLineEdit>(&dlg, "Filename")->text().section('/', -1).section('-', 0, 0),
             QStringLiteral("sicherung"));
    Child<QLineEdit>(&dlg, "databaseEdit")->setText("/x/Meier.ov");
    QVERIFY(exportBtn->isEnabled());
    Child<QCheckBox>(&dlg, "DataChbx")->setChecked(false);
    QVERIFY(exportBtn->isEnabled());
    Child<QCheckBox>(&dlg, "MediaChbx")->setChecked(false);
    QVERIFY(!exportBtn->isEnabled());
    Child<QCheckBox>(&dlg, "MediaChbx")->setChecked(true);
    Child<QLineEdit>(&dlg, "Filename")->clear();
    QVERIFY(!exportBtn->isEnabled());
    QVERIFY(!Child<QSpinBox>(&dlg, "PieceSizeEdit")->isEnabled());
    Child<QCheckBox>(&dlg, "PiecesChbx")->setChecked(true);
    QVERIFY(Child<QSpinBox>(&dlg, "PieceSizeEdit")->isEnabled());
  }

  void importButtonFollowsItsFields() {
    TDeskView w;
    env_->ReclaimPrompter();
    TDBImporto dlg(&w);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Datenbank-Archiv lesen"));
    auto* importBtn = Child<QPushButton>(&dlg, "ImportBtn");
    auto* adjust = Child<QCheckBox>(&dlg, "AdjustConfigBtn");
    QVERIFY(!importBtn->isEnabled());
    QVERIFY(!adjust->isEnabled());
    Child<QLineEdit>(&dlg, "Filename")->setText("/x/a.zip");
    QVERIFY(!importBtn->isEnabled());
    Child<QLineEdit>(&dlg, "DataDirEdit")->setText("/d/");
    QCOMPARE(Child<QLineEdit>(&dlg, "MediaDirEdit")->text(), QStringLiteral("/d/media"));
    QVERIFY(importBtn->isEnabled());
    QVERIFY(adjust->isEnabled() && adjust->isChecked() && adjust->isHidden());
    Child<QLineEdit>(&dlg, "MediaDirEdit")->clear();
    QVERIFY(!importBtn->isEnabled());
    QVERIFY(!adjust->isEnabled() && !adjust->isChecked());
    Child<QCheckBox>(&dlg, "MediaChbx")->setChecked(false);
    QVERIFY(importBtn->isEnabled());
    Child<QCheckBox>(&dlg, "DataChbx")->setChecked(false);
    QVERIFY(!importBtn->isEnabled());
  }

  void restoringOverADatabaseAsksAndCancelLeavesItAsItWas() {
    TDeskView& w = Desk();
    const QString archive = Path("a.zip");
    Backup(w, archive);
    Action(&w, "SchliessenItem")->trigger();
    QVERIFY(!Config);
    const QByteArray before = FileBytes(Path("db/Person.DB"));
    env_->prompter = TScriptedPrompter{};
    env_->prompter.answers = {PromptAnswer::Cancel};
    TDBImporto dlg(&w);
    Child<QLineEdit>(&dlg, "Filename")->setText(archive);
    Child<QLineEdit>(&dlg, "DataDirEdit")->setText(Path("db"));
    Click(&dlg, "ImportBtn");
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QVERIFY(env_->prompter.asked[0].text.starts_with("Achtung: In Ihrem Verzeichnis "));
    QVERIFY(env_->prompter.asked[0].buttons == PromptButtons::OkCancel);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(FileBytes(Path("db/Person.DB")), before);
    QVERIFY(!Config);
  }

  // Pieces of 1 MB from the backup window, joined again by the restore
  // window when given the first of them.
  void piecesFromOneWindowAreJoinedByTheOther() {
    TDeskView& w = Desk();
    Action(&w, "SchliessenItem")->trigger();
    QByteArray picture(2500000, '\0');
    for (unsigned i = 0; i < unsigned(picture.size()); ++i) picture[i] = char((i * 7919u) % 251u);
    WriteFile(Path("db/media/gross.jpg"), picture);
    TDBExporto out(&w, FromQ(Path("db/Meier.ov")), "Meier");
    Child<QLineEdit>(&out, "Filename")->setText(Path("teile/meier.zip"));
    Child<QCheckBox>(&out, "PiecesChbx")->setChecked(true);
    Child<QSpinBox>(&out, "PieceSizeEdit")->setValue(1);
    Child<QCheckBox>(&out, "OpenDB")->setChecked(false);
    Click(&out, "ExportBtn");
    QCOMPARE(out.result(), int(QDialog::Accepted));
    QCOMPARE(QDir(Path("teile")).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"meier.Z0", "meier.Z1", "meier.ZIP"}));
    QCOMPARE(QFileInfo(Path("teile/meier.Z0")).size(), qint64(1) << 20);

    TDBImporto in(&w);
    Child<QLineEdit>(&in, "Filename")->setText(Path("teile/meier.Z0"));
    Child<QLineEdit>(&in, "DataDirEdit")->setText(Path("neu"));
    Child<QCheckBox>(&in, "OpenDB")->setChecked(false);
    Click(&in, "ImportBtn");
    QCOMPARE(in.result(), int(QDialog::Accepted));
    QCOMPARE(FileBytes(Path("neu/media/gross.jpg")), picture);
    QCOMPARE(FileBytes(Path("neu/Person.DB")), FileBytes(Path("db/Person.DB")));
    QVERIFY(!Config);
  }

  // "Stopp" while the archive is written: no archive, the window stays.
  void stoppedBackupLeavesNoArchive() {
    TDeskView& w = Desk();
    Action(&w, "SchliessenItem")->trigger();
    QVERIFY(!Config);
    for (int i = 0; i < 40; ++i) WriteFile(Path("db/media/bild%1.jpg").arg(i), QByteArray(200000, char('a' + i % 26)));
    TDBExporto dlg(&w, FromQ(Path("db/Meier.ov")), "Meier");
    Child<QLineEdit>(&dlg, "Filename")->setText(Path("sich/a.zip"));
    auto* stop = Child<QPushButton>(&dlg, "Button1");
    QString textWhileRunning;
    QTimer::singleShot(0, stop, [&] {
      textWhileRunning = stop->text();
      stop->click();
    });
    Click(&dlg, "ExportBtn");
    QCOMPARE(textWhileRunning, QStringLiteral("Stopp"));
    QCOMPARE(stop->text(), QStringLiteral("&Abbrechen"));
    QCOMPARE(env_->prompter.asked.back().text,
             std::string("Die Sicherung wurde abgebrochen; es wurde keine Archiv-Datei geschrieben."));
    QCOMPARE(QDir(Path("sich")).entryList(QDir::Files | QDir::Hidden), QStringList());
    // Not even the directory the backup made for the archive is left.
    QVERIFY(!QDir(Path("sich")).exists());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(!Config);
  }

  // A picture damaged in the archive: the rest is restored, the report
  // names the picture with its cause, and the window stays open.
  void damagedEntryIsNamedAndTheRestRestored() {
    TDeskView& w = Desk();
    const QString archive = Path("a.zip");
    Backup(w, archive);
    Action(&w, "SchliessenItem")->trigger();
    // Media are stored as they are: the picture's bytes stand in the archive.
    QByteArray bytes = FileBytes(archive);
    const qsizetype at = bytes.indexOf(" jpeg");
    QVERIFY(at > 0);
    bytes[at + 1] = 'J';
    WriteFile(archive, bytes);
    env_->prompter = TScriptedPrompter{};
    TDBImporto dlg(&w);
    Child<QLineEdit>(&dlg, "Filename")->setText(archive);
    Child<QLineEdit>(&dlg, "DataDirEdit")->setText(Path("neu"));
    Click(&dlg, "ImportBtn");
    QVERIFY(!env_->prompter.asked.empty());
    const std::string& report = env_->prompter.asked.back().text;
    QVERIFY2(report.starts_with("Archiv-Datei wurde nur teilweise eingelesen.\n"), report.c_str());
    QVERIFY2(report.find("\n  taufe.jpg: Die Prüfsumme stimmt nicht: die Daten sind beschädigt.") != std::string::npos,
             report.c_str());
    QVERIFY(dlg.result() != int(QDialog::Accepted));
    QCOMPARE(FileBytes(Path("neu/Person.DB")), FileBytes(Path("db/Person.DB")));
    QVERIFY(!QFile::exists(Path("neu/media/taufe.jpg")));
    QCOMPARE(QDir(Path("neu/media")).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(!Config);
  }

  void commandsNeedNoDatabase() {
    desk_ = std::make_unique<TDeskView>();
    env_->ReclaimPrompter();
    QVERIFY(!Config);
    QVERIFY(Action(desk_.get(), "ArchivSichernItem")->isEnabled());
    QVERIFY(Action(desk_.get(), "ArchivEinlesenItem")->isEnabled());
    // Without a database nothing is asked before the window.
    int shown = 0;
    SetDialogRunner([&](QDialog& d) -> int {
      if (qobject_cast<TDBExporto*>(&d) && Child<QLineEdit>(&d, "databaseEdit")->text().isEmpty()) ++shown;
      return QDialog::Rejected;
    });
    Action(desk_.get(), "ArchivSichernItem")->trigger();
    QCOMPARE(shown, 1);
    QVERIFY(env_->prompter.asked.empty());
  }
};

QTEST_MAIN(ArchiveWindowsTest)
#include "ArchiveWindowsTest.moc"

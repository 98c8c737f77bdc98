// The main window's databases: caption, database menu, opening from the
// command line, the recent files and the Open command, closing and its
// refusal, status line and log window.
#include <QtTest>

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "core/Configuration.h"
#include "core/IniFile.h"
#include "core/RecentFiles.h"
#include "core/UserStore.h"
#include "db/AhnenDB.h"
#include "db/Schema.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/desk/DeskView.h"
#include "ui/widgets/FileChooser.h"

namespace {

// A child window with unsaved changes that will not close.
class StubbornChild : public QWidget {
 protected:
  // Ignoring the close event makes the child refuse to close, so closing the main window or its
  // database has to fail while this child is open.
  void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

// Reads the file as Latin-1 and returns "(fehlt)" when it cannot be opened, so a missing file
// never compares equal to the empty string that an existing empty file gives.
QString FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("(fehlt)");
}

// Finds the action by its object name anywhere below the window; it returns null when there is
// none, and the callers use the result without checking.
QAction* FindAction(QWidget* w, const char* name) { return w->findChild<QAction*>(QString::fromLatin1(name)); }

}  // namespace

class DeskViewTest : public QObject {
  Q_OBJECT

 private:
  // Emplaced fresh in init() and reset in cleanup(), so each test slot gets its own environment
  // and directory.
  std::optional<uitest::TTestEnvironment> env_;

  // A project file beside the tables of a new database (the tip of the day off).
  QString WriteProject(const QString& name, const QByteArray& text) {
    return uitest::MakeDatabase(env_->dir.path(), text, name);
  }
  // Splits the log on newlines and needs one whole line to match exactly; a longer line that
  // merely contains the text does not count.
  bool LogHas(TDeskView& w, const QString& line) { return w.LogWindow()->toPlainText().split('\n').contains(line); }

 private slots:
  void init() { env_.emplace(); }
  void cleanup() { env_.reset(); }

  // Before Startup no database is open: the caption is the bare program name and Config is null.
  void startsWithCaptionAndDatabaseMenu() {
    TDeskView w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Orvelin 6.0.15"));
    QMenu* menu = w.findChild<QMenu*>("DatenbankMenu");
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&Datenbank"));
    QStringList texts;
    // Separators and hidden actions are left out, so the list holds only what the user sees.
    for (QAction* a : menu->actions())
      if (!a->isSeparator() && a->isVisible()) texts << a->text();
    QCOMPARE(texts, (QStringList{"&Oeffnen...", "&Neu...", "&Info", "&Druckereinrichtung...", "Orvelin-&Archiv",
                                 "&GEDCOM", "&FOKO Export...", "&Tiny Tafel Export...", "Te&xtdatei Export...",
                                 "Reparatur...", "&Schliessen", "&Beenden"}));
    QStringList menus;
    for (QAction* a : w.menuBar()->actions()) menus << a->text();
    QCOMPARE(menus, (QStringList{"&Datenbank", "&Bearbeiten", "&Ansicht", "&Person", "&Einstellungen",
                                 "HT&ML, Web, Drucken", "Druc&ken", "&Fenster", "&Hilfe"}));
    QVERIFY(!FindAction(&w, "SchliessenItem")->isEnabled());
    QVERIFY(!Config);
  }

  void commandLineFileIsOpenedAndClosed() {
    const QString path = WriteProject("Familie.ov", "[Allgemein]\r\nTitel=Familie Müller\r\n");
    TDeskView w;
    // The checks on the prompter at the end show that opening from the command line asked nothing.
    env_->ReclaimPrompter();
    w.Startup({path});
    QVERIFY(Config);
    QCOMPARE(QString::fromStdString(Config->ConfigFileName), path);
    QCOMPARE(w.windowTitle(), QStringLiteral("Orvelin 6.0.15 - Familie Müller"));
    QVERIFY(FindAction(&w, "SchliessenItem")->isEnabled());
    QVERIFY(LogHas(w, "Mitgegebenes INI-File: \"" + path + "\""));
    // Recent entries carry a numbered accelerator prefix, "&1 " for the newest.
    QCOMPARE(FindAction(&w, "RecentFile1")->text(), "&1 " + path);
    QVERIFY(env_->prompter.asked.empty());

    FindAction(&w, "SchliessenItem")->trigger();
    QVERIFY(!Config);
    QCOMPARE(w.windowTitle(), QStringLiteral("Orvelin 6.0.15"));
    QVERIFY(!FindAction(&w, "SchliessenItem")->isEnabled());
  }

  // Empty helper lists take the persons' values at an opening, once for a
  // database: a list that stays empty costs no walk over the persons later.
  void emptyHelperListsAreFilledOnce() {
    const QString path = WriteProject("Listen.ov", "[Allgemein]\r\nTitel=Listen\r\n");
    const QString places = env_->dir.path() + "/ort.lst";
    // Closes the database through the menu, then reopens entry 0 of the recent list, which is the
    // project just closed.
    const auto reopen = [&](TDeskView& w) {
      FindAction(&w, "SchliessenItem")->trigger();
      w.OpenRecent(0);
      QVERIFY(Config);
    };
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({path});
    QVERIFY(Config);
    TPersonDetail p;
    p.Vorname = "Hans";
    p.Ort = "Bern";
    AhnenDB->insert(p);
    reopen(w);
    // The first opening filled the still-empty lists, so the file exists but is empty, and Hans's
    // place is not added when the database is reopened.
    QCOMPARE(FileBytes(places), QString());  // filled before Hans came

    // As a database made elsewhere: never filled.
    {
      TIniFile ini(path.toStdString());
      // Removing this key from the project file and writing it back with UpdateFile makes the
      // project look never filled; the block scope lets the file go before the reopen.
      ini.DeleteKey("Allgemein", "HilfslistenErgaenzt");
      ini.UpdateFile();
    }
    reopen(w);
    QCOMPARE(FileBytes(places), QStringLiteral("Bern\r\n"));

    // Emptied by the user: it stays so.
    QFile::resize(places, 0);
    reopen(w);
    QCOMPARE(FileBytes(places), QString());
  }

  void mostRecentFileIsOpenedWithoutArgument() {
    const QString path = WriteProject("Letzte.ov", "[Allgemein]\r\n");
    {
      TRecentFiles recent;
      recent.Add(path.toStdString());
      QVERIFY(recent.Store());
    }
    userstore::Reset();
    TDeskView w;
    // With no arguments, Startup opens the most recent file stored above, and the log names it as
    // the registry's file.
    w.Startup({});
    QVERIFY(Config);
    QVERIFY(LogHas(w, "Registry-INI-File: \"" + path + "\""));
    // Closing the window also closes the database, so Config is null afterwards.
    QVERIFY(w.close());
    QVERIFY(!Config);
  }

  void missingFileShowsTheMessageAndOpensNothing() {
    const QString path = env_->Path("fehlt.ov");
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({path});
    QVERIFY(!Config);
    // Exactly one message appears, and the failed path never enters the recent list, so
    // RecentFile1 stays hidden.
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(env_->prompter.asked[0].text),
             "Konfigurationsdatei \"" + path + "\" konnte nicht geöffnet werden!");
    QCOMPARE(w.windowTitle(), QStringLiteral("Orvelin 6.0.15"));
    QVERIFY(!FindAction(&w, "RecentFile1")->isVisible());
  }

  void openCommandAsksForAProjectFile() {
    const QString first = WriteProject("Eins.ov", "[Allgemein]\r\nTitel=Eins\r\n");
    const QString second = WriteProject("Zwei.ov", "[Allgemein]\r\nTitel=Zwei\r\n");
    TDeskView w;
    env_->ReclaimPrompter();
    FileRequest asked;
    QString answer = first;
    // An empty answer stands for a cancelled chooser and returns nullopt; otherwise the chooser
    // returns the path in answer, and the request is recorded so its title, suffix and mustExist
    // flag can be checked.
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> {
      asked = r;
      if (answer.isEmpty()) return std::nullopt;
      return answer;
    });
    FindAction(&w, "OeffnenItem")->trigger();
    QCOMPARE(asked.title, QStringLiteral("Orvelin-Datenbank öffnen"));
    QCOMPARE(asked.defaultSuffix, QStringLiteral("ov"));
    QVERIFY(asked.mustExist);
    QCOMPARE(w.windowTitle(), QStringLiteral("Orvelin 6.0.15 - Eins"));
    QVERIFY(LogHas(w, "Neuer ini-File: " + first));

    answer = second;
    FindAction(&w, "OeffnenItem")->trigger();
    QCOMPARE(w.windowTitle(), QStringLiteral("Orvelin 6.0.15 - Zwei"));
    // Each opening puts its file first, so the file opened earlier moves down to the second entry.
    QCOMPARE(FindAction(&w, "RecentFile1")->text(), "&1 " + second);
    QCOMPARE(FindAction(&w, "RecentFile2")->text(), "&2 " + first);

    answer.clear();  // cancelled: nothing changes
    FindAction(&w, "OeffnenItem")->trigger();
    QCOMPARE(QString::fromStdString(Config->ConfigFileName), second);

    // Opening the second entry moves that file back to the top of the list.
    FindAction(&w, "RecentFile2")->trigger();
    QCOMPARE(w.windowTitle(), QStringLiteral("Orvelin 6.0.15 - Eins"));
    QCOMPARE(FindAction(&w, "RecentFile1")->text(), "&1 " + first);
    QVERIFY(env_->prompter.asked.empty());
  }

  void refusingChildKeepsDatabaseAndWindowOpen() {
    const QString path = WriteProject("Familie.ov", "[Allgemein]\r\n");
    TDeskView w;
    w.show();
    w.Startup({path});
    // The MDI area becomes the owner of the child; deleting sub later removes the refusing window,
    // and only then can close() succeed.
    QMdiSubWindow* sub = w.MdiArea()->addSubWindow(new StubbornChild);
    sub->show();
    // Neither closing the window nor the Close command gets past the refusing child, and the
    // database stays open both times.
    QVERIFY(!w.close());
    QVERIFY(Config);
    QVERIFY(!w.CloseCommand());
    QVERIFY(Config);
    delete sub;
    QVERIFY(w.close());
    QVERIFY(!Config);
  }

  void statusLineClearsAfterItsTimer() {
    TDeskView w;
    w.ShowStatus("Suche läuft");
    QTimer* timer = w.findChild<QTimer*>("StatusBarTimer");
    QVERIFY(timer && timer->isActive());
    // The status text is cleared by a 10000 ms single timer; a fixed status stops that timer, so
    // its text stays.
    QCOMPARE(timer->interval(), 10000);
    w.ShowStatusFixed("bleibt");
    QVERIFY(!timer->isActive());
  }

  void logWindowKeeps200Lines() {
    TDeskView w;
    // Of 250 lines only the last 200 are kept, so the first line left is number 250 − 200 = 50;
    // logging does not show the hidden log window.
    for (int i = 0; i < 250; ++i) w.Log("Zeile " + std::to_string(i));
    const QStringList lines = w.LogWindow()->toPlainText().split('\n');
    QCOMPARE(lines.size(), 200);
    QCOMPARE(lines.front(), QStringLiteral("Zeile 50"));
    QVERIFY(!w.LogWindow()->isVisible());
  }
};

// The window class is declared in this .cpp with Q_OBJECT, so the moc output is included here, and
// QTEST_MAIN supplies main().
QTEST_MAIN(DeskViewTest)
#include "DeskViewTest.moc"

// The main window with its real windows together: a person data view opened
// from the quick search and then clicked, the last view closed through a
// delete, ending the program while both search windows are shown, a close
// that cannot write the project file, and the extended search's columns as
// the project file chooses them.
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include "core/Configuration.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/ToolWindows.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/person/PersonStdView.h"
#include "ui/search/SuchenComplexDlg.h"
#include "ui/search/SuchenSimpleDlg.h"
#include "ui/widgets/QtText.h"

using namespace uitest;

namespace {

constexpr uid_t kNobody = 65534;

// The four view buttons as the user sees them: shown, and the kind pressed.
struct TViewButtons {
  bool shown = false;
  QString pressed;
};

TViewButtons ViewButtons(TDeskView& w) {
  TViewButtons b;
  for (const char* name :
       {"SpeedButtonPersonAction", "SpeedButtonVorfAction", "SpeedButtonNachfAction", "SpeedButtonGraphAction"}) {
    QAction* a = Action(&w, name);
    if (a->isVisible()) b.shown = true;
    if (a->isChecked()) b.pressed = QString::fromLatin1(name);
  }
  return b;
}

// A command of "&Ansicht" (a person view's own menu has the same names).
QAction* ViewItem(TDeskView& w, const char* name) {
  return w.findChild<QMenu*>(QStringLiteral("AnsichtMenu"))->findChild<QAction*>(QString::fromLatin1(name));
}

// The view commands of "&Ansicht" as the menu shows them when it opens.
bool ViewItemEnabled(TDeskView& w, const char* name) {
  emit w.findChild<QMenu*>(QStringLiteral("AnsichtMenu"))->aboutToShow();
  return ViewItem(w, name)->isEnabled();
}

bool Activate(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// Drops the effective user to an unprivileged one while it lives, so that
// file permissions count even when the tests run as root.
class TUnprivileged {
 public:
  TUnprivileged() : wasRoot_(::geteuid() == 0) {
    if (wasRoot_ && ::seteuid(kNobody) != 0) qFatal("seteuid failed");
  }
  ~TUnprivileged() {
    if (wasRoot_ && ::seteuid(0) != 0) qFatal("seteuid back failed");
  }
  TUnprivileged(const TUnprivileged&) = delete;
  TUnprivileged& operator=(const TUnprivileged&) = delete;

 private:
  bool wasRoot_;
};

}  // namespace

class DeskScenariosTest : public QObject {
  Q_OBJECT

 private:
  std::optional<TTestEnvironment> env_;

  QString Project(const QByteArray& extra = {}) {
    return MakeDatabase(env_->Path("db"), "[Allgemein]\r\nTitel=Test\r\n" + extra);
  }
  void Start(TDeskView& w, const QString& project) {
    w.resize(900, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.Startup({project});
    env_->ReclaimPrompter();
    QVERIFY(AhnenDB);
  }
  std::vector<PromptRecord> Errors() const {
    std::vector<PromptRecord> out;
    for (const PromptRecord& r : env_->prompter.asked)
      if (r.kind == PromptKind::Error) out.push_back(r);
    return out;
  }

 private slots:
  void init() { env_.emplace(); }
  void cleanup() { env_.reset(); }

  // A tool window's deactivation must not leave the main window without
  // its view buttons while a view is active in it.
  void viewOpenedFromTheQuickSearchKeepsItsCommands() {
    TDeskView w;
    Start(w, Project());
    const int anna = AddPerson("Anna", "Meier");
    Action(&w, "SuchenItem")->trigger();
    TSuchenSimpleDlg* q = SuchenSimple(w);
    QVERIFY(Activate(q));
    q->SuchAttr->setCurrentIndex(0);
    q->Suchtext->setText(QStringLiteral("Anna"));
    QTRY_COMPARE(q->PersonListBox->count(), 1);
    q->PersonListBox->setCurrentRow(0);
    QVERIFY(q->AnzeigenBtn->isEnabled());
    QTest::mouseClick(q->AnzeigenBtn, Qt::LeftButton);
    auto* view = qobject_cast<TPersonStdView*>(w.Views()->FindPersonView(anna));
    QVERIFY(view);

    // The user clicks into the view: the main window becomes active again.
    QVERIFY(Activate(&w));
    QTest::mouseClick(view->findChild<QComboBox*>(QStringLiteral("Vorname")), Qt::LeftButton);
    QCOMPARE(w.Views()->ActiveView(), view);
    const TViewButtons buttons = ViewButtons(w);
    QVERIFY(buttons.shown);
    QCOMPARE(buttons.pressed, QStringLiteral("SpeedButtonPersonAction"));
    QVERIFY(ViewItemEnabled(w, "PersonendatenItem"));
    QVERIFY(ViewItemEnabled(w, "VorfahrenbaumItem"));
    QVERIFY(ViewItemEnabled(w, "NachkommenbaumItem"));

    // A view command works on it: the ancestor tree replaces the view.
    ViewItem(w, "VorfahrenbaumItem")->trigger();
    Settle();
    QVERIFY(Activate(&w));
    QVERIFY(w.Views()->ActiveView());
    QCOMPARE(w.Views()->ActiveView()->ViewKind(), int(vkVorfahren));
    QCOMPARE(ViewButtons(w).pressed, QStringLiteral("SpeedButtonVorfAction"));

    // Back in the search window and out again: still the same.
    QVERIFY(Activate(q));
    QVERIFY(Activate(&w));
    QVERIFY(ViewButtons(w).shown);
    QCOMPARE(ViewButtons(w).pressed, QStringLiteral("SpeedButtonVorfAction"));
  }

  // A database without a start person opens with the person shown last
  // (kept in its project file), else the first one, and the status line
  // says how to go on; an empty one only says so.
  void aDatabaseOpensWithThePersonShownLast() {
    const QString project = Project();
    {
      TDeskView w;
      Start(w, project);
      QCOMPARE(OpenWindows(w), 0);
      QVERIFY(w.statusBar()->currentMessage().contains("Strg+N"));
      const int anna = AddPerson("Anna", "Meier");
      const int otto = AddPerson("Otto", "Huber");
      QVERIFY(w.Views()->OpenView(vkPersonData, &w, otto));
      QVERIFY(w.Views()->OpenView(vkPersonData, &w, anna));
      // Otto's view is the one the user looks at last.
      w.Views()->BringPersonViewToFront(otto);
      Action(&w, "SchliessenItem")->trigger();
      QVERIFY(!AhnenDB);
    }
    {
      TDeskView w;
      Start(w, project);
      Settle();
      QCOMPARE(OpenWindows(w), 1);
      QCOMPARE(w.Views()->ActiveView()->GetPersonId(), 2);
      QVERIFY(w.statusBar()->currentMessage().contains("Strg+F"));
      QVERIFY(w.statusBar()->currentMessage().contains("Strg+N"));
      // With nobody shown last, the first person opens.
      w.MdiArea()->closeAllSubWindows();
      Settle();
      Config->LastPerson = 0;
      Action(&w, "SchliessenItem")->trigger();
    }
    {
      TDeskView w;
      Start(w, project);
      Settle();
      QCOMPARE(OpenWindows(w), 1);
      QCOMPARE(w.Views()->ActiveView()->GetPersonId(), 1);
      Action(&w, "SchliessenItem")->trigger();
    }
  }

  void lastViewClosedThroughADeleteTakesTheButtons() {
    TDeskView w;
    Start(w, Project());
    const int anna = AddPerson("Anna", "Meier");
    QVERIFY(w.Views()->OpenPersonView(anna));
    QVERIFY(Activate(&w));
    QVERIFY(ViewButtons(w).shown);
    QCOMPARE(ViewButtons(w).pressed, QStringLiteral("SpeedButtonPersonAction"));
    env_->prompter.answers = {PromptAnswer::Yes};
    Action(&w, "LoeschenPersonItem")->trigger();
    Settle();
    QVERIFY(!AhnenDB->personExists(anna));
    QCOMPARE(OpenWindows(w), 0);
    const TViewButtons buttons = ViewButtons(w);
    QVERIFY(!buttons.shown);
    QVERIFY(buttons.pressed.isEmpty());
    QVERIFY(!ViewItemEnabled(w, "PersonendatenItem"));
    QVERIFY(!ViewItemEnabled(w, "VorfahrenbaumItem"));
  }

  // Both search windows come back visible with the database; the toggle
  // never shows both, and "&Beenden" ends the event loop whatever is shown.
  void exitEndsTheProgramWithBothSearchWindowsShown() {
    auto* w = new TDeskView;
    QPointer<TDeskView> guard = w;
    Start(*w, Project("[Dialoge]\r\nSuchenSimpleVisible=1\r\nSuchenComplexVisible=1\r\n"));
    QVERIFY(SuchenSimple(*w)->isVisible());
    QVERIFY(SuchenComplex(*w)->isVisible());
    Action(w, "SuchenItem")->trigger();
    Action(w, "SuchenItem")->trigger();
    QVERIFY(SuchenSimple(*w)->isVisible());
    QVERIFY(!SuchenComplex(*w)->isVisible());
    Action(w, "ErweiterteSucheItem")->trigger();
    QVERIFY(!SuchenSimple(*w)->isVisible());
    QVERIFY(SuchenComplex(*w)->isVisible());
    SuchenSimple(*w)->show();  // as restored at start

    QTimer::singleShot(0, w, [w] { Action(w, "BeendenItem")->trigger(); });
    // Should the loop not end, this ends it with another code.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    watchdog.start(5000);
    const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(true);
    const int code = QCoreApplication::exec();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
    QCOMPARE(code, 0);
    QVERIFY(!Config);
    if (guard) {
      QVERIFY(!guard->isVisible());
      QVERIFY(!SuchenSimple(*guard)->isVisible());
      QVERIFY(!SuchenComplex(*guard)->isVisible());
      delete guard;
    }
  }

  // The project file cannot be written (a read-only medium): the views are
  // still asked, and a close either happens wholly or not at all.
  void failedCloseKeepsOrFreesEverything_data() {
    QTest::addColumn<bool>("exit");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Schliessen, Abbrechen") << false << int(PromptAnswer::Cancel) << false;
    QTest::newRow("Schliessen, Nein") << false << int(PromptAnswer::No) << true;
    QTest::newRow("Beenden, Abbrechen") << true << int(PromptAnswer::Cancel) << false;
    QTest::newRow("Beenden, Nein") << true << int(PromptAnswer::No) << true;
  }
  void failedCloseKeepsOrFreesEverything() {
    QFETCH(bool, exit);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    const QString project = Project();
    const QString dbDir = env_->Path("db");
    // Everyone may reach the files; the directory of the database takes no
    // new file, so the project file cannot be rewritten.
    ::chmod(env_->dir.path().toLocal8Bit().constData(), 0777);
    ::chmod(env_->Path("config").toLocal8Bit().constData(), 0777);
    for (const QString& f : QDir(dbDir).entryList(QDir::Files))
      ::chmod(QDir(dbDir).filePath(f).toLocal8Bit().constData(), 0666);
    ::chmod(project.toLocal8Bit().constData(), 0444);
    ::chmod(dbDir.toLocal8Bit().constData(), 0555);

    TDeskView w;
    Start(w, project);
    const int anna = AddPerson("Anna", "Meier");
    QPointer<TAhnenView> view = w.Views()->OpenPersonView(anna);
    QVERIFY(view);
    view->findChild<QComboBox*>(QStringLiteral("Vorname"))->setEditText(QStringLiteral("Berta"));
    // A search window shown: the dialog states to save differ from the file's.
    Action(&w, "SuchenItem")->trigger();
    env_->prompter.answers = {PromptAnswer(answer)};
    {
      const TUnprivileged nobody;
      if (exit) Action(&w, "BeendenItem")->trigger();
      else Action(&w, "SchliessenItem")->trigger();
      Settle();
    }
    ::chmod(dbDir.toLocal8Bit().constData(), 0755);
    ::chmod(project.toLocal8Bit().constData(), 0644);

    // The views' question came, whatever the project file did.
    QVERIFY(!env_->prompter.asked.empty());
    QCOMPARE(env_->prompter.asked.front().kind, PromptKind::Warning);
    QVERIFY(QString::fromStdString(env_->prompter.asked.front().text).contains("noch nicht gespeichert"));
    // The failure to write the project file is told once.
    const auto errors = Errors();
    QCOMPARE(errors.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(errors[0].text).contains("Test.ov"));
    if (closed) {
      QVERIFY(!Config);
      QVERIFY(!AhnenDB);
      QVERIFY(view.isNull());
      QCOMPARE(OpenWindows(w), 0);
      QCOMPARE(w.isVisible(), !exit);
    } else {
      QVERIFY(Config);
      QVERIFY(AhnenDB);
      QVERIFY(view);
      QVERIFY(w.isVisible());
      // The edit is still there and goes into this database.
      env_->prompter.answers = {PromptAnswer::Yes};
      QVERIFY(Action(&w, "SchliessenItem")->isEnabled());
      Action(&w, "SchliessenItem")->trigger();
      Settle();
      QVERIFY(!Config);
      QVERIFY(view.isNull());
      Config = std::make_unique<TConfiguration>(FromQ(project));
      QCOMPARE(AhnenDB->getPerson(anna)->Vorname, std::string("Berta"));
      Config.reset();
    }
  }

  void extendedSearchColumnsFollowTheProjectFile() {
    TDeskView w;
    Start(w,
          Project("[ErweiterteSuche]\r\nanz0=15\r\nanz1=9\r\nanz2=13\r\nanz3=23\r\nanz4=23\r\nanz5=23\r\nanz6=1\r\n"));
    QTableWidget* grid = SuchenComplex(w)->PersonListBox;
    QStringList shown;
    for (int c = 0; c < grid->columnCount(); ++c)
      if (!grid->isColumnHidden(c)) shown << grid->horizontalHeaderItem(c)->text();
    QCOMPARE(shown, (QStringList{"DB-Id", "Kartei-Nr.", "Religion", "Nachname"}));
  }
};

QTEST_MAIN(DeskScenariosTest)
#include "DeskScenariosTest.moc"

// A new person that the user never saves leaves nothing behind: Ctrl+N in
// the main window, a first name typed, and the view closed by its button,
// by closing the database or by ending the program with "Nein" to saving.
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

#include "core/Configuration.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "db/Schema.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/person/PersonStdView.h"

using namespace uitest;

namespace {

int PersonsIn(const QString& project) {
  OpenProject(project.toStdString());
  const int n = AhnenDB->RecordCount(TableId::Person);
  CloseProject();
  return n;
}

}  // namespace

class NewPersonWindowTest : public QObject, private TDeskFixture {
  Q_OBJECT

 private slots:
  void init() { Init(); }
  void cleanup() {
    Settle();
    Cleanup();
  }

  void unsavedNewPersonLeavesNothing_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("view closed, declined") << "view" << true << false;
    QTest::newRow("view closed, nothing typed") << "view" << false << false;
    QTest::newRow("database closed, declined") << "database" << true << false;
    QTest::newRow("program ended, declined") << "program" << true << false;
    QTest::newRow("view closed, saved") << "view" << true << true;
  }
  void unsavedNewPersonLeavesNothing() {
    QFETCH(QString, way);
    QFETCH(bool, typed);
    QFETCH(bool, saved);
    const QString project = Project();
    const int before = PersonsIn(project);
    {
      auto w = std::make_unique<TDeskView>();
      w->resize(1280, 1000);  // the whole view, its buttons at the foot included
      w->show();
      QVERIFY(QTest::qWaitForWindowActive(w.get()));
      w->Startup({project});
      env_->ReclaimPrompter();
      KeyIntoFocus(Qt::Key_N, Qt::ControlModifier);
      auto* view = qobject_cast<TPersonStdView*>(w->Views()->ActiveView());
      QVERIFY(view);
      if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget())) sub->showMaximized();
      QTest::qWait(20);
      QCOMPARE(AhnenDB->RecordCount(TableId::Person), before + 1);  // made at once, for links
      if (typed) {
        ClickOn(view->findChild<QWidget*>(QStringLiteral("Vorname")));
        TypeIntoFocus("Anna");
      }
      if (saved) ClickOn(view->findChild<QWidget*>(QStringLiteral("SaveBtn")));
      // "Nein" to saving, wherever the question comes.
      env_->prompter.answers = {PromptAnswer::No, PromptAnswer::No, PromptAnswer::No};
      if (way == "view") {
        ClickOn(view->findChild<QWidget*>(QStringLiteral("CloseBtn")));
        Settle();
        QCOMPARE(OpenWindows(*w), 0);
        QCOMPARE(AhnenDB->RecordCount(TableId::Person), before + (saved ? 1 : 0));
        w->close();
      } else if (way == "database") {
        Action(w.get(), "SchliessenItem")->trigger();
        QVERIFY(!ProjectOpen());
        w->close();
      } else {
        w->close();
      }
      QCOMPARE(env_->prompter.asked.size(), std::size_t(typed && !saved ? 1 : 0));
    }
    Settle();
    QVERIFY(!ProjectOpen());
    QCOMPARE(PersonsIn(project), before + (saved ? 1 : 0));
  }

  // Typing stops at the width of the field's column, so that the user sees
  // where the text ends; the sources box keeps its line breaks.
  void typedTextStopsAtTheColumnWidthAndSourcesKeepTheirLines() {
    const QString project = Project();
    auto w = std::make_unique<TDeskView>();
    w->resize(1280, 1000);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->Startup({project});
    env_->ReclaimPrompter();
    KeyIntoFocus(Qt::Key_N, Qt::ControlModifier);
    auto* view = qobject_cast<TPersonStdView*>(w->Views()->ActiveView());
    QVERIFY(view);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget())) sub->showMaximized();
    QTest::qWait(20);
    const int id = view->GetPersonId();
    ClickOn(view->findChild<QWidget*>(QStringLiteral("Vorname")));
    TypeIntoFocus(QString(405, QChar('a')));
    // The first letter is a capital, as the field makes it; names take 400.
    const QString whole = "A" + QString(399, QChar('a'));
    QCOMPARE(view->findChild<QComboBox*>(QStringLiteral("Vorname"))->currentText(), whole);
    // The sources box is on the details page: its tab is clicked.
    auto* tabs = view->findChild<QTabWidget*>(QStringLiteral("PageControl"));
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(ppDetails).center());
    ClickOn(view->findChild<QWidget*>(QStringLiteral("Quelle")));
    TypeIntoFocus("KB Bern 1850");
    KeyIntoFocus(Qt::Key_Return);
    TypeIntoFocus("S. 12" + QString(150, QChar('x')));
    // Sources take far more than this: nothing of it is cut.
    const QString box = view->findChild<QPlainTextEdit*>(QStringLiteral("Quelle"))->toPlainText();
    QCOMPARE(box, "KB Bern 1850\nS. 12" + QString(150, QChar('x')));
    ClickOn(view->findChild<QWidget*>(QStringLiteral("SaveBtn")));
    QVERIFY(env_->prompter.asked.empty());
    const auto p = AhnenDB->getPersonDetail(id);
    QCOMPARE(QString::fromStdString(p->Vorname), whole);
    QCOMPARE(QString::fromStdString(p->Quelle), box);
    QVERIFY(QString::fromStdString(p->Quelle).startsWith("KB Bern 1850\nS. 12"));
    w->close();
  }
};

QTEST_MAIN(NewPersonWindowTest)
#include "NewPersonWindowTest.moc"

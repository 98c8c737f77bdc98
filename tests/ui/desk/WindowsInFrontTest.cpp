// Windows that open come to the front: the main window takes the focus back
// from the floating tool windows (search, sources), the new window lies
// where they leave room and has the keyboard; a command whose window is
// already open brings that one back instead of opening a second.
#include <QtTest>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/Configuration.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "tests/ui/support/UiTestSupport.h"
#include "tests/ui/support/UserInput.h"
#include "ui/desk/DeskView.h"
#include "ui/tools/QuellenDlg.h"

using namespace uitest;

namespace {

// The visible tool windows floating over the main window.
QList<QWidget*> ToolWindows() {
  QList<QWidget*> tools;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowType() == Qt::Tool) tools << top;
  return tools;
}

QRect OnScreen(QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

}  // namespace

class WindowsInFrontTest : public QObject, private TDeskFixture {
  Q_OBJECT

  // The main window with the sources at the right and the extended search
  // at the top left of its area, where a user may have put them; the search
  // has the focus.
  void ShowWithToolWindows(TDeskView& w) {
    env_->ReclaimPrompter();
    w.resize(1600, 1250);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Startup({Project()});
    QVERIFY(Config);
    Action(&w, "QuellenItem")->trigger();
    Action(&w, "ErweiterteSucheItem")->trigger();
    QCOMPARE(ToolWindows().size(), 2);
    QWidget* area = w.MdiArea()->viewport();
    const QPoint origin = area->mapToGlobal(QPoint(0, 0));
    w.Quellen()->setGeometry(QRect(origin + QPoint(area->width() - 420, 0), QSize(400, area->height() - 40)));
    for (QWidget* tool : ToolWindows())
      if (tool != w.Quellen()) {
        tool->setGeometry(QRect(origin, QSize(500, 300)));
        tool->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), tool);
      }
  }

 private slots:
  void init() { Init(); }
  void cleanup() { Cleanup(); }

  void aNewWindowComesToTheFrontBesideTheToolWindows_data() {
    QTest::addColumn<QString>("command");
    for (const char* command : {"FokoExportItem", "TextdateiExportItem", "DatenaenderungsprotokollItem",
                                "AllgemeineEinstellungenItem", "PlausibilitaetItem"})
      QTest::newRow(command) << QString(command);
  }
  void aNewWindowComesToTheFrontBesideTheToolWindows() {
    QFETCH(QString, command);
    TDeskView w;
    ShowWithToolWindows(w);
    if (QTest::currentTestFailed()) return;
    Action(&w, command.toLatin1().constData())->trigger();
    QMdiSubWindow* sub = w.MdiArea()->activeSubWindow();
    QVERIFY(sub);
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    QVERIFY2(sub->isAncestorOf(QApplication::focusWidget()), "the keyboard stayed elsewhere");
    for (QWidget* tool : ToolWindows()) {
      const auto text = [](QRect r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
      QVERIFY2(!OnScreen(sub).intersects(tool->frameGeometry()),
               qPrintable(tool->windowTitle() + " " + text(tool->frameGeometry()) + " covers " + text(OnScreen(sub)) +
                          " area " + text(QRect(w.MdiArea()->viewport()->mapToGlobal(QPoint()), w.MdiArea()->viewport()->size()))));
    }
    QVERIFY(w.MdiArea()->viewport()->rect().contains(sub->geometry()));

    // With the focus in a tool window again, the command brings the same
    // window back.
    w.Quellen()->activateWindow();
    // (A tool window counts as active while its main window is.)
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w.Quellen()));
    w.MdiArea()->setActiveSubWindow(nullptr);
    Action(&w, command.toLatin1().constData())->trigger();
    Settle();
    QCOMPARE(OpenWindows(w), 1);
    QCOMPARE(w.MdiArea()->activeSubWindow(), sub);
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    QTRY_VERIFY(sub->isAncestorOf(QApplication::focusWidget()));
  }

  // A minimised window that is asked for again opens as it was.
  void aMinimisedWindowIsRestored() {
    TDeskView w;
    ShowWithToolWindows(w);
    if (QTest::currentTestFailed()) return;
    Action(&w, "FokoExportItem")->trigger();
    QMdiSubWindow* sub = w.MdiArea()->activeSubWindow();
    QVERIFY(sub);
    sub->showMinimized();
    Action(&w, "FokoExportItem")->trigger();
    QVERIFY(!sub->isMinimized());
    QCOMPARE(w.MdiArea()->activeSubWindow(), sub);
    QCOMPARE(OpenWindows(w), 1);
  }

  // Typing right after the command lands in the new window, not in the
  // tool window that had the focus.
  void typingGoesToTheNewWindow() {
    TDeskView w;
    ShowWithToolWindows(w);
    if (QTest::currentTestFailed()) return;
    Action(&w, "FokoExportItem")->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QVERIFY(TypeIntoFocus("Verein"));
    QMdiSubWindow* sub = w.MdiArea()->activeSubWindow();
    QVERIFY(sub && sub->isAncestorOf(focus));
    for (QWidget* tool : ToolWindows()) QVERIFY(!tool->isAncestorOf(focus));
  }
};

QTEST_MAIN(WindowsInFrontTest)
#include "WindowsInFrontTest.moc"

// The ancestor and descendant trees in the main window: opened by the main
// window's commands, their nodes and status line, re-rooting from the
// context menu and its keys, the double click, drops, and persons deleted
// while a tree shows them.
#include <QtTest>

#include <QDropEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <map>

#include "core/Configuration.h"
#include "core/Sex.h"
#include "core/UserStore.h"
#include "db/AhnenDB.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/UiTestSupport.h"
#include "tests/ui/support/UserInput.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/person/PersonStdView.h"
#include "ui/trees/NachfahrenView.h"
#include "ui/trees/VorfahrenView.h"
#include "ui/widgets/PersonMime.h"

using namespace uitest;

class TreeViewsTest : public QObject {
  Q_OBJECT

 private:
  std::optional<TTestEnvironment> env_;
  std::unique_ptr<TDeskView> desk_;
  std::map<std::string, int> id_;

  TDeskView& Desk() { return *desk_; }

  int Add(const std::string& vorname, int sex, const std::string& vater = "", const std::string& mutter = "",
          const std::string& geburt = "0000.00.00") {
    TPerson p;
    p.Vorname = vorname;
    p.Nachname = "Muster";
    p.Geschlecht = sex;
    p.Vater = vater.empty() ? 0 : id_.at(vater);
    p.Mutter = mutter.empty() ? 0 : id_.at(mutter);
    p.Geburt = geburt;
    AhnenDB->insert(p);
    return id_[vorname] = p.Id;
  }

  // "Name(child,child)" from the nodes' ids.
  QString Outline(const QTreeWidgetItem* item) {
    QString s = QStringLiteral("?");
    for (const auto& [name, value] : id_)
      if (value == item->data(0, Qt::UserRole).toInt()) s = QString::fromStdString(name);
    if (item->childCount() == 0) return s;
    QStringList children;
    for (int i = 0; i < item->childCount(); ++i) children << Outline(item->child(i));
    return s + "(" + children.join(',') + ")";
  }
  QString Outline(TAhnenTreeView* view) {
    const QTreeWidgetItem* root = view->Tree()->topLevelItem(0);
    return root ? Outline(root) : QString();
  }

  QTreeWidgetItem* NodeOf(TAhnenTreeView* view, const std::string& name) {
    for (QTreeWidgetItemIterator it(view->Tree()); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toInt() == id_.at(name)) return *it;
    return nullptr;
  }

  // Opened as the user does: the person's data view, then the command.
  TAhnenTreeView* OpenTree(const char* command, const std::string& name) {
    Desk().Views()->OpenView(vkPersonData, &Desk(), id_.at(name));
    ViewCommand(command)->trigger();
    Settle();
    return qobject_cast<TAhnenTreeView*>(Desk().Views()->ActiveView());
  }

  // The main window's command, not the context item of the same name in a view.
  QAction* ViewCommand(const char* name) {
    for (QAction* a : Desk().findChild<QMenu*>("AnsichtMenu")->actions())
      if (a->objectName() == QLatin1String(name)) return a;
    qFatal("no command %s", name);
  }

  QAction* MenuItem(TAhnenTreeView* view, const char* name) {
    return view->ContextMenu()->findChild<QAction*>(QString::fromLatin1(name));
  }

  void Drop(QWidget* target, int personId) {
    const std::unique_ptr<QMimeData> data = PersonMime({personId});
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
  }

 private slots:
  void init() {
    env_.emplace();
    desk_ = std::make_unique<TDeskView>();
    desk_->resize(1000, 760);
    desk_->show();
    env_->ReclaimPrompter();
    desk_->Startup({MakeDatabase(env_->Path("db"), "[Allgemein]\r\n")});
    QVERIFY(Config);
    id_.clear();
    // Hans+Grete -> Karl; Karl+Maria -> Anna (1930), Peter (1925), inserted
    // in that order; Eva stands apart.
    Add("Hans", sexMale);
    Add("Grete", sexFemale);
    Add("Karl", sexMale, "Hans", "Grete", "1900.01.01");
    Add("Maria", sexFemale);
    Add("Anna", sexFemale, "Karl", "Maria", "1930.04.02");
    Add("Peter", sexMale, "Karl", "Maria", "1925.00.00");
    Add("Eva", sexUnknown);
  }
  void cleanup() {
    desk_.reset();
    env_.reset();
  }

  void commandOpensTheTree_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("group");
    QTest::newRow("Vorfahren") << "VorfahrenbaumItem"
                               << "Anna"
                               << "Anna(Karl(Hans,Grete),Maria)"
                               << "4 Vorfahren angezeigt."
                               << "Vorfahren: "
                               << "Vorfahren-Baum von";
    QTest::newRow("Nachkommen") << "NachkommenbaumItem"
                                << "Hans"
                                << "Hans(Karl(Peter,Anna))"
                                << "3 Nachkommen angezeigt."
                                << "Nachkommen: "
                                << "Nachkommen-Baum von";
    QTest::newRow("ohne Vorfahren") << "VorfahrenbaumItem"
                                    << "Eva"
                                    << "Eva"
                                    << "0 Vorfahren angezeigt."
                                    << "Vorfahren: "
                                    << "Vorfahren-Baum von";
  }
  void commandOpensTheTree() {
    QFETCH(QString, command);
    QFETCH(QString, root);
    QFETCH(QString, outline);
    QFETCH(QString, status);
    QFETCH(QString, caption);
    QFETCH(QString, group);
    TAhnenTreeView* tree = OpenTree(command.toLatin1().constData(), root.toStdString());
    QVERIFY(tree);
    QCOMPARE(OpenWindows(Desk()), 1);  // the person data view made room
    QCOMPARE(Outline(tree), outline);
    QCOMPARE(tree->NodeCount(), int(outline.count('(') + outline.count(',')));
    QCOMPARE(Desk().statusBar()->currentMessage(), status);
    const auto person = AhnenDB->getPerson(id_.at(root.toStdString()));
    QCOMPARE(tree->windowTitle(), caption + QString::fromStdString(person->listText()));
    QCOMPARE(tree->Tree()->topLevelItem(0)->text(0), QString::fromStdString(person->listText()));
    QCOMPARE(tree->findChild<QGroupBox*>("Header")->title(), group);
    QCOMPARE(tree->findChild<QLineEdit*>("Vorname")->text(), root);
    QCOMPARE(tree->findChild<QLineEdit*>("id")->text(), QString::number(person->Id));
    QCOMPARE(tree->Tree()->indentation(), 25);
    // Everything is expanded, nothing is selected: the tree stands for its root.
    for (QTreeWidgetItemIterator it(tree->Tree()); *it; ++it) QVERIFY((*it)->childCount() == 0 || (*it)->isExpanded());
    QCOMPARE(tree->GetPersonId(), person->Id);
    QVERIFY(!MenuItem(tree, "VorfahrenbaumItem")->isEnabled());
    // The tool button of the tree's kind is pressed.
    const char* button = command == "VorfahrenbaumItem" ? "SpeedButtonVorfAction" : "SpeedButtonNachfAction";
    QVERIFY(Action(&Desk(), button)->isChecked());
  }

  void contextMenuReRootsOrOpensAWindow_data() {
    QTest::addColumn<bool>("newWindows");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("gleiches Fenster") << false << false;
    QTest::newRow("gleiches Fenster, Taste") << false << true;
    QTest::newRow("neues Fenster") << true << false;
  }
  void contextMenuReRootsOrOpensAWindow() {
    QFETCH(bool, newWindows);
    QFETCH(bool, byKey);
    Config->NeueFenster = newWindows;
    TAhnenTreeView* tree = OpenTree("VorfahrenbaumItem", "Anna");
    QVERIFY(tree);
    tree->Tree()->setCurrentItem(NodeOf(tree, "Karl"));
    QCOMPARE(tree->GetPersonId(), id_.at("Karl"));
    QVERIFY(MenuItem(tree, "VorfahrenbaumItem")->isEnabled());
    if (byKey) {
      tree->Tree()->setFocus();
      QTest::keyClick(tree->Tree(), Qt::Key_O, Qt::ControlModifier);
    } else {
      MenuItem(tree, "VorfahrenbaumItem")->trigger();
    }
    Settle();
    auto* active = qobject_cast<TAhnenTreeView*>(Desk().Views()->ActiveView());
    QVERIFY(active);
    QCOMPARE(Outline(active), QStringLiteral("Karl(Hans,Grete)"));
    QCOMPARE(active == tree, !newWindows);
    QCOMPARE(OpenWindows(Desk()), newWindows ? 2 : 1);
    QCOMPARE(Desk().statusBar()->currentMessage(), QStringLiteral("2 Vorfahren angezeigt."));
    if (!newWindows) QCOMPARE(Outline(tree), QStringLiteral("Karl(Hans,Grete)"));
  }

  void keysWithoutASelectedNodeGoToTheMainWindow() {
    TAhnenTreeView* tree = OpenTree("VorfahrenbaumItem", "Anna");
    QPointer<TAhnenTreeView> old = tree;
    tree->Tree()->setFocus();
    // The main window's command replaces the tree by the root's other tree.
    QTest::keyClick(tree->Tree(), Qt::Key_K, Qt::ControlModifier);
    Settle();
    QVERIFY(!old);
    auto* down = qobject_cast<TNachfahrenView*>(Desk().Views()->ActiveView());
    QVERIFY(down);
    QCOMPARE(Outline(down), QStringLiteral("Anna"));
    QCOMPARE(OpenWindows(Desk()), 1);
  }

  void otherKindFromTheMenuOpensANewTree() {
    Config->NeueFenster = false;
    TAhnenTreeView* tree = OpenTree("VorfahrenbaumItem", "Anna");
    tree->Tree()->setCurrentItem(NodeOf(tree, "Hans"));
    MenuItem(tree, "NachkommenbaumItem")->trigger();
    auto* down = qobject_cast<TNachfahrenView*>(Desk().Views()->ActiveView());
    QVERIFY(down);
    QCOMPARE(Outline(down), QStringLiteral("Hans(Karl(Peter,Anna))"));
    QCOMPARE(OpenWindows(Desk()), 2);
  }

  void doubleClickOpensThePersonDataView() {
    TAhnenTreeView* tree = OpenTree("NachkommenbaumItem", "Hans");
    QTreeWidgetItem* peter = NodeOf(tree, "Peter");
    const QRect r = tree->Tree()->visualItemRect(peter);
    DoubleClickOn(tree->Tree()->viewport(), r.center());
    TAhnenView* person = Desk().Views()->FindPersonView(id_.at("Peter"));
    QVERIFY(person);
    QVERIFY(qobject_cast<TPersonStdView*>(person));
    QCOMPARE(Desk().Views()->ActiveView(), person);
    QVERIFY(peter->childCount() == 0 || peter->isExpanded());
  }

  void droppedPersonBecomesTheRoot_data() {
    QTest::addColumn<bool>("ontoHeader");
    QTest::newRow("auf den Baum") << false;
    QTest::newRow("auf den Kopf") << true;
  }
  void droppedPersonBecomesTheRoot() {
    QFETCH(bool, ontoHeader);
    TAhnenTreeView* tree = OpenTree("VorfahrenbaumItem", "Eva");
    QWidget* target =
        ontoHeader ? static_cast<QWidget*>(tree->findChild<QGroupBox*>("Header")) : tree->Tree()->viewport();
    Drop(target, id_.at("Anna"));
    QCOMPARE(Outline(tree), QStringLiteral("Anna(Karl(Hans,Grete),Maria)"));
    QCOMPARE(tree->findChild<QLineEdit*>("Vorname")->text(), QStringLiteral("Anna"));
    QCOMPARE(Desk().statusBar()->currentMessage(), QStringLiteral("4 Vorfahren angezeigt."));
    QCOMPARE(OpenWindows(Desk()), 1);
  }

  void deletedPersonsLeaveNoStaleTree() {
    TAhnenTreeView* tree = OpenTree("NachkommenbaumItem", "Hans");
    QPointer<TAhnenTreeView> watch = tree;
    tree->Tree()->setCurrentItem(NodeOf(tree, "Peter"));
    QVERIFY(AhnenDB->DeletePersonWithRelations(id_.at("Karl")));
    Settle();
    QVERIFY(watch);
    // Karl's children lost their father; Hans has no descendants left.
    QCOMPARE(Outline(tree), QStringLiteral("Hans"));
    QCOMPARE(tree->GetPersonId(), id_.at("Hans"));
    QVERIFY(AhnenDB->DeletePersonWithRelations(id_.at("Hans")));
    Settle();
    QVERIFY(!watch);
    QCOMPARE(OpenWindows(Desk()), 0);
  }

  void closeAndFoldButtons() {
    TAhnenTreeView* tree = OpenTree("VorfahrenbaumItem", "Anna");
    QTreeWidgetItem* root = tree->Tree()->topLevelItem(0);
    tree->findChild<QPushButton*>("StdButton2")->click();
    QVERIFY(!root->isExpanded());
    tree->findChild<QPushButton*>("StdButton1")->click();
    QVERIFY(root->isExpanded() && NodeOf(tree, "Karl")->isExpanded());
    QPointer<TAhnenTreeView> watch = tree;
    tree->findChild<QPushButton*>("RButton1")->click();
    Settle();
    QVERIFY(!watch);
    QCOMPARE(OpenWindows(Desk()), 0);
  }
};

QTEST_MAIN(TreeViewsTest)
#include "TreeViewsTest.moc"

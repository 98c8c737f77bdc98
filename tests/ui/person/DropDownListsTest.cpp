// The drop-down fields of the person data view offer what the database
// holds: after a GEDCOM import through its window, places, sources,
// occupations and religions of the file; after a person is saved, the
// values typed into it. The user opens the drop-down with a click on its
// arrow, as the window system delivers it.
#include <QtTest>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "core/Configuration.h"
#include "db/AhnenDB.h"
#include "tests/ui/support/Children.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/exchange/GedImportForm.h"
#include "ui/person/PersonStdControls.h"
#include "ui/person/PersonStdView.h"
#include "ui/widgets/FileChooser.h"

using namespace uitest;

namespace {

constexpr const char* kFile =
    "0 HEAD\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Anna /Meier/\n1 SEX F\n1 OCCU Lehrerin\n1 RELI römisch-katholisch\n"
    "1 BIRT\n2 DATE 3 NOV 1950\n2 PLAC Zürich\n2 SOUR Taufbuch Zürich\n"
    "0 @I2@ INDI\n1 NAME Otto /Huber/\n1 SEX M\n1 DEAT\n2 PLAC Winterthur\n"
    "0 TRLR\n";

// Opens the drop-down by a click on its arrow; what it offers. The list is
// closed again with Escape.
QStringList Offered(QComboBox* combo) {
  ClickOn(combo, Qt::LeftButton, QPoint(combo->width() - 6, combo->height() / 2));
  // An empty one opens no list at all.
  if (!QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 500))
    return combo->count() == 0 ? QStringList{} : QStringList{"<keine Liste>"};
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  KeyIntoFocus(Qt::Key_Escape);
  if (!QTest::qWaitFor([&] { return !combo->view()->isVisible(); })) qWarning("the list stayed open");
  return items;
}

void ShowTab(TPersonStdView* view, int page) {
  QTabBar* bar = view->findChild<QTabWidget*>(QStringLiteral("PageControl"))->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(page).center());
}

}  // namespace

class DropDownListsTest : public QObject, private TDeskFixture {
  Q_OBJECT

  // The main window, maximised views (their fields all in sight), and a
  // new person by Ctrl+N.
  void Start(TDeskView& w) {
    w.resize(1280, 1000);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Startup({Project()});
    env_->ReclaimPrompter();
    QVERIFY(Config);
  }
  TPersonStdView* NewPersonView(TDeskView& w) {
    KeyIntoFocus(Qt::Key_N, Qt::ControlModifier);
    auto* view = qobject_cast<TPersonStdView*>(w.Views()->ActiveView());
    if (!view) return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget())) sub->showMaximized();
    QTest::qWait(20);
    return view;
  }

 private slots:
  void init() { Init(); }
  void cleanup() {
    Settle();
    Cleanup();
  }

  void importedValuesAreOffered() {
    TDeskView w;
    Start(w);
    const QString file = env_->Path("familie.ged");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(kFile);
    out.close();
    SetFileChooser([file](const FileRequest&) { return std::optional<QString>(file); });
    Action(&w, "GedcomEinlesenItem")->trigger();
    SetFileChooser(UnexpectedFileChoice);
    auto* form = w.findChild<TGedImportForm*>();
    QVERIFY(form);
    QTRY_VERIFY(form->ReadDone());
    ClickOn(Child<QPushButton>(form, "StartBtn"));
    QCOMPARE(AhnenDB->RecordCount(TableId::Person), 2);
    w.MdiArea()->closeAllSubWindows();
    Settle();

    TPersonStdView* view = NewPersonView(w);
    QVERIFY(view);
    QCOMPARE(Offered(Child<QComboBox>(view, "GeburtOrt")), (QStringList{"Winterthur", "Zürich"}));
    QCOMPARE(Offered(Child<QComboBox>(view, "GeburtQuelle")), QStringList{"Taufbuch Zürich"});
    QCOMPARE(Offered(Child<QComboBox>(view, "Beruf")), QStringList{"Lehrerin"});
    QCOMPARE(Offered(Child<QComboBox>(view, "Nachname")), (QStringList{"Huber", "Meier"}));
    ShowTab(view, ppDetails);
    QCOMPARE(Offered(Child<QComboBox>(view, "Religion")), QStringList{"römisch-katholisch"});
    env_->prompter.answers = {PromptAnswer::No};
    Action(&w, "SchliessenItem")->trigger();
  }

  // A field is eight characters and an icon wide, as the combo's own rule
  // for that gives, however long the entries of its list.
  void widthDoesNotFollowTheList() {
    TListCombo field(nullptr, THelperList::None);
    QComboBox rule;
    rule.setEditable(true);
    rule.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    rule.setMinimumContentsLength(8);
    QCOMPARE(field.sizeHint(), rule.sizeHint());
    QCOMPARE(field.minimumSizeHint(), rule.minimumSizeHint());
    const QSize empty = field.sizeHint();
    field.addItem(QString(200, QLatin1Char('W')));
    QCOMPARE(field.sizeHint(), empty);
    QVERIFY(empty.width() < 300);
  }

  // What one person was saved with, the next one is offered.
  void savedValuesAreOfferedToTheNextPerson() {
    TDeskView w;
    Start(w);
    TPersonStdView* first = NewPersonView(w);
    QVERIFY(first);
    QCOMPARE(Offered(Child<QComboBox>(first, "GeburtOrt")), QStringList{});
    ClickOn(Child<QWidget>(first, "Vorname"));
    TypeIntoFocus("Anna");
    ClickOn(Child<QWidget>(first, "GeburtOrt"));
    TypeIntoFocus("Basel");
    ClickOn(Child<QWidget>(first, "Beruf"));
    TypeIntoFocus("Weber");
    ShowTab(first, ppDetails);
    ClickOn(Child<QWidget>(first, "Religion"));
    TypeIntoFocus("christkatholisch");
    ClickOn(Child<QWidget>(first, "SaveBtn"));
    QVERIFY(env_->prompter.asked.empty());

    TPersonStdView* second = NewPersonView(w);
    QVERIFY(second && second != first);
    QCOMPARE(Offered(Child<QComboBox>(second, "GeburtOrt")), QStringList{"Basel"});
    QCOMPARE(Offered(Child<QComboBox>(second, "Beruf")), QStringList{"Weber"});
    QCOMPARE(Offered(Child<QComboBox>(second, "Vorname")), QStringList{"Anna"});
    ShowTab(second, ppDetails);
    QCOMPARE(Offered(Child<QComboBox>(second, "Religion")), QStringList{"christkatholisch"});
    // The view saved first offers it too, once dropped down again.
    w.Views()->BringPersonViewToFront(first->GetPersonId());
    ShowTab(first, ppPerson);
    QCOMPARE(Offered(Child<QComboBox>(first, "GeburtOrt")), QStringList{"Basel"});
    env_->prompter.answers = {PromptAnswer::No, PromptAnswer::No};
    Action(&w, "SchliessenItem")->trigger();
  }
};

QTEST_MAIN(DropDownListsTest)
#include "DropDownListsTest.moc"

// The relationship calculator with the main window and real person data
// views: the command and tool button, persons dropped from a view and as
// dragged ids, the sentences and chains, double-clicks that open views,
// refused drops, and the rules dialog saving and resetting the user's file.
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "analysis/RelationRulesFile.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "tests/ui/support/UserInput.h"
#include "ui/analysis/Verwandtschaft.h"
#include "ui/analysis/VerwandtschaftBezeichnungDlg.h"
#include "ui/base/PersonDrop.h"
#include "ui/desk/DeskView.h"
#include "ui/person/PersonStdView.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/SelectionControls.h"

using namespace uitest;

namespace {

int Person(const char* vorname, int sex, int vater = 0) {
  TPerson p;
  p.Vorname = vorname;
  p.Nachname = "Berg";
  p.Geschlecht = sex;
  p.Vater = vater;
  AhnenDB->insert(p);
  return p.Id;
}

QString Label(int id) { return ToQ(AhnenDB->personText(id)); }

// A drop of persons as another window's drag would bring them.
bool DropIds(QWidget* target, const std::vector<int>& ids) {
  const std::unique_ptr<QMimeData> data = PersonMime(ids);
  const QPoint at = target->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

TVerwandtschaft* OpenCalculator(TDeskView& w) {
  const int before = static_cast<int>(w.findChildren<TVerwandtschaft*>().size());
  Action(&w, "VerwandtschaftsrechnerItem")->trigger();
  const QList<TVerwandtschaft*> all = w.findChildren<TVerwandtschaft*>();
  return all.size() == before + 1 ? all.last() : nullptr;
}

// Double-clicks the detail text at the first character of text.
void DoubleClickDetail(TVerwandtschaft* v, const QString& text) {
  const int at = v->detailInfo->toPlainText().indexOf(text);
  QVERIFY(at >= 0);
  QTextCursor c(v->detailInfo->document());
  c.setPosition(at + 1);
  const QPoint point = v->detailInfo->cursorRect(c).center();
  QTest::mouseDClick(v->detailInfo->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

}  // namespace

class VerwandtschaftTest : public QObject, private TDeskFixture {
  Q_OBJECT

 private slots:
  void init() { Init(); }
  void cleanup() { Cleanup(); }

  void commandAndToolButtonFollowTheDatabase() {
    TDeskView w;
    env_->ReclaimPrompter();
    QVERIFY(!Enabled(w, "VerwandtschaftsrechnerItem"));
    QVERIFY(!Enabled(w, "SpeedButtonVerwandt"));
    w.Startup({Project()});
    QVERIFY(Enabled(w, "VerwandtschaftsrechnerItem"));
    QVERIFY(Enabled(w, "SpeedButtonVerwandt"));
    TVerwandtschaft* v = OpenCalculator(w);
    QVERIFY(v);
    QCOMPARE(v->windowTitle(), QStringLiteral("Verwandtschaftsrechner"));
    QCOMPARE(w.Views()->ActiveWindow(), v);
    // Several may be open; the tool button makes another.
    w.findChild<QToolButton*>("SpeedButtonVerwandt")->click();
    QCOMPARE(w.findChildren<TVerwandtschaft*>().size(), 2);
    // At start: no persons, nothing to calculate or stop, blood-only offered unchecked.
    for (TStartPersonEdit* f : {v->selPerson1, v->selPerson2}) {
      QCOMPARE(f->text(), QStringLiteral("(Person durch Ziehen&Ablegen bestimmen)"));
      QVERIFY(f->isReadOnly());
    }
    QVERIFY(!v->calculateBtn->isEnabled());
    QVERIFY(v->calculateBtn->isDefault());
    QVERIFY(!v->stopButton->isEnabled());
    QCOMPARE(v->stopButton->text(), QStringLiteral("Stopp"));
    QVERIFY(v->editNamesButton->isEnabled());
    QVERIFY(v->nurBlutverwandteCheckbox->isVisibleTo(v));
    QVERIFY(!v->nurBlutverwandteCheckbox->isChecked());
    QCOMPARE(v->Rules().size(), DefaultRelationNameLines().size());
    // Opening wrote the user's default file.
    QVERIFY(QFile::exists(ToQ(RelationNamesFileName())));
  }

  void personsByTheirIds() {
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({Project()});
    const int karl = Person("Karl", sexMale);
    const int fritz = Person("Fritz", sexMale, karl);
    TVerwandtschaft* v = OpenCalculator(w);
    QVERIFY(v);
    v->idPerson1->setFocus();
    QTest::keyClicks(v->idPerson1, QString::number(fritz));
    QTest::keyClick(v->idPerson1, Qt::Key_Return);
    QCOMPARE(v->PersonId(0), fritz);
    QCOMPARE(v->selPerson1->text(), Label(fritz));
    QVERIFY(!v->calculateBtn->isEnabled());
    // An id nobody has: a message, and the field keeps what it had.
    QTest::keyClicks(v->idPerson2, "999");
    QTest::keyClick(v->idPerson2, Qt::Key_Return);
    QCOMPARE(v->message->text(), QStringLiteral("Keine Person mit der Id 999 gefunden."));
    QCOMPARE(v->PersonId(1), 0);
    QVERIFY(v->idPerson2->text().isEmpty());
    // Letters are not taken.
    QTest::keyClicks(v->idPerson2, "x" + QString::number(karl));
    QCOMPARE(v->idPerson2->text(), QString::number(karl));
    QTest::keyClick(v->idPerson2, Qt::Key_Return);
    QCOMPARE(v->PersonId(1), karl);
    QVERIFY(v->message->text().isEmpty());
    QVERIFY(v->calculateBtn->isEnabled());
    QTest::mouseClick(v->calculateBtn, Qt::LeftButton);
    QVERIFY(v->result->toPlainText().startsWith(Label(karl) + " ist Vater von " + Label(fritz)));
    // A drop shows the dropped person's id in the id field.
    QVERIFY(DropIds(v->selPerson1, {karl}));
    QCOMPARE(v->idPerson1->text(), QString::number(karl));
  }

  void bloodOnlyLeavesPartnersOut() {
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({Project()});
    const int karl = Person("Karl", sexMale);
    const int anna = Person("Anna", sexFemale);
    TEheRec m;
    m.Mann = karl;
    m.Frau = anna;
    AhnenDB->insertMarriage(m);
    w.resize(1100, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    TVerwandtschaft* v = OpenCalculator(w);
    QVERIFY(v);
    QVERIFY(DropIds(v->selPerson1, {karl}));
    QVERIFY(DropIds(v->selPerson2, {anna}));
    ClickOn(v->calculateBtn);
    QVERIFY(v->result->toPlainText().startsWith(Label(anna) + " ist Ehefrau von " + Label(karl)));
    ClickOn(v->nurBlutverwandteCheckbox);
    QVERIFY(v->nurBlutverwandteCheckbox->isChecked());
    ClickOn(v->calculateBtn);
    QCOMPARE(v->result->toPlainText(),
             "Keine Verwandtschaft zwischen \"" + Label(karl) + "\" und " + Label(anna) + "\" gefunden.");
  }

  void dropCalculateAndOpenPersonsFromTheDetails() {
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({Project()});
    const int karl = Person("Karl", sexMale);
    const int fritz = Person("Fritz", sexMale, karl);
    const int emil = Person("Emil", sexMale, karl);
    const int paul = Person("Paul", sexMale, fritz);
    TVerwandtschaft* v = OpenCalculator(w);
    QVERIFY(v);

    // Person 1 from a person data view (the drag carries no ids: the view
    // answers with its person), person 2 as dragged ids.
    auto* view = qobject_cast<TPersonStdView*>(w.Views()->OpenView(vkPersonData, nullptr, paul));
    QVERIFY(view);
    QWidget* control = view->findChildren<QWidget*>().value(0);
    QVERIFY(control);
    QMimeData bare;
    QVERIFY(CarriesPerson(&bare, control));
    v->DropOn(0, &bare, control);
    QCOMPARE(v->selPerson1->text(), Label(paul));
    QCOMPARE(v->PersonId(0), paul);
    QVERIFY(!v->calculateBtn->isEnabled());
    QVERIFY(DropIds(v->selPerson2, {emil}));
    QCOMPARE(v->selPerson2->text(), Label(emil));
    QVERIFY(v->calculateBtn->isEnabled());

    QTest::mouseClick(v->calculateBtn, Qt::LeftButton);
    QCOMPARE(v->result->toPlainText(),
             Label(emil) + " ist Onkel von " + Label(paul) + "\n\n" + Label(paul) + " ist Neffe von " + Label(emil));
    const QStringList detail = v->detailInfo->toPlainText().split('\n');
    QCOMPARE(detail.value(0), "Gemeinsamer Vorfahre ist: " + Label(karl));
    QCOMPARE(detail.value(2), Label(emil) + " ist Sohn von " + Label(karl) + ", ist Vater von " + Label(fritz) +
                                  ", ist Vater von " + Label(paul));
    // After the run: the buttons as before, the message cleared, the bar
    // full (a finished search, not one that never ran).
    QVERIFY(v->calculateBtn->isEnabled());
    QVERIFY(v->editNamesButton->isEnabled());
    QVERIFY(!v->stopButton->isEnabled());
    QVERIFY(v->message->text().isEmpty());
    QCOMPARE(v->Progress->value(), v->Progress->maximum());

    // A double-click on Fritz in the chain opens his data view.
    QVERIFY(!w.Views()->FindPersonView(fritz));
    DoubleClickDetail(v, ToQ(AhnenDB->getPerson(fritz)->Vorname));
    QVERIFY(w.Views()->FindPersonView(fritz));
    // ... and one on the word "ist" the view of the person after it, Karl.
    QVERIFY(!w.Views()->FindPersonView(karl));
    DoubleClickDetail(v, QStringLiteral("ist Sohn von ") + Label(karl));
    QVERIFY(w.Views()->FindPersonView(karl));
    // A double-click on a field opens its person.
    QTest::mouseDClick(v->selPerson2, Qt::LeftButton);
    QVERIFY(w.Views()->FindPersonView(emil));
    // The field's context menu opens the views of its person.
    QMenu* menu = v->PopupMenu(0);
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text() + "|" + a->shortcut().toString();
    QCOMPARE(texts, QStringList({"&Personendaten|Ctrl+D", "&Vorfahrenbaum|Ctrl+O", "&Nachkommenbaum|Ctrl+K",
                                 "Ahnen&grafik|Ctrl+G"}));

    // The same person twice.
    QVERIFY(DropIds(v->selPerson2, {paul}));
    QTest::mouseClick(v->calculateBtn, Qt::LeftButton);
    QCOMPARE(v->result->toPlainText(), QStringLiteral("Die Personen sind identisch."));
    QVERIFY(v->detailInfo->toPlainText().isEmpty());
  }

  void stopEndsTheSearchAndClosingWaitsForIt() {
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({Project()});
    const int karl = Person("Karl", sexMale);
    const int fritz = Person("Fritz", sexMale, karl);
    const int paul = Person("Paul", sexMale, fritz);
    TVerwandtschaft* v = OpenCalculator(w);
    QVERIFY(v);
    v->SetPerson(0, paul);
    v->SetPerson(1, karl);
    // "Stopp" pressed as soon as the run lets events run: the search ends
    // without a result, and the buttons are as before.
    bool stopWasOn = false;
    QTimer::singleShot(0, v, [&] {
      stopWasOn = v->stopButton->isEnabled() && !v->calculateBtn->isEnabled() && !v->editNamesButton->isEnabled();
      v->stopButton->click();
    });
    QTest::mouseClick(v->calculateBtn, Qt::LeftButton);
    QVERIFY(stopWasOn);
    QCOMPARE(v->result->toPlainText(),
             "Keine Verwandtschaft zwischen \"" + Label(paul) + "\" und " + Label(karl) + "\" gefunden.");
    QVERIFY(!v->stopButton->isEnabled());
    QVERIFY(v->calculateBtn->isEnabled());
    QTest::mouseClick(v->calculateBtn, Qt::LeftButton);
    QVERIFY(v->result->toPlainText().startsWith(Label(karl) + " ist Grossvater von "));

    // Closed while it searches: the search stops, then the window goes.
    QPointer<TVerwandtschaft> closing = v;
    QTimer::singleShot(0, v, [v] { v->close(); });
    QTest::mouseClick(v->calculateBtn, Qt::LeftButton);
    Settle();
    QVERIFY(!closing);
  }

  void theWindowKeepsItsPlace() {
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({Project()});
    w.resize(1000, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    TVerwandtschaft* v = OpenCalculator(w);
    QVERIFY(v);
    QMdiSubWindow* sub = w.Views()->SubWindowOf(v);
    sub->setGeometry(40, 30, 600, 500);
    sub->close();
    Settle();
    TVerwandtschaft* again = OpenCalculator(w);
    QVERIFY(again);
    QCOMPARE(w.Views()->SubWindowOf(again)->geometry(), QRect(40, 30, 600, 500));
  }

  void refusesDropsThatCarryNoPerson() {
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({Project()});
    TVerwandtschaft* v = OpenCalculator(w);
    QVERIFY(v);
    QMimeData text;
    text.setText(QStringLiteral("17"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v->selPerson1, &enter);
    QVERIFY(!enter.isAccepted());
    // Nor does a control of another kind of window (the calculator itself).
    QVERIFY(!CarriesPerson(&text, v->result));
    v->DropOn(0, &text, v->result);
    QCOMPARE(v->PersonId(0), 0);
    // Ids of a person that does not exist are passed over.
    QVERIFY(DropIds(v->selPerson1, {99}));
    QCOMPARE(v->PersonId(0), 0);
  }

  void rulesDialogSavesAndResetsTheUsersFile() {
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({Project()});
    const int karl = Person("Karl", sexMale);
    const int fritz = Person("Fritz", sexMale, karl);
    const int emil = Person("Emil", sexMale, karl);
    const int paul = Person("Paul", sexMale, fritz);
    TVerwandtschaft* v = OpenCalculator(w);
    QVERIFY(v);
    v->SetPerson(0, paul);
    v->SetPerson(1, emil);

    QString shown;
    SetDialogRunner([&](QDialog& d) {
      auto& dlg = dynamic_cast<TVerwandtschaftBezeichnungDlg&>(d);
      shown = dlg.windowTitle();
      // The file's content, first line first.
      if (!dlg.definitions->toPlainText().startsWith("11xUr-Grossvater von Vater= 12xUr-Grossvater\n")) return -1;
      dlg.definitions->setPlainText("Vater von Vater = Grossvater\nSohn von Grossvater = Oheim");
      QTest::mouseClick(dlg.SaveBtn, Qt::LeftButton);
      return dlg.result();
    });
    QTest::mouseClick(v->editNamesButton, Qt::LeftButton);
    QCOMPARE(shown, QStringLiteral("Verwandtschaftsbezeichnungen editieren"));
    QCOMPARE(v->Rules().size(), std::size_t(2));
    QCOMPARE(ToQ(RelationNameLines().back()), QStringLiteral("Sohn von Grossvater = Oheim"));
    QTest::mouseClick(v->calculateBtn, Qt::LeftButton);
    QVERIFY(v->result->toPlainText().startsWith(Label(emil) + " ist Oheim von "));
    // Another calculator opened now takes the user's rules.
    TVerwandtschaft* other = OpenCalculator(w);
    QVERIFY(other);
    QCOMPARE(other->Rules().size(), std::size_t(2));

    // "&Zurücksetzen" brings the defaults back and leaves the dialog open.
    bool stillOpen = false;
    SetDialogRunner([&](QDialog& d) {
      auto& dlg = dynamic_cast<TVerwandtschaftBezeichnungDlg&>(d);
      QTest::mouseClick(dlg.ResetBtn, Qt::LeftButton);
      // The current defaults, the great-uncle among them.
      const QString text = dlg.definitions->toPlainText();
      stillOpen = dlg.result() == 0 && text.split('\n').size() == qsizetype(DefaultRelationNameLines().size()) &&
                  text.contains("\nSohn von Ur-Grossvater = Grossonkel\n");
      QTest::mouseClick(dlg.CancelBtn, Qt::LeftButton);
      return dlg.result();
    });
    QTest::mouseClick(v->editNamesButton, Qt::LeftButton);
    QVERIFY(stillOpen);
    QCOMPARE(v->Rules().size(), DefaultRelationNameLines().size());
    QTest::mouseClick(v->calculateBtn, Qt::LeftButton);
    QVERIFY(v->result->toPlainText().startsWith(Label(emil) + " ist Onkel von "));
  }
};

QTEST_MAIN(VerwandtschaftTest)
#include "VerwandtschaftTest.moc"

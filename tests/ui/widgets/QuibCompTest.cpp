// The input controls, driven through their widgets: qualifier list,
// capitals, completion and the read-only modes (the date control has a test
// of its own).
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "core/Prompter.h"
#include "tests/ui/support/FormWindow.h"
#include "tests/ui/support/TestEnvironment.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RComboBox.h"
#include "ui/widgets/RControls.h"
#include "ui/widgets/RDatumZusatz.h"
#include "ui/widgets/REdit.h"

using namespace uitest;

class QuibCompTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { env_.emplace(); }
  void cleanup() { env_.reset(); }

  void zusatzEntries();
  void zusatzCode_data();
  void zusatzCode();

  void startWithUpper_data();
  void startWithUpper();
  void completion_data();
  void completion();
  void completionPausedAfterDeletion();
  void completionKeepsCursorInside();

  void comboReadOnly_data();
  void comboReadOnly();
  void checkBoxReadOnly_data();
  void checkBoxReadOnly();
  void radioButtonReadOnly_data();
  void radioButtonReadOnly();
  void buttonReadOnly();

 private:
  std::optional<uitest::TTestEnvironment> env_;
};

void QuibCompTest::zusatzEntries() {
  TRDatumZusatz control;
  QStringList entries;
  for (int i = 0; i < control.count(); ++i) entries << control.itemText(i);
  QCOMPARE(entries,
           QStringList({"Exakt", "Vor", "Nach", "Um", QString::fromUtf8("Geschätzt"), "Sortieren&Ignorieren"}));
  QVERIFY(!control.isEditable());
  QCOMPARE(control.Zusatz(), 0);
}

void QuibCompTest::zusatzCode_data() {
  QTest::addColumn<int>("code");
  QTest::addColumn<int>("shown");
  QTest::addColumn<QString>("text");
  QTest::newRow("exact") << 0 << 0 << "Exakt";
  QTest::newRow("about") << 3 << 3 << "Um";
  QTest::newRow("estimated") << 4 << 4 << QString::fromUtf8("Geschätzt");
  QTest::newRow("sorting only") << 5 << 5 << "Sortieren&Ignorieren";
  QTest::newRow("one too high") << 6 << 0 << "Exakt";
  QTest::newRow("negative") << -1 << 0 << "Exakt";
}

void QuibCompTest::zusatzCode() {
  QFETCH(int, code);
  QFETCH(int, shown);
  QFETCH(QString, text);
  TRDatumZusatz control;
  control.SetZusatz(2);
  control.SetZusatz(code);
  QCOMPARE(control.Zusatz(), shown);
  QCOMPARE(control.currentIndex(), shown);
  QCOMPARE(control.currentText(), text);
}

void QuibCompTest::startWithUpper_data() {
  QTest::addColumn<bool>("combo");
  QTest::addColumn<bool>("on");
  QTest::addColumn<QString>("preset");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("expected");
  QTest::newRow("edit: first letter") << false << true << ""
                                      << "anna"
                                      << "Anna";
  QTest::newRow("edit: umlaut as typed") << false << true << "" << QString::fromUtf8("ärger")
                                         << QString::fromUtf8("ärger");
  QTest::newRow("edit: digit first") << false << true << ""
                                     << "1a"
                                     << "1a";
  QTest::newRow("edit: field not empty") << false << true << "x"
                                         << "a"
                                         << "xa";
  QTest::newRow("edit: off") << false << false << ""
                             << "anna"
                             << "anna";
  QTest::newRow("combo: first letter") << true << true << "" << QString::fromUtf8("müller")
                                       << QString::fromUtf8("Müller");
  QTest::newRow("combo: off") << true << false << ""
                              << "zug"
                              << "zug";
}

void QuibCompTest::startWithUpper() {
  QFETCH(bool, combo);
  QFETCH(bool, on);
  QFETCH(QString, preset);
  QFETCH(QString, typed);
  QFETCH(QString, expected);
  QWidget* control = nullptr;
  QLineEdit* field = nullptr;
  if (combo) {
    auto* box = new TRComboBox;
    box->SetStartWithUpper(on);
    QCOMPARE(box->StartWithUpper(), on);
    control = box;
    field = box->lineEdit();
  } else {
    auto* edit = new TREdit;
    edit->SetStartWithUpper(on);
    control = field = edit;
  }
  TFormWindow window(control);
  QVERIFY(ShowActive(window));
  control->setFocus();
  field->setText(preset);
  TypeText(control, typed);
  QCOMPARE(field->text(), expected);
}

void QuibCompTest::completion_data() {
  QTest::addColumn<QStringList>("items");
  QTest::addColumn<QString>("preset");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<QString>("selected");
  const QStringList places{"Bern", "Basel"};
  QTest::newRow("first match") << places << ""
                               << "b"
                               << "Bern"
                               << "ern";
  QTest::newRow("typed on") << places << ""
                            << "ba"
                            << "Basel"
                            << "sel";
  QTest::newRow("after semicolon") << places << QString::fromUtf8("Zürich; ") << "ba"
                                   << QString::fromUtf8("Zürich; Basel") << "sel";
  QTest::newRow("whole text typed") << places << "" << QString::fromUtf8("Zürich; ba")
                                    << QString::fromUtf8("Zürich; Basel") << "sel";
  QTest::newRow("after comma") << places << ""
                               << "Bern, ba"
                               << "Bern, Basel"
                               << "sel";
  QTest::newRow("comma after semicolon") << places << "Bern; Zug, "
                                         << "ba"
                                         << "Bern; Zug, Basel"
                                         << "sel";
  QTest::newRow("comma before semicolon") << places << "Basel, Zug; "
                                          << "b"
                                          << "Basel, Zug; Bern"
                                          << "ern";
  QTest::newRow("blanks skipped") << places << "Bern;   "
                                  << "ba"
                                  << "Bern;   Basel"
                                  << "sel";
  QTest::newRow("same value again") << places << "Bern; "
                                    << "be"
                                    << "Bern; Bern"
                                    << "rn";
  QTest::newRow("case of the item") << places << ""
                                    << "BASEL"
                                    << "Basel"
                                    << "";
  QTest::newRow("umlauts") << QStringList{QString::fromUtf8("Österreich"), "Ostfriesland"} << ""
                           << QString::fromUtf8("ös") << QString::fromUtf8("Österreich") << "terreich";
  QTest::newRow("no match") << places << ""
                            << "zu"
                            << "zu"
                            << "";
  QTest::newRow("empty list") << QStringList() << ""
                              << "ba"
                              << "ba"
                              << "";
}

void QuibCompTest::completion() {
  QFETCH(QStringList, items);
  QFETCH(QString, preset);
  QFETCH(QString, typed);
  QFETCH(QString, expected);
  QFETCH(QString, selected);
  auto* box = new TRComboBox;
  box->addItems(items);
  TFormWindow window(box);
  QVERIFY(ShowActive(window));
  box->setFocus();
  box->setEditText(preset);
  TypeText(box, typed);
  QCOMPARE(box->currentText(), expected);
  QCOMPARE(box->lineEdit()->selectedText(), selected);
  QCOMPARE(box->lineEdit()->cursorPosition(), expected.size());
  QCOMPARE(box->count(), items.size());
}

void QuibCompTest::completionPausedAfterDeletion() {
  auto* box = new TRComboBox;
  box->addItems({"Bern", "Basel"});
  TFormWindow window(box);
  QVERIFY(ShowActive(window));
  box->setFocus();
  box->setEditText(QString());
  QTest::keyClicks(box, "ba");
  QCOMPARE(box->currentText(), QString("Basel"));
  // Backspace takes the completed tail away and it stays away.
  QTest::keyClick(box, Qt::Key_Backspace);
  QCOMPARE(box->currentText(), QString("Ba"));
  QVERIFY(!box->lineEdit()->hasSelectedText());
  QTest::keyClick(box, Qt::Key_Backspace);
  QCOMPARE(box->currentText(), QString("B"));
  // The next typed letter completes again.
  QTest::keyClicks(box, "as");
  QCOMPARE(box->currentText(), QString("Basel"));
  QCOMPARE(box->lineEdit()->selectedText(), QString("el"));
  // So does Delete.
  QTest::keyClick(box, Qt::Key_Delete);
  QCOMPARE(box->currentText(), QString("Bas"));
  QVERIFY(!box->lineEdit()->hasSelectedText());
}

void QuibCompTest::completionKeepsCursorInside() {
  auto* box = new TRComboBox;
  box->addItems({"Bern", "Basel"});
  TFormWindow window(box);
  QVERIFY(ShowActive(window));
  box->setFocus();
  box->setEditText("Bern; Basel");
  box->lineEdit()->setCursorPosition(2);
  QTest::keyClicks(box, "x");
  QCOMPARE(box->currentText(), QString("Bexrn; Basel"));
  QCOMPARE(box->lineEdit()->cursorPosition(), 3);
  QVERIFY(!box->lineEdit()->hasSelectedText());
}

void QuibCompTest::comboReadOnly_data() {
  QTest::addColumn<bool>("editable");
  QTest::addColumn<bool>("readOnly");
  QTest::newRow("editable, read-only") << true << true;
  QTest::newRow("editable, writable") << true << false;
  QTest::newRow("list, read-only") << false << true;
  QTest::newRow("list, writable") << false << false;
}

void QuibCompTest::comboReadOnly() {
  QFETCH(bool, editable);
  QFETCH(bool, readOnly);
  TRComboBox* box = editable ? new TRComboBox : new TRDatumZusatz;
  if (editable) box->addItems({"Bern", "Basel", "Chur"});
  TFormWindow window(box);
  QVERIFY(ShowActive(window));
  box->SetReadOnly(readOnly);
  QCOMPARE(box->ReadOnly(), readOnly);
  box->setFocus();
  box->setCurrentIndex(0);
  const QString first = box->itemText(0);

  QTest::keyClick(box, Qt::Key_Down);
  QCOMPARE(box->currentIndex(), readOnly ? 0 : 1);
  box->setCurrentIndex(0);

  QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(box, &wheel);
  QCOMPARE(box->currentIndex(), readOnly ? 0 : 1);
  box->setCurrentIndex(0);

  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
  QCOMPARE(box->view()->isVisible(), !readOnly);
  box->hidePopup();
  box->showPopup();
  QCOMPARE(box->view()->isVisible(), !readOnly);
  box->hidePopup();
  QVERIFY(!box->view()->isVisible());

  if (editable) {
    QTest::keyClicks(box, "x");
    QCOMPARE(box->currentText(), readOnly ? first : first + "x");
    box->setEditText(first);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->currentText(), readOnly ? first : first.chopped(1));
    box->setEditText(first);
    QGuiApplication::clipboard()->setText("Zug");
    box->lineEdit()->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->currentText(), readOnly ? first : QString("Zug"));
    box->setEditText(first);
    box->lineEdit()->selectAll();
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(box->currentText(), readOnly ? first : QString("Zug"));
    // Code still sets the value.
    box->setEditText("Sitten");
    QCOMPARE(box->currentText(), QString("Sitten"));
  }
  box->setCurrentIndex(2);
  QCOMPARE(box->currentIndex(), 2);
  QCOMPARE(box->currentText(), box->itemText(2));
}

void QuibCompTest::checkBoxReadOnly_data() {
  QTest::addColumn<bool>("readOnly");
  QTest::newRow("read-only") << true;
  QTest::newRow("writable") << false;
}

void QuibCompTest::checkBoxReadOnly() {
  QFETCH(bool, readOnly);
  auto* box = new TRCheckBox("&Ledig");
  TFormWindow window(box);
  QVERIFY(ShowActive(window));
  box->SetReadOnly(readOnly);
  QSignalSpy clicked(box, &QAbstractButton::clicked);
  QSignalSpy toggled(box, &QAbstractButton::toggled);

  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
  QCOMPARE(box->isChecked(), !readOnly);
  box->setChecked(false);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Space);
  QCOMPARE(box->isChecked(), !readOnly);
  QCOMPARE(clicked.count(), readOnly ? 0 : 2);

  // Code still sets the value.
  box->setChecked(true);
  QVERIFY(box->isChecked());
  QVERIFY(toggled.count() > 0);
  // Tab still leaves a read-only box.
  box->setFocus(Qt::TabFocusReason);
  QTest::keyClick(box, Qt::Key_Tab);
  QVERIFY(window.next->hasFocus());

  // The mnemonic presses the box at once (the click follows on a timer,
  // which this test does not wait for).
  QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
  QCOMPARE(box->isDown(), !readOnly);
}

void QuibCompTest::radioButtonReadOnly_data() {
  QTest::addColumn<bool>("readOnly");
  QTest::newRow("read-only") << true;
  QTest::newRow("writable") << false;
}

void QuibCompTest::radioButtonReadOnly() {
  QFETCH(bool, readOnly);
  auto* group = new QWidget;
  auto* male = new TRRadioButton("&männlich", group);
  auto* female = new TRRadioButton("&weiblich", group);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(male);
  layout->addWidget(female);
  TFormWindow window(group);
  QVERIFY(ShowActive(window));
  male->setChecked(true);
  male->SetReadOnly(readOnly);
  female->SetReadOnly(readOnly);

  QTest::mouseClick(female, Qt::LeftButton, {}, QPoint(8, female->height() / 2));
  QCOMPARE(female->isChecked(), !readOnly);
  QCOMPARE(male->isChecked(), readOnly);
  male->setChecked(true);
  female->setFocus();
  QTest::keyClick(female, Qt::Key_Space);
  QCOMPARE(female->isChecked(), !readOnly);
  male->setChecked(true);

  // Code still chooses.
  female->setChecked(true);
  QVERIFY(female->isChecked());
  QVERIFY(!male->isChecked());
}

void QuibCompTest::buttonReadOnly() {
  auto* button = new TRButton("&Neu");
  TFormWindow window(button);
  QVERIFY(ShowActive(window));
  QVERIFY(button->isVisible());
  button->SetReadOnly(true);
  QVERIFY(button->ReadOnly());
  QVERIFY(button->isHidden());
  button->SetReadOnly(false);
  QVERIFY(button->isVisible());
  // A button the window hid stays hidden while nothing changes the mode.
  button->hide();
  button->SetReadOnly(false);
  QVERIFY(button->isHidden());
}

QTEST_MAIN(QuibCompTest)
#include "QuibCompTest.moc"

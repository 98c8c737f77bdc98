// The date control driven through its keys: the display and entry forms,
// the forms Germans type, refusals that keep the text, the notifications
// and the read-only mode.
#include <QApplication>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "core/Prompter.h"
#include "tests/ui/support/FormWindow.h"
#include "tests/ui/support/TestEnvironment.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RDatum.h"

using namespace uitest;

namespace {

const char* const kInvalidDateText =
    "Es wurde ein ungültiger Datumswert eingegeben!\n\n"
    "Das gültige Format ist tt.mm.jjjj, wobei\n"
    "tt zwischen 00 und 31, mm zwischen 00 und 12 und\n"
    "jjjj zwischen 0000 und 9999 liegen muss.";

}  // namespace

class DateControlTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { env_.emplace(); }
  void cleanup() { env_.reset(); }

  void datumDisplay_data();
  void datumDisplay();
  void datumEntryForm_data();
  void datumEntryForm();
  void datumTyped_data();
  void datumTyped();
  void datumImpossibleDayIsTakenWithAWarning();
  void datumRefused_data();
  void datumRefused();
  void datumNotifications();
  void datumUneditedLeave();
  void datumSetWhileEntering();
  void datumApplyEntry();
  void datumReadOnly();

 private:
  std::optional<uitest::TTestEnvironment> env_;
};

void DateControlTest::datumDisplay_data() {
  QTest::addColumn<QString>("datum");
  QTest::addColumn<QString>("stored");
  QTest::addColumn<QString>("shown");
  QTest::newRow("full date") << "1900.01.05"
                             << "1900.01.05"
                             << "05.01.1900";
  QTest::newRow("month and year") << "1900.03.00"
                                  << "1900.03.00" << QString::fromUtf8("Mär 1900");
  QTest::newRow("year only") << "1900.00.00"
                             << "1900.00.00"
                             << "1900";
  QTest::newRow("no date") << "0000.00.00"
                           << "0000.00.00"
                           << "";
  QTest::newRow("empty") << ""
                         << ""
                         << "";
  QTest::newRow("day without month") << "1900.00.05"
                                     << "1900.00.05"
                                     << "05.00.1900";
  QTest::newRow("month without year") << "0000.05.00"
                                      << "0000.05.00"
                                      << "Mai 0000";
  QTest::newRow("cut to ten") << "1900.12.31 12:00"
                              << "1900.12.31"
                              << "31.12.1900";
  QTest::newRow("short text") << "1900"
                              << "1900"
                              << "1900";
}

void DateControlTest::datumDisplay() {
  QFETCH(QString, datum);
  QFETCH(QString, stored);
  QFETCH(QString, shown);
  TRDatum control;
  control.SetDatum(FromQ(datum));
  QCOMPARE(ToQ(control.Datum()), stored);
  QCOMPARE(control.text(), shown);
  QVERIFY(control.inputMask().isEmpty());
}

void DateControlTest::datumEntryForm_data() {
  QTest::addColumn<QString>("datum");
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("shownAfter");
  QTest::newRow("full date") << "1900.01.05"
                             << "05.01.1900"
                             << "05.01.1900";
  QTest::newRow("month and year") << "1900.03.00"
                                  << "00.03.1900" << QString::fromUtf8("Mär 1900");
  QTest::newRow("empty") << ""
                         << ""
                         << "";
}

void DateControlTest::datumEntryForm() {
  QFETCH(QString, datum);
  QFETCH(QString, entry);
  QFETCH(QString, shownAfter);
  auto* control = new TRDatum;
  TFormWindow window(control);
  QVERIFY(ShowActive(window));
  control->SetDatum(FromQ(datum));
  control->setFocus(Qt::TabFocusReason);
  QVERIFY(control->hasFocus());
  QVERIFY(control->InEntryMode());
  QCOMPARE(control->displayText(), entry);
  QCOMPARE(control->selectedText(), entry);  // typing replaces it whole
  QTest::keyClick(control, Qt::Key_Tab);
  QVERIFY(window.next->hasFocus());
  QVERIFY(!control->InEntryMode());
  QCOMPARE(control->text(), shownAfter);
  QCOMPARE(ToQ(control->Datum()), datum);
}

void DateControlTest::datumTyped_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("after");
  QTest::addColumn<QString>("shown");
  QTest::newRow("29 February of a leap year") << ""
                                              << "29022000"
                                              << "2000.02.29"
                                              << "29.02.2000";
  QTest::newRow("over an old date") << "1900.01.05"
                                    << "24121850"
                                    << "1850.12.24"
                                    << "24.12.1850";
  QTest::newRow("month and year") << ""
                                  << "00031900"
                                  << "1900.03.00" << QString::fromUtf8("Mär 1900");
  QTest::newRow("short day and month") << ""
                                       << "3.11.1950"
                                       << "1950.11.03"
                                       << "03.11.1950";
  QTest::newRow("short date over an old one") << "1900.01.01"
                                              << "3.1.1950"
                                              << "1950.01.03"
                                              << "03.01.1950";
  QTest::newRow("two-digit year") << ""
                                  << "1.1.99"
                                  << "1999.01.01"
                                  << "01.01.1999";
  QTest::newRow("month and year with a dot") << "1900.01.05"
                                             << "11.1950"
                                             << "1950.11.00" << QString::fromUtf8("Nov 1950");
  QTest::newRow("year alone") << "1900.01.05"
                              << "1950"
                              << "1950.00.00"
                              << "1950";
  QTest::newRow("day and month without a year") << ""
                                                << "31.02."
                                                << "0000.02.31"
                                                << "31.02.0000";
  QTest::newRow("Backspace clears") << "1900.01.05"
                                    << "<"
                                    << "0000.00.00"
                                    << "";
  QTest::newRow("Delete clears") << "1900.01.05"
                                 << "*#"
                                 << "0000.00.00"
                                 << "";
  QTest::newRow("one digit mended") << "1900.01.25"
                                    << "^><0"
                                    << "1900.01.05"
                                    << "05.01.1900";
  QTest::newRow("letters are not taken") << "1900.01.05"
                                         << "x1950"
                                         << "1950.00.00"
                                         << "1950";
}

void DateControlTest::datumTyped() {
  QFETCH(QString, before);
  QFETCH(QString, keys);
  QFETCH(QString, after);
  QFETCH(QString, shown);
  auto* control = new TRDatum;
  TFormWindow window(control);
  QVERIFY(ShowActive(window));
  control->SetDatum(FromQ(before));
  control->setFocus(Qt::TabFocusReason);
  QVERIFY(control->hasFocus());
  TypeKeys(control, keys);
  QTest::keyClick(control, Qt::Key_Tab);
  QVERIFY(env_->prompter.asked.empty());
  QVERIFY(window.next->hasFocus());
  QCOMPARE(ToQ(control->Datum()), after);
  QCOMPARE(control->text(), shown);
}

void DateControlTest::datumImpossibleDayIsTakenWithAWarning() {
  auto* control = new TRDatum;
  TFormWindow window(control);
  QVERIFY(ShowActive(window));
  control->setFocus(Qt::TabFocusReason);
  TypeKeys(control, "31.2.1900");
  QTest::keyClick(control, Qt::Key_Tab);
  QCOMPARE(control->Datum(), std::string("1900.02.31"));
  QCOMPARE(control->text(), QString("31.02.1900"));
  QCOMPARE(env_->prompter.asked.size(), size_t(1));
  QVERIFY(env_->prompter.asked[0].kind == PromptKind::Warning);
  QCOMPARE(ToQ(env_->prompter.asked[0].text),
           QString::fromUtf8("Den 31.02.1900 gibt es im Kalender nicht. Das Datum wird so gespeichert, wie es "
                             "eingegeben wurde; bitte prüfen Sie es."));
  QVERIFY(window.next->hasFocus());
}

void DateControlTest::datumRefused_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("entryAfter");
  QTest::newRow("day 32") << "32011900"
                          << "32011900";
  QTest::newRow("month 13") << "01.13.1900"
                            << "01.13.1900";
  QTest::newRow("all nines") << "99999999"
                             << "99999999";
  QTest::newRow("a lone day") << "4"
                              << "4";
  QTest::newRow("day and month, or month and year") << "3.11"
                                                    << "3.11";
  QTest::newRow("typed after the old date") << "$3"
                                            << "05.01.19003";
}

void DateControlTest::datumRefused() {
  QFETCH(QString, keys);
  QFETCH(QString, entryAfter);
  auto* control = new TRDatum;
  TFormWindow window(control);
  QVERIFY(ShowActive(window));
  control->SetDatum("1900.01.05");
  QSignalSpy changed(control, &TRDatum::DatumChanged);
  control->setFocus(Qt::TabFocusReason);
  TypeKeys(control, keys);
  QTest::keyClick(control, Qt::Key_Tab);
  QCOMPARE(env_->prompter.asked.size(), size_t(1));
  QCOMPARE(ToQ(env_->prompter.asked[0].text), QString::fromUtf8(kInvalidDateText));
  QVERIFY(env_->prompter.asked[0].kind == PromptKind::Error);
  QVERIFY(env_->prompter.asked[0].buttons == PromptButtons::Ok);
  QCOMPARE(control->Datum(), std::string("1900.01.05"));
  QVERIFY(control->hasFocus());
  QCOMPARE(QApplication::focusWidget(), control);
  QVERIFY(control->InEntryMode());
  QCOMPARE(control->displayText(), entryAfter);
  QCOMPARE(changed.count(), 0);

  // Corrected, the entry is taken and the focus moves on.
  TypeKeys(control, "*01021900");
  QTest::keyClick(control, Qt::Key_Tab);
  QCOMPARE(env_->prompter.asked.size(), size_t(1));
  QVERIFY(window.next->hasFocus());
  QCOMPARE(control->Datum(), std::string("1900.02.01"));
  QCOMPARE(changed.count(), 1);
}

void DateControlTest::datumNotifications() {
  auto* control = new TRDatum;
  TFormWindow window(control);
  QVERIFY(ShowActive(window));
  QSignalSpy textChanged(control, &QLineEdit::textChanged);
  QSignalSpy textEdited(control, &QLineEdit::textEdited);
  QSignalSpy datumChanged(control, &TRDatum::DatumChanged);

  control->SetDatum("1900.01.05");
  QCOMPARE(control->text(), QString("05.01.1900"));
  control->SetDatum("1900.03.00");
  QCOMPARE(control->text(), QString::fromUtf8("Mär 1900"));
  control->setFocus(Qt::TabFocusReason);
  QCOMPARE(control->displayText(), QString("00.03.1900"));
  QTest::keyClick(control, Qt::Key_Tab);
  QCOMPARE(control->text(), QString::fromUtf8("Mär 1900"));
  QCOMPARE(textChanged.count(), 0);
  QCOMPARE(textEdited.count(), 0);
  QCOMPARE(datumChanged.count(), 0);

  control->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(control, "6.3.1900");
  QCOMPARE(textEdited.count(), 8);
  QCOMPARE(textChanged.count(), 8);
  QCOMPARE(control->Datum(), std::string("1900.03.00"));  // not yet taken
  QTest::keyClick(control, Qt::Key_Tab);
  QCOMPARE(control->Datum(), std::string("1900.03.06"));
  QCOMPARE(datumChanged.count(), 1);
  QCOMPARE(textChanged.count(), 8);

  // The same date typed again changes nothing.
  control->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(control, "6.3.1900");
  QTest::keyClick(control, Qt::Key_Tab);
  QCOMPARE(control->Datum(), std::string("1900.03.06"));
  QCOMPARE(datumChanged.count(), 1);
}

void DateControlTest::datumUneditedLeave() {
  auto* control = new TRDatum;
  TFormWindow window(control);
  QVERIFY(ShowActive(window));
  QSignalSpy datumChanged(control, &TRDatum::DatumChanged);
  // An empty date stays empty when the user only passes through.
  control->setFocus(Qt::TabFocusReason);
  QTest::keyClick(control, Qt::Key_Tab);
  QCOMPARE(control->Datum(), std::string());
  // A faulty date from the tables is not blamed on the user passing through.
  control->SetDatum("1900.13.01");
  control->setFocus(Qt::TabFocusReason);
  QTest::keyClick(control, Qt::Key_Tab);
  QVERIFY(env_->prompter.asked.empty());
  QVERIFY(window.next->hasFocus());
  QCOMPARE(control->Datum(), std::string("1900.13.01"));
  QCOMPARE(datumChanged.count(), 0);
}

void DateControlTest::datumSetWhileEntering() {
  auto* control = new TRDatum;
  TFormWindow window(control);
  QVERIFY(ShowActive(window));
  control->SetDatum("1900.01.05");
  control->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(control, "0202");
  control->SetDatum("1950.06.07");
  QCOMPARE(control->displayText(), QString("07.06.1950"));
  QTest::keyClick(control, Qt::Key_Tab);
  QCOMPARE(control->Datum(), std::string("1950.06.07"));
  QCOMPARE(control->text(), QString("07.06.1950"));
}

void DateControlTest::datumApplyEntry() {
  auto* control = new TRDatum;
  TFormWindow window(control);
  QVERIFY(ShowActive(window));
  control->SetDatum("1900.01.05");
  QSignalSpy datumChanged(control, &TRDatum::DatumChanged);
  control->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(control, "3.3.1900");
  QVERIFY(control->ApplyEntry());
  QCOMPARE(control->Datum(), std::string("1900.03.03"));
  QCOMPARE(datumChanged.count(), 1);
  QVERIFY(control->hasFocus());
  QVERIFY(control->InEntryMode());
  TypeKeys(control, "*40");
  QVERIFY(!control->ApplyEntry());
  QCOMPARE(env_->prompter.asked.size(), size_t(1));
  QCOMPARE(control->Datum(), std::string("1900.03.03"));
}

void DateControlTest::datumReadOnly() {
  auto* control = new TRDatum;
  TFormWindow window(control);
  QVERIFY(ShowActive(window));
  control->SetDatum("1900.01.05");
  control->SetReadOnly(true);
  control->setFocus(Qt::TabFocusReason);
  QVERIFY(control->hasFocus());
  QVERIFY(!control->InEntryMode());
  QVERIFY(control->inputMask().isEmpty());
  QCOMPARE(control->text(), QString("05.01.1900"));
  TypeKeys(control, "12 <");
  QCOMPARE(control->text(), QString("05.01.1900"));
  QTest::keyClick(control, Qt::Key_Tab);
  QCOMPARE(control->Datum(), std::string("1900.01.05"));
  QVERIFY(env_->prompter.asked.empty());
  control->SetDatum("1950.06.07");
  QCOMPARE(control->text(), QString("07.06.1950"));

  // Turning read-only while typing drops what was typed.
  control->SetReadOnly(false);
  control->setFocus(Qt::TabFocusReason);
  QVERIFY(control->InEntryMode());
  QTest::keyClicks(control, "0101");
  control->SetReadOnly(true);
  QVERIFY(!control->InEntryMode());
  QCOMPARE(control->text(), QString("07.06.1950"));
  QTest::keyClick(control, Qt::Key_Tab);
  QCOMPARE(control->Datum(), std::string("1950.06.07"));
}

QTEST_MAIN(DateControlTest)
#include "DateControlTest.moc"

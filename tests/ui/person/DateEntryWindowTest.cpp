// Dates typed into a new person's view as a user types them: Ctrl+N in the
// main window, a click somewhere into a date field, keys to whatever has the
// focus, Tab. The field ends with the date meant, or refuses with the error
// box and keeps the text for correcting; it never empties or garbles a date.
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>

#include "tests/ui/support/DeskTestFixture.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/desk/DeskView.h"
#include "ui/desk/ViewManager.h"
#include "ui/person/PersonStdView.h"
#include "ui/widgets/RDatum.h"

using namespace uitest;

namespace {}  // namespace

class DateEntryWindowTest : public QObject, private TDeskFixture {
  Q_OBJECT

  std::unique_ptr<TDeskView> desk_;

  // A new person's view, opened by Ctrl+N; the named date field of it.
  TRDatum* NewPersonField(const char* name) {
    desk_ = std::make_unique<TDeskView>();
    desk_->show();
    if (!QTest::qWaitForWindowActive(desk_.get())) return nullptr;
    desk_->Startup({Project()});
    env_->ReclaimPrompter();
    KeyIntoFocus(Qt::Key_N, Qt::ControlModifier);
    auto* view = qobject_cast<TPersonStdView*>(desk_->Views()->ActiveView());
    if (!view) return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget())) sub->showMaximized();
    QTest::qWait(20);
    return view->findChild<TRDatum*>(QString::fromLatin1(name));
  }
  QPoint InField(TRDatum* field, double across) {
    return field->mapTo(desk_.get(), QPoint(int(field->width() * across), field->height() / 2));
  }

 private slots:
  void init() { Init(); }
  void cleanup() {
    if (desk_) {
      // The new person is not wanted: its view closes without saving.
      env_->prompter.answers = {PromptAnswer::No, PromptAnswer::No, PromptAnswer::No};
      desk_->close();
      desk_.reset();
    }
    Settle();
    Cleanup();
  }

  void dateTypedAfterAClick_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("across");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("shown");
    QTest::newRow("right half, empty") << "GeburtDat" << 0.8 << ""
                                       << "03.11.1950"
                                       << "1950.11.03"
                                       << "03.11.1950";
    QTest::newRow("left edge, empty") << "GeburtDat" << 0.05 << ""
                                      << "3.11.1950"
                                      << "1950.11.03"
                                      << "03.11.1950";
    QTest::newRow("middle, over a date") << "GeburtDat" << 0.5 << "1900.01.01"
                                         << "3.1.1950"
                                         << "1950.01.03"
                                         << "03.01.1950";
    QTest::newRow("right, over a date, short year") << "TodDat" << 0.9 << "1900.01.01"
                                                    << "1.1.99"
                                                    << "1999.01.01"
                                                    << "01.01.1999";
    QTest::newRow("year alone") << "TodDat" << 0.3 << ""
                                << "1950"
                                << "1950.00.00"
                                << "1950";
    QTest::newRow("month and year over a date") << "GeburtDat" << 0.6 << "1900.05.06"
                                                << "11.1950"
                                                << "1950.11.00" << QString::fromUtf8("Nov 1950");
  }
  void dateTypedAfterAClick() {
    QFETCH(QString, field);
    QFETCH(double, across);
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, datum);
    QFETCH(QString, shown);
    TRDatum* date = NewPersonField(field.toLatin1().constData());
    QVERIFY(date);
    if (!before.isEmpty()) date->SetDatum(before.toStdString());
    ClickAt(desk_.get(), InField(date, across));
    QCOMPARE(QApplication::focusWidget(), date);
    TypeIntoFocus(keys);
    KeyIntoFocus(Qt::Key_Tab);
    QVERIFY2(env_->prompter.asked.empty(), Warning().c_str());
    QVERIFY(QApplication::focusWidget() != date);
    QCOMPARE(QString::fromStdString(date->Datum()), datum);
    QCOMPARE(date->text(), shown);
  }

  void doubleClickAndPasteReplaceTheDate() {
    TRDatum* date = NewPersonField("GeburtDat");
    QVERIFY(date);
    date->SetDatum("1900.01.01");
    QApplication::clipboard()->setText(QStringLiteral("3.11.1950"));
    DoubleClickAt(desk_.get(), InField(date, 0.4));
    KeyIntoFocus(Qt::Key_V, Qt::ControlModifier);
    KeyIntoFocus(Qt::Key_Tab);
    QVERIFY(env_->prompter.asked.empty());
    QCOMPARE(date->Datum(), std::string("1950.11.03"));
  }

  void secondClickPlacesTheCursorForMending() {
    TRDatum* date = NewPersonField("GeburtDat");
    QVERIFY(date);
    date->SetDatum("1900.01.25");
    ClickAt(desk_.get(), InField(date, 0.9));  // takes all
    KeyIntoFocus(Qt::Key_Home);
    KeyIntoFocus(Qt::Key_Delete);
    TypeIntoFocus("0");
    KeyIntoFocus(Qt::Key_Tab);
    QCOMPARE(date->Datum(), std::string("1900.01.05"));
  }

  void unreadableTextIsRefusedAndKept() {
    TRDatum* date = NewPersonField("GeburtDat");
    QVERIFY(date);
    date->SetDatum("1900.01.01");
    ClickAt(desk_.get(), InField(date, 0.7));
    TypeIntoFocus("3.11");
    KeyIntoFocus(Qt::Key_Tab);
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QVERIFY(env_->prompter.asked[0].kind == PromptKind::Error);
    QCOMPARE(QApplication::focusWidget(), date);
    QCOMPARE(date->text(), QStringLiteral("3.11"));
    QCOMPARE(date->Datum(), std::string("1900.01.01"));
  }
};

QTEST_MAIN(DateEntryWindowTest)
#include "DateEntryWindowTest.moc"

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

namespace {

// Clicks at a point of the window as the mouse does: the widget under the
// point gets the press and the release there.
void ClickAt(QWidget* window, QPoint at, bool twice = false) {
  QWidget* target = window->childAt(at);
  QVERIFY2(target, "nothing under the point");
  const QPoint local = target->mapFrom(window, at);
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
  if (twice) QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
}

QWidget* Focus(QWidget* fallback) { return QApplication::focusWidget() ? QApplication::focusWidget() : fallback; }

}  // namespace

class DateEntryWindowTest : public QObject, private TDeskFixture {
  Q_OBJECT

  std::unique_ptr<TDeskView> desk_;

  // A new person's view, opened by Ctrl+N; the named date field of it.
  TRDatum* NewPersonField(const char* name) {
    desk_ = std::make_unique<TDeskView>();
    desk_->show();
    if (!QTest::qWaitForWindowActive(desk_.get())) return nullptr;
    desk_->Startup({Project()});
    SetPrompter(&prompter_);
    QTest::keyClick(Focus(desk_.get()), Qt::Key_N, Qt::ControlModifier);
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
      prompter_.answers = {PromptAnswer::No, PromptAnswer::No, PromptAnswer::No};
      desk_->close();
      desk_.reset();
    }
    Settle();
    SetPrompter(nullptr);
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
    QTest::keyClicks(Focus(desk_.get()), keys);
    QTest::keyClick(Focus(desk_.get()), Qt::Key_Tab);
    QVERIFY2(prompter_.asked.empty(), Warning().c_str());
    QVERIFY(QApplication::focusWidget() != date);
    QCOMPARE(QString::fromStdString(date->Datum()), datum);
    QCOMPARE(date->text(), shown);
  }

  void doubleClickAndPasteReplaceTheDate() {
    TRDatum* date = NewPersonField("GeburtDat");
    QVERIFY(date);
    date->SetDatum("1900.01.01");
    QApplication::clipboard()->setText(QStringLiteral("3.11.1950"));
    ClickAt(desk_.get(), InField(date, 0.4), true);
    QTest::keyClick(Focus(desk_.get()), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(Focus(desk_.get()), Qt::Key_Tab);
    QVERIFY(prompter_.asked.empty());
    QCOMPARE(date->Datum(), std::string("1950.11.03"));
  }

  void secondClickPlacesTheCursorForMending() {
    TRDatum* date = NewPersonField("GeburtDat");
    QVERIFY(date);
    date->SetDatum("1900.01.25");
    ClickAt(desk_.get(), InField(date, 0.9));  // takes all
    QTest::keyClick(Focus(desk_.get()), Qt::Key_Home);
    QTest::keyClick(Focus(desk_.get()), Qt::Key_Delete);
    QTest::keyClicks(Focus(desk_.get()), "0");
    QTest::keyClick(Focus(desk_.get()), Qt::Key_Tab);
    QCOMPARE(date->Datum(), std::string("1900.01.05"));
  }

  void unreadableTextIsRefusedAndKept() {
    TRDatum* date = NewPersonField("GeburtDat");
    QVERIFY(date);
    date->SetDatum("1900.01.01");
    ClickAt(desk_.get(), InField(date, 0.7));
    QTest::keyClicks(Focus(desk_.get()), "3.11");
    QTest::keyClick(Focus(desk_.get()), Qt::Key_Tab);
    QCOMPARE(prompter_.asked.size(), std::size_t{1});
    QVERIFY(prompter_.asked[0].kind == PromptKind::Error);
    QCOMPARE(QApplication::focusWidget(), date);
    QCOMPARE(date->text(), QStringLiteral("3.11"));
    QCOMPARE(date->Datum(), std::string("1900.01.01"));
  }
};

QTEST_MAIN(DateEntryWindowTest)
#include "DateEntryWindowTest.moc"

// The run control a window embeds for its long runs: what it switches on
// while work runs, how the cancel button and the window's close reach the
// work, and that everything is as before afterwards, also after a failure.
#include <QtTest>

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "tests/ui/support/TestEnvironment.h"
#include "ui/widgets/LongRun.h"
#include "ui/widgets/RunControl.h"

class RunControlTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { env_.emplace(); }
  void cleanup() { env_.reset(); }

  void workSeesTheRunAndAFailureRestoresTheWindow() {
    QWidget window;
    TRunControl run(&window);
    QVERIFY(!run.CancelButton()->isEnabled());
    QVERIFY(!run.RequestStop());  // nothing runs
    bool sawRun = false;
    try {
      run.Run([&] {
        sawRun = run.Running() && TLongRun::Active() && run.CancelButton()->isEnabled() &&
                 QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        throw std::runtime_error("Die Platte ist voll.");
      });
      QFAIL("the failure did not come out");
    } catch (const std::runtime_error& e) {
      QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Die Platte ist voll."));
    }
    QVERIFY(sawRun);
    QVERIFY(!run.Running());
    QVERIFY(!TLongRun::Active());
    QVERIFY(!run.CancelButton()->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
  }

  // A button the window keeps on (a dialog's "Abbrechen") stays on after the run.
  void cancelButtonStopsAtTheNextQuestion() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    TRunControl run(&window);
    auto* status = new QLineEdit(&window);
    run.ShowStatusIn(status);
    layout->addWidget(run.Bar());
    layout->addWidget(run.CancelButton());
    layout->addWidget(status);
    run.CancelButton()->setEnabled(true);
    window.show();
    int steps = 0;
    QMetaObject::invokeMethod(run.CancelButton(), "click", Qt::QueuedConnection);
    run.Run([&] {
      for (int i = 1; i <= 10; ++i) {
        ++steps;
        run.Status("Person: " + std::to_string(i));
        run.Progress(i, 10);
        if (run.StopWanted()) return;
      }
    });
    QCOMPARE(steps, 1);
    QVERIFY(run.StopRequested());
    QCOMPARE(run.Bar()->maximum(), 10);
    QCOMPARE(run.Bar()->value(), 1);
    QCOMPARE(status->text(), QStringLiteral("Person: 1"));
    QVERIFY(run.CancelButton()->isEnabled());
    // The next run starts without the old request.
    run.Run([&] { QVERIFY(!run.CancelRequested()); });
  }

  // A finished run leaves the bar full, also when its work put it back to
  // the start at its end; the next run begins again at nothing.
  void aFinishedRunShowsAFullBar() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    TRunControl run(&window);
    layout->addWidget(run.Bar());
    window.show();
    run.Run([&] {
      run.Progress(3, 10);
      run.Progress(0, 100);
    });
    QCOMPARE(run.Bar()->value(), run.Bar()->maximum());
    QCOMPARE(run.Bar()->text(), QStringLiteral("100%"));
    int atStart = -1;
    run.Run([&] { atStart = run.Bar()->value(); });
    QCOMPARE(atStart, 0);
    // A run that fails keeps the bar where it stood.
    try {
      run.Run([&] {
        run.Progress(4, 10);
        throw std::runtime_error("kaputt");
      });
    } catch (const std::runtime_error&) {
    }
    QCOMPARE(run.Bar()->value(), 4);
  }

  // Clicks meant for another window do not reach it while work runs.
  void otherWindowsGetNoInputMeanwhile() {
    QWidget window, other;
    TRunControl run(&window);
    auto* button = new QPushButton(QStringLiteral("Anderes"), &other);
    int clicked = 0;
    connect(button, &QPushButton::clicked, [&] { ++clicked; });
    window.show();
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    run.Run([&] {
      QTest::mouseClick(button, Qt::LeftButton);
      run.LetEventsRun();
    });
    QCOMPARE(clicked, 0);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked, 1);
  }

 private:
  std::optional<uitest::TTestEnvironment> env_;
};

QTEST_MAIN(RunControlTest)
#include "RunControlTest.moc"

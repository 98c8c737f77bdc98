// The message boxes as a user answers them: Enter takes the default button,
// and a warning that asks Yes or No (deleting persons) defaults to "Nein". A
// box belongs to the window that asks and is never hidden beneath a window
// that stays on top.
#include <QtTest>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "ui/widgets/QtPrompter.h"

class QtPrompterTest : public QObject {
  Q_OBJECT

  // Asks, and presses Enter in the box once it is shown.
  static PromptAnswer AnsweredByEnter(PromptKind kind, PromptButtons buttons) {
    QTimer::singleShot(0, [] {
      QTRY_VERIFY(QApplication::activeModalWidget());
      QWidget* box = QApplication::activeModalWidget();
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
    });
    TQtPrompter prompter;
    return prompter.Ask(kind, "Frage", buttons);
  }

 private slots:
  void enterTakesTheSafeAnswerOfAWarning_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("answer");
    QTest::newRow("warning, yes or no") << int(PromptKind::Warning) << int(PromptButtons::YesNo)
                                        << int(PromptAnswer::No);
    QTest::newRow("question, yes or no") << int(PromptKind::Confirmation) << int(PromptButtons::YesNo)
                                         << int(PromptAnswer::Yes);
    QTest::newRow("warning, yes, no or cancel")
        << int(PromptKind::Warning) << int(PromptButtons::YesNoCancel) << int(PromptAnswer::Yes);
    QTest::newRow("error, ok") << int(PromptKind::Error) << int(PromptButtons::Ok) << int(PromptAnswer::Ok);
  }
  void enterTakesTheSafeAnswerOfAWarning() {
    QFETCH(int, kind);
    QFETCH(int, buttons);
    QFETCH(int, answer);
    QCOMPARE(int(AnsweredByEnter(PromptKind(kind), PromptButtons(buttons))), answer);
  }

  // A main window and a window above it that stays on top (as the chart's
  // options and print windows do): asked while either is active, the box is
  // that window's and stays on top itself; with no such window open it is
  // an ordinary box of the window that asks.
  void aBoxIsNeverBeneathAWindowThatStaysOnTop_data() {
    QTest::addColumn<bool>("onTopShown");
    QTest::addColumn<bool>("onTopAsks");
    QTest::newRow("the window on top asks") << true << true;
    QTest::newRow("the main window asks beside it") << true << false;
    QTest::newRow("no window on top") << false << false;
  }
  void aBoxIsNeverBeneathAWindowThatStaysOnTop() {
    QFETCH(bool, onTopShown);
    QFETCH(bool, onTopAsks);
    QWidget main;
    main.resize(400, 300);
    QWidget onTop(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    onTop.resize(200, 150);
    QWidget* asking = onTopAsks ? &onTop : &main;
    // The asking window shown last, and active.
    if (onTopShown && !onTopAsks) onTop.show();
    main.show();
    if (onTopShown && onTopAsks) onTop.show();
    asking->activateWindow();
    QApplication::setActiveWindow(asking);
    QVERIFY(QTest::qWaitForWindowActive(asking));
    QWidget* parent = nullptr;
    bool stays = false;
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(QApplication::activeModalWidget());
      QWidget* box = QApplication::activeModalWidget();
      parent = box->parentWidget();
      stays = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
    });
    // Made for the main window, as the program's prompter is.
    TQtPrompter prompter(&main);
    QCOMPARE(int(prompter.Ask(PromptKind::Information, "Meldung", PromptButtons::Ok)), int(PromptAnswer::Ok));
    QCOMPARE(parent, asking);
    QCOMPARE(stays, onTopShown);
  }
};

QTEST_MAIN(QtPrompterTest)
#include "QtPrompterTest.moc"

// The message boxes as a user answers them: Enter takes the default button,
// and a warning that asks Yes or No (deleting persons) defaults to "Nein".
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
};

QTEST_MAIN(QtPrompterTest)
#include "QtPrompterTest.moc"

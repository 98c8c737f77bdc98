// The window tests' environment itself: what it sets while it lives, the
// answers it gives, and that its end puts back what was there before, so
// that no window test leaks a hook into the next.
#include <QtTest>

#include <QUrl>

#include "core/Clock.h"
#include "core/Host.h"
#include "core/Prompter.h"
#include "core/UserStore.h"
#include "tests/ui/support/TestEnvironment.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/WebBrowser.h"

using namespace uitest;

class TestEnvironmentTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each test function and clears what the tests set outside an environment, so that
  // one test's outer prompter, host or variable does not reach the next.
  void cleanup() {
    SetPrompter(nullptr);
    SetHost(nullptr);
    qunsetenv("XDG_CONFIG_HOME");
    userstore::Reset();
  }

  void hooksAreSetWhileItLivesAndPutBackAfter() {
    TScriptedPrompter before;
    TPlainHost beforeHost;
    SetPrompter(&before);
    SetHost(&beforeHost);
    // A known outer value to compare with after the environment has ended.
    qputenv("XDG_CONFIG_HOME", "/nirgends");
    {
      TTestEnvironment env;
      QCOMPARE(&Prompter(), static_cast<IPrompter*>(&env.prompter));
      QCOMPARE(&Host(), static_cast<IHost*>(&env.host));
      QCOMPARE(QString::fromStdString(userstore::Directory()), env.Path("config") + "/Orvelin/");
      ShowWarning("Achtung");
      Log("eine Zeile");
      QCOMPARE(env.LastPrompt(), QStringLiteral("Achtung"));
      QCOMPARE(env.host.logLines, std::vector<std::string>{"eine Zeile"});
      // Fixed inside the block and never reset by the test itself: only the environment's end can
      // make the clock run again, which the check after the block shows.
      SetClock([] { return TClock::from_time_t(0); });
    }
    QCOMPARE(&Prompter(), static_cast<IPrompter*>(&before));
    QCOMPARE(&Host(), static_cast<IHost*>(&beforeHost));
    // The warning reached the environment's prompter only; the outer one heard nothing.
    QVERIFY(before.asked.empty());
    QCOMPARE(qgetenv("XDG_CONFIG_HOME"), QByteArray("/nirgends"));
    QCOMPARE(userstore::Directory(), std::string("/nirgends/Orvelin/"));
    // The clock fixed in the test runs again (any time after 2020).
    QVERIFY(Now() > TClock::from_time_t(1577836800));
  }

  void anUnsetConfigHomeStaysUnset() {
    qunsetenv("XDG_CONFIG_HOME");
    { TTestEnvironment env; }
    QVERIFY(!qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
  }

  void fileChoicesAreAnsweredInTurn() {
    TTestEnvironment env;
    // The empty second path answers the second choice as cancelled.
    env.AnswerFiles({"/daten/a.ged", ""});
    FileRequest request;
    request.title = QStringLiteral("Erste");
    QCOMPARE(ChooseOpenFile(nullptr, request).value_or("<keine>"), QStringLiteral("/daten/a.ged"));
    request.title = QStringLiteral("Zweite");
    QVERIFY(!ChooseSaveFile(nullptr, request));  // the empty answer: cancelled
    QCOMPARE(env.fileRequests.size(), std::size_t{2});
    QCOMPARE(env.fileRequests[0].title, QStringLiteral("Erste"));
    QVERIFY(env.fileRequests[0].kind == FileRequestKind::Open);
    QCOMPARE(env.fileRequests[1].title, QStringLiteral("Zweite"));
    QVERIFY(env.fileRequests[1].kind == FileRequestKind::Save);
  }

  void theBrowserKeepsThePagesItShows() {
    TTestEnvironment env;
    // While the environment lives, an opener is set, and each page goes into env.opened in the
    // order it was opened.
    QVERIFY(BrowserHandlerExists());
    OpenInBrowser(QUrl::fromLocalFile("/daten/web/index.html"));
    OpenInBrowser(QUrl::fromLocalFile("/daten/web/p1.html"));
    QCOMPARE(env.OpenedFiles(), (QStringList{"/daten/web/index.html", "/daten/web/p1.html"}));
    // Opening a page asks the user nothing.
    QVERIFY(env.prompter.asked.empty());
  }
};

QTEST_MAIN(TestEnvironmentTest)
#include "TestEnvironmentTest.moc"

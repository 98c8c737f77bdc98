/*
 * Sets a test's answers into every process-wide hook while an environment lives, and puts the
 * hooks back when it ends. The constructor first saves the current prompter, host, view manager
 * and XDG_CONFIG_HOME, then points the per-user store into the temporary directory and installs
 * the hooks. The destructor clears the hooks that have no getter, restores the saved ones and the
 * variable, and resets the store again. The file, font and colour choosers and the dialog runner
 * fail the running test and cancel until a test replaces them, as AnswerFiles does.
 */
#include "tests/ui/support/TestEnvironment.h"

#include <QDialog>
#include <QFont>
#include <QtTest>
#include <memory>

#include "core/Clock.h"
#include "core/UserStore.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ColorChooser.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/FontChooser.h"
#include "ui/widgets/WebBrowser.h"

namespace uitest {

namespace {

// QTest::qFail only records the failure and returns, so each caller still gives back its
// cancelling answer and the code under test ends instead of waiting.
void Fail(const QString& what) { QTest::qFail(qPrintable(what), __FILE__, __LINE__); }

}  // namespace

std::optional<QString> UnexpectedFileChoice(const FileRequest& request) {
  Fail(QStringLiteral("a file was asked for that the test does not answer: ") + request.title);
  return std::nullopt;
}

int UnexpectedDialog(QDialog& dialog) {
  Fail(QStringLiteral("a dialog was shown that the test does not answer: ") + dialog.windowTitle());
  return QDialog::Rejected;
}

TTestEnvironment::TTestEnvironment()
    : previousPrompter_(&Prompter()), previousHost_(&Host()), previousViews_(ViewManager()) {
  // An unset variable stays an empty optional, so the destructor unsets it rather than leaving it
  // set to an empty value.
  if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) previousConfigHome_ = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
  // Reset after the variable changes, so that the store's directory follows it into the temporary
  // directory (config/Orvelin/ there, as the environment's own test checks).
  userstore::Reset();
  SetPrompter(&prompter);
  SetHost(&host);
  // The opener captures this, so it must not outlive the environment; the destructor clears it
  // before anything else is restored.
  SetBrowserOpener([this](const QUrl& url) {
    opened << url;
    return true;
  });
  SetFileChooser(UnexpectedFileChoice);
  SetDialogRunner(UnexpectedDialog);
  SetFontChooser([](const QFont&) -> std::optional<QFont> {
    Fail(QStringLiteral("a font was asked for that the test does not answer"));
    return std::nullopt;
  });
  SetColorChooser([](int) -> std::optional<int> {
    Fail(QStringLiteral("a colour was asked for that the test does not answer"));
    return std::nullopt;
  });
}

TTestEnvironment::~TTestEnvironment() {
  // The choosers and the runner have no getter: the program's own come back.
  SetClock({});
  SetColorChooser({});
  SetFontChooser({});
  SetDialogRunner({});
  SetFileChooser({});
  SetBrowserOpener({});
  // The view manager is put back although the constructor never replaced it, so a manager a test
  // installs does not reach the next test.
  SetViewManager(previousViews_);
  SetHost(previousHost_);
  SetPrompter(previousPrompter_);
  if (previousConfigHome_) qputenv("XDG_CONFIG_HOME", *previousConfigHome_);
  else qunsetenv("XDG_CONFIG_HOME");
  // A second reset, after the variable is restored, makes the store follow the outer directory
  // again.
  userstore::Reset();
}

void TTestEnvironment::ReclaimPrompter() { SetPrompter(&prompter); }

void TTestEnvironment::AnswerFiles(const QStringList& paths) {
  // Shared so that every copy of the chooser keeps one list that each call shortens. Example with
  // {"a", ""}: the first choice gets "a", the second is cancelled, and a third fails the test.
  auto left = std::make_shared<QStringList>(paths);
  SetFileChooser([this, left](const FileRequest& request) -> std::optional<QString> {
    // Recorded before the answer is picked, so an unexpected request also shows in fileRequests.
    fileRequests.push_back(request);
    if (left->isEmpty()) return UnexpectedFileChoice(request);
    const QString path = left->takeFirst();
    if (path.isEmpty()) return std::nullopt;
    return path;
  });
}

QString TTestEnvironment::LastPrompt() const {
  return prompter.asked.empty() ? QString() : QString::fromStdString(prompter.asked.back().text);
}

QStringList TTestEnvironment::OpenedFiles() const {
  QStringList files;
  for (const QUrl& url : opened) files << url.toLocalFile();
  return files;
}

}  // namespace uitest

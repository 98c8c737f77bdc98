// One per window test function: a temporary directory that also holds the
// per-user store, and every process-wide hook of the program set to a test's
// answer. While it lives, questions go to its scripted prompter, pages to its
// list of opened addresses, and a file, font or colour choice or a modal
// dialog that no test answers fails the test instead of waiting for a user.
// Its end puts every hook back, so that no test leaks into the next: the
// prompter, host, view manager and per-user store as they were, the
// choosers, dialog runner, browser and clock as the program has them (they
// have no getter), so environments are not nested.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <optional>
#include <vector>

#include "core/Host.h"
#include "core/Prompter.h"
#include "ui/widgets/FileChooser.h"

class QDialog;
class TViewManager;

namespace uitest {

class TTestEnvironment {
 public:
  TTestEnvironment();
  ~TTestEnvironment();
  TTestEnvironment(const TTestEnvironment&) = delete;
  TTestEnvironment& operator=(const TTestEnvironment&) = delete;

  // A path in the temporary directory.
  QString Path(const QString& name) const { return dir.filePath(name); }
  // The main window puts its message boxes in place of the prompter when it
  // is made; this makes the scripted prompter current again.
  void ReclaimPrompter();
  // Answers the file choices to come in turn with these paths (an empty
  // one: the user cancelled); a choice beyond them fails the test. The
  // requests are kept in fileRequests.
  void AnswerFiles(const QStringList& paths);
  // The text of the last question or message, empty when none came.
  QString LastPrompt() const;
  // The local files of the addresses opened in the browser.
  QStringList OpenedFiles() const;

  QTemporaryDir dir;
  TScriptedPrompter prompter;
  TPlainHost host;
  QList<QUrl> opened;  // what the browser was asked to show
  std::vector<FileRequest> fileRequests;

 private:
  IPrompter* previousPrompter_;
  IHost* previousHost_;
  TViewManager* previousViews_;
  std::optional<QByteArray> previousConfigHome_;
};

// The answers a test has not scripted: each records a failure of the
// running test and cancels, so that it ends rather than waits offscreen.
std::optional<QString> UnexpectedFileChoice(const FileRequest& request);
int UnexpectedDialog(QDialog& dialog);

}  // namespace uitest

// What the main-window tests share: databases made in a temporary
// directory, small views and person lists that record what the main window
// and the view manager ask of them, and helpers to find actions and log lines.
#pragma once

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ui/base/AhnenView.h"
#include "ui/base/ViewManager.h"

class TDeskView;
class TRDatum;

namespace uitest {

// A new database in dir (created when missing) with a project file of the
// given text under name; the path of the project file. Unless the text says
// otherwise, the tip of the day is off: its modal dialog would wait for a
// user in every test that opens a database.
QString MakeDatabase(const QString& dir, const QByteArray& projectText, const QString& name = "Test.ov");
// A person with these names inserted into the open database; its id.
int AddPerson(const std::string& vorname, const std::string& nachname);

QAction* Action(QWidget* w, const char* name);
bool LogHas(TDeskView& desk, const QString& line);
QStringList LogLines(TDeskView& desk);
// The sub-windows of the MDI area that are not closed.
int OpenWindows(TDeskView& desk);
// Lets closed windows go (their deletion is deferred).
void Settle();

// A view of any kind: shows the person it is given, reads it anew when
// asked, and counts the calls of the main window.
class TTestView : public TAhnenView {
  Q_OBJECT

 public:
  explicit TTestView(QWidget* parent = nullptr);

  std::unique_ptr<TPerson> GetPerson() override;
  void setPerson(std::unique_ptr<TPerson> person) override;
  void DeleteCommand() override;
  void DeleteMarriageCommand() override { ++marriageDeletes; }
  bool CanDeleteMarriage() const override { return marriageChosen; }
  // The change events it heard, as "person 3", "marriage- 7", "link 2".
  void PersonChanged(int id) override { heard.push_back("person " + std::to_string(id)); }
  void PersonDeleted(int id) override { heard.push_back("person- " + std::to_string(id)); }
  void MarriageChanged(int id, int, int) override { heard.push_back("marriage " + std::to_string(id)); }
  void MarriageDeleted(int id, int, int) override { heard.push_back("marriage- " + std::to_string(id)); }
  void LinkChanged(int id, int, int) override { heard.push_back("link " + std::to_string(id)); }

  QLineEdit* edit = nullptr;
  TRDatum* date = nullptr;
  bool refuseClose = false;
  bool closeOnDelete = false;
  bool marriageChosen = false;
  int personsSet = 0;
  int deletes = 0;
  int marriageDeletes = 0;
  std::vector<std::string> heard;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// A person list with its marked persons.
class TTestList : public TSuchenDlg {
  Q_OBJECT

 public:
  explicit TTestList(std::vector<int> marked, QWidget* parent = nullptr);
  std::unique_ptr<TPerson> GetSelectedPerson() override;
  std::vector<std::unique_ptr<TPerson>> GetSelectedPersons() override;

  QListWidget* list = nullptr;
  std::vector<int> marked;
};

// Makes TTestView the view of the kinds given while it lives; the windows'
// own views come back after it.
class TTestFactories {
 public:
  explicit TTestFactories(std::initializer_list<int> kinds);
  ~TTestFactories();
  TTestFactories(const TTestFactories&) = delete;
  TTestFactories& operator=(const TTestFactories&) = delete;

 private:
  std::vector<std::pair<int, TViewFactory>> before_;
};

// Answers the print settings dialog that a print command shows first: the
// page it opened on goes into *shownPage (-2 stays when none was shown) and
// the dialog is left with "&Weiter". Until the next call with nullptr, after
// which a dialog fails the test again.
void AnswerPrintSettings(int* shownPage);

}  // namespace uitest

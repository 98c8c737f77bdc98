// What the tests of the person data view share: a fresh database in the
// directory of a test environment, opened through its project file, persons
// made in it, views shown and active, drops of persons onto lists, and typing.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <vector>

#include "core/Configuration.h"
#include "core/Host.h"
#include "core/Project.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "db/Schema.h"
#include "tests/ui/support/Children.h"
#include "tests/ui/support/TestEnvironment.h"
#include "ui/base/ViewManager.h"
#include "ui/person/PersonStdView.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"

namespace pvtest {

// The project file of a new database with some keys set otherwise.
struct TSetting {
  std::string section, key, value;
};

std::string ProjectText(const std::string& mediaDir, const std::vector<TSetting>& settings);

// One per test function: it holds the test's environment, so that every
// hook the test sets is put back when the database closes.
class TDatabase {
 public:
  explicit TDatabase(const std::vector<TSetting>& settings = {});
  ~TDatabase();
  // Closes the database and opens it again.
  void Reopen();
  std::string Path() const { return FromQ(dir.path()) + "/"; }

  uitest::TTestEnvironment env;
  QTemporaryDir& dir = env.dir;
  TScriptedPrompter& prompter = env.prompter;
  TPlainHost& host = env.host;
  QString project;
};

// A new person in the open database; its id.
int NewPerson(const std::string& vorname, const std::string& nachname, int sex, int vater = 0, int mutter = 0);

std::string Caption(int id);

// A view of the person, shown and active, as the view manager would leave it.
TPersonStdView* OpenView(int id);

// Closes the view without questions and lets it go.
void Discard(TPersonStdView* view);

using uitest::Child;

void ShowPage(TPersonStdView* view, int page);

// Drags the person onto the list and drops it there; false when the list
// did not take the drag.
bool DropPerson(QWidget* list, int personId);

// Tabs into a field and types to whatever has the focus then (a combo box's
// text, a date field's entry form).
void TypeInto(QWidget* field, const QString& text);

QStringList Entries(const QListWidget* list);

}  // namespace pvtest

/*
 * Sets up person-view tests on a database of their own: files, a media folder and a project file
 * whose settings can be overridden. It also provides helpers that add persons, open and discard
 * views, and drop or type input the way a user would.
 */
#include "tests/ui/support/PersonViewTestSupport.h"

#include "tests/ui/support/UserInput.h"
#include "ui/widgets/PersonMime.h"

namespace pvtest {

TDatabase::TDatabase(const std::vector<TSetting>& settings) {
  // The database files, the media folder and Test.ov are all created inside dir, and the project
  // is opened last so that it finds them.
  const std::string path = FromQ(dir.path()) + "/";
  CreateDatabaseFiles(path, "");
  QDir(dir.path()).mkpath("media");
  project = dir.filePath("Test.ov");
  QFile f(project);
  f.open(QIODevice::WriteOnly);
  f.write(QByteArray::fromStdString(ProjectText(path + "media/", settings)));
  f.close();
  OpenProject(FromQ(project));
}

TDatabase::~TDatabase() { CloseProject(); }

// Closing is verified before reopening the same project file, so that tests see what was written
// to disk.
void TDatabase::Reopen() {
  QVERIFY(CloseProject());
  OpenProject(FromQ(project));
}

std::string ProjectText(const std::string& mediaDir, const std::vector<TSetting>& settings) {
  // Each setting replaces an existing key=value line in its section, or is inserted right after
  // the header when the key is absent. A section that is missing is appended with its line at the
  // end. For example, {A, x, 1} on "[A]", "x=0" gives "[A]", "x=1".
  QStringList lines = ToQ(NewProjectFileText("Test", mediaDir)).split("\r\n");
  for (const TSetting& s : settings) {
    const QString header = "[" + ToQ(s.section) + "]", line = ToQ(s.key + "=" + s.value);
    int at = lines.indexOf(header);
    if (at < 0) {
      lines << header << line;
      continue;
    }
    int end = at + 1;
    while (end < lines.size() && !lines[end].startsWith('[')) ++end;
    bool replaced = false;
    for (int i = at + 1; i < end; ++i)
      if (lines[i].startsWith(ToQ(s.key) + "=")) lines[i] = line, replaced = true;
    if (!replaced) lines.insert(at + 1, line);
  }
  return FromQ(lines.join("\r\n"));
}

int NewPerson(const std::string& vorname, const std::string& nachname, int sex, int vater, int mutter) {
  TPersonDetail p;
  p.Vorname = vorname;
  p.Nachname = nachname;
  p.Geschlecht = sex;
  p.Vater = vater;
  p.Mutter = mutter;
  AhnenDB->insert(p);
  return p.Id;
}

std::string Caption(int id) { return AhnenDB->personText(id); }

TPersonStdView* OpenView(int id) {
  auto* view = new TPersonStdView;
  view->setPerson(AhnenDB->getPerson(id));
  view->show();
  QApplication::setActiveWindow(view);
  if (!QTest::qWaitForWindowActive(view)) qWarning("view not active");
  return view;
}

void Discard(TPersonStdView* view) {
  QPointer<TPersonStdView> guard(view);
  // A null view is ignored rather than deleted.
  if (!guard) return;
  delete view;
}

void ShowPage(TPersonStdView* view, int page) { Child<QTabWidget>(view, "PageControl")->setCurrentIndex(page); }

bool DropPerson(QWidget* list, int personId) {
  auto* view = qobject_cast<QAbstractItemView*>(list);
  QWidget* target = view ? view->viewport() : list;
  const std::unique_ptr<QMimeData> data = PersonMime({personId});
  // Enter, move and drop all go to one point near the top left. The function returns false at the
  // first event the target does not accept.
  const QPoint at(5, 5);
  QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  if (!move.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

void TypeInto(QWidget* field, const QString& text) {
  // The field takes the focus first, because the typed text goes to whatever widget has the focus.
  field->setFocus(Qt::TabFocusReason);
  uitest::TypeIntoFocus(text);
}

QStringList Entries(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

}  // namespace pvtest

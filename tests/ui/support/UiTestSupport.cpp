#include "tests/ui/support/UiTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "db/AhnenDB.h"
#include "db/Schema.h"
#include "tests/ui/support/TestEnvironment.h"
#include "ui/base/DruckEinstellungenDlg.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RDatum.h"

namespace uitest {

QString MakeDatabase(const QString& dir, const QByteArray& projectText, const QString& name) {
  QDir().mkpath(dir);
  const QString base = dir.endsWith('/') ? dir : dir + "/";
  // Database files are made only when Person.DB is missing, so a second call on the same directory
  // keeps its data and writes just another project file.
  if (!QFile::exists(base + "Person.DB")) CreateDatabaseFiles(FromQ(base), "");
  QByteArray text = projectText;
  // Example: a text without "[Options]" gets the section appended with 8=False; a text with the
  // section but no "8=" line gets 8=False right after a "[Options]\r\n" header; a text that sets 8
  // keeps its value.
  if (!text.contains("[Options]")) text += "\r\n[Options]\r\n8=False\r\n";
  else if (!text.contains("\n8=")) text.replace("[Options]\r\n", "[Options]\r\n8=False\r\n");
  QFile f(base + name);
  f.open(QIODevice::WriteOnly);
  f.write(text);
  return f.fileName();
}

int AddPerson(const std::string& vorname, const std::string& nachname) {
  TPerson p;
  p.Vorname = vorname;
  p.Nachname = nachname;
  AhnenDB->insert(p);
  return p.Id;
}

QAction* Action(QWidget* w, const char* name) { return w->findChild<QAction*>(QString::fromLatin1(name)); }

QStringList LogLines(TDeskView& desk) { return desk.LogWindow()->toPlainText().split('\n'); }

bool LogHas(TDeskView& desk, const QString& line) { return LogLines(desk).contains(line); }

int OpenWindows(TDeskView& desk) {
  int n = 0;
  for (QMdiSubWindow* sub : desk.MdiArea()->subWindowList())
    if (!sub->isHidden() && sub->widget() && (sub->isMinimized() || !sub->widget()->isHidden())) ++n;
  return n;
}

void Settle() {
  // A window that closed itself takes its sub-window in a second step.
  for (int i = 0; i < 2; ++i) {
    QCoreApplication::processEvents();
    // Deferred deletions are sent explicitly, since processEvents called from here may leave them
    // posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TTestView::TTestView(QWidget* parent) : TAhnenView(parent) {
  auto* layout = new QVBoxLayout(this);
  edit = new QLineEdit(this);
  edit->setObjectName(QStringLiteral("TestEdit"));
  date = new TRDatum(this);
  date->setObjectName(QStringLiteral("TestDatum"));
  layout->addWidget(edit);
  layout->addWidget(date);
  resize(300, 200);
}

std::unique_ptr<TPerson> TTestView::GetPerson() {
  if (!person_) return nullptr;
  // With an open database the person is read anew by id; without one it is a copy of the person
  // last given.
  return AhnenDB ? AhnenDB->getPerson(person_->Id) : std::make_unique<TPerson>(*person_);
}

void TTestView::setPerson(std::unique_ptr<TPerson> person) {
  person_ = std::move(person);
  ++personsSet;
  UpdateCaption();
}

void TTestView::DeleteCommand() {
  ++deletes;
  if (closeOnDelete) {
    // Closing the parent (the sub-window) plays a view that closes itself after a delete; Settle
    // lets the sub-window go.
    if (QWidget* sub = parentWidget()) sub->close();
  }
}

void TTestView::closeEvent(QCloseEvent* event) {
  // With refuseClose set, a close attempt fails and the view stays open.
  if (refuseClose) event->ignore();
  else event->accept();
}

TTestList::TTestList(std::vector<int> ids, QWidget* parent) : TSuchenDlg(parent), marked(std::move(ids)) {
  auto* layout = new QVBoxLayout(this);
  list = new QListWidget(this);
  list->setObjectName(QStringLiteral("Liste"));
  layout->addWidget(list);
}

std::unique_ptr<TPerson> TTestList::GetSelectedPerson() {
  if (marked.empty()) return nullptr;
  // Only the first marked id counts as the selected person; with none marked the answer is null.
  return AhnenDB->getPerson(marked.front());
}

std::vector<std::unique_ptr<TPerson>> TTestList::GetSelectedPersons() {
  std::vector<std::unique_ptr<TPerson>> persons;
  for (int id : marked) persons.push_back(AhnenDB->getPerson(id));
  return persons;
}

TTestFactories::TTestFactories(std::initializer_list<int> kinds) {
  for (int kind : kinds) {
    // The earlier factory of each kind is saved in order. A kind given twice saves the test
    // factory the second time, and the reverse restore in the destructor still ends with the first
    // saved one.
    before_.emplace_back(kind, ViewFactory(kind));
    RegisterViewFactory(kind, [] { return new TTestView; });
  }
}

TTestFactories::~TTestFactories() {
  for (auto it = before_.rbegin(); it != before_.rend(); ++it) RegisterViewFactory(it->first, it->second);
}

void AnswerPrintSettings(int* shownPage) {
  if (!shownPage) {
    SetDialogRunner(UnexpectedDialog);
    return;
  }
  *shownPage = -2;
  SetDialogRunner([shownPage](QDialog& d) {
    auto* dlg = qobject_cast<TDruckEinstellungenDlg*>(&d);
    // Any other dialog is rejected without failing the test.
    if (!dlg) return int(QDialog::Rejected);
    *shownPage = dlg->CurrentPage();
    // The click lets the dialog set its own result, which becomes the runner's answer.
    dlg->findChild<QPushButton*>("WeiterBtn")->click();
    return dlg->result();
  });
}

}  // namespace uitest

// The main window: construction, start-up, and the opening and closing of
// databases.
#include "ui/desk/DeskView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/Paths.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "exchange/gedcom/GedZip.h"
#include "ui/base/FrameHooks.h"
#include "ui/base/Help.h"
#include "ui/desk/AppIcon.h"
#include "ui/desk/StartDlg.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/LongRun.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/StatusProgress.h"
#include "ui/widgets/WebBrowser.h"

namespace {

// Status messages are cleared by statusTimer_ after 10 seconds.
constexpr int kStatusMillis = 10000;
// The log window keeps at most this many blocks; Qt drops the oldest first.
constexpr int kLogLines = 200;
// Tool-tip wake-up delay in milliseconds, returned by THintStyle.
constexpr int kHintDelayMillis = 100;

// Hints come quickly: the weekday of a date is read in passing.
class THintStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  // Only the wake-up delay is changed; every other hint comes from the wrapped style.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return kHintDelayMillis;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

}  // namespace

// Builds the MDI area over the hidden log window, the status timer, the menus and the tool bar,
// then connects the registered commands. Only after that does it register itself with the core as
// host, view manager and prompter, disable the database commands and load the recent files.
TDeskView::TDeskView(QWidget* parent) : QMainWindow(parent), prompter_(this) {
  setObjectName(QStringLiteral("DeskView"));
  setWindowIcon(AppIcon());
  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  mdi_ = new QMdiArea(client);
  mdi_->setObjectName(QStringLiteral("MdiArea"));
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  logWindow_ = new QPlainTextEdit(client);
  logWindow_->setObjectName(QStringLiteral("LogWindow"));
  logWindow_->setReadOnly(true);
  logWindow_->setMaximumBlockCount(kLogLines);
  logWindow_->setMaximumHeight(180);
  logWindow_->hide();
  layout->addWidget(mdi_, 1);
  layout->addWidget(logWindow_);
  setCentralWidget(client);

  statusBar()->setObjectName(QStringLiteral("StatusBar"));
  statusTimer_ = new QTimer(this);
  statusTimer_->setObjectName(QStringLiteral("StatusBarTimer"));
  // Single-shot: one timeout clears the message once kStatusMillis have passed.
  statusTimer_->setSingleShot(true);
  statusTimer_->setInterval(kStatusMillis);
  connect(statusTimer_, &QTimer::timeout, this, [this] {
    statusTimer_->stop();
    statusBar()->clearMessage();
  });

  BuildMenus();
  BuildToolBar();
  ConnectRegisteredCommands();
  setAcceptDrops(true);
  // The application style is wrapped only once, keeping the current style by name; a style that is
  // already a THintStyle is left alone.
  if (!dynamic_cast<THintStyle*>(QApplication::style()))
    QApplication::setStyle(new THintStyle(QApplication::style()->name()));
  // An application-wide filter, removed first thing in the destructor.
  qApp->installEventFilter(this);

  SetHost(this);
  views_ = new TMdiViewManager(this);
  SetViewManager(views_);
  CreateToolWindows();
  SetPrompter(&prompter_);
  SetCaption(kProgramCaption);
  // Nothing is open yet, so the commands that need a database start disabled.
  EnableDatabaseCommands(false, false);
  recent_.Load();
  RebuildRecentMenu();
}

TDeskView::~TDeskView() {
  qApp->removeEventFilter(this);
  // The child windows close after this: their activations no longer matter.
  mdi_->disconnect(this);
  // The core must not call into a window that is gone.
  Config.reset();
  SetPrompter(nullptr);
  SetHost(nullptr);
  // The view manager is cleared only if it is still this window's, so a different registered
  // manager is left alone.
  if (ViewManager() == views_) SetViewManager(nullptr);
}

// A database counts as open only when both the configuration and the database object exist.
bool TDeskView::DatabaseOpen() const { return Config && AhnenDB; }

bool TDeskView::ReadOnlyDatabase() const { return Config && Config->NurLesen; }

void TDeskView::ShowOpenError(const std::exception& e, bool atStartup) {
  // Configuration errors, and any error after start-up, show their own text; other start-up errors
  // get a "Fehler: " prefix.
  if (dynamic_cast<const EConfiguration*>(&e) || !atStartup) ShowErrorBox(e.what());
  else ShowErrorBox(std::string("Fehler: ") + e.what());
}

namespace {

// A ".ged" ending in any case, or a name IsGedZipName accepts.
bool IsGedcomName(const QString& path) {
  return path.endsWith(QStringLiteral(".ged"), Qt::CaseInsensitive) || IsGedZipName(FromQ(path));
}

}  // namespace

void TDeskView::Startup(const QStringList& arguments) {
  // Only the first argument is looked at.
  const QString given = arguments.isEmpty() ? QString() : arguments.front();
  if (!given.isEmpty() && IsGedcomName(given)) {
    StartGedcomImport(given);
    return;
  }
  // No database ever opened: the program's very first start.
  const bool neverOpened = recent_.MostRecent().empty();
  bool firstStart = false;
  try {
    if (!given.isEmpty()) {
      Log("Mitgegebenes INI-File: \"" + FromQ(given) + "\"");
      OpenProjectShown(FromQ(given));
      // Reached only when the open did not throw, so a file that fails to open never joins the
      // recent list.
      recent_.Add(Config->ConfigFileName);
      recent_.Store();
      RebuildRecentMenu();
    } else if (const std::string last = recent_.MostRecent(); !last.empty() && FileExists(last)) {
      Log("Registry-INI-File: \"" + last + "\"");
      OpenProjectShown(last);
    } else {
      // If opening throws, firstStart stays false, so no start window appears after the error.
      firstStart = true;
    }
  } catch (const std::exception& e) {
    ShowOpenError(e, true);
  }
  // Updated whether or not a database opened.
  UpdateWritingCommands();
  // A start that opens no database (nothing given, no recent file that still
  // exists), and the program's very first start even with a database given,
  // open the help: it shows a newcomer where to begin. Without a browser it
  // waits until asked for, when the user is told why it does not open.
  if ((firstStart || neverOpened) && BrowserHandlerExists()) Guarded([] { ShowHelp(kHelpContents); });
  // The start opens a database as a recent file does.
  if (ProjectOpen()) AfterOpenSteps(false);
  else if (firstStart) ShowStartWindow();
}

void TDeskView::OpenProjectShown(const std::string& path) {
  // The status message lasts as long as shown, which ends when OpenProject returns or throws.
  TStatusProgress shown(statusBar(), QStringLiteral("Datenbank wird geöffnet: %1 ...").arg(ToQ(path)));
  OpenProject(path);
}

void TDeskView::ShowStartWindow() {
  // With a start window already present nothing happens, not even raising it.
  if (findChild<TStartDlg*>()) return;
  auto* start = new TStartDlg(this, DataPath());
  start->show();
  start->raise();
  start->activateWindow();
}

void TDeskView::StartGedcomImport(const QString& file) {
  Log("Mitgegebene GEDCOM-Datei: \"" + FromQ(file) + "\"");
  FileRequest request;
  // The chooser starts in the folder of the most recent database, with its name filled in.
  request.title = QStringLiteral("Datenbank für den Import von %1 wählen").arg(ToQ(ExtractFileName(FromQ(file))));
  request.filter = QStringLiteral("Orvelin-Datenbank (*.ov)");
  request.defaultSuffix = QStringLiteral("ov");
  if (const std::string last = recent_.MostRecent(); !last.empty()) {
    request.directory = ToQ(ExtractFilePath(last));
    request.fileName = ToQ(ExtractFileName(last));
  }
  const auto project = ChooseOpenFile(this, request);
  if (project) OpenFile(*project, QStringLiteral("Neuer ini-File: ") + *project, false);
  // A cancelled choice or a failed open ends in the start window instead of the import.
  if (!ProjectOpen()) {
    UpdateWritingCommands();
    ShowStartWindow();
    return;
  }
  // A read-only database gets a warning, and the import is not started.
  if (ReadOnlyDatabase()) {
    ShowWarning("Die Datenbank ist auf \"Daten nur lesen\" eingestellt; es wird nichts eingelesen.");
    return;
  }
  FrameHooks().importGedcom(*this, FromQ(file));
}

void TDeskView::OpenFile(const QString& path, const QString& logLine, bool startPerson) {
  // An open database that refuses to close stops the open before anything is logged.
  if (ProjectOpen() && !CloseDatabaseSteps()) return;
  Log(FromQ(logLine));
  try {
    OpenProjectShown(FromQ(path));
  } catch (const std::exception& e) {
    // On failure the recent list is left as it was, and the commands reflect that nothing is open.
    UpdateWritingCommands();
    ShowOpenError(e, false);
    return;
  }
  recent_.Add(Config->ConfigFileName);
  recent_.Store();
  RebuildRecentMenu();
  UpdateWritingCommands();
  AfterOpenSteps(startPerson);
}

// Passes startPerson true, as OpenDatabaseFile does; recent files and the GEDCOM start pass false.
void TDeskView::OpenCommand() {
  if (RefuseWhileLongRun()) return;
  FileRequest request;
  request.title = QStringLiteral("Orvelin-Datenbank öffnen");
  request.filter = QStringLiteral("Orvelin-Datenbank (*.ov)");
  request.defaultSuffix = QStringLiteral("ov");
  const auto path = ChooseOpenFile(this, request);
  if (!path) return;
  OpenFile(*path, QStringLiteral("Neuer ini-File: ") + *path, true);
}

void TDeskView::OpenDatabaseFile(const std::string& projectFile) {
  OpenFile(ToQ(projectFile), ToQ("Neuer ini-File: " + projectFile), true);
}

void TDeskView::OpenRecent(int index) {
  if (RefuseWhileLongRun()) return;
  const auto& files = recent_.Files();
  // An index outside the recent list is ignored.
  if (index < 0 || index >= static_cast<int>(files.size())) return;
  const QString path = ToQ(files[static_cast<std::size_t>(index)]);
  OpenFile(path, QStringLiteral("Neuer ini-File: ") + path, false);
}

bool TDeskView::CloseDatabaseSteps() {
  bool closed = false;
  try {
    closed = CloseProject();
  } catch (const std::exception& e) {
    // Told once; the close counts only when the tables did close, so that
    // no view outlives its database.
    ShowErrorBox(e.what());
    closed = !ProjectOpen();
  }
  // The commands are updated whatever the close returned, including after an error.
  UpdateWritingCommands();
  return closed;
}

bool TDeskView::CloseCommand() {
  // During a long run this returns false without touching the database.
  if (RefuseWhileLongRun()) return false;
  return CloseDatabaseSteps();
}

void TDeskView::ExitCommand() {
  if (RefuseWhileLongRun()) return;
  // close() returns false when closeEvent ignores the event, and then the program keeps running.
  if (!CloseDatabaseSteps() || !close()) return;
  // Ending the program ends it, whatever else is still shown.
  QCoreApplication::quit();
}

void TDeskView::closeEvent(QCloseEvent* event) {
  // Checked here too, so closing the window during a long run only warns and keeps the window.
  if (TLongRun::Active()) {
    ShowWarning(kLongRunBusyText);
    event->ignore();
    return;
  }
  if (!CloseDatabaseSteps()) {
    event->ignore();
    return;
  }
  // Tool windows go with the main window: none keeps the program alive.
  for (QWidget* child : findChildren<QWidget*>())
    if (child->isWindow() && child->isVisible()) child->hide();
  event->accept();
}

bool TDeskView::CloseForMaintenance(const std::string& message) {
  if (RefuseWhileLongRun()) return false;
  // Nothing open: true without asking. Declining the question returns false and leaves the
  // database open.
  if (!Config) return true;
  if (!ConfirmYesNo(message + "\n\nWollen Sie fortfahren?")) return false;
  return CloseDatabaseSteps();
}

void TDeskView::NewDatabaseCommand() {
  if (RefuseWhileLongRun()) return;
  // A database that will not close gets a warning, and the new-database dialog is not shown.
  if (Config && !CloseDatabaseSteps()) {
    ShowWarning("Da geöffnete Datenbank nicht geschlossen wurde, konnte keine neue Datenbank erstellt werden.");
    return;
  }
  FrameHooks().newDatabase(*this);
}

QAction* TDeskView::Command(const char* objectName) const {
  // Searches all descendants by object name and returns null when no action has that name.
  return findChild<QAction*>(QString::fromLatin1(objectName));
}

// The role is the index into toolWindows_, filled by CreateToolWindows.
IToolWindow* TDeskView::ToolWindow(TToolWindowRole role) const { return toolWindows_[static_cast<std::size_t>(role)]; }

// Only the configuration is made here: unlike OpenFile there is no status message and no
// after-open steps.
void TDeskView::OpenCreatedDatabase(const std::string& projectFile) {
  if (Config && !CloseDatabaseSteps()) return;
  try {
    Config = std::make_unique<TConfiguration>(projectFile);
  } catch (const EConfiguration& e) {
    Config.reset();
    ShowErrorBox(e.what());
  }
  // Reached even when the configuration could not be read, so the file still joins the recent
  // list.
  recent_.Add(projectFile);
  recent_.Store();
  RebuildRecentMenu();
  UpdateWritingCommands();
}

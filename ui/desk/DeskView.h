// TDeskView: the main window, a multiple-document frame. It opens and closes
// databases through the project file, keeps the recent files, carries the
// menus, the tool bar "Panel1", the status line and the hidden log window
// of 200 lines, and is the host of the core (window steps of opening and
// closing, person views affected by changes). It knows the features' windows
// only through the registries of ui/base: their commands (DeskCommand.h),
// view kinds (ViewManager.h), tool windows (ToolWindow.h) and the steps
// they take for it (FrameHooks.h). Commands nobody registers are in the
// menus, disabled, under their object names.
// Closing the window is refused while a database stays open.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

#include "core/Host.h"
#include "core/RecentFiles.h"
#include "ui/base/Desk.h"
#include "ui/desk/MdiViewManager.h"
#include "ui/widgets/QtPrompter.h"

class QAction;
class QMdiArea;
class QMenu;
class QPlainTextEdit;
class QTimer;
class QToolBar;
struct TDeskCommand;

class TDeskView : public QMainWindow, public IHost, public IDesk {
  Q_OBJECT

 public:
  explicit TDeskView(QWidget* parent = nullptr);
  ~TDeskView() override;

  // Opens the project file of the command line, or else the most recent one;
  // with neither it shows the start window (TStartDlg), and at the very
  // first start the help page too. A GEDCOM file or GEDZIP archive on the
  // command line asks for the database to import into, opens it and shows
  // the import window for the file.
  void Startup(const QStringList& arguments);
  // The start window, over the empty main window.
  void ShowStartWindow();

  // "&Datenbank"
  // "&Oeffnen...": asks for a project file and opens it.
  void OpenCommand();
  void OpenRecent(int index);
  // "&Schliessen": closes the open database; false when a window refused
  // or a long run is active.
  bool CloseCommand();
  // "&Beenden": closes the database, then the window.
  void ExitCommand();
  // "&Neu...": closes the open database, then the new-database dialog.
  void NewDatabaseCommand();
  // --- what the features' commands and windows see (IDesk) --------------
  QWidget* Window() override { return this; }
  TMdiViewManager* Views() const override { return views_; }
  QAction* Command(const char* objectName) const override;
  IToolWindow* ToolWindow(TToolWindowRole role) const override;
  bool CloseForMaintenance(const std::string& message) override;
  void OpenCreatedDatabase(const std::string& projectFile) override;
  // Archives open the database they wrote or restored this way.
  void OpenDatabaseFile(const std::string& projectFile) override;

  // "&Bearbeiten" on the focused text control.
  void CutCommand();
  void CopyCommand();
  void PasteCommand();
  void DeleteTextCommand();
  void SelectAllCommand();
  void UndoCommand();
  void RedoCommand();
  void UpdateClipboardItems();
  // The enabling rules applied when "&Bearbeiten" opens.
  void UpdateEditMenu();
  void UpdateViewMenu();
  void UpdatePersonMenu();

  // "&Person"
  void NewPersonCommand();
  void DeletePersonCommand();
  void DeleteMarriageCommand();
  // Triggers the active person view's relative command of that object name.
  void RelativeCommand(const char* viewAction);
  // "&Suchen" and "&Erweiterte Suche": show or hide the search window.
  void QuickSearchCommand();
  void ExtendedSearchCommand();

  // "&Ansicht" and "&Einstellungen"
  void SetExtendedSearchDefault(bool on);
  void SetNewWindows(bool on);
  void SetToolbarShown(bool on);
  void SetStatusLineShown(bool on);
  // The search window the search commands show: extended or quick.
  bool ExtendedSearchCurrent() const { return extendedSearch_; }

  // The four view buttons: visible or not, and which kind is pressed (-1 none).
  void SetViewButtons(bool visible, int pressedKind);

  bool DatabaseOpen() const;
  bool ReadOnlyDatabase() const;

  QMdiArea* MdiArea() const { return mdi_; }
  QPlainTextEdit* LogWindow() const { return logWindow_; }
  QToolBar* ToolBar() const { return toolBar_; }
  const TRecentFiles& RecentFiles() const { return recent_; }

  // --- host --------------------------------------------------------------
  void Log(const std::string& text) override;
  void ShowStatus(const std::string& text) override;
  void ShowStatusFixed(const std::string& text) override;
  void ProcessMessages() override;
  void SetCaption(const std::string& caption) override;
  void EnableDatabaseCommands(bool enabled, bool showToolbar) override;
  void ApplyDisplaySettings(const DisplayFlags& flags) override;
  void SelectSearchDialog(bool extended) override;
  void ShowKeywordBuildDialog() override;
  void OpeningFailed() override;
  bool CloseChildWindows() override;
  bool ClosePersonView(int id) override;
  // DeskViewSelection.cpp
  void OpenSelectionWindow() override;
  void RefreshSelectionWindow() override;
  bool SelectionWindowOpen() override;
  // "Ausge&wählte Personen": closes the selection window, or opens one.
  void ToggleSelectionWindow();
  void ShowToolWindows(const ToolWindowStates& states) override;
  void ReadSearchSettings(TIniFile& ini) override;
  void WriteSearchSettings(TIniFile& ini) override;
  ToolWindowStates ToolWindowVisibility() override;
  void ClearToolWindows() override;
  // DeskViewFavourites.cpp
  void ReadFavourites(TIniFile& ini) override;
  void WriteFavourites(TIniFile& ini) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void StartGedcomImport(const QString& file);
  // Coming back from a tool window gives the view buttons back.
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // DeskViewMenus.cpp
  void BuildMenus();
  void BuildDatabaseMenu();
  void BuildEditMenu();
  void BuildViewMenu();
  void BuildPersonMenu();
  void BuildSettingsMenu();
  void BuildHtmlMenu();
  void BuildPrintMenu();
  void BuildWindowMenu();
  void BuildHelpMenu();
  void BuildToolBar();
  void RebuildRecentMenu();
  void RebuildWindowList();
  // Enables the commands that change data unless the database is read-only.
  void UpdateWritingCommands();

  // DeskViewSearch.cpp
  void CreateToolWindows();
  IToolWindow& Tool(TToolWindowRole role) const;
  void SetSearchButton(const char* name, bool pressed);
  QWidget* CurrentSearchWindow() const;
  // The search command for one window: a toggle of the current one.
  void ToggleSearchWindow(bool extended);
  // Another search window becomes the current one; a visible one is swapped.
  void SwitchSearchWindow(bool extended);

  // DeskView.cpp
  // Closes what is open, then opens path.
  void OpenFile(const QString& path, const QString& logLine, bool startPerson);
  bool CloseDatabaseSteps();
  void ShowOpenError(const std::exception& e, bool atStartup);
  // After a database opened: the tip of the day, then the start person
  // (opened by the dialog) or the favourites marked for the start.
  void AfterOpenSteps(bool startPerson);
  // Opens the project with the status bar saying what is read.
  void OpenProjectShown(const std::string& path);
  void FillHelperListsOnce();
  void OpenLastPerson();

  // DeskViewRegistered.cpp: the commands registered from their own files.
  void ConnectRegisteredCommands();
  void UpdateRegisteredCommands();
  // Whether what the command needs is there (an open, writable database, an
  // active view); it then runs guarded.
  bool CommandNeedsMet(const TDeskCommand& c) const;
  void RunRegisteredCommand(const TDeskCommand& c);

  QMdiArea* mdi_ = nullptr;
  QPlainTextEdit* logWindow_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QTimer* statusTimer_ = nullptr;
  TMdiViewManager* views_ = nullptr;

  QMenu* databaseMenu_ = nullptr;
  QAction* recentSeparator_ = nullptr;
  QList<QAction*> recentActions_;
  // The menus and commands that need an open database.
  QList<QAction*> databaseCommands_;
  // The commands that change data: off while the database is read-only.
  QList<QAction*> writingCommands_;
  // The actions of registered commands, with the command they run.
  std::vector<std::pair<QAction*, std::size_t>> registered_;
  QMenu* editMenu_ = nullptr;
  QMenu* viewMenu_ = nullptr;
  QMenu* personMenu_ = nullptr;
  QMenu* windowMenu_ = nullptr;
  QAction* windowListSeparator_ = nullptr;
  QList<QAction*> windowListActions_;
  // The view commands of "&Ansicht" and their tool buttons, by view kind.
  std::array<QAction*, 4> viewItems_{};
  std::array<QAction*, 4> viewButtons_{};
  bool viewButtonsShown_ = false;
  int pressedView_ = -1;

  bool extendedSearch_ = false;
  // The tool windows by TToolWindowRole, made at start-up; they live as
  // long as this window.
  std::array<IToolWindow*, 4> toolWindows_{};
  TRecentFiles recent_;
  TQtPrompter prompter_;
};

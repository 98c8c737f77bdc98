// IDesk: the main window as the commands and windows of the features see
// it. They reach it only through this; the main window itself knows the
// features only through the registries (DeskCommand.h, ViewManager.h,
// ToolWindow.h, FrameHooks.h).
#pragma once

#include <string>

#include "ui/base/ToolWindow.h"

class QAction;
class QWidget;
class TViewManager;

class IDesk {
 public:
  virtual ~IDesk() = default;
  // The main window: the parent of the dialogs and windows a command opens.
  virtual QWidget* Window() = 0;
  virtual TViewManager* Views() const = 0;
  // A menu item or tool button action by object name; nullptr when none.
  virtual QAction* Command(const char* objectName) const = 0;
  // The tool window of the role, made at start-up.
  virtual IToolWindow* ToolWindow(TToolWindowRole role) const = 0;
  // Before archives and the repair: asks with message + "Wollen Sie
  // fortfahren?" and closes the database; true when none is open after.
  virtual bool CloseForMaintenance(const std::string& message) = 0;
  // The new-database dialog created projectFile: its configuration is made
  // (without the steps after opening) and it heads the recent files.
  virtual void OpenCreatedDatabase(const std::string& projectFile) = 0;
  // Opens a project file as "&Oeffnen..." does; an error of the file is
  // shown in an error box.
  virtual void OpenDatabaseFile(const std::string& projectFile) = 0;
};

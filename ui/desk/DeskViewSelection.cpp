// The main window and the person selection window: the toggle command and
// the window steps of opening and closing a database.
#include <QAction>

#include "core/Configuration.h"
#include "db/AhnenDB.h"
#include "ui/base/FrameHooks.h"
#include "ui/desk/DeskView.h"
#include "ui/desk/MdiViewManager.h"

void TDeskView::ToggleSelectionWindow() {
  if (QWidget* open = FrameHooks().openSelection()) open->close();
  else if (Config && AhnenDB) views_->ShowSelectedPersons();
  // A click checks or unchecks; what counts is whether the window is open.
  const bool open = SelectionWindowOpen();
  for (const char* name : {"AusgewaehltePersonenItem", "SpeedButtonAuswahlAction"})
    if (auto* a = findChild<QAction*>(QString::fromLatin1(name))) a->setChecked(open);
}

void TDeskView::OpenSelectionWindow() { views_->ShowSelectedPersons(); }

void TDeskView::RefreshSelectionWindow() { FrameHooks().refreshSelection(); }

bool TDeskView::SelectionWindowOpen() { return FrameHooks().openSelection() != nullptr; }

// Steps of the main window that a feature's window performs: the feature
// sets its hook when its commands register (DeskCommand.h); a hook that is
// not set does nothing.
#pragma once

#include <functional>

class IDesk;
class QWidget;
class TViewManager;

struct TFrameHooks {
  // "&Neu...": the new-database dialog, once the open database is closed.
  std::function<void(IDesk&)> newDatabase;
  // The keyword build a database asks for while it opens.
  std::function<void(IDesk&)> buildKeywords;
  // The tip of the day after a database opened.
  std::function<void(QWidget* parent)> tipOfTheDay;
  // The person selection window: opened or brought to the front, the open
  // one (nullptr when closed), and its list read again.
  std::function<void(TViewManager&)> showSelection;
  std::function<QWidget*()> openSelection;
  std::function<void()> refreshSelection;
};

// The hooks, every feature's registration made first.
TFrameHooks& FrameHooks();

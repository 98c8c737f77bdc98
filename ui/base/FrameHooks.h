// Steps of the main window that a feature's window performs: the feature
// sets its hook when its commands register (DeskCommand.h). Until then each
// hook does nothing (and there is no selection window), so callers just call.
#pragma once

#include <functional>
#include <string>

class IDesk;
class QWidget;
class TViewManager;

struct TFrameHooks {
  // "&Neu...": the new-database dialog, once the open database is closed.
  std::function<void(IDesk&)> newDatabase = [](IDesk&) {};
  // The import window for a GEDCOM file or GEDZIP archive given on the
  // command line, into the open database.
  std::function<void(IDesk&, const std::string& path)> importGedcom = [](IDesk&, const std::string&) {};
  // The keyword build a database asks for while it opens.
  std::function<void(IDesk&)> buildKeywords = [](IDesk&) {};
  // The tip of the day after a database opened.
  std::function<void(QWidget* parent)> tipOfTheDay = [](QWidget*) {};
  // The person selection window: opened or brought to the front, the open
  // one (nullptr when closed), and its list read again.
  std::function<void(TViewManager&)> showSelection = [](TViewManager&) {};
  std::function<QWidget*()> openSelection = []() -> QWidget* { return nullptr; };
  std::function<void()> refreshSelection = [] {};
};

// The hooks, every feature's registration made first.
TFrameHooks& FrameHooks();

// The main window and its tool windows: creating them at start-up, the
// search commands that show and hide the two search windows with their tool
// buttons, and the host steps that read and write their settings, show them
// when a database opens and empty them when it closes.
#include <QAction>

#include "core/IniFile.h"
#include "ui/base/ToolWindow.h"
#include "ui/desk/DeskView.h"

namespace {

constexpr const char* kQuickButton = "SpeedButtonSuchenAction";
constexpr const char* kExtendedButton = "SpeedButtonSuchenKomplexAction";

}  // namespace

IToolWindow& TDeskView::Tool(TToolWindowRole role) const { return *ToolWindow(role); }

void TDeskView::CreateToolWindows() {
  for (TToolWindowRole role : {TToolWindowRole::QuickSearch, TToolWindowRole::ExtendedSearch, TToolWindowRole::Sources,
                               TToolWindowRole::Favourites})
    toolWindows_[static_cast<std::size_t>(role)] = MakeToolWindow(role, this);
  // Closing a search window releases its tool button.
  Tool(TToolWindowRole::QuickSearch).OnClosed([this] { SetSearchButton(kQuickButton, false); });
  Tool(TToolWindowRole::ExtendedSearch).OnClosed([this] { SetSearchButton(kExtendedButton, false); });
}

void TDeskView::SetSearchButton(const char* name, bool pressed) {
  if (auto* a = findChild<QAction*>(QString::fromLatin1(name))) a->setChecked(pressed);
}

QWidget* TDeskView::CurrentSearchWindow() const {
  return Tool(extendedSearch_ ? TToolWindowRole::ExtendedSearch : TToolWindowRole::QuickSearch).Window();
}

void TDeskView::ToggleSearchWindow(bool extended) {
  QWidget* current = CurrentSearchWindow();
  const bool wasVisible = current->isVisible();
  if (wasVisible) current->hide();
  if (extendedSearch_ == extended && wasVisible) {
    SetSearchButton(kQuickButton, false);
    SetSearchButton(kExtendedButton, false);
    return;
  }
  extendedSearch_ = extended;
  // Both may come back visible with a database; the toggle shows one.
  QWidget* other = Tool(extended ? TToolWindowRole::QuickSearch : TToolWindowRole::ExtendedSearch).Window();
  other->hide();
  QWidget* shown = CurrentSearchWindow();
  shown->show();
  shown->raise();
  shown->activateWindow();
  SetSearchButton(kQuickButton, !extended);
  SetSearchButton(kExtendedButton, extended);
}

void TDeskView::QuickSearchCommand() { ToggleSearchWindow(false); }

void TDeskView::ExtendedSearchCommand() { ToggleSearchWindow(true); }

void TDeskView::SwitchSearchWindow(bool extended) {
  QWidget* before = CurrentSearchWindow();
  const bool visible = before->isVisible();
  if (visible) before->hide();
  extendedSearch_ = extended;
  if (!visible) return;
  CurrentSearchWindow()->show();
  SetSearchButton(kQuickButton, !extended);
  SetSearchButton(kExtendedButton, extended);
}

void TDeskView::ShowToolWindows(const ToolWindowStates& states) {
  Tool(TToolWindowRole::QuickSearch).Window()->setVisible(states.suchenSimple);
  Tool(TToolWindowRole::ExtendedSearch).Window()->setVisible(states.suchenComplex);
  SetSearchButton(kQuickButton, states.suchenSimple);
  SetSearchButton(kExtendedButton, states.suchenComplex);
  Tool(TToolWindowRole::Favourites).Window()->setVisible(states.favoriten);
  Tool(TToolWindowRole::Sources).Window()->setVisible(states.quellen);
}

void TDeskView::ReadSearchSettings(TIniFile& ini) {
  Tool(TToolWindowRole::QuickSearch).ReadSettings(ini);
  Tool(TToolWindowRole::ExtendedSearch).ReadSettings(ini);
}

void TDeskView::WriteSearchSettings(TIniFile& ini) {
  Tool(TToolWindowRole::QuickSearch).WriteSettings(ini);
  Tool(TToolWindowRole::ExtendedSearch).WriteSettings(ini);
}

ToolWindowStates TDeskView::ToolWindowVisibility() {
  ToolWindowStates states;
  states.suchenSimple = Tool(TToolWindowRole::QuickSearch).Window()->isVisible();
  states.suchenComplex = Tool(TToolWindowRole::ExtendedSearch).Window()->isVisible();
  states.favoriten = Tool(TToolWindowRole::Favourites).Window()->isVisible();
  states.quellen = Tool(TToolWindowRole::Sources).Window()->isVisible();
  return states;
}

void TDeskView::ClearToolWindows() {
  Tool(TToolWindowRole::QuickSearch).Clear();
  Tool(TToolWindowRole::ExtendedSearch).Clear();
  Tool(TToolWindowRole::Favourites).Clear();
  // Its tree stays only until the database closes.
  Tool(TToolWindowRole::Sources).Clear();
  Tool(TToolWindowRole::Sources).Window()->hide();
}

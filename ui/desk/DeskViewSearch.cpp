// The main window and its two search windows: creating them at start-up,
// the search commands that show and hide them with their tool buttons, and
// the host steps that read and write their settings, show them (and the
// favourites and sources windows) when a database opens and empty them when
// it closes.
#include <QAction>

#include "core/IniFile.h"
#include "ui/desk/DeskView.h"
#include "ui/search/SuchenComplexDlg.h"
#include "ui/search/SuchenSimpleDlg.h"
#include "ui/tools/FavoritenDlg.h"
#include "ui/tools/QuellenDlg.h"

namespace {

constexpr const char* kQuickButton = "SpeedButtonSuchenAction";
constexpr const char* kExtendedButton = "SpeedButtonSuchenKomplexAction";

}  // namespace

void TDeskView::CreateSearchWindows() {
  suchenSimple_ = new TSuchenSimpleDlg(this);
  suchenComplex_ = new TSuchenComplexDlg(this);
  // Closing a search window releases its tool button.
  connect(suchenSimple_, &TSuchenToolDlg::Closed, this, [this] { SetSearchButton(kQuickButton, false); });
  connect(suchenComplex_, &TSuchenToolDlg::Closed, this, [this] { SetSearchButton(kExtendedButton, false); });
}

void TDeskView::SetSearchButton(const char* name, bool pressed) {
  if (auto* a = findChild<QAction*>(QString::fromLatin1(name))) a->setChecked(pressed);
}

QWidget* TDeskView::CurrentSearchWindow() const {
  return extendedSearch_ ? static_cast<QWidget*>(suchenComplex_) : suchenSimple_;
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
  QWidget* other = extended ? static_cast<QWidget*>(suchenSimple_) : suchenComplex_;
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
  suchenSimple_->setVisible(states.suchenSimple);
  suchenComplex_->setVisible(states.suchenComplex);
  SetSearchButton(kQuickButton, states.suchenSimple);
  SetSearchButton(kExtendedButton, states.suchenComplex);
  favoriten_->setVisible(states.favoriten);
  quellen_->setVisible(states.quellen);
}

void TDeskView::ReadSearchSettings(TIniFile& ini) {
  suchenSimple_->ReadFromInifile(ini, "SchnelleSuche");
  suchenComplex_->ReadFromInifile(ini, "ErweiterteSuche");
}

void TDeskView::WriteSearchSettings(TIniFile& ini) {
  suchenSimple_->WriteToInifile(ini, "SchnelleSuche");
  suchenComplex_->WriteToInifile(ini, "ErweiterteSuche");
}

ToolWindowStates TDeskView::ToolWindowVisibility() {
  ToolWindowStates states;
  states.suchenSimple = suchenSimple_->isVisible();
  states.suchenComplex = suchenComplex_->isVisible();
  states.favoriten = favoriten_->isVisible();
  states.quellen = quellen_->isVisible();
  return states;
}

void TDeskView::ClearToolWindows() {
  suchenSimple_->Clear();
  suchenComplex_->Clear();
  favoriten_->Clear();
  // Its tree stays only until the database closes.
  quellen_->Clear();
  quellen_->hide();
}

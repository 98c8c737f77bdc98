#include "ui/base/ToolWindow.h"

#include <QCloseEvent>
#include <QPointer>
#include <QWidget>
#include <map>

#include "core/Errors.h"
#include "ui/base/Registration.h"

namespace {

std::map<TToolWindowRole, TToolWindowFactory>& Factories() {
  static std::map<TToolWindowRole, TToolWindowFactory> factories;
  return factories;
}

// The windows made last by role; they go with the main window that owns them.
std::map<TToolWindowRole, QPointer<QWidget>>& Made() {
  static std::map<TToolWindowRole, QPointer<QWidget>> made;
  return made;
}

}  // namespace

void RegisterToolWindow(TToolWindowRole role, TToolWindowFactory factory) {
  RegisterFeaturesOnce();
  Factories()[role] = std::move(factory);
}

IToolWindow* MakeToolWindow(TToolWindowRole role, QWidget* parent) {
  RegisterFeaturesOnce();
  const auto it = Factories().find(role);
  if (it == Factories().end() || !it->second) throw EOrvelin("Fenster kann nicht erzeugt werden");
  IToolWindow* window = it->second(parent);
  if (window) Made()[role] = window->Window();
  return window;
}

std::vector<int> ShownSearchHits() {
  std::vector<int> hits;
  for (TToolWindowRole role : {TToolWindowRole::QuickSearch, TToolWindowRole::ExtendedSearch}) {
    QWidget* window = Made()[role].data();
    if (!window || !window->isVisible()) continue;
    if (auto* tool = dynamic_cast<IToolWindow*>(window)) {
      const std::vector<int> more = tool->Hits();
      hits.insert(hits.end(), more.begin(), more.end());
    }
  }
  return hits;
}

void IToolWindow::CloseByHiding(QCloseEvent* event) {
  event->ignore();
  Window()->hide();
  if (closed_) closed_();
}

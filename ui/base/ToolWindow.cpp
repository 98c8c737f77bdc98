#include "ui/base/ToolWindow.h"

#include <QCloseEvent>
#include <QWidget>
#include <map>

#include "core/Errors.h"
#include "ui/base/Registration.h"

namespace {

std::map<TToolWindowRole, TToolWindowFactory>& Factories() {
  static std::map<TToolWindowRole, TToolWindowFactory> factories;
  return factories;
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
  return it->second(parent);
}

void IToolWindow::CloseByHiding(QCloseEvent* event) {
  event->ignore();
  Window()->hide();
  if (closed_) closed_();
}

#include "ui/base/ViewManager.h"

#include <map>

#include "ui/base/Registration.h"

namespace {

TViewManager* current = nullptr;

std::map<int, TViewFactory>& Factories() {
  static std::map<int, TViewFactory> factories;
  return factories;
}

}  // namespace

int ViewClassKind(int kind) { return kind == vkVorfahren2 ? vkVorfahren : kind; }

void RegisterViewFactory(int kind, TViewFactory factory) {
  RegisterFeaturesOnce();
  if (factory) Factories()[ViewClassKind(kind)] = std::move(factory);
  else Factories().erase(ViewClassKind(kind));
}

TViewFactory ViewFactory(int kind) {
  RegisterFeaturesOnce();
  const auto it = Factories().find(ViewClassKind(kind));
  return it != Factories().end() ? it->second : TViewFactory();
}

bool ViewKindCreatable(int kind) { return static_cast<bool>(ViewFactory(kind)); }

TViewManager* ViewManager() { return current; }
void SetViewManager(TViewManager* manager) { current = manager; }

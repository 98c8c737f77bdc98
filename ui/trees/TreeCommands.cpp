// The ancestor and descendant trees as the view kinds of the main window
// (the second ancestor tree kind shows the same window).
#include "ui/base/ViewManager.h"
#include "ui/trees/NachfahrenView.h"
#include "ui/trees/VorfahrenView.h"

void RegisterTreeViews() {
  RegisterViewFactory(vkVorfahren, [] { return new TVorfahrenView; });
  RegisterViewFactory(vkNachfahren, [] { return new TNachfahrenView; });
}

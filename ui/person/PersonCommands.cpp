// The person data view as the view kind vkPersonData of the main window.
#include "ui/base/ViewManager.h"
#include "ui/person/PersonStdView.h"

void RegisterPersonViews() {
  RegisterViewFactory(vkPersonData, [] { return new TPersonStdView; });
}

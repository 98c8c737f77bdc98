// Linked into every window test: no test starts the desktop's browser. A
// window that opens the help or generated pages finds an opener that only
// says it opened them; tests that look at what was opened set their own.
#include <QCoreApplication>
#include <QUrl>

#include "ui/widgets/WebBrowser.h"

namespace {

void QuietDesktop() {
  SetBrowserOpener([](const QUrl&) { return true; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(QuietDesktop)

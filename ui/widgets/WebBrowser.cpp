#include "ui/widgets/WebBrowser.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

namespace {
TBrowserOpener& Opener() {
  static TBrowserOpener opener;
  return opener;
}
}  // namespace

bool OpenInBrowser(const QString& file) {
  if (Opener()) return Opener()(file);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void SetBrowserOpener(TBrowserOpener opener) { Opener() = std::move(opener); }

bool BrowserHandlerExists() {
  if (Opener()) return true;
  return !qEnvironmentVariableIsEmpty("BROWSER") ||
         !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
}

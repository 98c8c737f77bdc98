#include "ui/tools/Help.h"

#include <QDesktopServices>
#include <QPushButton>

#include "core/Errors.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/QtText.h"

namespace {

std::function<bool(const QUrl&)>& Opener() {
  static std::function<bool(const QUrl&)> opener;
  return opener;
}

}  // namespace

QUrl HelpUrl(int context) {
  const std::string page = HelpPagePath();
  if (page.empty()) throw EInOutError(std::string("Die Hilfedatei \"") + kHelpFileName + "\" wurde nicht gefunden.");
  QUrl url = QUrl::fromLocalFile(ToQ(page));
  if (const std::string anchor = HelpAnchor(context); !anchor.empty()) url.setFragment(ToQ(anchor));
  return url;
}

void ShowHelp(int context) {
  const QUrl url = HelpUrl(context);
  const bool opened = Opener() ? Opener()(url) : QDesktopServices::openUrl(url);
  if (!opened) throw EInOutError("Die Hilfe konnte nicht im Browser geöffnet werden: " + FromQ(url.toString()));
}

void SetHelpOpener(std::function<bool(const QUrl&)> opener) { Opener() = std::move(opener); }

QPushButton* HelpButton(QWidget* parent, int context) {
  QPushButton* button = Button(parent, "HilfeBtn", "&Hilfe");
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, button, [context] { Guarded([context] { ShowHelp(context); }); });
  return button;
}

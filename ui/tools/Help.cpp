#include "ui/tools/Help.h"

#include <QPushButton>

#include "core/Errors.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/WebBrowser.h"

QUrl HelpUrl(int context) {
  const std::string page = HelpPagePath();
  if (page.empty()) throw EInOutError(std::string("Die Hilfedatei \"") + kHelpFileName + "\" wurde nicht gefunden.");
  QUrl url = QUrl::fromLocalFile(ToQ(page));
  if (const std::string anchor = HelpAnchor(context); !anchor.empty()) url.setFragment(ToQ(anchor));
  return url;
}

void ShowHelp(int context) { OpenInBrowser(HelpUrl(context)); }

QPushButton* HelpButton(QWidget* parent, int context) {
  QPushButton* button = Button(parent, "HilfeBtn", "&Hilfe");
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, button, [context] { Guarded([context] { ShowHelp(context); }); });
  return button;
}

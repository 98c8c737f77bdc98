/*
 * Keeps a help context number as a dynamic property on a window and finds it for any widget by
 * walking up its parents. SetHelpContext also installs an application-wide F1 filter, at most
 * once. ShowHelp opens the help page as a file URL, with the context's anchor as fragment. A
 * missing page throws EInOutError. HelpButton wires a button to the same call and gives its parent
 * the context unless the parent or an ancestor already has one.
 */
#include "ui/base/Help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "core/Errors.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/WebBrowser.h"

namespace {

constexpr const char* kContextProperty = "orvelinHelpContext";

// F1 anywhere in the program: the section of the window the focus is in.
// It takes the key before the main window's shortcut (the contents) would.
class THelpKey : public QObject {
 public:
  using QObject::QObject;

 protected:
  // F1 arrives first as ShortcutOverride, which is accepted so no shortcut takes it, then as
  // KeyPress, which opens the help. A widget without a context returns false, so F1 falls through.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !watched->isWidgetType()) return false;
    const int context = HelpContextOf(static_cast<QWidget*>(watched));
    if (context < 0) return false;
    if (event->type() == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    Guarded([context] { ShowHelp(context); });
    return true;
  }
};

void WatchHelpKey() {
  static QObject* watcher = nullptr;
  // The static pointer keeps a single filter; without a QApplication nothing is installed and a
  // later call tries again.
  if (watcher || !qApp) return;
  watcher = new THelpKey(qApp);
  qApp->installEventFilter(watcher);
}

}  // namespace

void SetHelpContext(QWidget* window, int context) {
  window->setProperty(kContextProperty, context);
  WatchHelpKey();
}

int HelpContextOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const QVariant context = w->property(kContextProperty);
    // The nearest widget with the property wins, so an inner window's context overrides an outer
    // one's.
    if (context.isValid()) return context.toInt();
  }
  return -1;
}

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
  if (HelpContextOf(parent) < 0) SetHelpContext(parent, context);
  QObject::connect(button, &QPushButton::clicked, button, [context] { Guarded([context] { ShowHelp(context); }); });
  return button;
}

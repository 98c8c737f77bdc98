#include "ui/widgets/FormPosition.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "core/CachingRegistry.h"

namespace {

// The distance of a placed window from the edges of the client area.
constexpr int kPlaceMargin = 8;
// How far each further placed window stands from the one before.
constexpr int kCascadeStep = 32;

std::string ClassNameOf(const QWidget* widget) { return widget->metaObject()->className(); }

// A window keeps the place of its client area, not of its frame: window
// managers that place a new window's client where its frame was asked for
// would otherwise set it higher by the title bar at each start.
TFormGeometry GeometryOf(const QWidget* widget) {
  const QRect g = widget->isWindow() ? widget->geometry() : QRect(widget->pos(), widget->size());
  return {g.width(), g.height(), g.y(), g.x()};
}

void Apply(QWidget* widget, const TFormGeometry& g) {
  if (widget->isWindow()) {
    const QRect now = widget->geometry();
    widget->setGeometry(g.left.value_or(now.x()), g.top.value_or(now.y()), g.width.value_or(now.width()),
                        g.height.value_or(now.height()));
    return;
  }
  widget->resize(g.width.value_or(widget->width()), g.height.value_or(widget->height()));
  widget->move(g.left.value_or(widget->x()), g.top.value_or(widget->y()));
}

// The area a window without a place of its own is put into: the client
// area of the window it belongs to (below menu and tool bar), else the
// screen, in global coordinates.
QRect ClientAreaFor(const QWidget* widget) {
  const QWidget* owner = widget->parentWidget() ? widget->parentWidget()->window() : nullptr;
  if (owner && owner->isVisible()) {
    const auto* main = qobject_cast<const QMainWindow*>(owner);
    const QWidget* client = main && main->centralWidget() ? main->centralWidget() : owner;
    return QRect(client->mapToGlobal(QPoint(0, 0)), client->size());
  }
  const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

// At the top right of that area, and wholly on the screen.
void PlaceWithoutStoredPlace(QWidget* widget) {
  const QRect client = ClientAreaFor(widget);
  if (client.isEmpty()) return;
  const QScreen* screen = QGuiApplication::screenAt(client.center());
  if (!screen) screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : client;
  // The frame's decoration is known once the window manager has framed it.
  const QSize decoration = widget->frameGeometry().size() - widget->size();
  QSize size = widget->size();
  size.setWidth(std::min(size.width(), available.width() - decoration.width()));
  size.setHeight(std::min(size.height(), available.height() - decoration.height()));
  if (size != widget->size()) widget->resize(size);
  const QSize frame = size + decoration;
  int x = client.right() + 1 - frame.width() - kPlaceMargin;
  int y = client.top() + kPlaceMargin;
  // A window placed there before moves this one down and to the left, so
  // that tool windows opened one after the other are all seen.
  const QWidget* owner = widget->parentWidget() ? widget->parentWidget()->window() : nullptr;
  const auto taken = [&](int left, int top) {
    if (!owner) return false;
    for (const QWidget* other : owner->findChildren<QWidget*>())
      if (other != widget && other->isWindow() && other->isVisible() &&
          (other->frameGeometry().topLeft() - QPoint(left, top)).manhattanLength() < kCascadeStep / 2)
        return true;
    return false;
  };
  for (int i = 0; i < 10; ++i) {
    x = std::clamp(x, available.left(), available.right() + 1 - frame.width());
    y = std::clamp(y, available.top(), available.bottom() + 1 - frame.height());
    if (!taken(x, y)) break;
    x -= kCascadeStep;
    y += kCascadeStep;
  }
  widget->move(x, y);
}

// Waits for the first show of a window: only then is the window it belongs
// to (the main window) in its place.
class TFirstShowPlacer : public QObject {
 public:
  static constexpr const char* kName = "FirstShowPlacer";
  explicit TFirstShowPlacer(QWidget* widget) : QObject(widget) {
    setObjectName(QString::fromLatin1(kName));
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* widget = static_cast<QWidget*>(watched);
      widget->removeEventFilter(this);
      PlaceWithoutStoredPlace(widget);
      deleteLater();
    }
    return false;
  }
};

// Keeps what a restored window last looked like while it was shown, under
// the class it was restored as: a window is often saved when it is gone
// from the screen (closed with the program, or from a base destructor),
// where the window system no longer tells its frame and its class is the
// base's.
class TShownGeometry : public QObject {
 public:
  static constexpr const char* kName = "ShownGeometry";
  TShownGeometry(QWidget* widget, std::string className) : QObject(widget), className_(std::move(className)) {
    setObjectName(QString::fromLatin1(kName));
    widget->installEventFilter(this);
  }
  static TShownGeometry* Of(const QWidget* widget) {
    return widget->findChild<TShownGeometry*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
  }
  const std::string& ClassName() const { return className_; }
  const std::optional<TFormGeometry>& Shown() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    if (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isVisible()) shown_ = GeometryOf(widget);
    }
    return false;
  }

 private:
  std::string className_;
  std::optional<TFormGeometry> shown_;
};

void Restore(QWidget* widget, const std::string& className, bool withPlace) {
  if (!widget) return;
  // Only what is stored gets a value; the rest stays as the widget has it.
  TFormGeometry geometry;
  const auto apply = [widget](const TFormGeometry& g) { Apply(widget, g); };
  if (!withPlace) {
    RestoreViewSize(className, geometry, apply);
    return;
  }
  RestoreFormPosition(className, geometry, apply);
  if (widget->isWindow() && !TShownGeometry::Of(widget)) new TShownGeometry(widget, className);
  if ((!geometry.top || !geometry.left) && widget->isWindow() &&
      !widget->findChild<QObject*>(QString::fromLatin1(TFirstShowPlacer::kName), Qt::FindDirectChildrenOnly))
    new TFirstShowPlacer(widget);
}

}  // namespace

void SaveFormPosition(QWidget* widget) {
  if (!widget) return;
  const TShownGeometry* shown = TShownGeometry::Of(widget);
  const std::string className = shown ? shown->ClassName() : ClassNameOf(widget);
  if (!widget->isVisible() && shown) {
    // Never shown in this run: what is stored stays (a place not yet chosen
    // is chosen at the first show, not the corner a hidden window reports).
    if (shown->Shown()) SaveFormPosition(className, *shown->Shown());
    return;
  }
  SaveFormPosition(className, GeometryOf(widget));
}

void RestoreFormPosition(QWidget* widget) {
  if (widget) Restore(widget, ClassNameOf(widget), true);
}

void RestoreViewSize(QWidget* widget) {
  if (widget) Restore(widget, ClassNameOf(widget), false);
}

void SaveSubWindowPosition(QWidget* window, const char* className) {
  if (QWidget* frame = window->parentWidget(); frame && window->isVisible())
    SaveFormPosition(className, GeometryOf(frame));
}

void RestoreSubWindowPosition(QWidget* frame, const char* className) { Restore(frame, className, true); }

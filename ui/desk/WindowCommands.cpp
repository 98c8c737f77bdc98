// The commands of "&Fenster" on the child windows of the main window:
// arranging them, moving between them, copying or printing the active one
// as a picture and closing every person data view. Their menu opens with a
// database.
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "ui/desk/ActiveWindowPrint.h"
#include "ui/desk/AhnenView.h"
#include "ui/desk/DeskCommand.h"
#include "ui/desk/DeskView.h"
#include "ui/desk/ViewManager.h"

namespace {

void Tile(QMdiArea* mdi, bool sideBySide) {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* sub : mdi->subWindowList(QMdiArea::CreationOrder))
    if (!sub->isHidden() && !sub->isMinimized()) windows << sub;
  if (windows.isEmpty()) return;
  const QRect area = mdi->viewport()->rect();
  const int n = static_cast<int>(windows.size());
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* sub = windows[i];
    if (sub->isMaximized()) sub->showNormal();
    if (sideBySide) {
      const int w = area.width() / n;
      sub->setGeometry(i * w, 0, i == n - 1 ? area.width() - i * w : w, area.height());
    } else {
      const int h = area.height() / n;
      sub->setGeometry(0, i * h, area.width(), i == n - 1 ? area.height() - i * h : h);
    }
  }
}

void ArrangeIcons(QMdiArea* mdi) {
  const QRect area = mdi->viewport()->rect();
  int x = 0;
  for (QMdiSubWindow* sub : mdi->subWindowList(QMdiArea::CreationOrder)) {
    if (sub->isHidden() || !sub->isMinimized()) continue;
    if (x > 0 && x + sub->width() > area.width()) x = 0;
    sub->move(x, area.height() - sub->height());
    x += sub->width();
  }
}

void CopyActiveWindowImage(TDeskView& desk) {
  QMdiSubWindow* sub = desk.MdiArea()->currentSubWindow();
  if (!desk.Views()->OpenWindowOf(sub)) return;
  QApplication::clipboard()->setImage(sub->grab().toImage());
}

// Closes every person data view, last first; other child windows stay.
void CloseAllViews(TDeskView& desk) {
  QMdiArea* mdi = desk.MdiArea();
  TViewManager* views = desk.Views();
  desk.ProcessMessages();
  const QList<QMdiSubWindow*> windows = mdi->subWindowList(QMdiArea::CreationOrder);
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    QPointer<QMdiSubWindow> sub = *it;
    if (!sub) continue;
    const auto* view = qobject_cast<TAhnenView*>(views->OpenWindowOf(sub));
    if (!view || view->ViewKind() != vkPersonData) continue;
    mdi->setActiveSubWindow(sub);
    sub->close();
    desk.ProcessMessages();
  }
  if (auto* view = views->ActiveView()) views->ViewActivated(view);
  else views->ViewDeactivated(&desk);
}

}  // namespace

void RegisterWindowCommands() {
  const auto any = TCommandNeed::Nothing;
  RegisterDeskCommand({{"NebeneinanderItem"}, any, false, [](TDeskView& d) { Tile(d.MdiArea(), true); }});
  RegisterDeskCommand({{"UntereinanderItem"}, any, false, [](TDeskView& d) { Tile(d.MdiArea(), false); }});
  RegisterDeskCommand({{"UeberlappendItem"}, any, false, [](TDeskView& d) { d.MdiArea()->cascadeSubWindows(); }});
  RegisterDeskCommand(
      {{"NaechstesFensterItem"}, any, false, [](TDeskView& d) { d.MdiArea()->activateNextSubWindow(); }});
  RegisterDeskCommand(
      {{"VorherigesFensterItem"}, any, false, [](TDeskView& d) { d.MdiArea()->activatePreviousSubWindow(); }});
  RegisterDeskCommand({{"SymboleAnordnenItem"}, any, false, [](TDeskView& d) { ArrangeIcons(d.MdiArea()); }});
  RegisterDeskCommand({{"FensterKopierenItem"}, any, false, CopyActiveWindowImage});
  RegisterDeskCommand({{"FensterDruckenItem"}, TCommandNeed::ActiveWindow, false, PrintActiveWindow});
  RegisterDeskCommand({{"AlleFensterSchliessenItem"}, any, false, CloseAllViews});
}

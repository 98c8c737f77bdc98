// The commands of "&Fenster" on the child windows of the main window:
// arranging them, moving between them, copying the active one as a picture
// and closing every person data view. Their menu opens with a database.
// (Printing the active window belongs to the print windows.)
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "ui/base/AhnenView.h"
#include "ui/base/DeskCommand.h"
#include "ui/desk/DeskView.h"
#include "ui/desk/MdiViewManager.h"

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

// A command of the main window itself, which is the only IDesk there is.
std::function<void(IDesk&)> OnFrame(void (*command)(TDeskView&)) {
  return [command](IDesk& d) { command(static_cast<TDeskView&>(d)); };
}

void TileSideBySide(TDeskView& d) { Tile(d.MdiArea(), true); }
void TileOneBelowTheOther(TDeskView& d) { Tile(d.MdiArea(), false); }
void Cascade(TDeskView& d) { d.MdiArea()->cascadeSubWindows(); }
void Next(TDeskView& d) { d.MdiArea()->activateNextSubWindow(); }
void Previous(TDeskView& d) { d.MdiArea()->activatePreviousSubWindow(); }
void ArrangeIconsOf(TDeskView& d) { ArrangeIcons(d.MdiArea()); }

}  // namespace

void RegisterWindowCommands() {
  const auto any = TCommandNeed::Nothing;
  RegisterDeskCommand({{"NebeneinanderItem"}, any, false, OnFrame(TileSideBySide)});
  RegisterDeskCommand({{"UntereinanderItem"}, any, false, OnFrame(TileOneBelowTheOther)});
  RegisterDeskCommand({{"UeberlappendItem"}, any, false, OnFrame(Cascade)});
  RegisterDeskCommand({{"NaechstesFensterItem"}, any, false, OnFrame(Next)});
  RegisterDeskCommand({{"VorherigesFensterItem"}, any, false, OnFrame(Previous)});
  RegisterDeskCommand({{"SymboleAnordnenItem"}, any, false, OnFrame(ArrangeIconsOf)});
  RegisterDeskCommand({{"FensterKopierenItem"}, any, false, OnFrame(CopyActiveWindowImage)});
  RegisterDeskCommand({{"AlleFensterSchliessenItem"}, any, false, OnFrame(CloseAllViews)});
}

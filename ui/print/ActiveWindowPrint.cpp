/*
 * Grabs the active child window as an image, lays it onto a single page held in a page store, and
 * shows that store in a modal preview. The preview's print action sends the stored pages to the
 * main window's printer, using the copies and collation read from the job settings.
 */
#include "ui/print/ActiveWindowPrint.h"

#include <QImage>
#include <QMdiSubWindow>

#include "core/Clock.h"
#include "core/Configuration.h"
#include "core/LongDate.h"
#include "print/ListPrinter.h"
#include "print/PagePrinter.h"
#include "render/PageStore.h"
#include "render/QtCanvas.h"
#include "ui/base/Desk.h"
#include "ui/base/DeskPrinter.h"
#include "ui/base/Preview2.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/DialogRunner.h"

void PrintWindowPicture(const QImage& picture, TPagePrinter& printer) {
  TPrintJobSettings settings = GeneralJobSettings(Config->DruckAllgemein);
  settings.title = kActiveWindowPrintTitle;
  settings.dateText = LongDateText(Now());
  printer.SetSettings(settings);
  printer.BeginDoc();
  printer.NewPage();
  const TCanvasRect area = printer.PrintableArea();
  auto* canvas = dynamic_cast<TQtCanvas*>(&printer.Canvas());
  if (canvas && !picture.isNull()) {
    const double width = area.right - area.left;
    const double height = area.bottom - area.top;
    // The smaller ratio makes both sides fit: an 800×400 picture in a 600×600 area gives min(0.75,
    // 1.5) = 0.75, so it is drawn 600×300 from the top left.
    const double scale = std::min(width / picture.width(), height / picture.height());
    canvas->ClearClip();
    canvas->Painter().setRenderHint(QPainter::SmoothPixmapTransform);
    canvas->Painter().drawImage(QRectF(area.left, area.top, picture.width() * scale, picture.height() * scale),
                                picture);
  }
  printer.EndDoc();
}

void PrintActiveWindow(IDesk& desk) {
  QMdiSubWindow* sub = desk.Views()->SubWindowOf(desk.Views()->ActiveWindow());
  // Stops before grabbing when the view manager reports no open window for sub.
  if (!desk.Views()->OpenWindowOf(sub)) return;
  const QImage picture = sub->grab().toImage();
  TPageStore store(DeskPageSetup());
  TPagePrinter printer(store);
  PrintWindowPicture(picture, printer);
  // Copies and collation are read before the preview, so the print lambda uses plain values.
  const int copies = printer.Settings().copies;
  const bool collate = printer.Settings().collate;
  // Printing is done from the preview.
  TPreview2 preview(
      store, [&] { return PrintStoredPages(store, kActiveWindowPrintTitle, copies, collate, desk.Window()); },
      desk.Window());
  preview.setWindowModality(Qt::ApplicationModal);
  preview.PagesChanged();
  ExecDialog(preview);
}

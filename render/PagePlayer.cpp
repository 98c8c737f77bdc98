/*
 * Plays the recorded pages of a TPageStore onto a paged device, and builds a PDF of them in memory
 * before anything reaches the disk. SavePagesAsPdf sets a QPdfWriter to the store's resolution,
 * paper and orientation, then hands it to PlayPages, which scales each stored page to the device.
 * The bytes go to the path only after all pages have played.
 */
#include "render/PagePlayer.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "core/Errors.h"
#include "core/RunProgress.h"
#include "core/TextFile.h"
#include "render/PageStore.h"

bool PlayPages(const TPageStore& store, QPagedPaintDevice& device, const std::vector<int>& order,
               IRunProgress& progress) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The store's pages are in dots at the setup's dpi, so a 300-dpi store on a 600-dpi device gives
  // sx = 2, and a 2480-dot page spans 4960 device units.
  const double sx = static_cast<double>(device.logicalDpiX()) / store.Setup().dpi;
  const double sy = static_cast<double>(device.logicalDpiY()) / store.Setup().dpi;
  const QRectF page(0, 0, store.PageDots().width() * sx, store.PageDots().height() * sy);
  for (std::size_t i = 0; i < order.size(); ++i) {
    progress.Progress(static_cast<int>(i), static_cast<int>(order.size()));
    if (progress.StopWanted()) {
      painter.end();
      return false;
    }
    // The device already stands on its first page, so a new page is asked for only between pages:
    // n entries make n device pages.
    if (i > 0) device.newPage();
    store.PlayPage(painter, order[i], page);
  }
  return painter.end();
}

void SavePagesAsPdf(const TPageStore& store, const std::string& path, const std::vector<int>& order,
                    const std::string& title) {
  const TPageSetup& setup = store.Setup();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(setup.dpi);
    writer.setCreator(QStringLiteral("Orvelin"));
    writer.setTitle(QString::fromStdString(title));
    const QPageSize size(QSizeF(setup.widthMm, setup.heightMm), QPageSize::Millimeter);
    writer.setPageLayout(QPageLayout(size, setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // An empty order throws as well, and so does a stop or a painter failure, so no file is
    // written.
    if (order.empty() || !PlayPages(store, writer, order, UnwatchedRun()))
      throw EInOutError("Die Datei \"" + path + "\" kann nicht geschrieben werden.");
  }
  buffer.close();
  const QByteArray& bytes = buffer.data();
  WriteFileBytesAtomic(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

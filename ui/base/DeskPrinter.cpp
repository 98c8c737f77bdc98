#include "ui/base/DeskPrinter.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

#include "core/RunProgress.h"
#include "print/PageOrder.h"
#include "render/PagePlayer.h"
#include "render/PageStore.h"
#include "ui/base/PrinterSetupDlg.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/QtText.h"

namespace {
// The pages are recorded finer than any screen and coarse enough to stay small.
constexpr int kRecordDpi = 300;

QPrinter* printer = nullptr;

}  // namespace

QPrinter& DeskPrinter() {
  if (!printer) {
    printer = new QPrinter(QPrinter::HighResolution);
    // The job draws its own margins, header and footer from the paper's corner.
    printer->setFullPage(true);
    printer->setDocName(QStringLiteral("Orvelin"));
    // Freed with the application, while the print plugins are still there.
    qAddPostRoutine([] {
      delete printer;
      printer = nullptr;
    });
  }
  return *printer;
}

bool ShowPrinterSetup(QWidget* parent) {
  TPrinterSetupDlg dialog(DeskPrinter(), parent);
  return ExecDialog(dialog) == QDialog::Accepted;
}

TPageSetup DeskPageSetup() {
  const QPageLayout layout = DeskPrinter().pageLayout();
  const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
  TPageSetup setup;
  setup.widthMm = paper.width();
  setup.heightMm = paper.height();
  setup.landscape = layout.orientation() == QPageLayout::Landscape;
  setup.dpi = kRecordDpi;
  return setup;
}

bool PrintStoredPages(const TPageStore& store, const std::string& docName, int copies, bool collate, QWidget* parent) {
  QPrinter& printer = DeskPrinter();
  printer.setDocName(ToQ(docName));
  printer.setCopyCount(copies);
  printer.setCollateCopies(collate);
  printer.setPrintRange(QPrinter::AllPages);
  QPrintDialog dialog(&printer, parent);
  dialog.setOptions(QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintToFile |
                    QAbstractPrintDialog::PrintShowPageSize);
  if (ExecDialog(dialog) != QDialog::Accepted) return false;
  const std::vector<int> order = PrintOrder(store.PageCount(), 0, 0, printer.copyCount(), printer.collateCopies());
  // The copies are in the order already.
  printer.setCopyCount(1);
  printer.setFullPage(true);
  return !order.empty() && PlayPages(store, printer, order, UnwatchedRun());
}

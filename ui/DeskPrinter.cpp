#include "ui/DeskPrinter.h"

#include <QCoreApplication>
#include <QPrinter>

#include "ui/DialogRunner.h"
#include "ui/PrinterSetupDlg.h"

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

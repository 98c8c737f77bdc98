#include "ui/base/DeskPrinter.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/Errors.h"
#include "core/Host.h"
#include "core/RunProgress.h"
#include "print/PageOrder.h"
#include "render/PagePlayer.h"
#include "render/PageStore.h"
#include "ui/base/PrinterSetupDlg.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunControl.h"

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

void ReportPdfWritten(const std::string& path) { Host().ShowStatus("PDF-Datei geschrieben: " + path); }

namespace {

// Where no printer is installed (or "PDF-Datei" was set up) the printer
// writes PDF but has no file: the pages go to a file the user names.
bool SaveAsPdfFile(const TPageStore& store, const std::string& docName, const std::vector<int>& order,
                   QWidget* parent) {
  if (order.empty()) return false;
  FileRequest request;
  request.title = QStringLiteral("Druckausgabe in PDF-Datei schreiben");
  request.filter = QStringLiteral("PDF-Datei (*.pdf *.PDF);;Alle Dateien (*.*)");
  request.defaultSuffix = QStringLiteral("pdf");
  request.fileName = ToQ(docName) + QStringLiteral(".pdf");
  request.kind = FileRequestKind::Save;
  const std::optional<QString> path = ChooseSaveFile(parent, request);
  if (!path || path->isEmpty()) return false;
  SavePagesAsPdf(store, FromQ(*path), order, docName);
  ReportPdfWritten(FromQ(*path));
  return true;
}

bool WritesPdfWithoutFile(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
}

}  // namespace

bool PrintStoredPages(const TPageStore& store, const TStoredPrintJob& job, QWidget* parent, TRunControl* run) {
  QPrinter& printer = DeskPrinter();
  const int pages = store.PageCount();
  if (WritesPdfWithoutFile(printer))
    return SaveAsPdfFile(store, job.docName, PrintOrder(pages, job.fromPage, job.toPage, job.copies, job.collate),
                         parent);
  printer.setDocName(ToQ(job.docName));
  printer.setCopyCount(job.copies);
  printer.setCollateCopies(job.collate);
  QPrintDialog dialog(&printer, parent);
  auto options = QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintToFile |
                 QAbstractPrintDialog::PrintShowPageSize;
  if (job.offerRange && (job.fromPage > 0 || job.toPage > 0)) {
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(std::max(1, job.fromPage), job.toPage > 0 ? job.toPage : pages);
  } else {
    printer.setPrintRange(QPrinter::AllPages);
  }
  if (job.offerRange) {
    dialog.setMinMax(1, pages);
    options |= QAbstractPrintDialog::PrintPageRange;
  }
  dialog.setOptions(options);
  if (ExecDialog(dialog) != QDialog::Accepted) return false;
  const bool range = job.offerRange && printer.printRange() == QPrinter::PageRange;
  const std::vector<int> order = PrintOrder(pages, range ? printer.fromPage() : 0, range ? printer.toPage() : 0,
                                            printer.copyCount(), printer.collateCopies());
  // The copies are in the order already.
  printer.setCopyCount(1);
  printer.setFullPage(true);
  if (order.empty()) return false;
  // The dialog may leave "print to file" without a file.
  if (WritesPdfWithoutFile(printer)) return SaveAsPdfFile(store, job.docName, order, parent);
  bool played = false;
  if (run) {
    run->Run([&] { played = PlayPages(store, printer, order, *run); });
    if (!played && run->StopRequested()) return false;
  } else {
    played = PlayPages(store, printer, order, UnwatchedRun());
  }
  if (played) {
    if (printer.outputFormat() == QPrinter::PdfFormat) ReportPdfWritten(FromQ(printer.outputFileName()));
    return true;
  }
  if (printer.outputFormat() == QPrinter::PdfFormat)
    throw EInOutError("Die Datei \"" + FromQ(printer.outputFileName()) + "\" kann nicht geschrieben werden.");
  throw EInOutError("Der Drucker \"" + FromQ(printer.printerName()) + "\" nimmt den Druckauftrag nicht an.");
}

bool PrintStoredPages(const TPageStore& store, const std::string& docName, int copies, bool collate, QWidget* parent) {
  TStoredPrintJob job;
  job.docName = docName;
  job.copies = copies;
  job.collate = collate;
  return PrintStoredPages(store, job, parent);
}

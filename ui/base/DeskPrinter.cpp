#include "ui/base/DeskPrinter.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <optional>
#include <vector>

#include "core/Errors.h"
#include "core/RunProgress.h"
#include "print/PageOrder.h"
#include "render/PagePlayer.h"
#include "render/PageStore.h"
#include "ui/base/PrinterSetupDlg.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/FileChooser.h"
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

namespace {

// Where no printer is installed (or "PDF-Datei" was set up) the printer
// writes PDF but has no file: the pages go to a file the user names.
bool SaveAsPdfFile(const TPageStore& store, const std::string& docName, const std::vector<int>& order,
                   QWidget* parent) {
  FileRequest request;
  request.title = QStringLiteral("Druckausgabe in PDF-Datei schreiben");
  request.filter = QStringLiteral("PDF-Datei (*.pdf *.PDF);;Alle Dateien (*.*)");
  request.defaultSuffix = QStringLiteral("pdf");
  request.fileName = ToQ(docName) + QStringLiteral(".pdf");
  request.kind = FileRequestKind::Save;
  const std::optional<QString> path = ChooseSaveFile(parent, request);
  if (!path || path->isEmpty()) return false;
  SavePagesAsPdf(store, FromQ(*path), order, docName);
  return true;
}

}  // namespace

bool PrintStoredPages(const TPageStore& store, const std::string& docName, int copies, bool collate, QWidget* parent) {
  QPrinter& printer = DeskPrinter();
  if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
    return SaveAsPdfFile(store, docName, PrintOrder(store.PageCount(), 0, 0, copies, collate), parent);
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
  if (order.empty()) return false;
  // The dialog may leave "print to file" without a file.
  if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
    return SaveAsPdfFile(store, docName, order, parent);
  if (PlayPages(store, printer, order, UnwatchedRun())) return true;
  if (printer.outputFormat() == QPrinter::PdfFormat)
    throw EInOutError("Die Datei \"" + FromQ(printer.outputFileName()) + "\" kann nicht geschrieben werden.");
  throw EInOutError("Der Drucker \"" + FromQ(printer.printerName()) + "\" nimmt den Druckauftrag nicht an.");
}

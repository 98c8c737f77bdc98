// The jobs of the print window: the printer, the preview (shown as soon as
// its first page is finished while the job goes on), the text file and the
// PDF, and the printer set-up. Every job is built anew from the list.
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QSpinBox>

#include "core/Errors.h"
#include "print/ListPrinter.h"
#include "print/PageOrder.h"
#include "print/PagePrinter.h"
#include "print/PrintTextBuffer.h"
#include "render/PagePlayer.h"
#include "render/PageStore.h"
#include "ui/base/DeskPrinter.h"
#include "ui/base/Preview2.h"
#include "ui/print/DruckListe.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunControl.h"

namespace {

std::string LongDateToday() { return FromQ(QLocale().toString(QDate::currentDate(), QLocale::LongFormat)); }

// The text file's name with the PDF's extension.
std::string PdfName(const std::string& textFileName) {
  const std::size_t dot = textFileName.rfind('.');
  return (dot == std::string::npos ? textFileName : textFileName.substr(0, dot)) + ".pdf";
}

}  // namespace

TPrintJobSettings TDruckListe::JobSettings(bool textFile) const {
  list_->SetPersons(ListedIds());
  TPrintJobSettings settings = list_->JobSettings(textFile, LongDateToday());
  settings.fromPage = FromPage->value();
  settings.toPage = ToPage->value();
  return settings;
}

std::unique_ptr<TPageStore> TDruckListe::BuildPages(const std::function<void(int)>& pageDone) {
  auto store = std::make_unique<TPageStore>(DeskPageSetup());
  if (pageDone) store->SetPageListener(pageDone);
  TPagePrinter printer(*store);
  printer.SetSettings(JobSettings(false));
  bool completed = false;
  run_->Run([&] { completed = list_->Run(printer, *run_); });
  if (!completed) return nullptr;
  return store;
}

bool TDruckListe::PrintPages(const TPageStore& store) {
  const TPrintJobSettings settings = JobSettings(false);
  TStoredPrintJob job;
  job.docName = settings.title;
  job.copies = settings.copies;
  job.collate = settings.collate;
  job.fromPage = settings.fromPage;
  job.toPage = settings.toPage;
  job.offerRange = true;
  return PrintStoredPages(store, job, this, run_);
}

void TDruckListe::DruckenClick() {
  if (Running()) return;
  const std::unique_ptr<TPageStore> store = BuildPages({});
  if (store) PrintPages(*store);
}

void TDruckListe::VorschauClick() {
  if (Running()) return;
  auto store = std::make_unique<TPageStore>(DeskPageSetup());
  TPreview2 preview(
      *store, [this, &store] { return PrintPages(*store); }, this);
  preview.setWindowModality(Qt::ApplicationModal);
  bool closed = false;
  // Closing the preview while the job goes on stops the job.
  const QMetaObject::Connection stop = connect(&preview, &QDialog::finished, this, [&] {
    closed = true;
    run_->RequestStop();
  });
  preview_ = &preview;
  // However the job ends, the window forgets the preview before it goes.
  struct TForget {
    TPreview2*& shown;
    const QMetaObject::Connection& stop;
    ~TForget() {
      QObject::disconnect(stop);
      shown = nullptr;
    }
  } forget{preview_, stop};
  // The first page shows at once; the count follows each further page.
  store->SetPageListener([&](int) {
    if (!preview.isVisible() && !closed) {
      preview.showMaximized();
      run_->LetEventsRun();
    }
    preview.PagesChanged();
  });
  TPagePrinter printer(*store);
  printer.SetSettings(JobSettings(false));
  bool completed = false;
  run_->Run([&] { completed = list_->Run(printer, *run_); });
  if (!completed || closed) return;
  preview.PagesChanged();
  ExecDialog(preview);
}

std::string TDruckListe::SaveFileName(const char* title, const char* filter, const char* suffix,
                                      const std::string& name) {
  FileRequest request;
  request.title = QString::fromUtf8(title);
  request.filter = QString::fromUtf8(filter);
  request.defaultSuffix = QString::fromUtf8(suffix);
  request.fileName = ToQ(name);
  request.mustExist = true;
  const auto path = ChooseSaveFile(this, request);
  if (!path) return {};
  // A read-only file is refused, as the rename would replace it.
  const QFileInfo info(*path);
  if (info.exists() && !info.isWritable())
    throw EInOutError("Die Datei \"" + FromQ(*path) + "\" ist schreibgeschützt.");
  return FromQ(*path);
}

void TDruckListe::DateiClick() {
  if (Running()) return;
  const std::string path = SaveFileName("Druckausgabe in Textdatei schreiben",
                                        "Textdatei (*.TXT *.txt);;Alle Dateien (*.*)", "", list_->TextFileName());
  if (path.empty()) return;
  TPrintTextBuffer text;
  TPagePrinter printer(text);
  printer.SetSettings(JobSettings(true));
  bool completed = false;
  run_->Run([&] { completed = list_->Run(printer, *run_); });
  // Written only whole: a stopped or failed job leaves no file.
  if (completed) text.Save(path);
}

void TDruckListe::PdfClick() {
  if (Running()) return;
  const std::string path =
      SaveFileName("Druckausgabe in PDF-Datei schreiben", "PDF-Datei (*.pdf *.PDF);;Alle Dateien (*.*)", "pdf",
                   PdfName(list_->TextFileName()));
  if (path.empty()) return;
  const std::unique_ptr<TPageStore> store = BuildPages({});
  if (!store) return;
  const TPrintJobSettings settings = JobSettings(false);
  SavePagesAsPdf(*store, path,
                 PrintOrder(store->PageCount(), settings.fromPage, settings.toPage, settings.copies, settings.collate),
                 settings.title);
  ReportPdfWritten(path);
}

void TDruckListe::DruckerEinrichtClick() { ShowPrinterSetup(this); }

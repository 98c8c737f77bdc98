#include "ui/base/PrinterSetupDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>

#include "ui/base/Help.h"
#include "ui/widgets/ControlBuilder.h"

namespace {
const QPageSize::PageSizeId kPapers[] = {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::Letter,
                                         QPageSize::Legal};
}  // namespace

TPrinterSetupDlg::TPrinterSetupDlg(QPrinter& printer, QWidget* parent) : QDialog(parent), printer_(printer) {
  setObjectName(QStringLiteral("PrinterSetupDlg"));
  setWindowTitle(QStringLiteral("Druckereinrichtung"));
  SetHelpContext(this, kHelpPrinterSetup);
  auto* form = new QFormLayout(this);

  DruckerBox = Named(new QComboBox(this), "DruckerBox");
  const QStringList printers = QPrinterInfo::availablePrinterNames();
  for (const QString& name : printers) DruckerBox->addItem(name, name);
  // Without an installed printer the pages go to a PDF file.
  DruckerBox->addItem(QStringLiteral("PDF-Datei"), QString());
  const int current =
      printer.outputFormat() == QPrinter::NativeFormat ? DruckerBox->findData(printer.printerName()) : -1;
  DruckerBox->setCurrentIndex(current >= 0 ? current : (printers.isEmpty() ? DruckerBox->count() - 1 : 0));
  form->addRow(QStringLiteral("&Drucker:"), DruckerBox);

  PapierBox = Named(new QComboBox(this), "PapierBox");
  const QPageSize::PageSizeId paper = printer.pageLayout().pageSize().id();
  for (QPageSize::PageSizeId id : kPapers) {
    PapierBox->addItem(QPageSize::name(id), static_cast<int>(id));
    if (id == paper) PapierBox->setCurrentIndex(PapierBox->count() - 1);
  }
  form->addRow(QStringLiteral("&Papierformat:"), PapierBox);

  auto* orientation = new QHBoxLayout;
  HochformatBtn = Named(new QRadioButton(QStringLiteral("&Hochformat"), this), "HochformatBtn");
  QuerformatBtn = Named(new QRadioButton(QStringLiteral("&Querformat"), this), "QuerformatBtn");
  (printer.pageLayout().orientation() == QPageLayout::Landscape ? QuerformatBtn : HochformatBtn)->setChecked(true);
  orientation->addWidget(HochformatBtn);
  orientation->addWidget(QuerformatBtn);
  form->addRow(QStringLiteral("Ausrichtung:"), orientation);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = Button(this, "OKBtn", "OK");
  QPushButton* cancel = Button(this, "AbbrechenBtn", "&Abbrechen");
  ok->setDefault(true);
  buttons->addButton(ok, QDialogButtonBox::AcceptRole);
  buttons->addButton(cancel, QDialogButtonBox::RejectRole);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    Apply();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TPrinterSetupDlg::Apply() {
  const QString name = DruckerBox->currentData().toString();
  if (name.isEmpty()) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
  } else {
    printer_.setOutputFormat(QPrinter::NativeFormat);
    printer_.setPrinterName(name);
  }
  printer_.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(PapierBox->currentData().toInt())));
  printer_.setPageOrientation(QuerformatBtn->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

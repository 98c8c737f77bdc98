/*
 * Adds a CSV export button above the person list of the address print window; the button follows
 * the job buttons' enabled state and writes the list printer's addresses to a file the user picks.
 */
#include "ui/print/DruckAddressListe.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "print/AddressListPrinter.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"

TDruckAddressListe::TDruckAddressListe(QWidget* parent)
    : TDruckSucheListe("adressliste", "Personen mit Korrespondenz suchen", "Ausgewählte Personen:", parent) {
  CsvBtn = Button(this, "CsvBtn", "Als CSV-Datei...");
  CsvBtn->setToolTip(QStringLiteral("CSV-Datei für Excel, Word usw."));
  TopArea()->addWidget(CsvBtn, 0, Qt::AlignLeft);
  connect(CsvBtn, &QPushButton::clicked, this, [this] { Guarded([this] { CsvClick(); }); });
  // Called again now that CsvBtn exists, since the base constructor's call could only reach the
  // base SetJobButtons.
  UpdateButtons();
}

void TDruckAddressListe::SetJobButtons(bool enabled) {
  TDruckSucheListe::SetJobButtons(enabled);
  if (CsvBtn) CsvBtn->setEnabled(enabled);
}

void TDruckAddressListe::CsvClick() {
  FileRequest request;
  request.kind = FileRequestKind::Save;
  request.title = QStringLiteral("Adressliste in Textdatei schreiben");
  request.filter = QStringLiteral("Textdatei (*.TXT);;Strichpunkt-Separierte Textdatei (*.CSV);;Alle Dateien (*.*)");
  request.fileName = QStringLiteral("Adressen.csv");
  const std::optional<QString> path = ChooseSaveFile(this, request);
  if (!path) return;
  // A reference dynamic_cast throws std::bad_cast when the printer is of another type.
  dynamic_cast<TAddressListPrinter&>(Printer()).WriteCsv(FromQ(*path));
}

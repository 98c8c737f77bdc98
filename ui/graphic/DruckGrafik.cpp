/*
 * Builds the print dialog of the ancestor graphic around a print callback supplied by the caller.
 * "&Drucken" and "&Vorschau" call it with this dialog and the preview flag (false or true), and
 * the callback reads Zoom, FromPage and ToPage itself. Neither button closes the dialog; only
 * "&Abbrechen" rejects it.
 */
#include "ui/graphic/DruckGrafik.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/base/DeskPrinter.h"
#include "ui/base/Help.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"

TDruckGrafik::TDruckGrafik(QWidget* parent, std::function<void(TDruckGrafik&, bool)> print) : QDialog(parent) {
  setObjectName(QStringLiteral("DruckGrafik"));
  setWindowTitle(QStringLiteral("Ahnengrafik drucken"));
  SetHelpContext(this, kHelpGraphic);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  ZoomEdit = Named(new QSpinBox, "VergroesserungEdit");
  // The range 1 to 9999 percent with a default of 100 lets Zoom return values from 0.01 to 99.99.
  ZoomEdit->setRange(1, 9999);
  ZoomEdit->setSuffix(QStringLiteral(" %"));
  ZoomEdit->setValue(100);
  // A negative page number cannot be entered: 0 is the least, meaning no limit.
  VonSeite = Named(new QSpinBox, "VonSeiteEdit");
  BisSeite = Named(new QSpinBox, "BisSeiteEdit");
  for (QSpinBox* s : {VonSeite, BisSeite}) s->setRange(0, 99999);

  QPushButton* cancel = Button(this, "AbbrechenBtn", "&Abbrechen");
  QPushButton* setup = Button(this, "DruckereinrichtBtn", "Drucker&einricht.");
  QPushButton* printBtn = Button(this, "DruckenBtn", "&Drucken");
  QPushButton* preview = Button(this, "VorschauBtn", "&Vorschau");
  // Vorschau is the default button, so Enter previews rather than prints.
  preview->setDefault(true);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Each button action runs inside Guarded.
  connect(setup, &QPushButton::clicked, this, [this] { Guarded([this] { ShowPrinterSetup(this); }); });
  // The lambda captures print by value, so the callback lives as long as the connection does.
  connect(printBtn, &QPushButton::clicked, this, [this, print] { Guarded([&] { print(*this, false); }); });
  connect(preview, &QPushButton::clicked, this, [this, print] { Guarded([&] { print(*this, true); }); });

  auto* zoomRow = new QHBoxLayout;
  zoomRow->addWidget(new QLabel(QStringLiteral("Vergrösserung:")));
  zoomRow->addWidget(ZoomEdit);
  zoomRow->addStretch(1);
  auto* pages = Named(new QGroupBox(QStringLiteral("Drucken")), "DruckenGroup");
  auto* grid = new QGridLayout(pages);
  grid->addWidget(new QLabel(QStringLiteral("von Seite")), 0, 0);
  grid->addWidget(VonSeite, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("bis Seite")), 1, 0);
  grid->addWidget(BisSeite, 1, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {cancel, setup, printBtn, preview}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(zoomRow);
  layout->addWidget(pages);
  layout->addLayout(buttons);
}

// The percentage becomes a fraction: 150 % gives 1.5.
double TDruckGrafik::Zoom() const { return ZoomEdit->value() / 100.0; }
int TDruckGrafik::FromPage() const { return VonSeite->value(); }
int TDruckGrafik::ToPage() const { return BisSeite->value(); }

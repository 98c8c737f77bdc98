/*
 * Builds the calendar print window: spin boxes for the calendar year and the event year bounds are
 * filled from the calendar printer, shown above the list, and handed back to it by TakeControls.
 */
#include "ui/print/DruckKalender.h"

#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "print/CalendarPrinter.h"
#include "ui/widgets/ControlBuilder.h"

namespace {

QSpinBox* Year(QWidget* parent, const char* name, int value) {
  auto* box = Named(new QSpinBox(parent), name);
  // With the range 0 to 9999, the two bound boxes start at its two ends.
  box->setRange(0, 9999);
  box->setValue(value);
  return box;
}

}  // namespace

TDruckKalender::TDruckKalender(QWidget* parent)
    : TDruckSucheListe("kalender", "Ereignisse suchen", "Ausgewählte Ereignisse:", parent) {
  auto& calendar = dynamic_cast<TCalendarPrinter&>(Printer());
  Jahr = Year(this, "Jahr", calendar.CalendarYear());
  VonJahr = Year(this, "VonJahr", 0);
  BisJahr = Year(this, "BisJahr", 9999);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Kalender für Jahr:"), Jahr);
  form->addRow(QStringLiteral("Ereignis >= Jahr:"), VonJahr);
  form->addRow(QStringLiteral("Ereignis <= Jahr:"), BisJahr);
  TopArea()->insertLayout(0, form);
  DateiBtn->hide();
}

void TDruckKalender::SetJobButtons(bool enabled) {
  TDruckSucheListe::SetJobButtons(enabled);
  // Set after the base call, so the button stays off even when the list has entries.
  DateiBtn->setEnabled(false);  // the calendar has no text file
}

void TDruckKalender::TakeControls() {
  dynamic_cast<TCalendarPrinter&>(Printer()).SetYears(Jahr->value(), VonJahr->value(), BisJahr->value());
}

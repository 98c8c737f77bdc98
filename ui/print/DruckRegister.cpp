/*
 * Builds the search window shared by the three register lists: an editable source-text box filled
 * from the configuration's source list, plus a match-mode box, laid out above the base window's
 * list. TakeControls copies both into the window's TRegisterPrinter before each search.
 */
#include "ui/print/DruckRegister.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "print/RegisterPrinter.h"
#include "ui/print/MatchModeBox.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/QtText.h"

TDruckRegister::TDruckRegister(const std::string& listName, QWidget* parent)
    : TDruckSucheListe(listName, "Einträge suchen", "Ausgewählte Einträge:", parent) {
  Suchtext = Named(new QComboBox(this), "Suchtext");
  Suchtext->setEditable(true);
  std::vector<std::string> sources;
  if (Config) Config->LoadSourceList(sources);
  for (const std::string& s : sources) Suchtext->addItem(ToQ(s));
  // Cleared so the box starts empty instead of showing the first offered source.
  Suchtext->setCurrentText(QString());
  Vergleichen = Named(new TMatchModeBox(this), "Vergleichen");
  auto* form = new QFormLayout;
  // Only "heiratsregister" gets the marriage label; any other list name gets the general one.
  form->addRow(listName == "heiratsregister" ? QStringLiteral("Suchtext für Quellenangabe bei Heirat")
                                             : QStringLiteral("Suchtext für Quellenangabe"),
               Suchtext);
  form->addRow(QStringLiteral("Vergleichen"), Vergleichen);
  TopArea()->insertLayout(0, form);
}

void TDruckRegister::TakeControls() {
  auto& r = dynamic_cast<TRegisterPrinter&>(Printer());
  r.SetSearchText(FromQ(Suchtext->currentText()));
  r.SetMatchMode(Vergleichen->Mode());
}

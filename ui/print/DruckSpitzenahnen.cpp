/*
 * Adds a search button to the base print window that fills the list with the top ancestors found
 * in the open database, using the configuration's person-list print options. The search button is
 * the default button, both after construction and whenever the base window resets the job buttons.
 */
#include "ui/print/DruckSpitzenahnen.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "core/Host.h"
#include "db/AhnenDB.h"
#include "db/TopAncestorSearch.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/RunControl.h"

TDruckSpitzenahnen::TDruckSpitzenahnen(QWidget* parent) : TDruckListe("spitzenahnen", parent) {
  SuchenBtn = Button(this, "SuchenBtn", "&Spitzenahnen suchen");
  TopArea()->addWidget(SuchenBtn, 0, Qt::AlignLeft);
  SrcLabel->setText(QStringLiteral("Gefundene Spitzenahnen:"));
  VorschauBtn->setDefault(false);
  SuchenBtn->setDefault(true);
  connect(SuchenBtn, &QPushButton::clicked, this, [this] { Guarded([this] { SuchenClick(); }); });
}

void TDruckSpitzenahnen::SetJobButtons(bool enabled) {
  TDruckListe::SetJobButtons(enabled);
  // Keeps "&Spitzenahnen suchen" the default button.
  VorschauBtn->setDefault(false);
}

void TDruckSpitzenahnen::SuchenClick() {
  // Does nothing while a job or search runs, or when there is no database or configuration.
  if (Running() || !AhnenDB || !Config) return;
  ClearList();
  TTopAncestorResult result;
  RunControl().Run([&] {
    result = FindTopAncestors(*AhnenDB, TTopAncestorCriteria::FromOptions(Config->DruckPersonList), RunControl());
  });
  // The found ids are added even after a cancel; only the status message is skipped then.
  AddPersons(result.ids);
  if (!result.cancelled) Host().ShowStatus(result.StatusText());
}

/*
 * Builds the frequency list window: three field check boxes and a by-name or by-frequency choice
 * sit above the list, and before a job TakeControls hands both to the frequency list printer.
 */
#include "ui/print/DruckHaeufigkeitsListe.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "print/FrequencyListPrinter.h"
#include "ui/widgets/ControlBuilder.h"

TDruckHaeufigkeitsListe::TDruckHaeufigkeitsListe(const TTexts& texts, QWidget* parent)
    : TDruckSucheListe(texts.list, texts.search, texts.listLabel, parent) {
  auto* fields = Named(new QGroupBox(QString::fromUtf8(texts.fieldsGroup), this), "FelderGroup");
  auto* fieldsLayout = new QVBoxLayout(fields);
  const char* names[3] = {"Feld1Box", "Feld2Box", "Feld3Box"};
  for (int i = 0; i < 3; ++i) {
    Feld[i] = Named(new QCheckBox(QString::fromUtf8(texts.fields[i]), fields), names[i]);
    Feld[i]->setChecked(texts.checked[i]);
    fieldsLayout->addWidget(Feld[i]);
  }
  auto* order = Named(new QGroupBox(QStringLiteral("Sortieren nach"), this), "SortierenGroup");
  auto* orderLayout = new QVBoxLayout(order);
  NachNameBtn = Named(new QRadioButton(QString::fromUtf8(texts.byName), order), "NachNameBtn");
  HaeufigkeitBtn = Named(new QRadioButton(QStringLiteral("Häufigkeit"), order), "HaeufigkeitBtn");
  NachNameBtn->setChecked(true);
  orderLayout->addWidget(NachNameBtn);
  orderLayout->addWidget(HaeufigkeitBtn);
  auto* row = new QHBoxLayout;
  row->addWidget(fields);
  row->addWidget(order);
  // Inserted at index 0, so the choices sit above whatever the base put in the top area.
  TopArea()->insertLayout(0, row);
  // The entries are no persons, so the exclude button is hidden.
  AusschliessenBtn->hide();
}

void TDruckHaeufigkeitsListe::TakeControls() {
  // Reference cast: throws std::bad_cast if the list printer is of another type.
  auto& list = dynamic_cast<TFrequencyListPrinter&>(Printer());
  list.SetFields(Feld[0]->isChecked(), Feld[1]->isChecked(), Feld[2]->isChecked());
  list.SetSortByFrequency(HaeufigkeitBtn->isChecked());
}

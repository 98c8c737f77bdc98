/*
 * Builds and runs the window that writes the HTML ancestor lists. ShowHtmlVorfahrenListe brings an
 * open window forward or creates one. The constructor trims the shared generator window, shows the
 * proband order and adds the generation limits, the "ebd." choice and the parent links, all filled
 * from the options stored in the configuration. Each change of these controls writes the options
 * back to the configuration at once and marks them changed. closeEvent saves the configuration
 * file once, if anything changed. Generate passes Options and the project settings to
 * TAncestorListPages inside the run control.
 */
#include "ui/html/HtmlVorfahrenListe.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "html/AncestorListPages.h"
#include "print/PrintSettingsPages.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunControl.h"

namespace {

// The range is set before the value because a QSpinBox starts with a maximum of 99; a stored 150
// would otherwise be clipped to 99.
QSpinBox* Generations(QWidget* parent, const char* name, int value) {
  auto* s = Named(new QSpinBox(parent), name);
  s->setRange(0, 999999);
  s->setValue(value);
  return s;
}

}  // namespace

THtmlVorfahrenListe* ShowHtmlVorfahrenListe(TViewManager& views) {
  if (auto* open = views.ActivateOpen<THtmlVorfahrenListe>()) return open;
  auto* w = new THtmlVorfahrenListe(views);
  views.ShowWindow(w, QSize(1040, 700));
  return w;
}

THtmlVorfahrenListe::THtmlVorfahrenListe(TViewManager& views, QWidget* parent)
    : THtmlGenerator(views, "Erstellung HTML-Vorfahrenliste", ppBaumlisten, parent) {
  setObjectName(QStringLiteral("HtmlVorfahrenListe"));
  GroupBox1->setTitle(ToQ("Welche Personen sollen als Probanden in den Vorfahrenlisten verwendet werden ? "));
  // The selected persons are the probands by default.
  ExportSelected->setChecked(true);
  // The entries are always compact; no start person, album or directories.
  QWidget* unused[] = {personEntryCompactForm, startDoc, showStartPerson, selPerson};
  for (QWidget* w : unused) w->hide();
  for (THtmlSheetPage p : {hpAlbum, hpFirstNames, hpLastNames, hpPlaces, hpBuergerorte, hpOccupations}) {
    pageBoxes[p]->setChecked(false);
    pageBoxes[p]->hide();
  }
  // The person sheet box stays visible but starts unchecked; Options reads it into personDoc.
  pageBoxes[hpSheets]->setChecked(false);
  probandenLabel->show();
  probandenSortierung->show();
  cssStyle->setCurrentText(ToQ("Ahnenliste"));

  // Without a configuration, the controls start from the default options.
  const TAncestorListOptions stored = Config ? AncestorListOptionsOf(*Config) : TAncestorListOptions();
  auto* box = Named(new QGroupBox(ToQ("Vorfahrenliste"), this), "VorfahrenGroup");
  auto* form = new QFormLayout(box);
  maximumGenerations = Generations(box, "maximumGenerations", stored.maximumGenerations);
  compactGenerations = Generations(box, "compactGenerations", stored.compactGenerations);
  form->addRow(ToQ("Maximale Anzahl Vorfahren-Generationen:"), maximumGenerations);
  form->addRow(ToQ("Generationen in Kompaktdarstellung:"), compactGenerations);
  ebdCheckbox = Named(new QCheckBox(ToQ("\"ebd.\" für Ortswiederholungen verwenden"), box), "ebdCheckbox");
  ebdCheckbox->setToolTip(
      ToQ("Anstatt die Ortsangabe wird \"ebd.\" für \"ebenda\" ausgegeben, falls der Ort "
          "wiederholt wird, wenn aktiviert."));
  ebdCheckbox->setChecked(stored.ebd);
  parentLink = Named(new QCheckBox(ToQ("Verknüpfungen zu Eltern anzeigen"), box), "parentLink");
  parentLink->setToolTip(
      ToQ("HTML-Links zu den Elterneinträgen werden beim Personeneintrag angezeigt, wenn aktiviert."));
  parentLink->setChecked(stored.parentLink);
  form->addRow(ebdCheckbox);
  form->addRow(parentLink);
  Extra()->addWidget(box);
  // The stored order and check states are set before the connections below are made, so that
  // loading them calls no StoreOptions.
  probandenSortierung->setCurrentIndex(ProbandOrderIndex(stored.order));

  // Every change goes to the options at once; the file is written on closing.
  connect(ebdCheckbox, &QCheckBox::toggled, this, [this] { StoreOptions(); });
  connect(parentLink, &QCheckBox::toggled, this, [this] { StoreOptions(); });
  connect(probandenSortierung, &QComboBox::currentIndexChanged, this, [this] { StoreOptions(); });
  // The spin boxes store only when editing ends (Enter or leaving the box), not at every digit
  // typed.
  connect(maximumGenerations, &QSpinBox::editingFinished, this, [this] { StoreOptions(); });
  connect(compactGenerations, &QSpinBox::editingFinished, this, [this] { StoreOptions(); });
}

// Writes the current choices into the configuration held in memory; only closeEvent writes the
// file.
void THtmlVorfahrenListe::StoreOptions() {
  if (!Config) return;
  StoreAncestorListOptions(Options(), *Config);
  changed_ = true;
}

void THtmlVorfahrenListe::closeEvent(QCloseEvent* event) {
  // The save runs under Guarded, and the flag is cleared either way so that the base close
  // handling always follows.
  if (changed_ && Config) Guarded([this] { Config->SaveOptions(); });
  changed_ = false;
  THtmlGenerator::closeEvent(event);
}

TAncestorListOptions THtmlVorfahrenListe::Options() const {
  TAncestorListOptions o;
  o.selectedOnly = SelectedOnly();
  o.maximumGenerations = maximumGenerations->value();
  o.compactGenerations = compactGenerations->value();
  o.ebd = ebdCheckbox->isChecked();
  o.parentLink = parentLink->isChecked();
  o.order = FromQ(probandenSortierung->currentText());
  o.pages = Pages();
  // The person sheet box is passed twice: inside pages and on its own as personDoc.
  o.personDoc = pageBoxes[hpSheets]->isChecked();
  o.placeOrt = ort->isChecked();
  o.placeBuergerort = buergerort->isChecked();
  o.placeGeburt = Geburtsort->isChecked();
  o.placeTaufe = taufort->isChecked();
  o.placeTod = Sterbeort->isChecked();
  o.placeBestattung = Bestattungsort->isChecked();
  o.extension = Extension();
  o.style = Style();
  o.living = Living();
  return o;
}

std::string THtmlVorfahrenListe::Generate(const std::string& dir, TRunControl& run) {
  TAncestorListPages pages(*AhnenDB, Settings(), TreeListAttributes(), Options());
  TAncestorListResult result;
  run.Run([&] { result = pages.Run(dir, Prompter(), run); });
  livingHidden_ = result.livingHidden;
  declined_ = result.status == TAncestorListResult::Declined;
  return result.status == TAncestorListResult::Declined ? std::string() : result.startPage;
}

/*
 * Builds the HTML sheet window on the shared generator dialog and hands its choices to the sheet
 * generator. The start person comes from the configuration when the window is built, or from a
 * person dropped on the read-only field. Options gathers it with the other controls. Generate runs
 * the generator under the run control and leaves the living and declined results for the base
 * class's button handler.
 */
#include "ui/html/HtmlBlattListe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "html/HtmlSheetGenerator.h"
#include "print/PrintSettingsPages.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/PersonDropFilter.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunControl.h"

THtmlBlattListe* ShowHtmlBlattListe(TViewManager& views) {
  // An open window of this kind is brought forward and returned, so a second call reuses it
  // instead of making another.
  if (auto* open = views.ActivateOpen<THtmlBlattListe>()) return open;
  auto* w = new THtmlBlattListe(views);
  views.ShowWindow(w, QSize(940, 760));
  return w;
}

THtmlBlattListe::THtmlBlattListe(TViewManager& views, QWidget* parent)
    : THtmlGenerator(views, "Erstellung von HTML-Blättern, -Listen, -Verzeichnissen", ppHtmlOfb, parent,
                     TArrangement::Wide) {
  setObjectName(QStringLiteral("HtmlBlattListe"));
  GroupBox1->setObjectName(QStringLiteral("PersonenGroup"));
  selPerson->setToolTip(QString::fromUtf8("Startperson für Nachkommen/Vorfahren mit Ziehen&Ablegen auf Feld ziehen"));
  new TPersonDropFilter(selPerson, [this](int id) { SetStartPerson(id); });
  AddPrintSettingsHint(DataBox());

  if (Config && Config->StartPerson > 0) Guarded([&] { SetStartPerson(Config->StartPerson); });
}

void THtmlBlattListe::SetStartPerson(int id) {
  // Cleared first, so a bad id or a person that is not found leaves no start person rather than
  // the previous one.
  startPerson_ = 0;
  selPerson->clear();
  if (id <= 0 || !AhnenDB) return;
  auto p = AhnenDB->getPersonDetail(id);
  // An Id of zero or less means no record was found; the stored id is taken from the record
  // itself.
  if (p->Id <= 0) return;
  startPerson_ = p->Id;
  selPerson->setText(ToQ(p->listText()));
}

THtmlSheetOptions THtmlBlattListe::Options() const {
  THtmlSheetOptions o;
  o.selectedOnly = SelectedOnly();
  o.showStartPerson = showStartPerson->isChecked();
  o.startPerson = startPerson_;
  o.pages = Pages();
  o.compactForm = personEntryCompactForm->isChecked();
  o.placeOrt = ort->isChecked();
  o.placeBuergerort = buergerort->isChecked();
  o.placeGeburt = Geburtsort->isChecked();
  o.placeTaufe = taufort->isChecked();
  o.placeTod = Sterbeort->isChecked();
  o.placeBestattung = Bestattungsort->isChecked();
  o.homePageUrl = FromQ(HomePageURL->text().trimmed());
  o.homePageText = FromQ(HomePageText->text());
  o.extension = Extension();
  o.style = Style();
  // Taken from the text of the hidden sort box, which starts on its second entry.
  o.order = FromQ(probandenSortierung->currentText());
  o.living = Living();
  return o;
}

std::string THtmlBlattListe::Generate(const std::string& dir, TRunControl& run) {
  // The home page link travels in the options here, not in the settings.
  THtmlSheetGenerator generator(*AhnenDB, Settings(), Options());
  THtmlSheetResult result;
  run.Run([&] { result = generator.Run(dir, Prompter(), run); });
  livingHidden_ = result.livingHidden;
  declined_ = result.status == THtmlSheetResult::Declined;
  // Only a written run gives a start page; the empty string tells generateBtnClick not to report
  // success or open a browser.
  return result.status == THtmlSheetResult::Written ? result.startPage : std::string();
}

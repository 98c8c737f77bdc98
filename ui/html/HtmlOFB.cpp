/*
 * Builds and runs the window that writes the HTML local family book. ShowHtmlOFB brings an open
 * window forward or creates one. The constructor trims the shared generator window: it hides the
 * start-person controls and six document boxes, recaptions the person list boxes as index pages,
 * picks the "Ortsfamilienbuch" style and adds a group with the place filter. Options gathers the
 * shared choices and the filter into TFamilyBookOptions. Generate hands these and the project
 * settings to TFamilyBookPages inside the run control, then records the count of hidden living
 * persons and whether the user declined.
 */
#include "ui/html/HtmlOFB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "html/FamilyBookPages.h"
#include "print/PrintSettingsPages.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunControl.h"

namespace {}  // namespace

// Only one family book window is kept: an open one is activated and returned instead of a second
// being made.
THtmlOFB* ShowHtmlOFB(TViewManager& views) {
  if (auto* open = views.ActivateOpen<THtmlOFB>()) return open;
  auto* w = new THtmlOFB(views);
  views.ShowWindow(w, QSize(1040, 700));
  return w;
}

THtmlOFB::THtmlOFB(TViewManager& views, QWidget* parent)
    : THtmlGenerator(views, "Erstellung HTML-Ortsfamilienbuch", ppHtmlOfb, parent) {
  setObjectName(QStringLiteral("HtmlOFB"));
  // Entries start in the full form here, unlike the base window's default.
  personEntryCompactForm->setChecked(false);
  QWidget* unused[] = {startDoc, showStartPerson, selPerson};
  for (QWidget* w : unused) w->hide();
  // These six boxes are unchecked as well as hidden, so their state stays off while the user
  // cannot see or change them.
  for (THtmlSheetPage p : {hpSheets, hpFirstNames, hpLastNames, hpPlaces, hpBuergerorte, hpOccupations}) {
    pageBoxes[p]->setChecked(false);
    pageBoxes[p]->hide();
  }
  // The person list boxes choose the index pages here.
  const std::pair<THtmlSheetPage, const char*> captions[] = {
      {hpListFirstName, "Vornamenverzeichnis"},
      {hpListLastName, "Familiennameverzeichnis"},
      {hpListPlace, "Ortsnamenverzeichnis"},
      {hpListBuergerort, "Bürgerortsverzeichnis"},
      {hpListOccupation, "Berufsverzeichnis"},
      {hpListBirth, "Geburtsdatum- bzw. Taufdatumverzeichnis"},
      {hpListDeath, "Todesdatum- bzw. Bestattungsdatumverzeichnis"}};
  for (const auto& [page, text] : captions) pageBoxes[page]->setText(ToQ(text));
  cssStyle->setCurrentText(ToQ("Ortsfamilienbuch"));

  auto* box = Named(new QGroupBox(ToQ("Ortsfamilienbuch"), this), "OFBGroup");
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(new QLabel(ToQ("Filter für Ortsnameneinträge in Verzeichnis:"), box));
  ortsfilter = Named(new QLineEdit(box), "ortsfilter");
  ortsfilter->setToolTip(ToQ("Hier eingegebene Ortsnamen werden nicht in die Verzeichnisse aufgenommen"));
  layout->addWidget(ortsfilter);
  layout->addWidget(new QLabel(ToQ("(bei Aufzählung mit Strichpunkt \";\" trennen)"), box));
  AddPrintSettingsHint(layout);
  Extra()->addWidget(box);
}

TFamilyBookOptions THtmlOFB::Options() const {
  TFamilyBookOptions o;
  o.selectedOnly = SelectedOnly();
  o.compactEntries = personEntryCompactForm->isChecked();
  // The order is passed as the combo's visible text, not as its index.
  o.order = FromQ(probandenSortierung->currentText());
  o.pages = Pages();
  o.placeOrt = ort->isChecked();
  o.placeBuergerort = buergerort->isChecked();
  o.placeGeburt = Geburtsort->isChecked();
  o.placeTaufe = taufort->isChecked();
  o.placeTod = Sterbeort->isChecked();
  o.placeBestattung = Bestattungsort->isChecked();
  // The filter goes over as typed; the label below the edit asks for ";" between several place
  // names.
  o.placeFilter = FromQ(ortsfilter->text());
  o.extension = Extension();
  o.style = Style();
  o.living = Living();
  return o;
}

std::string THtmlOFB::Generate(const std::string& dir, TRunControl& run) {
  TFamilyBookPages pages(*AhnenDB, Settings(), Options());
  TFamilyBookResult result;
  // The result is filled inside the run control's call and read only after that call has returned.
  run.Run([&] { result = pages.Run(dir, Prompter(), run); });
  livingHidden_ = result.livingHidden;
  declined_ = result.status == TFamilyBookResult::Declined;
  // A declined run yields an empty path even if the result carries a start page.
  return result.status == TFamilyBookResult::Declined ? std::string() : result.startPage;
}

/*
 * Builds the search window of the local family book and hands its settings to the window's
 * printer. The constructor loads the offered names and places from the configuration when there is
 * one. It creates three editable search boxes, each with a match-mode box, plus two birth bounds
 * and two radio choices, and lays them out above the base window's list. TakeControls is called by
 * the base window's search before each search. It copies these controls into the printer's
 * criteria and its surname-first flag; the printer must be a TOfbPrinter, or the reference cast
 * throws std::bad_cast.
 */
#include "ui/print/DruckOFB.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "print/OfbPrinter.h"
#include "ui/print/MatchModeBox.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RDatum.h"

namespace {

// Editable, so any text can be searched, not only the offered entries. Filling an editable box
// makes the first item current, so the text is cleared afterwards and the box starts empty.
QComboBox* SearchBox(QWidget* parent, const char* name, const std::vector<std::string>& offered) {
  auto* box = Named(new QComboBox(parent), name);
  box->setEditable(true);
  for (const std::string& s : offered) box->addItem(ToQ(s));
  box->setCurrentText(QString());
  return box;
}

// A bound in the year-month-day form of the search; empty when not given.
std::string Bound(const TRDatum& field) {
  // Needs at least ten characters: positions 0-3, 5-6 and 8-9 are kept, the characters at 4 and 7
  // become hyphens, and anything past ten is dropped. For example, "1850/03/07" gives
  // "1850-03-07". A shorter text or kNoDate gives an empty bound.
  const std::string& d = field.Datum();
  if (d.size() < 10 || d == kNoDate) return "";
  return d.substr(0, 4) + "-" + d.substr(5, 2) + "-" + d.substr(8, 2);
}

// Builds a titled group of two radio buttons and stores them through the reference parameters,
// which sets the caller's members. The first is checked so each choice has a default; both share
// the group as parent, so checking one unchecks the other.
QGroupBox* Choice(QWidget* parent, const char* title, const char* name, QRadioButton*& first, const char* firstName,
                  const char* firstText, QRadioButton*& second, const char* secondName, const char* secondText) {
  auto* group = Named(new QGroupBox(QString::fromUtf8(title), parent), name);
  auto* layout = new QVBoxLayout(group);
  first = Named(new QRadioButton(QString::fromUtf8(firstText), group), firstName);
  second = Named(new QRadioButton(QString::fromUtf8(secondText), group), secondName);
  first->setChecked(true);
  layout->addWidget(first);
  layout->addWidget(second);
  return group;
}

}  // namespace

TDruckOFB::TDruckOFB(QWidget* parent) : TDruckSucheListe("ofb", "Personen suchen", "Ausgewählte Personen:", parent) {
  std::vector<std::string> names, places;
  // Without a configuration the boxes offer nothing but still take typed text.
  if (Config) {
    Config->LoadNameList(names);
    Config->LoadPlaceList(places);
  }
  // The one place list feeds both the living-place and the citizenship box.
  Name = SearchBox(this, "Name", names);
  ort = SearchBox(this, "ort", places);
  Buergerort = SearchBox(this, "Buergerort", places);
  NameVergleich = Named(new TMatchModeBox(this), "NameVergleich");
  OrtVergleich = Named(new TMatchModeBox(this), "OrtVergleich");
  BuergerortVergleich = Named(new TMatchModeBox(this), "BuergerortVergleich");
  GeburtNach = Named(new TRDatum(this), "GeburtNach");
  GeburtVor = Named(new TRDatum(this), "GeburtVor");

  // Row 0 holds only the column heading; the three search rows take rows 1 to 3, and the birth
  // bounds take rows 4 and 5.
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Vergleichen"), this), 0, 2);
  const std::pair<const char*, std::pair<QComboBox*, TMatchModeBox*>> rows[] = {
      {"Suchtext für Nachname:", {Name, NameVergleich}},
      {"Suchtext für Lebensort:", {ort, OrtVergleich}},
      {"Suchtext für Bürgerort:", {Buergerort, BuergerortVergleich}}};
  int row = 1;
  for (const auto& [label, controls] : rows) {
    grid->addWidget(new QLabel(QString::fromUtf8(label), this), row, 0);
    grid->addWidget(controls.first, row, 1);
    grid->addWidget(controls.second, row, 2);
    ++row;
  }
  grid->addWidget(new QLabel(QStringLiteral("Geburt nach:"), this), row, 0);
  grid->addWidget(GeburtNach, row++, 1);
  grid->addWidget(new QLabel(QStringLiteral("Geburt vor:"), this), row, 0);
  grid->addWidget(GeburtVor, row, 1);
  // Here row is 5, so the note starts at row 4 and spans two rows in column 2, beside both birth
  // bounds.
  grid->addWidget(new QLabel(QStringLiteral("[Alle Bedingungen\nmüssen erfüllt sein]"), this), row - 1, 2, 2, 1);
  // Inserted at index 0, and the choices at index 1, so both come before the search button the
  // base window already added to the top area.
  TopArea()->insertLayout(0, grid);
  auto* choices = new QHBoxLayout;
  choices->addWidget(
      Choice(this, "Sortierung", "SortierungGroup", DatumBtn, "DatumBtn", "Datum", NameSortBtn, "NameSortBtn", "Name"));
  choices->addWidget(Choice(this, "Zuerst anzeigen", "ZuerstGroup", VornameBtn, "VornameBtn", "Vorname", NachnameBtn,
                            "NachnameBtn", "Nachname"));
  TopArea()->insertLayout(1, choices);
}

void TDruckOFB::TakeControls() {
  auto& book = dynamic_cast<TOfbPrinter&>(Printer());
  TOfbCriteria& c = book.criteria;
  c.name = FromQ(Name->currentText());
  c.place = FromQ(ort->currentText());
  c.citizenship = FromQ(Buergerort->currentText());
  c.nameMode = NameVergleich->Mode();
  c.placeMode = OrtVergleich->Mode();
  c.citizenshipMode = BuergerortVergleich->Mode();
  // A date field that is unset or too short yields an empty bound.
  c.bornAfter = Bound(*GeburtNach);
  c.bornBefore = Bound(*GeburtVor);
  // Only the second button of each pair is read: one of each pair is always checked, so an
  // unchecked second button means the first.
  c.byName = NameSortBtn->isChecked();
  book.surnameFirst = NachnameBtn->isChecked();
}

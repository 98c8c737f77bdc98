// The filters of the person selection's traversals: sex, a date range, a
// text in one field (or all of them) and having children. The settings are
// a plain record that the selection window fills (its defaults are the
// window's); the four tests are what an action asks before it acts.
#pragma once

#include <array>
#include <string>

#include "db/Person.h"

class TAhnenDB;

// The fields of the text filter, in the order of the window's list "im Feld:".
enum TTextField : int {
  tfVorname,
  tfNachname,
  tfFamname,
  tfStrasse,
  tfOrt,
  tfLand,
  tfBuergerort,
  tfKarteiNr,
  tfAusbildung,
  tfBeruf,
  tfKommentar,
  tfQuelle,
  tfReligion,
  tfTodesursache,
  tfId,
  tfGeburtQuelle,
  tfTaufeQuelle,
  tfTodQuelle,
  tfBestattungQuelle,
  tfAdressOrt,
  tfAlle,
  tfNone = -1,
};
extern const std::array<const char*, 21> kTextFieldNames;

// "Was wird verglichen?"
enum class TTextCompare { GanzesWort, Wortanfang, Wortteil };
// "Gilt für Feld:"
enum class TDateField { GeburtOderTaufe, BestattungOderTod };

struct TSelectionFilter {
  bool male = true;             // "Männlich"
  bool female = true;           // "Weiblich"
  bool withoutChildren = true;  // "Ist kinderlos"
  bool withChildren = true;     // "Hat Kinder"
  std::string text;             // "Text:" as entered; empty: no text filter
  int textField = tfNachname;   // "im Feld:"
  TTextCompare compare = TTextCompare::GanzesWort;
  TDateField dateField = TDateField::GeburtOderTaufe;
  std::string von = kNoDate;  // "Von"
  std::string bis = kNoDate;  // "Bis"

  // Neither text, nor date, nor the children filter restricts anything.
  bool OnlySex() const;
};

bool MatchesSex(const TSelectionFilter& f, const TPerson& person);
bool MatchesDate(const TSelectionFilter& f, const TPerson& person);
// upperText: the filter's text upper-cased once for the whole traversal.
// Reads the person's details from db when the field needs them and person
// has none.
bool MatchesText(const TSelectionFilter& f, const std::string& upperText, const TPerson& person, TAhnenDB& db);
bool MatchesChildren(const TSelectionFilter& f, const TPerson& person, TAhnenDB& db);

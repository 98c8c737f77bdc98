// A citation: one piece of evidence for one source field of a person, a
// marriage or a free-form entry — which source of the register, which page,
// how sure, what it says. A source field's text is its citations' texts
// joined, so every reader of the field reads what it always did.
#pragma once

#include <string>
#include <vector>

// The source fields that hold citations; the numbers are stored (fact.DB
// "facttype") and never change.
enum class TSourceField : int {
  Quelle = 1,  // the person's own
  GeburtQuelle = 2,
  TaufeQuelle = 3,
  TodQuelle = 4,
  BestattungQuelle = 5,
  HeiratQuelle = 6,
  ScheidungQuelle = 7,
  EntryQuelle = 8  // a free-form entry's
};

// No quality given (GEDCOM's QUAY runs from 0 to 3).
constexpr int kNoQuality = -1;

struct TCitation {
  int id = 0;         // its row; 0 until stored
  int source = 0;     // the register record; 0: found or added by title when stored
  std::string title;  // the register record's short title, read with the citation
  std::string page;   // page or detail within the source
  int quality = kNoQuality;
  std::string date;  // when it was recorded, as given
  std::string text;  // the transcribed text
  std::string note;
  std::string media;  // a file that shows it
  // Where in its record it stands beyond its field, for the exchange of
  // files that cite finer ("NAME", "FAMC", "ASSO"); empty for the field.
  std::string placement;

  bool operator==(const TCitation&) const = default;
};

// The citations given for one source field of a record that is being
// stored: they replace the field's citations, and the field's text becomes
// theirs.
struct TGivenCitations {
  TSourceField field;
  std::vector<TCitation> citations;
};

// "Titel: Seite", the level separator (option 27) between title and page.
std::string CitationText(const TCitation& citation);
// The texts joined by the source separator (option 28) and a blank.
std::string CitationsText(const std::vector<TCitation>& citations);
// The citation whole, for printed and HTML texts: CitationText and, where
// given, quality, date and text in brackets ("Kirchenbuch Bern: Taufen 1750
// (Qualität 3; 12.1.1750: „Anna, Tochter des …“)"); line breaks become blanks.
std::string CitationFullText(const TCitation& citation);
// The whole texts joined as CitationsText joins them.
std::string CitationsFullText(const std::vector<TCitation>& citations);
// Quality, date and text as in CitationFullText's brackets; empty without them.
std::string CitationDetails(const TCitation& citation);
// A source text split into citations: by the source separator into parts,
// each part's first level its title, the rest its page. Empty parts give none.
std::vector<TCitation> CitationsFromText(const std::string& text);

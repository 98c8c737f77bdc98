// A person's fact kept together with the lines below it, as a free-form entry
// titled by the fact ("Beruf", "Religion", "Wohnort" ...). Its text is the fact's
// value followed by one labelled part per line below ("Datum: ABT 1900",
// "Ort: Berlin"), parts separated by "; ". The import writes it, the export
// reads it back into the fact with its lines; both use this one format.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TGedFactPart {
  std::string tag;    // GEDCOM tag of the line below the fact ("DATE")
  std::string value;  // its text, the lines below it folded in
};

// The entry title of a fact tag ("Beruf" for OCCU), or null when the tag is
// no such fact.
const char* GedFactTitle(std::string_view tag);
// The fact tag of an entry title, or null.
const char* GedFactTag(std::string_view title);

// The width of an entry's text: a fact with its lines that is longer goes
// into the comment.
inline constexpr std::size_t kGedEntryWidth = 250;

// The entry that keeps the lines below a person's first NAME with the name
// as written (the export writes them below the name again), and that of a
// further name (with lines below it, written back as a NAME).
inline constexpr const char* kGedNameTitle = "Name";
inline constexpr const char* kGedFurtherNameTitle = "Weiterer Name";

// The entry of a child that keeps the lines below the CHIL line of its
// family ("2 _FREL Natural"), written below that line again; a child of two
// families keeps those of the other family in an entry of the second title.
inline constexpr const char* kGedChildTitle = "Herkunftsfamilie";
inline constexpr const char* kGedOtherChildTitle = "Herkunftsfamilie (weitere)";

// Identifiers of a person, each kept as an entry of its own with its TYPE:
// the entry title of an identifier tag ("Referenznummer (REFN)" for REFN,
// "Kennung (UID)" for UID and _UID, "Kennung (EXID)" for EXID and _EXID),
// or null; and the tag a 5.5 file writes for an entry title ("REFN",
// "_UID", "_EXID"), or null.
const char* GedIdentifierTitle(std::string_view tag);
const char* GedIdentifierTag(std::string_view title);

// "Bauer; Datum: 1900; Ort: Berlin". An empty value leaves the first part first.
std::string GedFactEntryText(const std::string& value, const std::vector<TGedFactPart>& parts);
// Splits an entry text back. False when it holds no labelled part: then it is
// a plain entry. A "; " not followed by a label belongs to the text before it.
bool ParseGedFactEntry(std::string_view text, std::string& value, std::vector<TGedFactPart>& parts);

// The title of the entry that keeps the date of a life event as written, when
// the date fields cannot hold it ("Geburtsdatum" for BIRT), or null; and of
// the marriage comment line that keeps such a date of MARR or DIV
// ("Heiratsdatum", followed by ": ").
const char* GedDateTitle(std::string_view eventTag);

// A person's fact kept together with the lines below it, as a free-form entry
// titled by the fact ("Beruf", "Religion", "Wohnort" ...). Its text is the fact's
// value followed by one labelled part per line below ("Datum: ABT 1900",
// "Ort: Berlin"), parts separated by "; ". The import writes it, the export
// reads it back into the fact with its lines; both use this one format.
#pragma once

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

// The family records of an export: partners, children, marriage and
// divorce, the marriage's further events, and the parent pairs without a
// marriage row.
#include "core/Dates.h"
#include "core/TextHelpers.h"
#include "db/AhnenDB.h"
#include "db/PersonRows.h"
#include "exchange/gedcom/GedDates.h"
#include "exchange/gedcom/GedExport.h"
#include "exchange/gedcom/GedFamilyEvents.h"
#include "exchange/gedcom/GedXref.h"

namespace {

// "Heiratsdatum: BET 1900 AND 1910": the first such line of a marriage's comment.
bool TakeDateLine(const std::string& line, const char* eventTag, std::string& date) {
  // The label is the date title followed by ": ", for example "Heiratsdatum: ", which is 14
  // characters long.
  const std::string label = std::string(GedDateTitle(eventTag)) + ": ";
  // Only the first matching line is taken, since a filled date refuses later ones; those stay in
  // the comment. A line that is the bare label with nothing after it is no date line.
  if (!date.empty() || line.size() <= label.size() || line.compare(0, label.size(), label) != 0) return false;
  date = line.substr(label.size());
  return true;
}

}  // namespace

// Every marriage row is read in Id order into the one reused record. WriteFamily itself decides
// whether the row goes out.
void TGedExportRun::WriteFamilies() {
  TStatement st(db_.Connection(),
                "SELECT " + MarriageColumns() + " FROM " + TableName(TableId::Ehe) + " ORDER BY \"Id\"");
  TEheRec row;
  while (st.Step()) {
    readMarriage(st, row);
    WriteFamily(row);
  }
}

// Returns false and writes nothing when the event did not happen and has no date, no place and no
// citation of its own. Otherwise it writes the event, its DATE and PLAC, the kept lines of each,
// and its own citations.
bool TGedExportRun::FamilyEvent(const char* tag, bool happened, const std::string& date, int qualifier,
                                const std::string& dateText, const std::string& place, TFieldCitations& cited) {
  const bool dated = !dateText.empty() || DateGiven(date);
  if (!happened && !dated && place.empty() && !cited.HasOwn()) return false;
  const std::string t = tag;
  Text(1, tag, {});
  // A date kept as written goes out through writer_.Line unchanged, like the date of a citation in
  // Cite.
  if (!dateText.empty()) writer_.Line(2, "DATE", dateText);
  else if (DateGiven(date)) Date(2, date, qualifier);
  // Lines kept below the date are written only when some date line was written above them.
  if (dated) Kept(t + ".DATE", 2);
  if (!place.empty()) {
    Text(2, "PLAC", place);
    Kept(t + ".PLAC", 2);
  }
  Kept(t, 1);
  // The empty tag and nth 1 select the citations placed on the event itself; own also lets a field
  // text without citations go out here as a SOUR.
  WriteCited(2, cited, "", 1, true);
  return true;
}

void TGedExportRun::WriteFamily(const TEheRec& row) {
  // A marriage whose couple the plan leaves out is skipped whole, with no Entry, no Step and no
  // count.
  if (!plan_.MarriageWritten(row.Mann, row.Frau)) return;
  const std::string xref = FamilyXref(row.Id);
  Entry("Familie: F" + std::to_string(row.Id), "Familie: F" + std::to_string(row.Id));
  Line(0, "FAM", "", xref);
  // Must come before any Kept call, because it replaces or clears the lines of the previous
  // record.
  LoadKept(TKeptOwner::Marriage, row.Id);
  // A partner who is not written gets no pointer, so a family may have one partner or none.
  if (plan_.Written(row.Mann)) Pointer(1, "HUSB", IndividualXref(row.Mann));
  if (plan_.Written(row.Frau)) Pointer(1, "WIFE", IndividualXref(row.Frau));
  // Children of a second row of the same couple belong to the first one,
  // which their FAMC names.
  if (plan_.MarriageOf(plan_.Masked(row.Mann), plan_.Masked(row.Frau)) == row.Id)
    for (int child : plan_.MarriageChildren(row.Id)) Child(child);
  // Dates the fields could not hold stand in the comment as written.
  std::vector<std::string> comment;
  // A comment line such as "Heiratsdatum: BET 1900 AND 1910" becomes the MARR date and is left out
  // of the NOTE.
  std::string marriageDate, divorceDate;
  for (const std::string& line : row.Kommentar) {
    if (TakeDateLine(line, "MARR", marriageDate) || TakeDateLine(line, "DIV", divorceDate)) continue;
    comment.push_back(line);
  }
  Lines(1, "NOTE", comment);
  TFieldCitations marriage = FieldCitations(MarriageSource(row.Id, TSourceField::HeiratQuelle), row.HeiratQuelle);
  TFieldCitations divorce = FieldCitations(MarriageSource(row.Id, TSourceField::ScheidungQuelle), row.ScheidungQuelle);
  // When MARR is written only for its date, place or citation while Verheiratet is false, a _STAT
  // PARTNER line follows it.
  if (FamilyEvent("MARR", row.Verheiratet, row.Heirat, row.HeiratZusatz, marriageDate, row.HeiratOrt, marriage) &&
      !row.Verheiratet)
    Line(1, "_STAT", "PARTNER");
  FamilyEvent("DIV", row.Geschieden, row.Scheidung, row.ScheidungZusatz, divorceDate, row.ScheidungOrt, divorce);
  WriteFamilyEvents(row.Id);
  // The family's own citations, and those whose line is not written.
  WriteRest(1, marriage);
  WriteRest(1, divorce);
  // Lines kept at the record itself go last, before the change date.
  Kept("", 0);
  Changed(row.Geaendert);
  ++result_.Families;
  Step();
}

// Skips the database query for marriages that have no further entries.
void TGedExportRun::WriteFamilyEvents(int marriage) {
  if (!Has(hasMarriageEntries_, marriage)) return;
  const auto entries = db_.getMarriageEntries(marriage);
  for (const auto& entry : *entries) {
    TFieldCitations citations = FieldCitations(EntrySource(entry->Id, entry->AutoInc), entry->Quelle);
    const TGedFamilyEventLines lines = GedFamilyEventLines(*entry, !citations.Empty(), as7_);
    Text(1, lines.tag, lines.value);
    if (!lines.type.empty()) Line(2, "TYPE", lines.type);
    // The date field goes first, then dates held only as text, then the place, and then the other
    // parts. A HUSB or WIFE part becomes an empty line with its AGE below it.
    if (DateGiven(entry->Datum)) Date(2, entry->Datum, entry->DatumZusatz);
    // A date the field could not hold stands where a date stands, before the place.
    for (const TGedFactPart& part : lines.parts)
      if (part.tag == "DATE") Line(2, "DATE", part.value);
    if (!lines.place.empty()) Text(2, "PLAC", lines.place);
    for (const TGedFactPart& part : lines.parts) {
      if (part.tag == "DATE") continue;
      if (part.tag == "HUSB" || part.tag == "WIFE") {
        Line(2, part.tag.c_str());
        Line(3, "AGE", part.value);
      } else {
        Line(2, part.tag.c_str(), part.value);
      }
    }
    WriteRest(2, citations);
  }
}

// Writes one FAM record for each parent pair of the plan. A partner with an id of 0 or below gets
// no pointer. The children are looked up by the pair's index, and these records have no note,
// citations or kept lines.
void TGedExportRun::WriteParentPairFamilies() {
  const TVaterMutterList& pairs = plan_.Pairs();
  for (std::size_t i = 0; i < pairs.Count(); ++i) {
    const TVaterMutterEntry& e = pairs.at(i);
    const std::string xref = ParentPairXref(e.Vater, e.Mutter);
    Entry("Familie: " + xref, "Familie: " + xref);
    Line(0, "FAM", "", xref);
    if (e.Vater > 0) Pointer(1, "HUSB", IndividualXref(e.Vater));
    if (e.Mutter > 0) Pointer(1, "WIFE", IndividualXref(e.Mutter));
    for (int child : plan_.PairChildren(i)) Child(child);
    ++result_.ParentPairFamilies;
    Step();
  }
}

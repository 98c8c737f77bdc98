/*
 * Maps family event tags to German entry titles and back through one table, and converts between
 * an event's GEDCOM lines and a marriage entry. ReadGedFamilyEvent consumes the event line and its
 * subordinates: the first DATE, TYPE or PLAC may fill its own slot, citations are gathered, and
 * every other line becomes a labelled part. GedFactEntryText then joins the first piece and the
 * parts into the entry text. GedFamilyEventLines splits that text back apart with
 * ParseGedFactEntry and picks the tag from the title.
 */
#include "exchange/gedcom/GedFamilyEvents.h"

#include "core/Dates.h"
#include "exchange/gedcom/GedCitation.h"
#include "exchange/gedcom/GedImportDate.h"
#include "exchange/gedcom/GedImportRun.h"
#include "exchange/gedcom/GedNestedText.h"

namespace {

// Both lookups scan kEvents in order and return the first match.
struct TFamilyEvent {
  const char* tag;
  const char* title;
};

constexpr TFamilyEvent kEvents[] = {
    {"ENGA", "Verlobung"},      {"MARB", "Eheaufgebot"},     {"MARC", "Ehevertrag"},
    {"MARL", "Eheerlaubnis"},   {"MARS", "Ehevereinbarung"}, {"ANUL", "Annullierung"},
    {"DIVF", "Scheidungsantrag"}, {"CENS", "Volkszählung"},  {"RESI", "Wohnort"},
};

// An EVEN or a FACT without a TYPE, as the person's are titled.
constexpr const char* kUntypedTitle = "Ereignis";
constexpr const char* kUntypedFactTitle = "Merkmal";

// Tags whose entry is titled by their TYPE.
bool IsTyped(std::string_view tag) { return tag == "EVEN" || tag == "FACT"; }

}  // namespace

// A null result for an unmatched tag lets IsGedFamilyEvent use this as a test.
const char* GedFamilyEventTitle(std::string_view tag) {
  for (const TFamilyEvent& e : kEvents)
    if (tag == e.tag) return e.title;
  return nullptr;
}

// A title missing from the table, such as a TYPE-given one, falls back to EVEN.
const char* GedFamilyEventTag(std::string_view title) {
  for (const TFamilyEvent& e : kEvents)
    if (title == e.title) return e.tag;
  return "EVEN";
}

bool GedFamilyEventHasValue(std::string_view tag) { return IsTyped(tag) || tag == "RESI"; }

bool IsGedFamilyEvent(std::string_view tag) { return IsTyped(tag) || GedFamilyEventTitle(tag); }

TDiverses ReadGedFamilyEvent(TGedImportRun& run) {
  const TGedEntry first = run.Cur();
  const bool even = IsTyped(first.tag);
  const bool hasValue = GedFamilyEventHasValue(first.tag);
  TDiverses entry;
  std::string own = ReadTextValue(run.in);
  std::string place, type;
  bool placeTaken = false, dated = false, typed = false;
  std::vector<TGedFactPart> parts;
  std::vector<TCitation> citations;
  // Each branch consumes what it reads, so the loop always advances past the subordinates.
  while (!run.Cur().AtEnd() && run.Cur().level > first.level) {
    const TGedEntry e = run.Cur();
    const bool right = e.level == first.level + 1;
    if (right && e.tag == "SOUR") {
      TCitation c;
      if (ReadCitation(run, c)) citations.push_back(std::move(c));
      continue;
    }
    if (right && e.tag == "DATE" && !dated) {
      // A date the field holds as written goes there; any other stays a line of the text.
      const std::string value = ReadTextValue(run.in);
      // The field takes the date only if nothing stands below it. A DATE with subordinate lines
      // stays a part together with its subordinate text.
      if (run.Cur().AtEnd() || run.Cur().level <= e.level) {
        std::string date;
        int qualifier = 0;
        // A date that is held but not given leaves the field free for a later DATE.
        if (GedDateHeld(value, date, qualifier) && DateGiven(date)) {
          entry.Datum = date;
          entry.DatumZusatz = qualifier;
          dated = true;
          continue;
        }
      }
      std::string below = ReadBelow(run, e.level);
      parts.push_back({"DATE", below.empty() ? value : value + ", " + below});
      continue;
    }
    if (right && (e.tag == "HUSB" || e.tag == "WIFE")) {
      // "2 HUSB / 3 AGE 25": a partner's age, kept as a part of that tag.
      ReadTextValue(run.in);
      std::string age;
      while (!run.Cur().AtEnd() && run.Cur().level > e.level) {
        const TGedEntry below = run.Cur();
        const std::string v = ReadNestedText(run);
        // Only the first AGE is kept; any further subordinate line is reported as unknown.
        if (below.tag == "AGE" && age.empty()) age = v;
        else run.Unknown("Unbekanntes Tag " + below.tag + " in " + e.tag + ": ", below);
      }
      parts.push_back({e.tag, age});
      continue;
    }
    const std::string value = ReadNestedText(run);
    // Only the first TYPE, and for events without a value the first PLAC, get their own slot.
    // Repeats go into the parts in their order.
    if (right && even && e.tag == "TYPE" && !typed) {
      type = value;
      typed = true;
    } else if (right && !hasValue && e.tag == "PLAC" && !placeTaken) {
      place = value;
      placeTaken = true;
    } else {
      parts.push_back({e.tag, value});
    }
  }
  const char* untyped = first.tag == "FACT" ? kUntypedFactTitle : kUntypedTitle;
  // "1 EVEN / 2 TYPE Umzug" is titled "Umzug"; an untyped FACT is titled "Merkmal".
  entry.Title = even ? (type.empty() ? untyped : type) : GedFamilyEventTitle(first.tag);
  // "Y" says only that it happened, which the entry says; 7.0 writes an EVEN's type as its value.
  if (own == "Y" && !hasValue) own.clear();
  // "1 EVEN Umzug / 2 TYPE Umzug" clears the value so the type is not repeated in the text.
  if (even && own == type) own.clear();
  std::string value = hasValue ? own : place;
  // For events without a value, the place is the first piece, so any remaining own value becomes a
  // leading NOTE part.
  if (!hasValue && !own.empty()) parts.insert(parts.begin(), {"NOTE", own});
  entry.Text = GedFactEntryText(value, parts);
  if (!citations.empty()) entry.Citations.push_back({TSourceField::EntryQuelle, std::move(citations)});
  return entry;
}

TGedFamilyEventLines GedFamilyEventLines(const TDiverses& entry, bool hasCitations, bool as7) {
  TGedFamilyEventLines out;
  out.tag = GedFamilyEventTag(entry.Title);
  const bool hasValue = GedFamilyEventHasValue(out.tag);
  std::string first;
  ParseGedFactEntry(entry.Text, first, out.parts);
  if (hasValue) out.value = first;
  else out.place = first;
  if (std::string_view(out.tag) == "EVEN") {
    out.type = entry.Title;
    // As a person's entry: a value without a date is an attribute.
    bool dated = DateGiven(entry.Datum);
    for (const TGedFactPart& part : out.parts) dated = dated || part.tag == "DATE";
    // An EVEN with a value but no date in the field or the parts goes out as a FACT.
    if (!dated && !out.value.empty()) out.tag = "FACT";
    // 7.0 wants an EVEN's value: without one it names its type.
    if (out.value.empty() && as7) out.value = entry.Title;
  } else if (!hasValue && out.place.empty() && out.parts.empty() && !DateGiven(entry.Datum) && !hasCitations) {
    // "Y" is written only when the event would otherwise have no place, parts, date or citations.
    out.value = "Y";
  }
  return out;
}

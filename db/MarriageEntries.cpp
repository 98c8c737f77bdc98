/*
 * Builds the one-line text of a marriage entry: title and colon, then the qualified date only when
 * one is given, then the entry's text when not empty.
 */
#include "db/MarriageEntries.h"

#include "core/DateFormat.h"
#include "core/Dates.h"
#include "db/Person.h"

std::string DatedEntryText(const TDiverses& entry) {
  std::string text = entry.Title + ":";
  if (DateGiven(entry.Datum)) text += " " + FormatQualifiedDate(entry.DatumZusatz, entry.Datum);
  if (!entry.Text.empty()) text += " " + entry.Text;
  return text;
}

#include "exchange/gedcom/GedDates.h"

#include <optional>

#include "core/Dates.h"
#include "core/EnglishDate.h"

namespace {

const char* QualifierPrefix(int qualifier) {
  switch (qualifier) {
    case 1: return "BEF ";
    case 2: return "AFT ";
    case 3: return "ABT ";
    case 4: return "EST ";
    case 5: return "SORT ";
    default: return "";
  }
}

}  // namespace

bool GedDateSameIn7(std::string_view date, int qualifier) {
  if (qualifier == 5 || !DateInEnglishWords(date)) return false;
  return YearKnown(date) && (DateDay(date) == 0 || DateMonth(date) > 0);
}

std::string DateToGedcom(std::string_view date, int qualifier) {
  const std::string prefix = QualifierPrefix(qualifier);
  if (date.empty()) return prefix;
  const std::optional<std::string> words = DateInEnglishWords(date);
  // A phrase cannot carry a qualifier in GEDCOM, so it stands alone.
  if (!words) return "(" + std::string(date) + ")";
  return prefix + *words;
}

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

bool ImpossibleDate(std::string_view date) {
  if (!DateInEnglishWords(date) || !YearKnown(date)) return false;
  const int day = DateDay(date), month = DateMonth(date);
  return day > 0 && month > 0 && day > DaysInMonth(month, DateYear(date));
}

bool GedDateSameIn7(std::string_view date, int qualifier) {
  if (qualifier == 5 || !DateInEnglishWords(date) || ImpossibleDate(date)) return false;
  return YearKnown(date) && (DateDay(date) == 0 || DateMonth(date) > 0);
}

std::string DateToGedcom(std::string_view date, int qualifier) {
  const std::string prefix = QualifierPrefix(qualifier);
  if (date.empty()) return prefix;
  const std::optional<std::string> words = DateInEnglishWords(date);
  // A phrase cannot carry a qualifier in GEDCOM, so it stands alone.
  if (!words) return "(" + std::string(date) + ")";
  // No reader takes "31 FEB 1900" for a date: it goes as the text it was typed as.
  if (ImpossibleDate(date))
    return "(" + std::string(date.substr(8, 2)) + "." + std::string(date.substr(5, 2)) + "." +
           std::string(date.substr(0, 4)) + ")";
  return prefix + *words;
}

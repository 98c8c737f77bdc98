#include "db/HelperListValues.h"

#include <algorithm>
#include <unordered_set>

#include "core/TextCase.h"
#include "core/TextHelpers.h"
#include "db/Iterators.h"

namespace {

using TField = std::string TPersonDetail::*;

struct TListFields {
  const char* file;
  std::vector<TField> fields;
};

const std::vector<TListFields>& ListFields() {
  static const std::vector<TListFields> lists = {
      {"name.lst", {&TPersonDetail::Nachname, &TPersonDetail::Famname}},
      {"vorname.lst", {&TPersonDetail::Vorname}},
      {"ort.lst",
       {&TPersonDetail::Ort, &TPersonDetail::Buergerort, &TPersonDetail::GeburtOrt, &TPersonDetail::TaufeOrt,
        &TPersonDetail::TodOrt, &TPersonDetail::BestattungOrt}},
      {"beruf.lst", {&TPersonDetail::Beruf, &TPersonDetail::Ausbildung}},
      {"land.lst", {&TPersonDetail::Land}},
      {"quelle.lst",
       {&TPersonDetail::Quelle, &TPersonDetail::GeburtQuelle, &TPersonDetail::TaufeQuelle, &TPersonDetail::TodQuelle,
        &TPersonDetail::BestattungQuelle}},
  };
  return lists;
}

const TListFields* FieldsOf(const std::string& fileName) {
  for (const TListFields& list : ListFields())
    if (SameText(list.file, fileName)) return &list;
  return nullptr;
}

}  // namespace

bool HelperListFillable(const std::string& fileName) { return FieldsOf(fileName) != nullptr; }

std::vector<std::string> HelperListValues(TAhnenDB& db, const std::string& fileName) {
  const TListFields* list = FieldsOf(fileName);
  if (!list) return {};
  std::vector<std::string> values;
  std::unordered_set<std::string> seen;
  TPersonIterator persons(db, "id");
  for (auto p = persons.first(); p; p = persons.next()) {
    for (TField field : list->fields) {
      std::string value = Trim((*p).*field);
      if (value.empty() || !seen.insert(value).second) continue;
      values.push_back(std::move(value));
    }
  }
  // Texts equal but for letter case stay in the order they were met.
  std::stable_sort(values.begin(), values.end(),
                   [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
  return values;
}

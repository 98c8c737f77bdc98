#include "db/HelperListValues.h"

#include <algorithm>
#include <unordered_set>

#include "core/HelperLists.h"
#include "core/Paths.h"
#include "core/TextCase.h"
#include "core/TextHelpers.h"
#include "db/Iterators.h"

namespace {

using TField = std::string TPersonDetail::*;

struct TListFields {
  const char* file;
  std::vector<TField> fields;
  bool editorFills = true;  // the editor's "fill from the database" (not for religions)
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
      {"religion.lst", {&TPersonDetail::Religion}, false},
  };
  return lists;
}

const TListFields* FieldsOf(const std::string& fileName) {
  for (const TListFields& list : ListFields())
    if (list.editorFills && SameText(list.file, fileName)) return &list;
  return nullptr;
}

// The values of several lists in one walk over the persons, each list's
// values once and sorted without regard to case.
std::vector<std::vector<std::string>> ValuesOf(TAhnenDB& db, const std::vector<const TListFields*>& lists) {
  std::vector<std::vector<std::string>> values(lists.size());
  std::vector<std::unordered_set<std::string>> seen(lists.size());
  if (lists.empty()) return values;
  TPersonIterator persons(db, "id");
  for (auto p = persons.first(); p; p = persons.next()) {
    for (std::size_t i = 0; i < lists.size(); ++i)
      for (TField field : lists[i]->fields) {
        std::string value = Trim((*p).*field);
        if (value.empty() || !seen[i].insert(value).second) continue;
        values[i].push_back(std::move(value));
      }
  }
  // Texts equal but for letter case stay in the order they were met.
  for (auto& v : values)
    std::stable_sort(v.begin(), v.end(),
                     [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
  return values;
}

void AddQuietly(const std::string& path, const std::vector<std::string>& values) {
  try {
    AddToListFile(path, values);
  } catch (const std::exception&) {
    // The lists are a help for typing; a file that cannot be written costs nothing else.
  }
}

}  // namespace

bool HelperListFillable(const std::string& fileName) { return FieldsOf(fileName) != nullptr; }

std::vector<std::string> HelperListValues(TAhnenDB& db, const std::string& fileName) {
  const TListFields* list = FieldsOf(fileName);
  if (!list) return {};
  return ValuesOf(db, {list}).front();
}

void FillHelperListsFromDatabase(TAhnenDB& db, const std::string& dbPath, bool onlyEmpty) {
  std::vector<const TListFields*> lists;
  std::vector<std::string> paths;
  for (const TListFields& list : ListFields()) {
    const std::string path = FindFileNoCase(dbPath, list.file);
    if (onlyEmpty && !LoadListFile(path).empty()) continue;
    lists.push_back(&list);
    paths.push_back(path);
  }
  const auto values = ValuesOf(db, lists);
  for (std::size_t i = 0; i < lists.size(); ++i) AddQuietly(paths[i], values[i]);
}

void AddPersonToHelperLists(const std::string& dbPath, TPersonDetail& person) {
  for (const TListFields& list : ListFields()) {
    std::vector<std::string> values;
    for (TField field : list.fields) values.push_back(person.*field);
    if (person.partnersLoaded()) {
      for (const auto& p : person.partners()) {
        if (SameText(list.file, "ort.lst")) values.insert(values.end(), {p->HeiratOrt, p->ScheidungOrt});
        if (SameText(list.file, "quelle.lst")) values.insert(values.end(), {p->HeiratQuelle, p->ScheidungQuelle});
      }
    }
    AddQuietly(FindFileNoCase(dbPath, list.file), values);
  }
}

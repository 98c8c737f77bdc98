#include "db/HelperListValues.h"

#include <algorithm>
#include <unordered_set>

#include "core/HelperLists.h"
#include "core/Paths.h"
#include "core/RunProgress.h"
#include "core/TextCase.h"
#include "core/TextHelpers.h"
#include "db/AhnenDB.h"
#include "db/PersonRows.h"
#include "db/Sqlite.h"

namespace {

struct TField {
  std::string TPersonDetail::*member;
  const char* column;
};

struct TListFields {
  const char* file;
  std::vector<TField> fields;
  bool editorFills = true;  // the editor's "fill from the database" (not for religions)
};

// The person members of each list and their columns of the person table,
// which are named as the members are.
#define ORVELIN_FIELD(name) \
  TField { &TPersonDetail::name, #name }

const std::vector<TListFields>& ListFields() {
  static const std::vector<TListFields> lists = {
      {"name.lst", {ORVELIN_FIELD(Nachname), ORVELIN_FIELD(Famname)}},
      {"vorname.lst", {ORVELIN_FIELD(Vorname)}},
      {"ort.lst",
       {ORVELIN_FIELD(Ort), ORVELIN_FIELD(Buergerort), ORVELIN_FIELD(GeburtOrt), ORVELIN_FIELD(TaufeOrt),
        ORVELIN_FIELD(TodOrt), ORVELIN_FIELD(BestattungOrt)}},
      {"beruf.lst", {ORVELIN_FIELD(Beruf), ORVELIN_FIELD(Ausbildung)}},
      {"land.lst", {ORVELIN_FIELD(Land)}},
      {"quelle.lst",
       {ORVELIN_FIELD(Quelle), ORVELIN_FIELD(GeburtQuelle), ORVELIN_FIELD(TaufeQuelle), ORVELIN_FIELD(TodQuelle),
        ORVELIN_FIELD(BestattungQuelle)}},
      {"religion.lst", {ORVELIN_FIELD(Religion)}, false},
  };
  return lists;
}

#undef ORVELIN_FIELD

const TListFields* FieldsOf(const std::string& fileName) {
  for (const TListFields& list : ListFields())
    if (list.editorFills && SameText(list.file, fileName)) return &list;
  return nullptr;
}

// The values of several lists in one walk over the persons in id order,
// reading only their columns; each list's values once and sorted without
// regard to case.
std::vector<std::vector<std::string>> ValuesOf(TAhnenDB& db, const std::vector<const TListFields*>& lists,
                                               IRunProgress& progress = UnwatchedRun()) {
  std::vector<std::vector<std::string>> values(lists.size());
  std::vector<std::unordered_set<std::string>> seen(lists.size());
  if (lists.empty()) return values;
  std::string columns;
  int count = 0;
  for (const TListFields* list : lists)
    for (const TField& field : list->fields) columns += std::string(count++ ? ", \"" : "\"") + field.column + "\"";
  TStatement st(db.Connection(), "SELECT " + columns + " FROM " + TableName(TableId::Person) + " ORDER BY \"Id\"");
  const int total = db.RecordCount(TableId::Person);
  constexpr int kReportEvery = 10000;
  int done = 0;
  while (st.Step()) {
    if (++done % kReportEvery == 0) {
      progress.Progress(done, total);
      progress.LetEventsRun();
    }
    int col = 0;
    for (std::size_t i = 0; i < lists.size(); ++i)
      for (std::size_t f = 0; f < lists[i]->fields.size(); ++f) {
        std::string value = st.Text(col++);
        // Most values need no trimming: only then is a second copy made.
        if (!value.empty() &&
            (static_cast<unsigned char>(value.front()) <= ' ' || static_cast<unsigned char>(value.back()) <= ' '))
          value = TrimBlanksAndControls(value);
        if (value.empty()) continue;
        const auto [at, fresh] = seen[i].insert(std::move(value));
        if (fresh) values[i].push_back(*at);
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
  FillHelperListsFromDatabase(db, dbPath, onlyEmpty, UnwatchedRun());
}

void FillHelperListsFromDatabase(TAhnenDB& db, const std::string& dbPath, bool onlyEmpty, IRunProgress& progress) {
  std::vector<const TListFields*> lists;
  std::vector<std::string> paths;
  for (const TListFields& list : ListFields()) {
    const std::string path = FindFileNoCase(dbPath, list.file);
    if (onlyEmpty && !LoadListFile(path).empty()) continue;
    lists.push_back(&list);
    paths.push_back(path);
  }
  const auto values = ValuesOf(db, lists, progress);
  for (std::size_t i = 0; i < lists.size(); ++i) AddQuietly(paths[i], values[i]);
}

void AddPersonToHelperLists(const std::string& dbPath, TPersonDetail& person) {
  for (const TListFields& list : ListFields()) {
    std::vector<std::string> values;
    for (const TField& field : list.fields) values.push_back(person.*(field.member));
    if (person.partnersLoaded()) {
      for (const auto& p : person.partners()) {
        if (SameText(list.file, "ort.lst")) values.insert(values.end(), {p->HeiratOrt, p->ScheidungOrt});
        if (SameText(list.file, "quelle.lst")) values.insert(values.end(), {p->HeiratQuelle, p->ScheidungQuelle});
      }
    }
    AddQuietly(FindFileNoCase(dbPath, list.file), values);
  }
}

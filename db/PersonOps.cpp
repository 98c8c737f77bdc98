// Writing persons: insert with the next id, update with its change-log line,
// the change date alone, and the deletion of the person row.
#include <algorithm>
#include <type_traits>
#include <vector>

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Prompter.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/ChangeLines.h"
#include "db/CitationStore.h"
#include "db/Citations.h"
#include "db/KeptLines.h"
#include "db/KeywordBatch.h"
#include "db/LifeEvents.h"
#include "db/PersonIdFloor.h"
#include "db/PersonRows.h"
#include "db/PersonSelection.h"

namespace {

std::string Today() { return DateFromDateTime(Now()); }

// Birth and death dates belong to the fields every update writes; the rest
// of the life events only to a detail's update.
bool DetailOnlyDate(const TLifeEventDef& e) { return e.church; }

// The record holds what the table can hold: the log line, the keywords and
// the caller then all see the stored values.
void FitPerson(TPerson& p) {
  static const TFieldCutter<TPerson> plain(TableId::Person, {{"Nachname", &TPerson::Nachname},
                                                             {"Vorname", &TPerson::Vorname},
                                                             {"Famname", &TPerson::Famname},
                                                             {"Ort", &TPerson::Ort},
                                                             {"Geburt", &TPerson::Geburt},
                                                             {"Tod", &TPerson::Tod}});
  static const TFieldCutter<TPersonDetail> detail = [] {
    TFieldCutter<TPersonDetail> c(TableId::Person, {{"Buergerort", &TPersonDetail::Buergerort},
                                                    {"KarteiNr", &TPersonDetail::KarteiNr},
                                                    {"Ausbildung", &TPersonDetail::Ausbildung},
                                                    {"Beruf", &TPersonDetail::Beruf},
                                                    {"Strasse", &TPersonDetail::Strasse},
                                                    {"PLZ", &TPersonDetail::PLZ},
                                                    {"AdressOrt", &TPersonDetail::AdressOrt},
                                                    {"Land", &TPersonDetail::Land},
                                                    {"Telefon", &TPersonDetail::Telefon},
                                                    {"Religion", &TPersonDetail::Religion},
                                                    {"Quelle", &TPersonDetail::Quelle},
                                                    {"Todesursache", &TPersonDetail::Todesursache},
                                                    {"Neu", &TPersonDetail::Neu},
                                                    {"Geaendert", &TPersonDetail::Geaendert}});
    for (const TLifeEventDef& e : LifeEvents()) {
      if (DetailOnlyDate(e)) c.Add(e.dateColumn, e.date);
      c.Add(e.placeColumn, e.place);
      c.Add(e.sourceColumn, e.source);
    }
    return c;
  }();
  plain.Cut(p);
  if (p.IsDetail()) detail.Cut(static_cast<TPersonDetail&>(p));
}

const std::vector<const char*>& PlainFields() {
  static const std::vector<const char*> fields = {"Vorname", "Nachname", "Famname", "Geaendert", "Vater",
                                                  "Mutter",  "Geburt",   "Tod",     "Ort",       "Geschlecht"};
  return fields;
}

// The plain fields, then the detail's own in the order StorePerson binds
// them: Buergerort, the life events, the rest.
const std::vector<const char*>& DetailFields() {
  static const std::vector<const char*> fields = [] {
    std::vector<const char*> f = PlainFields();
    f.push_back("Buergerort");
    for (const TLifeEventDef& e : LifeEvents()) {
      if (DetailOnlyDate(e)) f.push_back(e.dateColumn);
      f.insert(f.end(), {e.qualifierColumn, e.placeColumn, e.sourceColumn});
    }
    f.insert(f.end(), {"KarteiNr", "Ausbildung", "Beruf", "Strasse", "PLZ", "AdressOrt", "Land", "Telefon",
                       "Korrespondenz", "Religion", "Quelle", "Todesursache", "Kommentar"});
    return f;
  }();
  return fields;
}

// "UPDATE ... SET f1 = ?1, ... WHERE Id = ?n+1", or for a new row
// "INSERT ... (f1, ..., Id, Neu) VALUES (?1, ..., ?n+1, ?n+2)": both take
// the same bindings, so a new person is written in one statement.
std::string WriteSql(const std::vector<const char*>& fields, bool isNew) {
  std::string cols, values, sets;
  int n = 0;
  for (const char* f : fields) {
    const std::string p = "?" + std::to_string(++n);
    cols += (n > 1 ? ", \"" : "\"") + std::string(f) + "\"";
    values += (n > 1 ? ", " : "") + p;
    sets += (n > 1 ? ", \"" : "\"") + std::string(f) + "\" = " + p;
  }
  const std::string id = "?" + std::to_string(n + 1), neu = "?" + std::to_string(n + 2);
  if (isNew)
    return "INSERT INTO " + TableName(TableId::Person) + " (" + cols + ", \"Id\", \"Neu\") VALUES (" + values + ", " +
           id + ", " + neu + ")";
  return "UPDATE " + TableName(TableId::Person) + " SET " + sets + " WHERE \"Id\" = " + id;
}

const std::string& WriteSqlFor(bool detail, bool isNew) {
  static const std::string sql[2][2] = {{WriteSql(PlainFields(), false), WriteSql(PlainFields(), true)},
                                        {WriteSql(DetailFields(), false), WriteSql(DetailFields(), true)}};
  return sql[detail ? 1 : 0][isNew ? 1 : 0];
}

// Binds the fields every update writes, as 1 to 10; returns the next number.
// The texts are bound without copies: they live until the statement has run.
int BindPlain(TStatement& st, const TPerson& p, const std::string& today, const std::string& sex) {
  st.BindView(1, p.Vorname).BindView(2, p.Nachname).BindView(3, p.Famname).BindView(4, today);
  st.Bind(5, p.Vater).Bind(6, p.Mutter);
  st.BindView(7, p.Geburt).BindView(8, p.Tod).BindView(9, p.Ort).BindView(10, sex);
  return 11;
}

}  // namespace

// Writes the fields of person over the row `before` (a new row when isNew),
// logs the change line against it and rebuilds the keywords.
void TAhnenDB::StorePerson(TPerson& person, const TPersonDetail& before, bool isNew) {
  TTransaction tx(Connection());
  auto* detail = person.IsDetail() ? static_cast<TPersonDetail*>(&person) : nullptr;
  if (detail) TakeGivenCitationTexts(*detail);
  FitPerson(person);
  const std::string line = DbChangesLogged() ? PersonChangeLine(before, person) : std::string();
  const std::string today = Today();
  const std::string sex = SexLetter(person.Geschlecht);
  std::string comment;
  TStatement& st = CachedStatic(WriteSqlFor(person.IsDetail(), isNew));
  TResetOnExit reset(st);
  int n = BindPlain(st, person, today, sex);
  if (person.IsDetail()) {
    auto& d = static_cast<TPersonDetail&>(person);
    d.Geaendert = today;
    comment = CommentMemo(d.Kommentar);
    // In the order of DetailFields.
    const auto next = [&](const auto& value) {
      if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) st.BindView(n++, value);
      else st.Bind(n++, value);
    };
    next(d.Buergerort);
    for (const TLifeEventDef& e : LifeEvents()) {
      if (DetailOnlyDate(e)) next(d.*e.date);
      next(d.*e.qualifier), next(d.*e.place), next(d.*e.source);
    }
    next(d.KarteiNr), next(d.Ausbildung), next(d.Beruf), next(d.Strasse), next(d.PLZ), next(d.AdressOrt);
    next(d.Land), next(d.Telefon), next(d.Korrespondenz), next(d.Religion), next(d.Quelle), next(d.Todesursache);
    next(comment);
  }
  st.Bind(n, person.Id);
  if (isNew) st.BindView(n + 1, before.Neu);
  st.Run();
  if (!line.empty()) LogDbChange(line);
  if (detail) StorePersonCitations(*this, *detail, before, isNew);
  if (person.IsDetail()) updatePersonKeys(static_cast<TPersonDetail&>(person));
  else updatePersonKeysById(person.Id);
  Announce(isNew ? TChangeKind::PersonInserted : TChangeKind::PersonChanged, person.Id);
  tx.Commit();
}

void TAhnenDB::insert(TPerson& person) {
  const int oldId = person.Id;
  auto* detail = person.IsDetail() ? static_cast<TPersonDetail*>(&person) : nullptr;
  const std::string oldNeu = detail ? detail->Neu : std::string();
  try {
    TTransaction tx(Connection());
    static const std::string sql = "SELECT max(\"Id\") FROM " + TableName(TableId::Person);
    TStatement& highest = CachedStatic(sql);
    int id = 1;
    {
      TResetOnExit reset(highest);
      const long long last = highest.Step() ? highest.Int64(0) : 0;
      // Above the ids of persons a repair lost, too.
      TStatement& floor = CachedStatic(PersonIdFloorSql());
      TResetOnExit resetFloor(floor);
      id = static_cast<int>(std::max<long long>(last, floor.Step() ? floor.Int64(0) : 0) + 1);
    }
    person.Id = id;
    LogDbChange("Person eingefügt: [" + std::to_string(id) + "] (Aenderung folgt implizit...)");
    // The row as it stands right after its creation: only Id and Neu set.
    TPersonDetail fresh;
    fresh.Id = id;
    fresh.Neu = Today();
    fresh.Geschlecht = SexFromLetter("");
    if (detail) detail->Neu = fresh.Neu;
    StorePerson(person, fresh, true);
    tx.Commit();
  } catch (...) {
    // Nothing was stored: the record must not claim an id.
    person.Id = oldId;
    if (detail) detail->Neu = oldNeu;
    throw;
  }
}

void TAhnenDB::update(TPerson& person) {
  const auto row = getPersonDetail(person.Id);
  if (row->Id == 0) {
    ShowError("TAhnenDB.update: PDB.EOF! id=" + std::to_string(person.Id));
    return;
  }
  StorePerson(person, *row, false);
}

void TAhnenDB::updateChangeDate(TPersonDetail& detail) {
  if (!personExists(detail.Id)) {
    ShowError("TAhnenDB.update: PDB.EOF! id=" + std::to_string(detail.Id));
    return;
  }
  FitInPlace(TableId::Person, "Geaendert", detail.Geaendert);
  Cached(UpdateSql(TableId::Person, {"Geaendert"})).Bind(1, detail.Geaendert).Bind(2, detail.Id).Run();
}

void TAhnenDB::remove(TPerson& person) {
  const auto row = getPerson(person.Id);
  if (row->Id == 0) {
    ShowError("TAhnenDB.delete: PDB.EOF! id=" + std::to_string(person.Id));
    return;
  }
  TTransaction tx(Connection());
  LogDbChange("Person gelöscht: " + row->Vorname + " " + row->Nachname + " [" + std::to_string(row->Id) + "]");
  Cached("DELETE FROM " + TableName(TableId::Person) + " WHERE \"Id\" = ?1").Bind(1, row->Id).Run();
  deletePersonKeys(row->Id);
  DeletePersonCitations(*this, row->Id);
  DeleteKeptLines(*this, TKeptOwner::Person, row->Id);
  if (TKeywordBatch* batch = TKeywordBatch::Of(*this)) batch->Forget(row->Id);
  Announce(TChangeKind::PersonDeleted, row->Id);
  tx.Commit();
  // The id may be given to the next new person: it must not come selected.
  DeselectPerson(row->Id);
}

// Marriages and partnerships: reading them for a person, and writing them
// so that a stored marriage always joins two existing persons.
#include "core/Clock.h"
#include "core/Configuration.h"
#include "core/Dates.h"
#include "core/Prompter.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/ChangeLines.h"
#include "db/CitationStore.h"
#include "db/Citations.h"
#include "db/KeptLines.h"
#include "db/PersonRows.h"

namespace {

inline constexpr int kMarriageKeywordsOption = 59;

void FitMarriage(TEheRec& r) {
  static const TFieldCutter<TEheRec> fields(TableId::Ehe, {{"Heirat", &TEheRec::Heirat},
                                                           {"HeiratOrt", &TEheRec::HeiratOrt},
                                                           {"HeiratQuelle", &TEheRec::HeiratQuelle},
                                                           {"Scheidung", &TEheRec::Scheidung},
                                                           {"ScheidungOrt", &TEheRec::ScheidungOrt},
                                                           {"ScheidungQuelle", &TEheRec::ScheidungQuelle},
                                                           {"Neu", &TEheRec::Neu},
                                                           {"Geaendert", &TEheRec::Geaendert}});
  fields.Cut(r);
}

// The marriage indexes hold their integer fields under the case-insensitive
// collation; a comparison must name it for the index to serve.
std::string SpouseCondition(int sex) {
  if (sex == sexFemale) return "\"Frau\" = ?1";
  if (sex == sexMale) return "\"Mann\" = ?1";
  // Unknown sex: the person may stand on either side.
  return "(\"Mann\" = ?1 OR \"Frau\" = ?1)";
}

}  // namespace

std::unique_ptr<TEheRec> TAhnenDB::getMarriage(int id) {
  auto rec = std::make_unique<TEheRec>();
  if (id <= 0) return rec;
  static const std::string sql =
      "SELECT " + MarriageColumns() + " FROM " + TableName(TableId::Ehe) + " WHERE \"Id\" = ?1";
  TStatement& st = CachedStatic(sql);
  TResetOnExit reset(st);
  st.Bind(1, id);
  if (st.Step()) readMarriage(st, *rec);
  return rec;
}

std::unique_ptr<TPartners> TAhnenDB::getPartners(const TPerson& person) {
  auto partners = std::make_unique<TPartners>();
  if (person.Id <= 0) return partners;
  std::vector<TEheRec> rows;
  {
    static const auto sql = BySex([](int sex) {
      return "SELECT " + MarriageColumns() + " FROM " + TableName(TableId::Ehe) + " WHERE " + SpouseCondition(sex) +
             " ORDER BY \"Heirat\", \"Id\"";
    });
    TStatement& st = CachedStatic(sql[SexSlot(person.Geschlecht)]);
    TResetOnExit reset(st);
    st.Bind(1, person.Id);
    while (st.Step()) readMarriage(st, rows.emplace_back());
  }
  for (const TEheRec& rec : rows) {
    int other = rec.Frau;
    if (person.Geschlecht == sexFemale || (person.Geschlecht != sexMale && rec.Mann != person.Id)) other = rec.Mann;
    // Always a record, empty when the partner is unknown or missing.
    partners->Insert(std::make_unique<TPartner>(rec, getPerson(other)));
  }
  return partners;
}

int TAhnenDB::findMarriage(int mann, int frau) {
  TStatement& st = Cached("SELECT \"Id\" FROM " + TableName(TableId::Ehe) +
                          " WHERE \"Mann\" = ?1 AND \"Frau\" = ?2"
                          " ORDER BY \"Id\" LIMIT 1");
  TResetOnExit reset(st);
  st.Bind(1, mann).Bind(2, frau);
  return st.Step() ? st.Int(0) : 0;
}

void TAhnenDB::insertMarriage(TEheRec& rec, TPartnerRule rule) {
  const int oldId = rec.Id;
  const std::string oldNeu = rec.Neu;
  try {
    TTransaction tx(Connection());
    static const std::string sql = "SELECT max(\"Id\") FROM " + TableName(TableId::Ehe);
    TStatement& highest = CachedStatic(sql);
    int id = 1;
    {
      TResetOnExit reset(highest);
      if (highest.Step()) id = highest.Int(0) + 1;
    }
    rec.Id = id;
    rec.Neu = DateFromDateTime(Now());
    LogDbChange("Ehe eingefügt: [" + std::to_string(id) + "] (Aenderung folgt implizit...)");
    if (PartnersKnown(rec, rule) && !DbChangesLogged()) {
      // The row as the update below would leave it, written at once: bulk
      // writers (the import) store tens of thousands of marriages.
      WriteMarriage(rec, true);
    } else {
      Cached("INSERT INTO " + TableName(TableId::Ehe) + " (\"Id\", \"Neu\") VALUES (?1, ?2)")
          .Bind(1, id)
          .Bind(2, rec.Neu)
          .Run();
      // Writes every field (or deletes the row again when a person is
      // missing) and rebuilds the keywords.
      updateMarriage(rec, rule);
    }
    tx.Commit();
  } catch (...) {
    rec.Id = oldId;
    rec.Neu = oldNeu;
    throw;
  }
}

bool TAhnenDB::PartnersKnown(const TEheRec& rec, TPartnerRule rule) {
  const auto known = [&](int id) { return (rule == TPartnerRule::OneMayBeUnknown && id == 0) || personExists(id); };
  return known(rec.Mann) && known(rec.Frau) && !(rec.Mann == 0 && rec.Frau == 0);
}

void TAhnenDB::WriteMarriage(TEheRec& rec, bool isNew) {
  TTransaction tx(Connection());
  TakeGivenCitationTexts(rec);
  FitMarriage(rec);
  rec.Geaendert = DateFromDateTime(Now());
  // In the order of the bindings below: ?1 to ?15, the id ?16.
  static const std::initializer_list<const char*> fields = {
      "Mann",      "Frau",       "Heirat",       "Verheiratet",     "HeiratOrt",    "HeiratQuelle",
      "Scheidung", "Geschieden", "ScheidungOrt", "ScheidungQuelle", "HeiratZusatz", "ScheidungZusatz",
      "Neu",       "Geaendert",  "Kommentar"};
  static const std::string update = UpdateSql(TableId::Ehe, fields);
  static const std::string insert = [] {
    std::string cols, values;
    int n = 0;
    for (const char* f : fields) {
      cols += std::string(n ? ", \"" : "\"") + f + "\"";
      values += (n ? ", ?" : "?") + std::to_string(n + 1);
      ++n;
    }
    return "INSERT INTO " + TableName(TableId::Ehe) + " (" + cols + ", \"Id\") VALUES (" + values + ", ?" +
           std::to_string(n + 1) + ")";
  }();
  TStatement& st = CachedStatic(isNew ? insert : update);
  TResetOnExit reset(st);
  // The texts are bound without copies: they live until the statement has run.
  const std::string comment = CommentMemo(rec.Kommentar);
  st.Bind(1, rec.Mann).Bind(2, rec.Frau).BindView(3, rec.Heirat).Bind(4, rec.Verheiratet).BindView(5, rec.HeiratOrt);
  st.BindView(6, rec.HeiratQuelle).BindView(7, rec.Scheidung).Bind(8, rec.Geschieden).BindView(9, rec.ScheidungOrt);
  st.BindView(10, rec.ScheidungQuelle).Bind(11, rec.HeiratZusatz).Bind(12, rec.ScheidungZusatz);
  st.BindView(13, rec.Neu).BindView(14, rec.Geaendert).BindView(15, comment).Bind(16, rec.Id).Run();
  StoreMarriageCitations(*this, rec, isNew);
  updateMarriageKeys(rec);
  Announce(TChangeKind::MarriageChanged, rec.Id, rec.Mann, rec.Frau);
  tx.Commit();
}

void TAhnenDB::updateMarriage(TEheRec& rec, TPartnerRule rule) {
  if (!PartnersKnown(rec, rule)) {
    deleteMarriage(rec);
    return;
  }
  const auto row = getMarriage(rec.Id);
  if (row->Id == 0) {
    ShowError("TAhnenDB.updateMarriage: EDB.EOF mit id=" + std::to_string(rec.Id));
    return;
  }
  TTransaction tx(Connection());
  if (DbChangesLogged()) {
    // The line compares the stored row with the record as it will be stored.
    TEheRec stored = rec;
    FitMarriage(stored);
    stored.Geaendert = DateFromDateTime(Now());
    LogDbChange(MarriageChangeLine(*row, stored));
  }
  WriteMarriage(rec, false);
  // A person who left the marriage must lose its keywords too.
  if (Config && Config->GetOptionBool(kMarriageKeywordsOption, false)) {
    for (int old : {row->Mann, row->Frau})
      if (old != rec.Mann && old != rec.Frau && personExists(old)) updatePersonKeysById(old);
  }
  tx.Commit();
}

void TAhnenDB::updateMarriageChangeDate(const TEheRec& rec) {
  Cached("UPDATE " + TableName(TableId::Ehe) + " SET \"Geaendert\" = ?1 WHERE \"Id\" = ?2")
      .Bind(1, Fit(TableId::Ehe, "Geaendert", rec.Geaendert))
      .Bind(2, rec.Id)
      .Run();
}

void TAhnenDB::deleteMarriage(TEheRec& rec) {
  const auto row = getMarriage(rec.Id);
  if (row->Id == 0) {
    ShowError("TAhnenDB.delete: EDB.EOF! id=" + std::to_string(rec.Id));
    return;
  }
  TTransaction tx(Connection());
  // Its entries (an engagement, a contract ...) and their citations go with it.
  const auto entries = getMarriageEntries(row->Id);
  for (const auto& entry : *entries) deleteDiverses(*entry);
  LogDbChange("Ehe gelöscht: [" + std::to_string(row->Id) + "] mann=" + std::to_string(row->Mann) +
              " frau=" + std::to_string(row->Frau));
  Cached("DELETE FROM " + TableName(TableId::Ehe) + " WHERE \"Id\" = ?1").Bind(1, row->Id).Run();
  DeleteMarriageCitations(*this, row->Id);
  DeleteKeptLines(*this, TKeptOwner::Marriage, row->Id);
  // The persons of the stored row lose the marriage's keywords, whatever
  // the record says by now.
  updateMarriageKeys(*row);
  Announce(TChangeKind::MarriageDeleted, row->Id, row->Mann, row->Frau);
  tx.Commit();
}

/*
 * Connects the stores of persons, marriages and free-form entries to the citation rows. Each
 * record type has a static list pairing a TSourceField with the string member that holds its text;
 * the person list is built once from Quelle plus the life events' source columns. Before the row
 * is written, TakeGivenCitationTexts sets those members to the given citations' joined text; after
 * the write, Store writes given citations outright or realigns citations with a changed text, then
 * clears record.Citations, so the two calls must come in that order.
 */
#include "db/CitationStore.h"

#include "db/AhnenDB.h"
#include "db/Citations.h"
#include "db/LifeEvents.h"
#include "db/PersonRows.h"

namespace {

// Pairs a stored field number with a pointer to the member holding that field's text, so one
// template serves all three record types.
template <class R>
struct TFieldOf {
  TSourceField field;
  std::string R::*member;
};

const std::vector<TFieldOf<TPersonDetail>>& PersonFields() {
  // Built once on the first call; SourceFieldOfColumn throws if a life event names a column it
  // does not know.
  static const std::vector<TFieldOf<TPersonDetail>> fields = [] {
    std::vector<TFieldOf<TPersonDetail>> f{{TSourceField::Quelle, &TPersonDetail::Quelle}};
    for (const TLifeEventDef& e : LifeEvents()) f.push_back({SourceFieldOfColumn(e.sourceColumn), e.source});
    return f;
  }();
  return fields;
}

const std::vector<TFieldOf<TEheRec>>& MarriageFields() {
  static const std::vector<TFieldOf<TEheRec>> fields{{TSourceField::HeiratQuelle, &TEheRec::HeiratQuelle},
                                                     {TSourceField::ScheidungQuelle, &TEheRec::ScheidungQuelle}};
  return fields;
}

const std::vector<TFieldOf<TDiverses>>& EntryFields() {
  static const std::vector<TFieldOf<TDiverses>> fields{{TSourceField::EntryQuelle, &TDiverses::Quelle}};
  return fields;
}

template <class R>
void TakeTexts(R& record, const std::vector<TFieldOf<R>>& fields) {
  for (const TGivenCitations& g : record.Citations)
    for (const auto& f : fields)
      if (f.field == g.field) record.*f.member = CitationsText(g.citations);
}

// The first given set for the field, or null when none was given for it.
const TGivenCitations* Given(const std::vector<TGivenCitations>& given, TSourceField field) {
  for (const TGivenCitations& g : given)
    if (g.field == field) return &g;
  return nullptr;
}

// changed(text) says whether the field's text may differ from its citations.
template <class R, class Changed>
void Store(TAhnenDB& db, R& record, const std::vector<TFieldOf<R>>& fields, const TCitationOwner& base, bool fresh,
           Changed changed) {
  for (const auto& f : fields) {
    TCitationOwner owner = base;
    owner.field = f.field;
    if (const TGivenCitations* g = Given(record.Citations, f.field)) {
      // A copy, because WriteCitations fills in ids and sources and the given set is only
      // reachable as const here.
      std::vector<TCitation> citations = g->citations;
      WriteCitations(db, owner, citations, fresh);
    } else if (changed(f.member)) {
      MatchCitationsToText(db, owner, record.*f.member, fresh);
    }
  }
  // Cleared once every field has been handled, whether or not any citations were given.
  record.Citations.clear();
}

}  // namespace

void TakeGivenCitationTexts(TPersonDetail& person) { TakeTexts(person, PersonFields()); }
void TakeGivenCitationTexts(TEheRec& marriage) { TakeTexts(marriage, MarriageFields()); }
void TakeGivenCitationTexts(TDiverses& entry) { TakeTexts(entry, EntryFields()); }

void StorePersonCitations(TAhnenDB& db, TPersonDetail& person, const TPersonDetail& before, bool isNew) {
  Store(db, person, PersonFields(), PersonSource(person.Id, TSourceField::Quelle), isNew,
        [&](std::string TPersonDetail::*m) { return isNew ? !(person.*m).empty() : person.*m != before.*m; });
}

void StoreMarriageCitations(TAhnenDB& db, TEheRec& marriage, bool isNew) {
  // The row before is not at hand: a field is compared with its citations, one read.
  Store(db, marriage, MarriageFields(), MarriageSource(marriage.Id, TSourceField::HeiratQuelle), isNew,
        [&](std::string TEheRec::*m) { return !isNew || !(marriage.*m).empty(); });
}

void StoreEntryCitations(TAhnenDB& db, TDiverses& entry, const TDiverses& before) {
  // Id is the entry's person: when it changed, the entry's rows, found by its AutoInc, are moved
  // to the new person before matching, so they are found under the new owner.
  if (before.Id != entry.Id) {
    static const std::string sql = "UPDATE " + TableName(TableId::Fact) +
                                   " SET \"pid\" = ?1 WHERE \"eid\" = ?2 AND \"facttype\" = " +
                                   std::to_string(static_cast<int>(TSourceField::EntryQuelle));
    db.CachedStatic(sql).Bind(1, entry.Id).Bind(2, entry.AutoInc).Run();
  }
  // A row just appended has no person yet, and no citations.
  Store(db, entry, EntryFields(), EntrySource(entry.Id, entry.AutoInc), before.Id == 0,
        [&](std::string TDiverses::*m) { return entry.*m != before.*m; });
}

#include "db/PersonMerge.h"

#include <algorithm>
#include <utility>

#include "core/Errors.h"
#include "core/Host.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/Citations.h"
#include "db/KeptLines.h"
#include "db/PersonSelection.h"
#include "db/Relations.h"

namespace {

std::string Quoted(const TPerson& p) { return "\"" + p.listText() + "\""; }

// The sex both persons' relations demand together: 2 when none, -1 when
// one demands male and the other female. A person whose own relations
// already demand both adds nothing new.
int DemandedSex(TAhnenDB& db, int keptId, int goneId) {
  int demanded = sexUnknown;
  for (int id : {keptId, goneId}) {
    const int own = SexDemandedByRelations(db, id);
    if (own != sexMale && own != sexFemale) continue;
    if (demanded == sexUnknown) demanded = own;
    else if (demanded != own) return -1;
  }
  return demanded;
}

std::string SexRefusal(int demanded, int chosen) {
  if (demanded == sexMale && chosen != sexMale)
    return "Die zusammengeführte Person ist als Vater oder Ehemann eingetragen und kann daher nur männlich sein.";
  if (demanded == sexFemale && chosen != sexFemale)
    return "Die zusammengeführte Person ist als Mutter oder Ehefrau eingetragen und kann daher nur weiblich sein.";
  return {};
}

std::string SexWord(int sex) { return sex == sexMale ? "männlich" : "weiblich"; }

}  // namespace

std::string MergeRefusal(TAhnenDB& db, int keptId, int goneId) {
  if (keptId == goneId) return "Eine Person kann nicht mit sich selbst zusammengeführt werden.";
  for (int id : {keptId, goneId})
    if (id <= 0 || !db.personExists(id)) return "Person [" + std::to_string(id) + "] existiert nicht.";
  const auto kept = db.getPerson(keptId);
  const auto gone = db.getPerson(goneId);
  for (const auto& [child, parent] : {std::pair{kept.get(), gone.get()}, std::pair{gone.get(), kept.get()}}) {
    if (child->Vater == parent->Id || child->Mutter == parent->Id)
      return Quoted(*parent) + " ist ein Elternteil von " + Quoted(*child) +
             ". Eine Person kann nicht mit ihrem eigenen Elternteil zusammengeführt werden.";
  }
  for (const auto& [child, ancestor] : {std::pair{kept.get(), gone.get()}, std::pair{gone.get(), kept.get()}}) {
    if (IsAncestor(db, ancestor->Id, child->Id))
      return Quoted(*ancestor) + " ist ein Vorfahre von " + Quoted(*child) +
             ". Zusammengeführt wäre die Person ihr eigener Vorfahre.";
  }
  if (db.findMarriage(keptId, goneId) > 0 || db.findMarriage(goneId, keptId) > 0)
    return Quoted(*kept) + " und " + Quoted(*gone) +
           " sind (Ehe-)Partner. Eine Person kann nicht ihr eigener (Ehe-)Partner sein.";
  if (kept->Vater > 0 && gone->Vater > 0 && kept->Vater != gone->Vater)
    return Quoted(*kept) + " und " + Quoted(*gone) +
           " haben verschiedene Väter; zusammengeführt hätte die Person zwei Väter. Führen Sie zuerst die Väter "
           "zusammen oder entfernen Sie einen davon.";
  if (kept->Mutter > 0 && gone->Mutter > 0 && kept->Mutter != gone->Mutter)
    return Quoted(*kept) + " und " + Quoted(*gone) +
           " haben verschiedene Mütter; zusammengeführt hätte die Person zwei Mütter. Führen Sie zuerst die Mütter "
           "zusammen oder entfernen Sie eine davon.";
  if (DemandedSex(db, keptId, goneId) == -1)
    return "Die eine Person ist als Vater oder Ehemann eingetragen, die andere als Mutter oder Ehefrau: "
           "zusammengeführt müsste die Person beides sein.";
  // Twins of different sex share name, parents and birth: never one person.
  const bool known = (kept->Geschlecht == sexMale || kept->Geschlecht == sexFemale) &&
                     (gone->Geschlecht == sexMale || gone->Geschlecht == sexFemale);
  if (known && kept->Geschlecht != gone->Geschlecht)
    return Quoted(*kept) + " ist " + SexWord(kept->Geschlecht) + ", " + Quoted(*gone) + " " +
           SexWord(gone->Geschlecht) + ". Personen verschiedenen Geschlechts können nicht zusammengeführt werden.";
  return {};
}

std::vector<TJoinedSources> SourcesToJoin(TAhnenDB& db, int keptId, int goneId) {
  std::vector<TJoinedSources> joined;
  for (const TMergeSourceField& f : MergeSourceFields()) {
    TJoinedSources j{f, ReadCitations(db, PersonSource(keptId, f.field)), {}};
    j.added = AddedCitations(j.kept, ReadCitations(db, PersonSource(goneId, f.field)));
    if (!j.added.empty()) joined.push_back(std::move(j));
  }
  return joined;
}

TMergePlan PlanMerge(TAhnenDB& db, int keptId, int goneId, const TMergeChoices& choices) {
  TMergePlan plan;
  plan.values = MergedValues(*db.getPersonDetail(keptId), *db.getPersonDetail(goneId), choices);
  plan.sources = SourcesToJoin(db, keptId, goneId);
  plan.marriages = SamePartnerMarriages(db, keptId, goneId, plan.values.aside);
  return plan;
}

std::vector<std::string> TMergePlan::Lines() const {
  std::vector<std::string> lines;
  for (const TJoinedSources& j : sources)
    lines.push_back("Quellenangaben übernommen in \"" + std::string(j.field.label) + "\": " + CitationsText(j.added));
  for (const TMergeJoined& j : values.joined)
    lines.push_back("Beide Werte behalten in \"" + std::string(j.label) + "\", angefügt: " + j.added);
  for (const TMarriageJoin& m : marriages)
    lines.push_back("Die Ehen mit " + m.partnerText + " zu einer zusammengeführt.");
  for (const TMergeAside& a : values.aside)
    lines.push_back("Abweichend, als freier Eintrag behalten: " + a.title + ": " + a.text);
  return lines;
}

bool MergePersons(TAhnenDB& db, int keptId, int goneId, const TMergeChoices& choices, TMergePlan* done) {
  if (std::string refusal = MergeRefusal(db, keptId, goneId); !refusal.empty()) throw EOrvelin(refusal);
  if (!Host().ClosePersonView(goneId) || !Host().ClosePersonView(keptId)) return false;
  // A closing view may have saved changes of its own: ask again.
  if (std::string refusal = MergeRefusal(db, keptId, goneId); !refusal.empty()) throw EOrvelin(refusal);

  const auto gone = db.getPersonDetail(goneId);
  TMergePlan plan = PlanMerge(db, keptId, goneId, choices);
  TPersonDetail merged = plan.values.person;
  // The refusal leaves at most one father and one mother between the two.
  if (merged.Vater <= 0) merged.Vater = gone->Vater;
  if (merged.Mutter <= 0) merged.Mutter = gone->Mutter;
  if (std::string refusal = SexRefusal(DemandedSex(db, keptId, goneId), merged.Geschlecht); !refusal.empty())
    throw EOrvelin(refusal);

  // Whatever its recorded sex, the person may stand on either side of a
  // marriage and as father or mother: read as of unknown sex, both count.
  TPerson anySide = *gone;
  anySide.Geschlecht = sexUnknown;
  const bool selected = IsSelected(goneId);

  TTransaction tx(db.Connection());
  // Given with the save, the joined citations set the fields' texts; the
  // other person's rows go with its deletion.
  for (const TJoinedSources& j : plan.sources) {
    std::vector<TCitation> both = j.kept;
    both.insert(both.end(), j.added.begin(), j.added.end());
    merged.Citations.push_back({j.field.field, std::move(both)});
  }
  const auto partners = db.getPartners(anySide);
  const auto children = db.getChildren(anySide);
  const auto ownLinks = db.getLinks(*gone);
  const auto linksTo = db.getLinksTo(goneId);
  const auto mediae = db.getMediae(*gone);
  const auto entries = db.getDiverse(*gone);

  db.update(merged);
  for (const auto& child : *children) {
    if (child->Vater == goneId) child->Vater = keptId;
    if (child->Mutter == goneId) child->Mutter = keptId;
    db.update(*child);
  }
  for (TMarriageJoin& m : plan.marriages) db.updateMarriage(m.joined, TPartnerRule::OneMayBeUnknown);
  for (const auto& partner : *partners) {
    TEheRec rec = *partner;
    const auto joined = [&](const TMarriageJoin& m) { return m.goneMarriage == rec.Id; };
    if (const auto m = std::find_if(plan.marriages.begin(), plan.marriages.end(), joined); m != plan.marriages.end()) {
      // Its entries (an engagement ...) join the kept marriage, their citations with them.
      const auto entries = db.getMarriageEntries(rec.Id);
      for (const auto& entry : *entries) {
        entry->Ehe = m->joined.Id;
        db.updateDiverses(*entry);
      }
      MoveKeptLines(db, TKeptOwner::Marriage, rec.Id, m->joined.Id);
      db.deleteMarriage(rec);
      continue;
    }
    if (rec.Mann == goneId) rec.Mann = keptId;
    if (rec.Frau == goneId) rec.Frau = keptId;
    // An imported marriage may name one partner only; it stays so.
    db.updateMarriage(rec, TPartnerRule::OneMayBeUnknown);
  }
  // A further relationship between the two would join the person to itself
  // and says nothing any more: it goes.
  for (const auto& link : *ownLinks) {
    if (link->Id2 == keptId || link->Id2 == goneId) {
      db.deleteLink(*link);
      continue;
    }
    link->Id1 = keptId;
    db.updateLink(*link);
  }
  for (const auto& link : *linksTo) {
    if (link->Id1 == goneId) continue;  // went with its own links
    if (link->Id1 == keptId) {
      db.deleteLink(*link);
      continue;
    }
    link->Id2 = keptId;
    db.updateLink(*link);
  }
  for (const auto& media : *mediae) {
    media->Id = keptId;
    db.updateMedia(*media);
  }
  for (const auto& entry : *entries) {
    entry->Id = keptId;
    db.updateDiverses(*entry);
  }
  // The lines another program's file gave each of them stay, both persons'.
  MoveKeptLines(db, TKeptOwner::Person, goneId, keptId);
  for (const TMergeAside& a : plan.values.aside) {
    TDiverses entry;
    entry.Id = keptId;
    entry.Title = a.title;
    entry.Text = a.text;
    entry.Datum = a.date;
    entry.DatumZusatz = a.qualifier;
    db.insertDiverses(entry);
  }
  // Before the deletion, so that a window showing the other person can turn
  // to the kept one instead of closing.
  db.AnnouncePersonMerged(goneId, keptId);
  db.remove(*gone);
  tx.Commit();

  if (selected) {
    SelectPerson(keptId);
    Host().RefreshSelectionWindow();
  }
  if (done) *done = std::move(plan);
  return true;
}

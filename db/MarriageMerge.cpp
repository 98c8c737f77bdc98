/*
 * Finds the marriages that both merged persons had with the same partner and folds the gone
 * person's marriage into the kept one's record. ByPartner maps each person's marriages by partner
 * id, and SamePartnerMarriages matches the two maps. For each value, the join helpers either fill
 * an empty kept value from the gone marriage or put a differing one into aside. Citations of both
 * marriages are read from the database, and those not yet kept are appended, giving one full list
 * per source field.
 */
#include "db/MarriageMerge.h"

#include <map>

#include "core/Dates.h"
#include "db/AhnenDB.h"
#include "db/Citations.h"

namespace {

// Both stored records read with the persons of either sex on either side.
std::map<int, TEheRec> ByPartner(TAhnenDB& db, int id) {
  TPerson anySide;
  anySide.Id = id;
  std::map<int, TEheRec> out;
  const auto partners = db.getPartners(anySide);
  for (const auto& p : *partners) {
    const int partner = p->Mann == id ? p->Frau : p->Mann;
    // A partner id of 0 (unknown) is skipped; when there are two marriages to one partner, emplace
    // keeps the first, which getPartners orders by wedding date and id.
    if (partner > 0) out.emplace(partner, static_cast<const TEheRec&>(*p));
  }
  return out;
}

void JoinDate(std::string& date, int& qualifier, const std::string& goneDate, int goneQualifier, const char* title,
              const std::string& partner, std::vector<TMergeAside>& aside) {
  // Nothing happens when the gone marriage has no date, or has the same date and qualifier; an
  // empty kept date takes the gone date and qualifier whole.
  if (!DateGiven(goneDate) || (goneDate == date && goneQualifier == qualifier)) return;
  if (!DateGiven(date)) {
    date = goneDate;
    qualifier = goneQualifier;
    return;
  }
  // When both dates are given and they differ, the kept date stays; the gone date goes to aside as
  // text naming the partner, with its raw date and qualifier as well.
  aside.push_back(
      {title, MergeDateText(goneDate, goneQualifier) + " (Ehe mit " + partner + ")", goneDate, goneQualifier});
}

void JoinPlace(std::string& place, const std::string& gonePlace, const char* title, const std::string& partner,
               std::vector<TMergeAside>& aside) {
  if (gonePlace.empty() || gonePlace == place) return;
  if (place.empty()) {
    place = gonePlace;
    return;
  }
  aside.push_back({title, gonePlace + " (Ehe mit " + partner + ")"});
}

void JoinCitations(TAhnenDB& db, TEheRec& rec, int goneMarriage, TSourceField field) {
  std::vector<TCitation> kept = ReadCitations(db, MarriageSource(rec.Id, field));
  // Only gone citations not already kept (same source and page) are added; when none are new,
  // rec.Citations gets no entry for this field.
  const std::vector<TCitation> added = AddedCitations(kept, ReadCitations(db, MarriageSource(goneMarriage, field)));
  if (added.empty()) return;
  kept.insert(kept.end(), added.begin(), added.end());
  // The entry holds the whole list for this field, kept citations first.
  rec.Citations.push_back({field, std::move(kept)});
}

}  // namespace

std::vector<TMarriageJoin> SamePartnerMarriages(TAhnenDB& db, int keptId, int goneId, std::vector<TMergeAside>& aside) {
  std::vector<TMarriageJoin> joins;
  const std::map<int, TEheRec> kept = ByPartner(db, keptId);
  for (const auto& [partner, gone] : ByPartner(db, goneId)) {
    const auto it = kept.find(partner);
    if (it == kept.end()) continue;
    // The join starts as a copy of the kept marriage, so its id and spouses stay those of the kept
    // record.
    TMarriageJoin j{it->second, gone.Id, db.getPerson(partner)->nameIdText()};
    TEheRec& r = j.joined;
    JoinDate(r.Heirat, r.HeiratZusatz, gone.Heirat, gone.HeiratZusatz, "Heiratsdatum (abweichend)", j.partnerText,
             aside);
    JoinPlace(r.HeiratOrt, gone.HeiratOrt, "Heiratsort (abweichend)", j.partnerText, aside);
    JoinDate(r.Scheidung, r.ScheidungZusatz, gone.Scheidung, gone.ScheidungZusatz, "Scheidungsdatum (abweichend)",
             j.partnerText, aside);
    JoinPlace(r.ScheidungOrt, gone.ScheidungOrt, "Scheidungsort (abweichend)", j.partnerText, aside);
    // A flag set in either marriage stays set in the joined one.
    r.Verheiratet = r.Verheiratet || gone.Verheiratet;
    r.Geschieden = r.Geschieden || gone.Geschieden;
    if (!gone.Kommentar.empty() && gone.Kommentar != r.Kommentar) {
      // A non-empty kept comment gets a marker line naming the gone person, and the gone lines
      // follow it.
      if (!r.Kommentar.empty()) r.Kommentar.push_back(JoinedCommentMarker(db.getPerson(goneId)->nameIdText()));
      r.Kommentar.insert(r.Kommentar.end(), gone.Kommentar.begin(), gone.Kommentar.end());
    }
    JoinCitations(db, r, gone.Id, TSourceField::HeiratQuelle);
    JoinCitations(db, r, gone.Id, TSourceField::ScheidungQuelle);
    joins.push_back(std::move(j));
  }
  return joins;
}

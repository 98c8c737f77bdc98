#include "html/LivingPersons.h"

#include <cstdio>
#include <ctime>

#include "core/Clock.h"
#include "db/AhnenDB.h"
#include "db/Person.h"

namespace {

// The year of a date string, 0 when unknown.
int YearOf(const std::string& date) {
  if (date.size() < 4) return 0;
  int year = 0;
  for (int i = 0; i < 4; ++i) {
    if (date[i] < '0' || date[i] > '9') return 0;
    year = year * 10 + (date[i] - '0');
  }
  return year;
}

// The date the given number of years before today; a date after it lies
// less than that many years back.
std::string YearsBack(const std::string& today, int years) {
  char year[16];
  std::snprintf(year, sizeof year, "%04d", YearOf(today) - years);
  return year + today.substr(4);
}

std::string BirthOrBaptism(const TPerson& p) {
  if (YearOf(p.Geburt) > 0) return p.Geburt;
  if (YearOf(p.Taufe) > 0) return p.Taufe;
  return {};
}

bool DeathRecorded(const TPerson& p) {
  if (p.Tod != kNoDate || p.Bestattung != kNoDate) return true;
  const auto* d = dynamic_cast<const TPersonDetail*>(&p);
  return d && (!d->TodOrt.empty() || !d->BestattungOrt.empty() || !d->Todesursache.empty());
}

}  // namespace

bool CountsAsLiving(const TPerson& p, const std::vector<const TPerson*>& parents,
                    const std::vector<const TPerson*>& children, const std::string& today) {
  if (DeathRecorded(p)) return false;
  const std::string own = BirthOrBaptism(p);
  if (!own.empty()) return own > YearsBack(today, kLivingOwnBirthYears);
  bool judged = false;
  auto recent = [&](const std::vector<const TPerson*>& relatives, int years) {
    for (const TPerson* r : relatives) {
      const std::string birth = r ? BirthOrBaptism(*r) : std::string();
      if (birth.empty()) continue;
      judged = true;
      if (birth > YearsBack(today, years)) return true;
    }
    return false;
  };
  if (recent(children, kLivingChildBirthYears)) return true;
  if (recent(parents, kLivingParentBirthYears)) return true;
  return !judged;
}

std::string TodayDateString() {
  const std::time_t t = TClock::to_time_t(Now());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[48];
  std::snprintf(text, sizeof text, "%04d.%02d.%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return text;
}

std::string LivingHiddenReport(int count) { return "Lebende Personen nur mit Namen: " + std::to_string(count); }

TLivingPersons::TLivingPersons(TAhnenDB& db, TLivingOptions options)
    : db_(db), options_(options), today_(TodayDateString()) {}

bool TLivingPersons::MarriageHidden(const TPartner& r) {
  return Hidden(r.Mann) || Hidden(r.Frau) || (r.Partner && Hidden(r.Partner->Id));
}

void TLivingPersons::Redact(TPersonDetail& p) {
  if (options_.showLiving) return;
  for (const auto& r : p.partners())
    if (Hidden(p.Id) || MarriageHidden(*r)) {
      r->Heirat = r->Scheidung = kNoDate;
      r->HeiratOrt = r->HeiratQuelle = r->ScheidungOrt = r->ScheidungQuelle = "";
      r->Kommentar.clear();
    }
  if (!Hidden(p.Id)) return;
  TPersonDetail kept;
  kept.Id = p.Id;
  kept.Geschlecht = p.Geschlecht;
  kept.Vater = p.Vater;
  kept.Mutter = p.Mutter;
  if (options_.nameAsLiving) {
    kept.Vorname = kLivingPersonName;
  } else {
    kept.Vorname = p.Vorname;
    kept.Nachname = p.Nachname;
  }
  // Fields only: the relatives loaded stay, the entries that are data go.
  static_cast<TPerson&>(p) = static_cast<const TPerson&>(kept);
  p.Buergerort = p.GeburtOrt = p.GeburtQuelle = p.TodOrt = p.TodQuelle = "";
  p.TaufeOrt = p.TaufeQuelle = p.BestattungOrt = p.BestattungQuelle = p.KarteiNr = "";
  p.Ausbildung = p.Beruf = p.Strasse = p.PLZ = p.AdressOrt = p.Land = p.Telefon = "";
  p.Religion = p.Quelle = p.Todesursache = "";
  p.Kommentar.clear();
  p.Neu = p.Geaendert = kNoDate;
  for (TMediae& m = p.mediae(); !m.Empty();) m.Take(0);
  for (TDiverse& d = p.diverse(); !d.Empty();) d.Take(0);
}

bool TLivingPersons::Hidden(int id) {
  if (options_.showLiving || id <= 0) return false;
  if (const auto it = known_.find(id); it != known_.end()) return it->second;
  bool living = false;
  if (std::unique_ptr<TPersonDetail> p = db_.getPersonDetail(id); p && p->Id == id) {
    std::vector<std::unique_ptr<TPerson>> owned;
    std::vector<const TPerson*> parents, children;
    for (int parent : {p->Vater, p->Mutter}) {
      if (parent <= 0) continue;
      owned.push_back(db_.getPerson(parent));
      parents.push_back(owned.back().get());
    }
    std::unique_ptr<TChildren> kids = db_.getChildren(*p);
    if (kids)
      for (const auto& child : *kids) children.push_back(child.get());
    living = CountsAsLiving(*p, parents, children, today_);
  }
  known_[id] = living;
  if (living) ++hiddenCount_;
  return living;
}

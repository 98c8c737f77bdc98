#include "html/LivingPersons.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "core/Clock.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/Person.h"
#include "db/PersonLifeDates.h"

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

namespace {

// The rule on the dates alone: own is the birth or baptism ("" when none),
// the relatives' likewise.
bool LivingByDates(bool deathRecorded, const std::string& own, const std::vector<std::string>& parentBirths,
                   const std::vector<std::string>& childBirths, const std::string& today) {
  if (deathRecorded) return false;
  if (!own.empty()) return own > YearsBack(today, kLivingOwnBirthYears);
  bool judged = false;
  auto recent = [&](const std::vector<std::string>& births, int years) {
    for (const std::string& birth : births) {
      if (birth.empty()) continue;
      judged = true;
      if (birth > YearsBack(today, years)) return true;
    }
    return false;
  };
  if (recent(childBirths, kLivingChildBirthYears)) return true;
  if (recent(parentBirths, kLivingParentBirthYears)) return true;
  return !judged;
}

std::string BirthOrBaptism(const TPersonLifeDates& p) {
  if (YearOf(p.birth) > 0) return p.birth;
  if (YearOf(p.baptism) > 0) return p.baptism;
  return {};
}

}  // namespace

bool CountsAsLiving(const TPerson& p, const std::vector<const TPerson*>& parents,
                    const std::vector<const TPerson*>& children, const std::string& today) {
  auto births = [](const std::vector<const TPerson*>& relatives) {
    std::vector<std::string> b;
    for (const TPerson* r : relatives) b.push_back(r ? BirthOrBaptism(*r) : std::string());
    return b;
  };
  return LivingByDates(DeathRecorded(p), BirthOrBaptism(p), births(parents), births(children), today);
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

void TLivingPersons::Load() {
  loaded_ = true;
  std::vector<TPersonLifeDates> rows = ReadPersonLifeDates(db_);
  int last = 0;
  for (const TPersonLifeDates& r : rows) last = std::max(last, r.id);
  rowOf_.assign(static_cast<std::size_t>(last) + 1, -1);
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].id > 0) rowOf_[static_cast<std::size_t>(rows[i].id)] = static_cast<int>(i);
  // The children of each person as the database's child lists find them: by
  // the father's id for a man, the mother's for a woman, either otherwise.
  fatherOf_.assign(rowOf_.size(), {});
  motherOf_.assign(rowOf_.size(), {});
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TPersonLifeDates& r = rows[i];
    if (r.father > 0 && static_cast<std::size_t>(r.father) < rowOf_.size())
      fatherOf_[static_cast<std::size_t>(r.father)].push_back(static_cast<int>(i));
    if (r.mother > 0 && static_cast<std::size_t>(r.mother) < rowOf_.size())
      motherOf_[static_cast<std::size_t>(r.mother)].push_back(static_cast<int>(i));
  }
  rows_ = std::move(rows);
  state_.assign(rowOf_.size(), 0);
}

bool TLivingPersons::Judge(int id) const {
  const int row = static_cast<std::size_t>(id) < rowOf_.size() ? rowOf_[static_cast<std::size_t>(id)] : -1;
  if (row < 0) return false;
  const TPersonLifeDates& p = rows_[static_cast<std::size_t>(row)];
  const bool deathRecorded = p.death != kNoDate || p.burial != kNoDate || p.deathDetails;
  std::vector<std::string> parents, children;
  for (int parent : {p.father, p.mother}) {
    if (parent <= 0) continue;
    const int r = static_cast<std::size_t>(parent) < rowOf_.size() ? rowOf_[static_cast<std::size_t>(parent)] : -1;
    parents.push_back(r < 0 ? std::string() : BirthOrBaptism(rows_[static_cast<std::size_t>(r)]));
  }
  auto add = [&](const std::vector<int>& kids) {
    for (int r : kids) children.push_back(BirthOrBaptism(rows_[static_cast<std::size_t>(r)]));
  };
  const auto slot = static_cast<std::size_t>(id);
  if (p.sex != sexFemale) add(fatherOf_[slot]);
  if (p.sex != sexMale) add(motherOf_[slot]);
  return LivingByDates(deathRecorded, BirthOrBaptism(p), parents, children, today_);
}

bool TLivingPersons::Hidden(int id) {
  if (options_.showLiving || id <= 0) return false;
  // The whole table is read once: a run asks about nearly every person,
  // and a query per person and relative cost more than the pages.
  if (!loaded_) Load();
  if (static_cast<std::size_t>(id) >= state_.size()) return false;
  std::int8_t& state = state_[static_cast<std::size_t>(id)];
  if (state == 0) {
    const bool living = Judge(id);
    state = living ? 2 : 1;
    if (living) ++hiddenCount_;
  }
  return state == 2;
}

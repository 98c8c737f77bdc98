#include "db/Keywords.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/Configuration.h"
#include "core/DateFormat.h"
#include "core/Errors.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "db/KeywordBatch.h"
#include "db/KeywordsPending.h"
#include "db/LifeEvents.h"

namespace {

// The separators as a table: a word is split off without a search per character.
bool IsSeparator(char c) {
  static const std::array<bool, 256> table = [] {
    std::array<bool, 256> t{};
    for (char s : kWordSeparators) t[static_cast<unsigned char>(s)] = true;
    return t;
  }();
  return table[static_cast<unsigned char>(c)];
}

}  // namespace

std::string NextWord(std::string_view text, int& position) {
  const std::size_t length = text.size();
  std::size_t i = position < 1 ? 0 : static_cast<std::size_t>(position - 1);
  while (i < length && IsSeparator(text[i])) ++i;
  const std::size_t start = i;
  while (i < length && !IsSeparator(text[i])) ++i;
  // Left on the separator after the word, or past the end.
  position = i < length && i > start ? static_cast<int>(i) + 1 : static_cast<int>(length) + 1;
  return std::string(text.substr(std::min(start, length), i - std::min(start, length)));
}

TKeywordGroups TKeywordGroups::FromOptions() {
  TKeywordGroups g;
  if (!Config) return g;
  g.basis = Config->GetOptionBool(52, g.basis);
  g.zusatz = Config->GetOptionBool(53, g.zusatz);
  g.orte = Config->GetOptionBool(54, g.orte);
  g.lebensdaten = Config->GetOptionBool(55, g.lebensdaten);
  g.benutzerfelder = Config->GetOptionBool(56, g.benutzerfelder);
  g.lebensorte = Config->GetOptionBool(57, g.lebensorte);
  g.lebensquellen = Config->GetOptionBool(58, g.lebensquellen);
  g.ehe = Config->GetOptionBool(59, g.ehe);
  return g;
}

namespace {

class TCollector {
 public:
  TCollector(std::vector<TKeyword>& out, const TBadKeyDate& badDate) : out_(out), badDate_(badDate) {}

  void Words(int type, const std::string& text) {
    int position = 1;
    for (std::string w = NextWord(text, position); !w.empty(); w = NextWord(text, position))
      out_.push_back({type, std::move(w)});
  }
  void Whole(int type, const std::string& text) {
    if (!text.empty()) out_.push_back({type, text});
  }
  // A date that serves for sorting only is never shown, so it is no keyword either.
  void Date(int type, const char* field, const std::string& date, int qualifier) {
    if (qualifier == dqSortOnly) return;
    if (!badDate_) return Whole(type, FormatDateShort(date));
    try {
      Whole(type, FormatDateShort(date));
    } catch (const EConvertError& e) {
      badDate_(field, e.what());
    }
  }

 private:
  std::vector<TKeyword>& out_;
  const TBadKeyDate& badDate_;
};

}  // namespace

std::vector<TKeyword> PersonKeywords(TAhnenDB& db, const TPersonDetail& p, const TKeywordGroups& groups,
                                     const TBadKeyDate& badDate) {
  std::vector<TKeyword> keys;
  TCollector c(keys, badDate);
  if (groups.basis) {
    c.Whole(1, std::to_string(p.Id));
    c.Whole(0, p.KarteiNr);
    c.Words(2, p.Vorname);
    c.Words(3, p.Nachname);
    c.Words(4, p.Famname);
  }
  if (groups.zusatz) {
    c.Words(13, p.Beruf);
    c.Words(14, p.Ausbildung);
    c.Words(15, p.Todesursache);
  }
  if (groups.orte) {
    c.Words(5, p.Ort);
    c.Words(6, p.Buergerort);
    c.Words(11, p.AdressOrt);
    c.Words(12, p.Land);
    c.Words(16, p.Quelle);
  }
  if (groups.lebensdaten)
    for (const TLifeEventDef& e : LifeEvents()) c.Date(e.dateKey, e.name, p.*e.date, p.*e.qualifier);
  if (groups.lebensorte)
    for (const TLifeEventDef& e : LifeEvents()) c.Words(e.placeKey, p.*e.place);
  if (groups.lebensquellen)
    for (const TLifeEventDef& e : LifeEvents()) c.Words(e.sourceKey, p.*e.source);
  // The stored marriages and entries, not the record's caches, which may be
  // older than what was just written.
  if (groups.ehe) {
    const auto partners = db.getPartners(p);
    for (const auto& m : *partners) {
      c.Words(28, m->HeiratOrt);
      c.Words(27, m->ScheidungOrt);
      c.Words(30, m->HeiratQuelle);
      c.Words(29, m->ScheidungQuelle);
      c.Date(25, "Scheidung", m->Scheidung, m->ScheidungZusatz);
      c.Date(26, "Heirat", m->Heirat, m->HeiratZusatz);
    }
  }
  if (groups.benutzerfelder) {
    const auto entries = db.getDiverse(p);
    for (const auto& d : *entries) c.Words(31, d->Text);
  }
  return keys;
}

void BuildPersonKeys(TAhnenDB& db, const TPersonDetail& detail, const TKeywordGroups& groups,
                     const TBadKeyDate& badDate) {
  if (detail.Id <= 0) return;
  const std::vector<TKeyword> keys = PersonKeywords(db, detail, groups, badDate);
  if (keys.empty()) return;
  const std::string caption = detail.listText();
  auto tx = db.Transaction();
  db.insertKeys(detail.Id, caption, keys);
  tx->Commit();
}

void BuildPersonKeys(TAhnenDB& db, const TPersonDetail& detail) {
  BuildPersonKeys(db, detail, TKeywordGroups::FromOptions());
}

void DeletePersonKeys(TAhnenDB& db, int id) { db.deletePersonKeys(id); }

void RebuildPersonKeys(TAhnenDB& db, const TPersonDetail& detail) {
  auto tx = db.Transaction();
  DeletePersonKeys(db, detail.Id);
  BuildPersonKeys(db, detail);
  tx->Commit();
}

namespace {

// Empties every date field of p that cannot be read; (field, error) of each.
std::vector<std::pair<std::string, std::string>> DropUnreadableDates(TPersonDetail& p) {
  std::vector<std::pair<std::string, std::string>> dropped;
  const std::pair<const char*, std::string*> dates[] = {
      {"Geburt", &p.Geburt}, {"Taufe", &p.Taufe}, {"Tod", &p.Tod}, {"Bestattung", &p.Bestattung}};
  for (const auto& [field, date] : dates) {
    try {
      FormatDateShort(*date);
    } catch (const EConvertError& e) {
      dropped.emplace_back(field, e.what());
      date->clear();
    }
  }
  return dropped;
}

}  // namespace

void BuildAllKeys(TAhnenDB& db, IRunProgress& run, TKeyBuildResult& result) {
  const TKeywordGroups groups = TKeywordGroups::FromOptions();
  auto tx = db.Transaction();
  const int total = db.RecordCount(TableId::Person);
  int done = 0;
  WithoutKeyIndexes(db, [&] {
    TPersonIterator it(db, "id");
    for (auto p = it.first(); p; p = it.next()) {
      // One unreadable date must not cost the whole index its keywords: the
      // date is left out (of the caption too, which shows the dates) and named.
      std::vector<std::pair<std::string, std::string>> bad = DropUnreadableDates(*p);
      const auto skip = [&](const std::string& field, const std::string& error) {
        result.skipped.push_back("Person " + p->listText() + ", " + field + ": " + error +
                                 "; das Datum gibt kein Schlüsselwort.");
      };
      for (const auto& [field, error] : bad) skip(field, error);
      BuildPersonKeys(db, *p, groups, skip);
      run.Progress(++done, total);
      if (run.StopWanted()) throw TKeyBuildStopped{};
    }
  });
  tx->Commit();
}

TKeyBuildResult RebuildAllKeys(TAhnenDB& db, IRunProgress& run) {
  TKeyBuildResult result;
  try {
    auto tx = db.Transaction();
    db.clearKeys();
    BuildAllKeys(db, run, result);
    ClearKeywordsPending(db);
    tx->Commit();
    db.KeywordTableCreated = false;
  } catch (const TKeyBuildStopped&) {
    result.completed = false;
    result.skipped.clear();
  }
  return result;
}

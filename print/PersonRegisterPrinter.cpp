/*
 * Builds the register entries for the birth or death register. A subclass names the two events and
 * the options that choose them. Search walks every person in id order, keeps those whose chosen
 * events' sources match, caps the list and sorts it.
 */
#include "print/PersonRegisterPrinter.h"

#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"

bool TPersonRegisterPrinter::Matches(const TPersonDetail& p) const {
  if (searchText_.empty()) return true;
  // Either chosen event's source may match. An empty search text lets every person through.
  return (FirstChosen() && SourceMatches(*First(p).source)) || (SecondChosen() && SourceMatches(*Second(p).source));
}

std::string TPersonRegisterPrinter::KeyDate(const TPersonDetail& p) const {
  // The first event wins when its date gives a non-empty key; the stored form is returned, not the
  // key.
  if (FirstChosen() && !KeyOf(*First(p).date).empty()) return *First(p).date;
  if (SecondChosen() && !KeyOf(*Second(p).date).empty()) return *Second(p).date;
  return "";
}

TListEntry TPersonRegisterPrinter::EntryOf(const TPersonDetail& p) const {
  const std::string date = KeyDate(p);
  return TListEntry{KeyOf(date) + ": " + p.listText(), p.Id, date};
}

std::string TPersonRegisterPrinter::Search(IRunProgress& progress) {
  entries_.clear();
  TPersonIterator it(db_, "id");
  bool full = false;
  for (auto p = it.first(); p; p = it.next()) {
    if (!Matches(*p)) continue;
    // The limit is checked before adding, so with 1000 entries the 1001st match sets the flag and
    // ends the search.
    if (entries_.size() >= kLimit) {
      full = true;
      break;
    }
    entries_.push_back(EntryOf(*p));
    if (progress.StopWanted()) break;
  }
  SortEntries();
  return CountStatus(entries_.size(), full, " Personen gefunden.",
                     " Personen angezeigt. Weitere Personen erfüllen das Suchkriterium.");
}

int TPersonRegisterPrinter::AddPersons(const std::vector<int>& ids) {
  int n = 0;
  for (int id : ids) {
    std::unique_ptr<TPersonDetail> p = db_.getPersonDetail(id);
    // Dropped persons skip the Matches test; deleted ids are skipped.
    if (!p || p->Id <= 0) continue;
    AddEntry(EntryOf(*p));
    ++n;
  }
  return n;
}

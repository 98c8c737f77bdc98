#include "exchange/gedcom/GedSourceRegister.h"

#include "core/TextCase.h"

namespace {

// A source's full title is its title where it has none of its own.
const std::string& FullTitle(const TSourceRecord& r) { return r.fullTitle.empty() ? r.title : r.fullTitle; }

// Titles, full ones too, are one without regard to case, as the register's.
bool SameDetails(const TSourceRecord& a, const std::string& aFull, const TSourceRecord& b) {
  return AnsiLowerCase(FullTitle(b)) == AnsiLowerCase(aFull) && a.author == b.author && a.publication == b.publication && a.text == b.text &&
         a.repository == b.repository && a.repoAddress == b.repoAddress && a.callNumber == b.callNumber &&
         a.note == b.note && a.media == b.media;
}

bool TitleOnly(const TSourceRecord& r) {
  return r.fullTitle.empty() && r.author.empty() && r.publication.empty() && r.text.empty() &&
         r.repository.empty() && r.repoAddress.empty() && r.callNumber.empty() && r.note.empty() && r.media.empty();
}

}  // namespace

void RegisterSource(TAhnenDB& db, TSourceRecord& record) {
  const std::string base = record.title;
  const std::string full = FullTitle(record);
  for (int n = 1;; ++n) {
    record.title = n == 1 ? base : base + " (" + std::to_string(n) + ")";
    const int found = FindSource(db, record.title);
    if (!found) {
      // Under a title of its own, its full title is still the one it has.
      if (n > 1 && record.fullTitle.empty()) record.fullTitle = full;
      return InsertSource(db, record);
    }
    const TSourceRecord there = *GetSource(db, found);
    if (!SameDetails(record, full, there) && !TitleOnly(there)) continue;
    const bool fill = TitleOnly(there) && !SameDetails(record, full, there);
    record.id = found;
    record.title = there.title;
    if (fill) UpdateSource(db, record);
    return;
  }
}

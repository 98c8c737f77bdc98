/*
 * Fills the marriage register and prints its entries. Search walks all marriages in id order,
 * keeps those whose source matches the search text, stops at kLimit entries, sorts them and
 * returns the status line. PrintRegisterEntry later reads each entry's marriage anew by id and
 * prints it in a frame through the renderer.
 */
#include "print/MarriageRegisterPrinter.h"

#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "print/AttrPrinter.h"
#include "print/PrintTextFile.h"

std::string TMarriageRegisterPrinter::Search(IRunProgress& progress) {
  entries_.clear();
  TMarriageIterator it(db_, "id");
  bool full = false;
  for (auto m = it.first(); m; m = it.next()) {
    if (!searchText_.empty() && !SourceMatches(m->HeiratQuelle)) continue;
    // The check comes before adding, so full is set only when a 501st match exists; exactly 500
    // matches are not reported as more.
    if (entries_.size() >= kLimit) {
      full = true;
      break;
    }
    entries_.push_back(TListEntry{KeyOf(m->Heirat) + ": " + m->marriageText(), m->Id, m->Heirat});
    // A stop keeps the entries found so far and does not report the list as full.
    if (progress.StopWanted()) break;
  }
  SortEntries();
  return CountStatus(entries_.size(), full, " Ehen gefunden.",
                     " Ehen angezeigt. Weitere Ehen erfüllen das Suchkriterium.");
}

int TMarriageRegisterPrinter::PrintRegisterEntry(const TListEntry& entry, const std::string& heading,
                                                 const TCanvasRect& rect) {
  std::unique_ptr<TEheRec> m = db_.getMarriage(entry.id);
  // A marriage no longer found prints nothing and returns rect.top, so the next entry takes its
  // place.
  if (!m || m->Id <= 0) return rect.top;
  BeginEntry(rect, 0);
  if (area_.ToTextFile()) area_.textFile->WriteLineBreak();  // an empty line between entries
  const int y = renderer_->PrintMarriage(db_, *m, heading, *this, area_, AttributeList());
  return CloseEntry(y);
}

/*
 * Prints the local family book. The constructor replaces the renderer with the family book
 * renderer, and ofb_ keeps a non-owning pointer to it for the calls only that renderer has. Search
 * takes the women and married-name options from the DruckOFB section into the criteria, runs
 * SearchOfb and copies its hits into the list. PrintBody numbers each entry by its list position
 * and hands the renderer a map from person id to that number for the time of the body.
 */
#include "print/OfbPrinter.h"

#include "core/Configuration.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "print/AttrPrinterOFB.h"
#include "print/PagePrinter.h"

TOfbPrinter::TOfbPrinter(TAhnenDB& db, const TConfiguration& config) : TSearchListPrinter(db, config) {
  auto renderer = std::make_unique<TAttrPrinterOFB>();
  // ofb_ points into renderer_ and stays valid as long as renderer_ is not replaced.
  ofb_ = renderer.get();
  renderer_ = std::move(renderer);
}

const TDruckListOptions& TOfbPrinter::ListOptions() const { return config_.DruckOFB; }

std::string TOfbPrinter::ListTitle(const TPerson*) const {
  std::string title = "Ortsfamilienbuch";
  if (criteria.name.empty() && criteria.place.empty()) return title;
  title += " (";
  if (!criteria.name.empty()) title += "Name: " + criteria.name;
  if (!criteria.name.empty() && !criteria.place.empty()) title += "; ";
  if (!criteria.place.empty()) title += "Ort: " + criteria.place;
  return title + ")";
}

std::string TOfbPrinter::Search(IRunProgress& progress) {
  criteria.women = ListOptions().WomenToo();
  criteria.marriedName = ListOptions().MarriedNames();
  entries_.clear();
  const TOfbResult r = SearchOfb(db_, criteria, progress);
  passes_ = r.passes;
  entries_.reserve(r.hits.size());
  for (const TOfbHit& h : r.hits) entries_.push_back(TListEntry{h.text, h.id});
  return r.StatusText();
}

int TOfbPrinter::AddPersons(const std::vector<int>& ids) {
  int n = 0;
  for (int id : ids) {
    std::unique_ptr<TPerson> p = db_.getPerson(id);
    if (!p || p->Id <= 0) continue;
    const std::string key = OfbBirthKey(*p);
    // A person without a birth key gets ten spaces in its place before ": ".
    entries_.push_back(TListEntry{(key.empty() ? std::string(10, ' ') : key) + ": " + p->listText(), p->Id});
    ++n;
  }
  return n;
}

void TOfbPrinter::PrintBody() {
  CopyOptions();
  SetupPage();
  SetDataFont(dataFont_);
  hangingIndent_ = Canvas().MmToX(ListOptions().Einruecken);
  // entry numbers equal list positions
  std::unordered_map<int, int> numbers;
  numbers.reserve(entries_.size() * 2);
  // emplace keeps the first position of a repeated id: id 7 at positions 2 and 5 is numbered 2.
  for (std::size_t i = 0; i < entries_.size(); ++i) numbers.emplace(entries_[i].id, static_cast<int>(i + 1));
  ofb_->SetEntryNumbers(&numbers);
  ofb_->SetSurnameFirst(surnameFirst);
  const int gap = 2 * marginY_;
  TCanvasRect rect = page_;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    CheckStop();
    std::unique_ptr<TPersonDetail> person = db_.getPersonDetail(entries_[i].id);
    if (!person || person->Id <= 0) continue;
    // A skipped entry still uses up its number i + 1. The next entry starts two box margins below
    // this one and may reach down to the page bottom.
    rect.top = PrintEntry(*person, numbering_ ? std::to_string(i + 1) : "", rect) + gap;
    rect.bottom = page_.bottom;
  }
  ofb_->SetEntryNumbers(nullptr);
}

/*
 * Collects, for a run of ancestor pages, each person's references to its entries as proband, page
 * part and Kekulé number, and files persons under place, citizenship, occupation, name and date
 * keys. StartProband and SetPart set the proband and part that AddPersonRef records. File adds
 * entries once per person and key group, and Sorted orders a list by keys built only for that
 * sort. RefLinksBytes must count exactly the bytes WriteRefLinks writes.
 */
#include "html/AncestorIndex.h"

#include <algorithm>
#include <charconv>

#include "core/TextCase.h"
#include "core/TextHelpers.h"
#include "db/Person.h"
#include "html/HtmlEscape.h"
#include "html/HtmlPage.h"
#include "html/HtmlSheetIndexes.h"
#include "html/PagedPage.h"

namespace {
const std::string kKeyJoint = "$£";
}  // namespace

TAncestorIndex::TAncestorIndex(const THtmlPlaceFields& places, const std::string& ext)
    : places_(places), extUrl_(UrlPart(ext)) {}

// Each proband starts at part 1.
void TAncestorIndex::StartProband(int proband) {
  proband_ = proband;
  part_ = 1;
}

void TAncestorIndex::SetPart(int part) { part_ = part; }

// Negative ids are ignored; each reference takes the current proband and part.
void TAncestorIndex::AddPersonRef(int id, std::int64_t kekule) {
  if (id < 0) return;
  refs_[id].push_back({proband_, part_, kekule});
}

bool TAncestorIndex::HasRefs(int id) const {
  const std::vector<TRef>* refs = refs_.Find(id);
  return refs && !refs->empty();
}

namespace {

// Decimal digit count of a non-negative number: 0 gives 1, 10 gives 2.
std::size_t Digits(std::int64_t n) {
  std::size_t d = 1;
  for (; n >= 10; n /= 10) ++d;
  return d;
}

}  // namespace

std::size_t TAncestorIndex::RefLinksBytes(int id) const {
  const std::vector<TRef>* refs = refs_.Find(id);
  if (!refs) return 0;
  // <a href="vorfahrenP[-N].ext#K">P-K</a> and a blank.
  static constexpr std::size_t kFixed = std::string_view("<a href=\"vorfahren.#\">-</a> ").size();
  std::size_t bytes = 0;
  // Proband and Kekulé number each appear twice, in the href and in the text; the part adds "-"
  // and its digits only above 1. For proband 12, entry 5, part 1 the count is kFixed + 4 + 2 + the
  // extension's size.
  for (const TRef& r : *refs)
    bytes +=
        kFixed + 2 * Digits(r.proband) + 2 * Digits(r.kekule) + extUrl_.size() + (r.part > 1 ? 1 + Digits(r.part) : 0);
  return bytes;
}

void TAncestorIndex::WriteRefLinks(int id, THtmlPage& page) const {
  const std::vector<TRef>* refs = refs_.Find(id);
  if (!refs) return;
  // 24 chars hold any 64-bit integer with its sign.
  char k[24], p[24];
  for (const TRef& r : *refs) {
    const std::string_view kekule(k, static_cast<std::size_t>(std::to_chars(k, k + sizeof k, r.kekule).ptr - k));
    const std::string_view proband(p, static_cast<std::size_t>(std::to_chars(p, p + sizeof p, r.proband).ptr - p));
    page << "<a href=\"vorfahren" << proband;
    if (r.part > 1) page << "-" << r.part;
    page << "." << extUrl_ << "#" << kekule << "\">" << proband << "-" << kekule << "</a> ";
  }
}

void TAncestorIndex::Add(TList list, const std::string& display, const TPersonDetail& p) {
  lists_[list].push_back({display, &p});
}

void TAncestorIndex::AddSplit(TList list, const std::string& text, const TPersonDetail& p) {
  for (const std::string& part : SplitKeys(text)) Add(list, part, p);
}

// filed_ tracks what a person has already received: names, places and dates only at its first
// filing, occupations once, at the first filing that asks for them. A partner filed first and
// later as an ancestor thus gains only occupations. Citizenship is filed from Buergerort whatever
// places_.buergerort says.
void TAncestorIndex::File(const TPersonDetail& p, bool withOccupations, bool withDates, bool withNames) {
  if (p.Id < 0) return;
  TFiled& filed = filed_[p.Id];
  const bool names = filed == NotFiled;
  const bool occupations = withOccupations && filed != FiledWithOccupations;
  if (withOccupations) filed = FiledWithOccupations;
  else if (filed == NotFiled) filed = Filed;
  if (occupations) {
    AddSplit(Occupations, p.Beruf, p);
    AddSplit(Occupations, p.Ausbildung, p);
  }
  if (!names) return;
  if (places_.ort) AddSplit(Places, p.Ort, p);
  if (places_.geburt) AddSplit(Places, p.GeburtOrt, p);
  if (places_.taufe) AddSplit(Places, p.TaufeOrt, p);
  if (places_.tod) AddSplit(Places, p.TodOrt, p);
  if (places_.bestattung) AddSplit(Places, p.BestattungOrt, p);
  if (places_.buergerort) AddSplit(Places, p.Buergerort, p);
  AddSplit(Citizenship, p.Buergerort, p);
  if (withNames) {
    AddSplit(FirstNames, p.Vorname, p);
    AddSplit(FamilyNames, p.Nachname, p);
  }
  if (!withDates) return;
  const std::string birth = p.birthOrBaptismDate();
  if (!birth.empty()) Add(Births, birth, p);
  const std::string death = p.deathOrBurialDate();
  if (!death.empty()) Add(Deaths, death, p);
}

std::string TAncestorIndex::SortKey(TList list, const TEntry& e) {
  const TPersonDetail& p = *e.person;
  // The joint keeps the shown key apart from the tie-breakers that follow it.
  std::string key = e.display + kKeyJoint;
  switch (list) {
    case Occupations: key += p.Nachname + p.Vorname + p.Geburt; break;
    case Places:
    case Citizenship: key += p.Nachname + " " + p.Vorname + p.Geburt; break;
    case FirstNames: key += p.Nachname + p.Geburt; break;
    case FamilyNames: key += p.Vorname + p.Geburt; break;
    default: key += p.Nachname; break;
  }
  return key + std::to_string(p.Id);
}

std::vector<const TAncestorIndex::TEntry*> TAncestorIndex::Sorted(TList list) const {
  // Sorted as the whole keys beside the entries, made for this sort alone.
  struct TKeyed {
    std::string key;
    const TEntry* entry;
  };
  std::vector<TKeyed> keyed;
  keyed.reserve(lists_[list].size());
  for (const TEntry& e : lists_[list]) keyed.push_back({SortKey(list, e), &e});
  // AnsiCompareText decides the order and, in the unique step, equality, so keys that differ only
  // in letter case count as one.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const TKeyed& a, const TKeyed& b) { return AnsiCompareText(a.key, b.key) < 0; });
  // The same key twice (a place named in two fields) holds the person once.
  keyed.erase(std::unique(keyed.begin(), keyed.end(),
                          [](const TKeyed& a, const TKeyed& b) { return AnsiCompareText(a.key, b.key) == 0; }),
              keyed.end());
  std::vector<const TEntry*> out;
  out.reserve(keyed.size());
  for (const TKeyed& k : keyed) out.push_back(k.entry);
  return out;
}

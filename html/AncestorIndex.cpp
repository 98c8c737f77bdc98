#include "html/AncestorIndex.h"

#include <algorithm>
#include <charconv>

#include "core/TextCase.h"
#include "core/TextHelpers.h"
#include "db/Person.h"
#include "html/HtmlEscape.h"
#include "html/HtmlSheetIndexes.h"

namespace {
const std::string kKeyJoint = "$£";
}  // namespace

void TAncestorIndex::AddPersonRef(int id, int proband, std::int64_t kekule) { refs_[id].push_back({proband, kekule}); }

const std::vector<TPersonRef>* TAncestorIndex::PersonRefs(int id) const {
  auto it = refs_.find(id);
  return it == refs_.end() ? nullptr : &it->second;
}

std::string TAncestorIndex::PersonRefLinks(const std::vector<TPersonRef>& refs) const {
  // Written for every person of every list: appended in place, without a
  // string per number and part.
  const std::string ext = UrlPart(ext_);
  std::string out;
  out.reserve(refs.size() * (40 + ext.size()));
  char n[24], k[24];
  for (const TPersonRef& r : refs) {
    const std::size_t nl = static_cast<std::size_t>(std::to_chars(n, n + sizeof n, r.proband).ptr - n);
    const std::size_t kl = static_cast<std::size_t>(std::to_chars(k, k + sizeof k, r.kekule).ptr - k);
    out += "<a href=\"vorfahren";
    out.append(n, nl);
    out += '.';
    out += ext;
    out += '#';
    out.append(k, kl);
    out += "\">";
    out.append(n, nl);
    out += '-';
    out.append(k, kl);
    out += "</a> ";
  }
  return out;
}

void TAncestorIndex::Add(TList list, const std::string& display, const std::string& suffix, const TPersonDetail& p) {
  lists_[list].push_back({display + kKeyJoint + suffix, display, &p});
}

void TAncestorIndex::AddSplit(TList list, const std::string& text, const std::string& suffix, const TPersonDetail& p) {
  for (const std::string& part : SplitKeys(text)) Add(list, part, suffix, p);
}

void TAncestorIndex::File(const TPersonDetail& p, bool withOccupations, bool withDates, bool withNames) {
  auto it = filed_.find(p.Id);
  const bool names = it == filed_.end();
  const bool occupations = withOccupations && (names || !it->second);
  filed_[p.Id] = (it != filed_.end() && it->second) || withOccupations;
  const std::string id = std::to_string(p.Id);
  if (occupations) {
    const std::string suffix = p.Nachname + p.Vorname + p.Geburt + id;
    AddSplit(Occupations, p.Beruf, suffix, p);
    AddSplit(Occupations, p.Ausbildung, suffix, p);
  }
  if (!names) return;
  const std::string placeSuffix = p.Nachname + " " + p.Vorname + p.Geburt + id;
  if (places_.ort) AddSplit(Places, p.Ort, placeSuffix, p);
  if (places_.geburt) AddSplit(Places, p.GeburtOrt, placeSuffix, p);
  if (places_.taufe) AddSplit(Places, p.TaufeOrt, placeSuffix, p);
  if (places_.tod) AddSplit(Places, p.TodOrt, placeSuffix, p);
  if (places_.bestattung) AddSplit(Places, p.BestattungOrt, placeSuffix, p);
  if (places_.buergerort) AddSplit(Places, p.Buergerort, placeSuffix, p);
  AddSplit(Citizenship, p.Buergerort, placeSuffix, p);
  if (withNames) {
    AddSplit(FirstNames, p.Vorname, p.Nachname + p.Geburt + id, p);
    AddSplit(FamilyNames, p.Nachname, (p.Vorname.empty() ? "" : p.Vorname) + p.Geburt + id, p);
  }
  if (!withDates) return;
  const std::string birth = p.birthOrBaptismDate();
  if (!birth.empty()) Add(Births, birth, p.Nachname + id, p);
  const std::string death = p.deathOrBurialDate();
  if (!death.empty()) Add(Deaths, death, p.Nachname + id, p);
}

std::vector<TAncestorIndex::TEntry> TAncestorIndex::Sorted(TList list) const {
  std::vector<TEntry> out = lists_[list];
  std::stable_sort(out.begin(), out.end(),
                   [](const TEntry& a, const TEntry& b) { return AnsiCompareText(a.sortKey, b.sortKey) < 0; });
  // The same key twice (a place named in two fields) holds the person once.
  out.erase(std::unique(out.begin(), out.end(),
                        [](const TEntry& a, const TEntry& b) { return AnsiCompareText(a.sortKey, b.sortKey) == 0; }),
            out.end());
  return out;
}

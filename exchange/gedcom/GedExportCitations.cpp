// The sources of an export: one record per register record with its
// repositories, and each citation below the line it belongs to.
#include <algorithm>

#include "core/ByteScan.h"
#include "core/DateEntry.h"
#include "core/EnglishDate.h"
#include "exchange/gedcom/GedExport.h"
#include "exchange/gedcom/GedKeptLines.h"
#include "exchange/gedcom/GedPlacement.h"
#include "exchange/gedcom/GedXref.h"

namespace {

// A citation's date as typed in the citation editor ("14.01.1750") goes out
// in the words of the standard; what the file gave stays as it came.
std::string CitationDateWords(const std::string& date) {
  const std::optional<TDateEntry> typed = ReadDateEntry(date, 0);
  if (!typed || typed->twoDigitYear >= 0 || typed->impossible) return date;
  const std::optional<std::string> words = DateInEnglishWords(typed->datum);
  return words && !words->empty() ? *words : date;
}

}  // namespace

// A source's repository is a record of its own, one per name and address.
void TGedExportRun::WriteSources() {
  std::vector<std::pair<std::string, std::string>> repositories;  // name, address
  std::vector<std::string> callNumbers;
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    if (options_.SelectedOnly && !sourceCited_[i]) continue;
    const TSourceRecord& r = sources_[i];
    Entry("Quelle: " + r.title, "Quelle: " + r.title + " (" + SourceXref(i + 1) + ")");
    Line(0, "SOUR", "", SourceXref(i + 1));
    const std::string& full = r.fullTitle.empty() ? r.title : r.fullTitle;
    Line(1, "TITL", full);
    if (r.title != full) Line(1, "ABBR", r.title);
    if (!r.author.empty()) Line(1, "AUTH", r.author);
    if (!r.publication.empty()) Line(1, "PUBL", r.publication);
    if (!r.text.empty()) Line(1, "TEXT", r.text);
    if (!r.repository.empty() || !r.repoAddress.empty() || !r.callNumber.empty()) {
      const std::pair<std::string, std::string> repo{r.repository, r.repoAddress};
      std::size_t at = std::find(repositories.begin(), repositories.end(), repo) - repositories.begin();
      if (at == repositories.size()) repositories.push_back(repo);
      Pointer(1, "REPO", RepositoryXref(at + 1));
      if (!r.callNumber.empty()) Line(2, "CALN", r.callNumber);
    }
    if (!r.media.empty()) Medium(1, r.media);
    if (!r.note.empty()) Line(1, "NOTE", r.note);
    Step();
  }
  for (std::size_t i = 0; i < repositories.size(); ++i) {
    const auto& [name, address] = repositories[i];
    Entry("Archiv: " + name, "Archiv: " + name + " (" + RepositoryXref(i + 1) + ")");
    Line(0, "REPO", "", RepositoryXref(i + 1));
    if (!name.empty()) Line(1, "NAME", name);
    if (!address.empty()) Line(1, "ADDR", address);
    Step();
  }
}

bool TGedExportRun::TFieldCitations::HasOwn() const {
  if (citations.empty()) return !text.empty();
  for (const TCitation& c : citations)
    if (c.placement.empty()) return true;
  return false;
}

TGedExportRun::TFieldCitations TGedExportRun::FieldCitations(const TCitationOwner& owner, const std::string& text) {
  TFieldCitations f;
  // A field's citations are its text: without a text it has none.
  if (text.empty()) return f;
  f.citations = ReadCitations(db_, owner);
  f.written.assign(f.citations.size(), false);
  if (f.citations.empty()) f.text = text;
  return f;
}

void TGedExportRun::Cite(int level, const TCitation& c) {
  const auto found = sourceIndex_.find(c.source);
  if (found == sourceIndex_.end()) return Source(level, CitationText(c));  // not in the register: its text
  sourceCited_[found->second] = true;
  Pointer(level, "SOUR", SourceXref(found->second + 1));
  if (!c.page.empty()) Line(level + 1, "PAGE", c.page);
  if (!c.date.empty() || !c.text.empty()) {
    Line(level + 1, "DATA");
    // A date's calendar escapes ("@#DJULIAN@") are syntax, not text whose at signs are doubled.
    if (!c.date.empty()) {
      const std::string date = CitationDateWords(c.date);
      if (bytescan::FindLineEnd(date) == std::string::npos) writer_.Line(level + 2, "DATE", date);
      else Line(level + 2, "DATE", date);
    }
    if (!c.text.empty()) Line(level + 2, "TEXT", c.text);
  }
  if (c.quality != kNoQuality) Line(level + 1, "QUAY", std::to_string(c.quality));
  if (!c.media.empty()) Medium(level + 1, c.media);
  if (c.note.empty()) return;
  const TGedNoteTail tail = SplitExtensionTail(c.note);
  if (!tail.note.empty()) Line(level + 1, "NOTE", tail.note);
  for (const auto& [tag, value] : tail.lines) Line(level + 1, tag.c_str(), value);
}

void TGedExportRun::WriteCited(int level, TFieldCitations& f, const std::string& tag, int nth, bool own) {
  if (own && tag.empty() && !f.text.empty()) {
    Source(level, f.text);
    f.text.clear();
  }
  for (std::size_t i = 0; i < f.citations.size(); ++i) {
    if (f.written[i]) continue;
    const TGedPlace place = GedPlaceOf(f.citations[i].placement);
    if (GedExportedTag(place.tag) != tag || place.nth != nth) continue;
    Cite(level, f.citations[i]);
    f.written[i] = true;
  }
}

void TGedExportRun::WriteRest(int level, TFieldCitations& f) {
  if (!f.text.empty()) Source(level, f.text);
  f.text.clear();
  for (std::size_t i = 0; i < f.citations.size(); ++i) {
    if (f.written[i]) continue;
    Cite(level, f.citations[i]);
    f.written[i] = true;
  }
}

#include "exchange/gedcom/GedImportPrePass.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "core/Errors.h"
#include "core/TextHelpers.h"
#include "exchange/gedcom/GedImportLines.h"
#include "exchange/gedcom/GedPedigree.h"

namespace {

// A pointer to a record that may stand alone (GedUnlinked.h), except from
// such a record itself: kept whole, it takes its pointers along.
void NotePointer(const TGedLineParts& parts, bool& inKept, TXrefMap<bool>& pointedTo) {
  const std::string_view tag = parts.tag;
  if (parts.level == 0) {
    inKept = (tag.size() > 1 && tag[0] == '_') || tag == "NOTE" || tag == "OBJE" || tag == "REPO" || tag == "SNOTE";
    return;
  }
  if (inKept) return;
  if (tag != "NOTE" && tag != "OBJE" && tag != "SOUR" && tag != "REPO" && tag != "SNOTE") return;
  const std::string_view value = TrimBlanksAndTabsView(parts.value);
  if (value.size() > 2 && value.front() == '@' && value.back() == '@' && value[1] != '#')
    pointedTo[value] = true;
}

// GEDCOM 5.5 puts TITL beside FILE, 5.5.1 below it; a title beside applies
// to every file of the object that has none of its own.
void ReadObject(TGedLineCursor& in, std::vector<TGedMediaRef>& files) {
  std::string shared;
  std::string above;  // the tag of the last line at level 1
  in.Advance();
  while (!in.Current().AtEnd() && in.Current().level > 0) {
    const TGedEntry& e = in.Current();
    if (e.level == 1) above = e.tag;
    if (e.Is("FILE") && e.level == 1) {
      files.push_back({ReadTextValue(in), {}});
    } else if (e.Is("TITL") && (e.level == 1 || (e.level == 2 && above == "FILE"))) {
      // Not the title of a source cited below the object.
      const bool own = e.level > 1 && !files.empty();
      const std::string title = ReadTextValue(in);
      (own ? files.back().title : shared) = title;
    } else {
      in.Advance();
    }
  }
  for (TGedMediaRef& f : files)
    if (f.title.empty()) f.title = shared;
}

// An ADOP event of a person: the family its FAMC names, who adopted (its
// ADOP line); plain when it says nothing more.
struct TGedAdoption {
  std::string family;
  std::optional<std::string> by;
  bool plain = true;
};

// What the first reading keeps of families and of FAMC lines, until the
// birth family of each child can be chosen.
struct TFamilies {
  TXrefMap<TGedParentRefs> partners;           // by family
  TXrefMap<std::vector<std::string>> ofChild;  // CHIL, in file order
  // A person's FAMC lines (family, PEDI), kept when there is more than one
  // or a PEDI.
  TXrefMap<std::vector<std::pair<std::string, std::string>>> famc;
  TXrefMap<std::vector<TGedAdoption>> adoptions;  // of each child, in file order
};

// The HUSB, WIFE and CHIL lines of a family, taken as the family's reader
// takes them: every line at level 1, a second husband (or wife) as the other
// partner, a NOTE at level 0 without identifier as part of the record.
void ReadFamily(TGedLineCursor& in, TGedPrePass& facts, TFamilies& families) {
  const std::string key = in.Current().xref.empty() ? std::string() : "@" + in.Current().xref + "@";
  std::string husband, wife;
  in.Advance();
  for (;;) {
    const TGedEntry& e = in.Current();
    if (e.AtEnd()) break;
    if (e.level == 0) {
      if (!e.Is("NOTE") || !e.xref.empty()) break;
      in.Advance();
      continue;
    }
    const bool isWife = e.Is("WIFE");
    if (e.level == 1 && (isWife || e.Is("HUSB"))) {
      const std::string value = ReadTextValue(in);
      std::string& same = isWife ? wife : husband;
      std::string& other = isWife ? husband : wife;
      if (!same.empty() && other.empty() && !value.empty() && value != same) other = value;
      else same = value;
      if (!value.empty()) (isWife ? facts.wives : facts.husbands)[value] = true;
    } else if (e.level == 1 && e.Is("CHIL")) {
      const std::string value = ReadTextValue(in);
      if (!value.empty()) families.ofChild[value].push_back(key);
    } else {
      in.Advance();
    }
  }
  families.partners[key] = {husband, wife};
}

// The FAMC lines of a person with their PEDI, and its adoptions. The
// person's other lines are only skimmed: they are most of the file.
void ReadIndividual(TGedLineCursor& in, TFamilies& families) {
  const std::string key = "@" + in.Current().xref + "@";
  std::vector<std::pair<std::string, std::string>> famc;
  bool pedigree = false;
  TGedAdoption* adoption = nullptr;  // the ADOP line being read
  std::vector<TGedAdoption>* adoptions = nullptr;
  in.Skim();
  while (!in.Current().AtEnd() && in.Current().level > 0) {
    const TGedEntry& e = in.Current();
    if (e.level == 1) {
      adoption = nullptr;
      if (e.Is("ADOP")) {
        in.Complete();
        if (!adoptions) adoptions = &families.adoptions[key];
        adoption = &adoptions->emplace_back();
        adoption->plain = e.value.empty() || e.value == "Y";
      }
    }
    if (e.level == 1 && e.Is("FAMC")) {
      in.Complete();
      famc.push_back({e.value, {}});
    } else if (e.level == 2 && e.Is("PEDI") && !famc.empty()) {
      in.Complete();
      famc.back().second = e.value;
      pedigree = true;
    } else if (adoption && e.level == 2 && e.Is("FAMC") && adoption->family.empty()) {
      in.Complete();
      adoption->family = e.value;
      pedigree = true;
    } else if (adoption && e.level == 3 && e.Is("ADOP") && !adoption->family.empty() && !adoption->by) {
      in.Complete();
      adoption->by = e.value;
    } else if (adoption && e.level > 1) {
      adoption->plain = false;
    }
    in.Skim();
  }
  // The next record is read in full.
  in.Complete();
  if (famc.size() > 1 || pedigree) families.famc[key] = std::move(famc);
}

bool IsBirth(const std::string& pedi) {
  if (pedi.size() != 5) return false;
  std::string lower;
  for (char c : pedi) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower == "birth";
}

void ChooseBirthFamilies(const TFamilies& families, TGedPrePass& facts) {
  for (const auto& [child, named] : families.ofChild) {
    std::string birth = named.front();
    if (const auto* famc = families.famc.Find(child)) {
      // A reference of its own: clang (the fuzz build) captures no structured binding.
      const auto& names = named;
      const auto named_ = [&](const std::string& f) { return std::find(names.begin(), names.end(), f) != names.end(); };
      // PEDI birth, else the first FAMC without a PEDI, else the first FAMC.
      std::string first, plain, born;
      for (const auto& [family, pedi] : *famc) {
        if (!named_(family)) continue;
        if (first.empty()) first = family;
        if (plain.empty() && pedi.empty()) plain = family;
        if (!pedi.empty()) facts.pedigree[child + " " + family] = pedi;
        if (born.empty() && IsBirth(pedi)) born = family;
      }
      if (!born.empty()) birth = born;
      else if (!plain.empty()) birth = plain;
      else if (!first.empty()) birth = first;
      const auto pedi = facts.pedigree.find(child + " " + birth);
      const std::string* adoptedBy = nullptr;
      std::string anyone;
      bool allTaken = true;
      if (const auto* adoptions = families.adoptions.Find(child)) {
        for (const TGedAdoption& a : *adoptions) {
          if (a.family == birth && !adoptedBy) adoptedBy = a.by ? &*a.by : &anyone;
          allTaken = allTaken && a.plain && a.family == birth;
        }
      }
      const TPedigree kind = GedPedigreeOf(pedi == facts.pedigree.end() ? std::string() : pedi->second, adoptedBy);
      if (kind != TPedigree::Birth) facts.parentKind[child] = kind;
      // Adoptions that say no more than the parents' kind are that kind.
      if (adoptedBy && allTaken && GedAdoptedBy(kind)) facts.adoptionsTaken[child] = true;
    }
    if (const TGedParentRefs* partners = families.partners.Find(birth)) facts.parents[child] = *partners;
    bool other = false;
    for (const std::string& f : named) other = other || f != birth;
    if (other) facts.birthFamily[child] = birth;
  }
}

}  // namespace

TGedPrePass ReadPrePass(const std::string& path, bool dosBytes, TGedDateiInfo* info, TGedReadingState* state) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw EInOutError("Die GEDCOM-Datei \"" + path + "\" kann nicht geöffnet werden.");
  std::streamoff size = 0;
  if (state) {
    file.seekg(0, std::ios::end);
    size = std::max<std::streamoff>(1, file.tellg());
    file.seekg(0);
  }
  long records = 0;
  if (state && state->stop) return {};
  TGedPrePass texts;
  TFamilies families;
  std::optional<TGedFileScan> scan;
  if (info) scan.emplace();
  // Skimmed lines give no values: every line is seen here.
  bool inKept = false;
  const TGedLineWatch watch = [&scan, &texts, &inKept](long number, const TGedLineParts& parts, bool terminated) {
    NotePointer(parts, inKept, texts.pointedTo);
    if (scan) scan->Line(number, parts, terminated);
  };
  TGedLineCursor in(file, scan ? scan->Sink() : TGedProblemSink{}, dosBytes, std::move(watch));
  while (!in.Current().AtEnd()) {
    // Asking the stream where it stands costs a system call: not per record.
    if (state && ++records % 1024 == 0) {
      if (state->stop) return texts;
      const std::streamoff at = file.tellg();
      if (at > 0) state->percent = static_cast<int>(std::min<std::streamoff>(99, at * 100 / size));
    }
    const TGedEntry& e = in.Current();
    if (e.level == 0 && e.Is("FAM")) {
      ReadFamily(in, texts, families);
      continue;
    }
    if (e.level == 0 && e.Is("INDI") && !e.xref.empty()) {
      ReadIndividual(in, families);
      continue;
    }
    if (e.level != 0 || e.xref.empty()) {
      in.Advance();
      continue;
    }
    const std::string key = "@" + e.xref + "@";
    if (e.Is("NOTE")) {
      std::string& text = texts.notes[key];
      text = ReadTextValue(in);
    } else if (e.Is("SOUR")) {
      TGedSourceDraft& source = texts.sources[key];
      ReadSourceRecord(in, source);
      if (source.record.title.empty()) source.record.title = key.substr(1, key.size() - 2);
    } else if (e.Is("REPO")) {
      ReadRepositoryRecord(in, texts.repositories[key]);
    } else if (e.Is("OBJE")) {
      ReadObject(in, texts.objects[key]);
    } else {
      in.Advance();
    }
  }
  ChooseBirthFamilies(families, texts);
  ResolveSources(texts.sources, texts.repositories, texts.notes, texts.objects);
  texts.readAsAnsi = in.Decoder().Used() == TGedCharset::Ansi;
  if (scan) *info = scan->Finish(in.PhysicalLines(), in.Decoder());
  if (state) state->percent = 100;
  return texts;
}

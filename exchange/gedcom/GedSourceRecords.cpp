/*
 * Reads SOUR and REPO records through a line cursor into drafts, and later fills each source from
 * the repository, object and note records its pointers name. Each reader stops at the next level-0
 * line or the file's end, and takes only level-1 lines of its record. AUTH, PUBL, TEXT and notes
 * gather, joined by CR LF. A later TITL or ABBR replaces an earlier one. Media, repository and
 * call number keep the first value found.
 */
#include "exchange/gedcom/GedSourceRecords.h"

#include "core/TextHelpers.h"
#include "exchange/gedcom/GedImportLines.h"
#include "exchange/gedcom/GedImportPrePass.h"

namespace {

// This is true while the cursor is on a line deeper than level, so loops end at the next line of
// that level or above.
bool Below(const TGedLineCursor& in, int level) { return !in.Current().AtEnd() && in.Current().level > level; }

// An empty side adds no separator: ("", "x") gives "x".
std::string JoinLines(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + "\r\n" + b;
}

// An embedded object's file (5.5: FILE beside FORM and TITL).
std::string EmbeddedFile(TGedLineCursor& in) {
  const int level = in.Current().level;
  in.Advance();
  std::string file;
  while (Below(in, level)) {
    // Only the first FILE is read; later ones and the FORM and TITL lines are stepped over.
    if (in.Current().Is("FILE") && file.empty()) file = ReadTextValue(in);
    else in.Advance();
  }
  return file;
}

// The parts of an address (ADR1, CITY, ...) where its own lines are missing.
std::string AddressOf(TGedLineCursor& in) {
  const int level = in.Current().level;
  std::string text = ReadTextValue(in);
  std::string parts, city;
  while (Below(in, level)) {
    const TGedEntry e = in.Current();
    const std::string v = ReadTextValue(in);
    // Lines below a sub-line are read only to pass them.
    if (e.level != level + 1) continue;
    // POST goes before what city holds and CITY after it, so the postcode leads whatever order the
    // two come in.
    if (e.Is("POST")) city = JoinBlank(v, city);
    else if (e.Is("CITY")) city = JoinBlank(city, v);
    else if (e.Is("ADR1") || e.Is("ADR2") || e.Is("ADR3") || e.Is("STAE") || e.Is("CTRY")) parts = JoinLines(parts, v);
  }
  // The parts are used only when the ADDR line has no text, and then the city forms the last line.
  if (!text.empty()) return text;
  return JoinLines(parts, city);
}

}  // namespace

void ReadSourceRecord(TGedLineCursor& in, TGedSourceDraft& source) {
  TSourceRecord& r = source.record;
  // A source without TITL is sometimes written with its title as the value.
  r.fullTitle = ReadTextValue(in);
  std::string abbreviation;
  while (Below(in, 0)) {
    const TGedEntry& e = in.Current();
    // Lines below level-1 tags that are not handled here are stepped over one by one.
    if (e.level != 1) {
      in.Advance();
      continue;
    }
    if (e.Is("TITL")) {
      r.fullTitle = ReadTextValue(in);
    } else if (e.Is("ABBR")) {
      abbreviation = ReadTextValue(in);
    } else if (e.Is("AUTH")) {
      r.author = JoinLines(r.author, ReadTextValue(in));
    } else if (e.Is("PUBL")) {
      r.publication = JoinLines(r.publication, ReadTextValue(in));
    } else if (e.Is("TEXT")) {
      r.text = JoinLines(r.text, ReadTextValue(in));
    } else if (e.Is("NOTE")) {
      source.notes.push_back(ReadTextValue(in));
    } else if (e.Is("OBJE")) {
      const std::string value = in.Current().value;
      if (!value.empty() && value.front() == '@') {
        // The first object is kept, whether it is linked or embedded. A pointer waits for
        // ResolveSources.
        if (source.media.empty() && r.media.empty()) source.media = value;
        in.Advance();
      } else {
        // The embedded structure is consumed even when its file is not kept.
        const std::string file = EmbeddedFile(in);
        if (r.media.empty() && source.media.empty()) r.media = file;
      }
    } else if (e.Is("REPO")) {
      const std::string value = ReadTextValue(in);
      if (!value.empty() && value.front() == '@') {
        if (source.repository.empty()) source.repository = value;
      } else if (r.repository.empty()) {
        r.repository = value;  // 5.5 allows a repository without a record
      }
      // Only the first CALN directly below REPO gives the call number; everything else below the
      // REPO line is skipped.
      while (Below(in, 1)) {
        if (in.Current().level == 2 && in.Current().Is("CALN") && r.callNumber.empty()) r.callNumber = ReadTextValue(in);
        else in.Advance();
      }
    } else {
      in.Advance();
    }
  }
  // For example, ABBR "KB Bonn" with TITL "Kirchenbuch Bonn" gives the title "KB Bonn", and
  // fullTitle stays "Kirchenbuch Bonn".
  r.title = !abbreviation.empty() ? abbreviation : r.fullTitle;
  // Named by what else it says of itself.
  if (r.title.empty()) r.title = r.author;
  if (r.title.empty()) r.title = r.publication;
}

void ReadRepositoryRecord(TGedLineCursor& in, TGedRepository& repository) {
  in.Advance();
  while (Below(in, 0)) {
    const TGedEntry& e = in.Current();
    if (e.level == 1 && e.Is("NAME")) repository.name = ReadTextValue(in);
    else if (e.level == 1 && e.Is("ADDR")) repository.address = AddressOf(in);
    else in.Advance();
  }
}

void ResolveSources(TXrefMap<TGedSourceDraft>& sources, const TXrefMap<TGedRepository>& repositories,
                    const TXrefMap<std::string>& notes, const TXrefMap<std::vector<TGedMediaRef>>& objects) {
  for (const auto& entry : sources) {
    TGedSourceDraft& s = *sources.Find(entry.first);
    TSourceRecord& r = s.record;
    // An unknown pointer leaves the repository as it was read from the source's own lines.
    if (const TGedRepository* repo = s.repository.empty() ? nullptr : repositories.Find(s.repository)) {
      r.repository = repo->name;
      r.repoAddress = repo->address;
    }
    if (!s.media.empty()) {
      const auto* files = objects.Find(s.media);
      // Only the object's first file is taken. Media was empty here, and an unknown or empty
      // object leaves it empty.
      if (files && !files->empty()) r.media = files->front().file;
    }
    for (const std::string& n : s.notes) {
      // A note starting with @ is looked up. An unknown pointer is kept as text, and the notes are
      // joined in file order.
      const std::string* text = !n.empty() && n.front() == '@' ? notes.Find(n) : nullptr;
      r.note = JoinLines(r.note, text ? *text : n);
    }
  }
}

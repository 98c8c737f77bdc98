#include "exchange/gedcom/GedExport.h"

#include <algorithm>
#include <memory>

#include "core/ByteScan.h"
#include "core/Clock.h"
#include "core/DateFormat.h"
#include "core/Dates.h"
#include "core/Sex.h"
#include "core/TextCase.h"
#include "core/TextHelpers.h"
#include "core/Utf8.h"
#include "db/AhnenDB.h"
#include "db/LifeEvents.h"
#include "db/PersonRows.h"
#include "exchange/gedcom/Ged7Export.h"
#include "exchange/gedcom/GedDates.h"
#include "exchange/gedcom/GedEventComment.h"
#include "exchange/gedcom/GedFactEntry.h"
#include "exchange/gedcom/GedFamilyEvents.h"
#include "exchange/gedcom/GedKeptLines.h"
#include "exchange/gedcom/GedNamePieces.h"
#include "exchange/gedcom/GedOutputFile.h"
#include "exchange/gedcom/GedPedigree.h"
#include "exchange/gedcom/GedUnlinked.h"
#include "exchange/gedcom/GedXref.h"

namespace {

// Pending window messages run, and the cancel wish is asked, once per so
// many records: often enough to repaint, rarely enough to cost nothing.
constexpr long kPollEvery = 32;
// Messages about characters the set cannot hold; the total comes at the end.
constexpr long kMaxCharMessages = 100;

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) text += '\n';
    text += lines[i];
  }
  return text;
}

// The file's extension in lower case, without its dot, at most 3 characters
// ("jpeg" gives "jpe"); stored names may use either separator.
std::string MediaForm(const std::string& file) {
  const std::size_t slash = file.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return "";
  return utf8::Truncate(AnsiLowerCase(name.substr(dot + 1)), 3);
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The ids that have at least one row in a table of entries.
std::vector<bool> IdsWithRows(TAhnenDB& db, TableId table, const char* field) {
  std::vector<bool> ids;
  TStatement st(db.Connection(), std::string("SELECT DISTINCT \"") + field + "\" FROM " + TableName(table));
  while (st.Step()) {
    const int id = st.Int(0);
    if (id <= 0) continue;
    if (static_cast<std::size_t>(id) >= ids.size()) ids.resize(static_cast<std::size_t>(id) + 1);
    ids[static_cast<std::size_t>(id)] = true;
  }
  return ids;
}

// A comment line the import wrote for a fact with its lines ("Beruf: Bauer; Ort: Berlin").
bool FactLine(const std::string& line) {
  const std::size_t colon = line.find(": ");
  if (colon == std::string::npos || colon > 40) return false;
  const std::string_view title = std::string_view(line).substr(0, colon);
  return GedIdentifierTag(title) || title == kGedNameTitle || GedFactTag(title);
}

// The texts of the entries of one title, by person: few persons have them.
std::unordered_map<int, std::vector<std::string>> EntriesTitled(TAhnenDB& db, const char* title) {
  std::unordered_map<int, std::vector<std::string>> texts;
  TStatement st(db.Connection(), "SELECT \"Id\", \"Text\" FROM " + TableName(TableId::Divers) +
                                     " WHERE \"Title\" = ?1 ORDER BY \"AutoInc\"");
  st.Bind(1, std::string(title));
  while (st.Step()) texts[st.Int(0)].push_back(st.Text(1));
  return texts;
}

}  // namespace

TGedExportRun::TGedExportRun(TAhnenDB& db, std::ostream& out, const TGedExportOptions& options, IGedRunReport& progress)
    : db_(db),
      options_(options),
      progress_(progress),
      writer_(out, options.Charset, [this](const TGedProblem& p) { Report(p); }),
      plan_(db, options.SelectedOnly),
      hasLinks_(IdsWithRows(db, TableId::Link, "Id1")),
      hasMedia_(IdsWithRows(db, TableId::Media, "Id")),
      hasDiverses_(IdsWithRows(db, TableId::Divers, "Id")),
      hasMarriageEntries_(IdsWithRows(db, TableId::Divers, "Ehe")),
      keptPersons_(OwnersWithKeptLines(db, TKeptOwner::Person)),
      keptMarriages_(OwnersWithKeptLines(db, TKeptOwner::Marriage)),
      pedigrees_(StoredPedigrees(db)),
      childLines_(EntriesTitled(db, kGedChildTitle)),
      sources_(AllSources(db)) {
  for (std::size_t i = 0; i < sources_.size(); ++i) sourceIndex_[sources_[i].id] = i;
  sourceCited_.assign(sources_.size(), false);
  // Long values go on CONC lines, so that no line is longer than GEDCOM allows.
  writer_.SetMaxValueLength(0);
  writer_.SetMaxLineLength(TGedWriter::kMaxLine);
}

void TGedExportRun::Line(int level, const char* tag, const std::string& value, const std::string& xref) {
  if (bytescan::FindLineEnd(value) == std::string::npos && bytescan::Find(value, '@') == std::string::npos)
    return writer_.Line(level, tag, value, xref);
  // An at sign in a text is written twice. A text that begins with a line
  // break gets one more: the import drops an empty first line (many files
  // start a NOTE on the line below), so it reads back the same.
  std::string text;
  if (value.front() == '\r' || value.front() == '\n') text = "\r\n";
  for (char c : value) {
    text += c;
    if (c == '@') text += '@';
  }
  writer_.Line(level, tag, text, xref);
}

void TGedExportRun::WriteAs7(TGed7Writer* seven, bool direct) {
  writer_.DivertTo(seven);
  as7_ = seven != nullptr;
  seven_ = direct ? seven : nullptr;
}

void TGedExportRun::Pointer(int level, const char* tag, const std::string& xref) {
  if (seven_ && seven_->Pointer(level, tag, xref)) return;
  writer_.Line(level, tag, xref);
}

bool TGedExportRun::Text7(int level, const char* tag, const std::string& text) {
  return seven_->Plain(level, tag, text);
}

void TGedExportRun::Date(int level, const std::string& date, int qualifier) {
  const std::string written = DateToGedcom(date, qualifier);
  if (ImpossibleDate(date))
    Say("unmögliches Datum " + written.substr(1, written.size() - 2) + " als Datumstext geschrieben");
  if (seven_ && seven_->Date(level, written, GedDateSameIn7(date, qualifier))) return;
  Line(level, "DATE", written);
}

bool TGedExportRun::Source7(int level, const std::string& title) { return seven_->Source(level, title); }

void TGedExportRun::Changed(const std::string& date) {
  if (!DateGiven(date)) return;
  const std::string written = DateToGedcom(date, 0);
  const std::string time = GedChangeTimePlace(date);
  const bool kept = HasKept("CHAN") || HasKept(time);
  if (!kept && seven_ && seven_->Change(written)) return;
  writer_.Line(1, "CHAN");
  writer_.Line(2, "DATE", written);
  Kept(time, 2);
  Kept("CHAN", 1);
}

void TGedExportRun::Lines(int level, const char* tag, const std::vector<std::string>& lines) {
  if (!lines.empty()) Text(level, tag, Joined(lines));
}

void TGedExportRun::Report(const TGedProblem& problem) {
  if (++reported_ > kMaxCharMessages) return;
  Say(problem.text);
}

void TGedExportRun::Say(const std::string& text) {
  progress_.AddMessage((context_.empty() ? std::string() : context_ + ", ") + text);
}

void TGedExportRun::Entry(const std::string& text, const std::string& context) {
  context_ = context;
  progress_.Status(text);
}

void TGedExportRun::Step() {
  if (++position_ > 100) position_ = 0;
  progress_.Progress(position_, 100);
  if (steps_++ % kPollEvery != 0) return;
  if (progress_.StopWanted()) throw TCancelled{};
}

void TGedExportRun::WriteHeader(const std::string& fileName) {
  context_ = "Kopf";
  Line(0, "HEAD");
  Line(1, "SOUR", kGedExportSource);
  Line(2, "VERS", "2000");
  Line(1, "DATE", DateToGedcom(DateFromDateTime(Now()), 0));
  Pointer(1, "SUBM", kSubmitterXref);
  Line(1, "CHAR", GedCharValue(options_.Charset));
  Line(1, "FILE", AnsiUpperCase(BaseName(fileName)));
  Line(1, "GEDC");
  Line(2, "VERS", "5.5");
  Line(2, "FORM", "LINEAGE-LINKED");

  const TGedSubmitter& s = options_.Submitter;
  context_ = std::string("Ersteller-Info (") + kSubmitterXref + ")";
  Line(0, "SUBM", "", kSubmitterXref);
  Line(1, "NAME", s.Name);
  if (!s.Adresse.empty()) Line(1, "ADDR", Joined(s.Adresse));
  Line(1, "PHON", s.Telefon);
  Lines(1, "NOTE", s.Kommentar);
}

void TGedExportRun::WriteTrailer() {
  WriteSources();
  WriteUnlinked();
  context_.clear();
  Line(0, "TRLR");
}

// The date of a life event as the file had it, where the fields could not
// hold it; the entry that keeps it is then written as that date only.
const std::string* TGedExportRun::DateText(const char* eventTag, std::vector<TFactEntry>& entries) {
  const char* title = GedDateTitle(eventTag);
  for (TFactEntry& e : entries) {
    if (e.written || e.title != title || e.text.empty()) continue;
    e.written = true;
    return &e.text;
  }
  return nullptr;
}

void TGedExportRun::Event(const char* tag, const std::string& date, int qualifier, const std::string& place,
                          TFieldCitations& source, const std::string* cause, const std::string* dateText,
                          const std::vector<TGedFactPart>* lines) {
  const bool hasCause = cause && !cause->empty();
  const std::string kept(tag);
  const bool more = HasKept(kept) || (lines && !lines->empty());
  if (!DateGiven(date) && !dateText && place.empty() && source.Empty() && !hasCause && !more) {
    // A death or burial with a qualifier and nothing else happened, undated.
    const std::string_view t(tag);
    if (qualifier != dqExact && (t == "DEAT" || t == "BURI")) Line(1, tag, "Y");
    return;
  }
  Text(1, tag, {});
  // A date kept as the file wrote it goes back as it came: its calendar
  // escapes ("@#DJULIAN@") are syntax, not text whose at signs are doubled.
  if (dateText || DateGiven(date)) {
    if (dateText) writer_.Line(2, "DATE", *dateText);
    else Date(2, date, qualifier);
    Kept(kept + ".DATE", 2);
  }
  if (!place.empty()) {
    Text(2, "PLAC", place);
    Kept(kept + ".PLAC", 2);
  }
  if (hasCause) Text(2, "CAUS", *cause);
  if (lines)
    for (const TGedFactPart& line : *lines) Line(2, line.tag.c_str(), line.value);
  Kept(kept, 1);
  // Placed elsewhere in the event, they are still its.
  WriteRest(2, source);
}

void TGedExportRun::WriteIndividuals() {
  TStatement st(db_.Connection(),
                "SELECT " + PersonDetailColumns() + " FROM " + TableName(TableId::Person) + " ORDER BY \"Id\"");
  TPersonDetail person;
  while (st.Step()) {
    readPersonDetail(st, person);
    if (plan_.Written(person.Id)) WriteIndividual(person);
  }
}

void TGedExportRun::WriteIndividual(const TPersonDetail& p) {
  if (!plan_.Written(p.Id)) return;
  const std::string xref = IndividualXref(p.Id);
  std::string name = p.Vorname + " /" + p.Nachname + "/";
  Entry("Person: " + name, "Person: " + name + " (" + xref + ")");
  Line(0, "INDI", "", xref);
  LoadKept(TKeptOwner::Person, p.Id);
  std::vector<TFactEntry> entries = FactEntries(p);
  name = NameAsWritten(p, entries, name);
  TFieldCitations own = FieldCitations(PersonSource(p.Id, TSourceField::Quelle), p.Quelle);
  personCitations_ = &own;
  if (!seven_ || !seven_->Name(name)) Line(1, "NAME", name);
  const bool slash = p.Vorname.find('/') != std::string::npos || p.Nachname.find('/') != std::string::npos;
  if (slash) {
    // A slash in a name would move the surname's bounds: the parts say it.
    Line(2, "GIVN", p.Vorname);
    Line(2, "SURN", p.Nachname);
  }
  WriteNameLines(entries, slash);
  factLines_.clear();
  FactCited("NAME");
  Text(1, "SEX", SexLetter(p.Geschlecht));
  const TGedEventComment eventComment = GedEventCommentLines(p.Kommentar);
  for (const TLifeEventDef& e : LifeEvents()) {
    const std::string* cause = e.event == TLifeEvent::Tod ? &p.Todesursache : nullptr;
    TFieldCitations source = FieldCitations(PersonSource(p.Id, SourceFieldOfColumn(e.sourceColumn)), p.*e.source);
    Event(e.gedcomTag, p.*e.date, p.*e.qualifier, p.*e.place, source, cause, DateText(e.gedcomTag, entries),
          &eventComment.lines[static_cast<std::size_t>(e.event)]);
  }
  FieldFact("RELI", p.Religion, entries);
  FieldFact("EDUC", p.Ausbildung, entries);
  FieldFact("OCCU", p.Beruf, entries);
  if (!p.KarteiNr.empty()) {
    Text(1, "REFN", p.KarteiNr);
    FactCited("REFN");
  }
  if (!p.AdressOrt.empty() || !p.Strasse.empty() || !p.PLZ.empty() || !p.Land.empty()) {
    Line(1, "ADDR");
    if (p.Korrespondenz) Line(2, "CONT", "Korrespondenz: Ja");
    if (!p.Strasse.empty()) Line(2, "ADR1", p.Strasse);
    if (!p.AdressOrt.empty()) Line(2, "CITY", p.AdressOrt);
    if (!p.PLZ.empty()) Line(2, "POST", p.PLZ);
    if (!p.Land.empty()) Line(2, "CTRY", p.Land);
  }
  if (!p.Telefon.empty()) Line(1, "PHON", p.Telefon);
  WriteAssociations(p);
  WriteMedia(p);
  if (options_.UserDefinedTags) {
    for (const auto& [tag, field] : {std::pair{"_LEBENSORT", &p.Ort}, std::pair{"_BUERGERORT", &p.Buergerort},
                                     std::pair{"_HEIRATNAME", &p.Famname}}) {
      if (field->empty()) continue;
      Line(1, tag, *field);
      FactCited(tag);
    }
  } else {
    if (!p.Ort.empty()) Text(1, "NOTE", "Lebensort: " + p.Ort);
    if (!p.Buergerort.empty()) Text(1, "NOTE", "Bürgerort: " + p.Buergerort);
    if (!p.Famname.empty()) Text(1, "NOTE", "Name durch Heirat (Familienname): " + p.Famname);
  }
  WriteDiverses(entries);
  WriteComment(p.Kommentar, entries, eventComment.taken);
  WriteSpouseFamilies(p);
  WriteParentFamily(p);
  // The person's own citations, and those whose line is not written (an
  // entry's that is written as a note, too).
  WriteRest(1, own);
  for (TFactEntry& e : entries) WriteRest(1, e.citations);
  personCitations_ = nullptr;
  Changed(p.Geaendert);
  ++result_.Individuals;
  Step();
}

void TGedExportRun::WriteAssociations(const TPersonDetail& p) {
  if (!Has(hasLinks_, p.Id)) return;
  struct TAsso {
    int id2;
    std::string text;
  };
  std::vector<TAsso> links;
  {
    TStatement& st = db_.Cached("SELECT \"Id2\", \"Text\" FROM " + TableName(TableId::Link) +
                                " WHERE \"Id1\" = ?1 ORDER BY \"AutoInc\"");
    TResetOnExit reset(st);
    st.Bind(1, p.Id);
    while (st.Step()) links.push_back({st.Int(0), st.Text(1)});
  }
  int nth = 0;  // the import numbers them all
  for (const TAsso& link : links) {
    ++nth;
    // A link to a person who is not written would point nowhere.
    if (!plan_.Written(link.id2)) continue;
    Pointer(1, "ASSO", IndividualXref(link.id2));
    if (!link.text.empty()) Line(2, "RELA", link.text);
    if (personCitations_) WriteCited(2, *personCitations_, "ASSO", nth);
  }
}

void TGedExportRun::WriteMedia(const TPersonDetail& p) {
  if (!Has(hasMedia_, p.Id)) return;
  const auto mediae = db_.getMediae(p);
  for (const auto& m : *mediae) Medium(1, m->File, &m->Title);
}

void TGedExportRun::Medium(int level, const std::string& file, const std::string* title) {
  Line(level, "OBJE");
  Line(level + 1, "FORM", MediaForm(file));
  if (title) Line(level + 1, "TITL", *title);
  Line(level + 1, "FILE", file);
}

TGedExportRun::TFactEntry TGedExportRun::MadeEntry(const std::string& title, const std::string& text) {
  TFactEntry e;
  e.title = title;
  e.text = text;
  if ((e.tag = GedIdentifierTag(title))) {
    // An identifier is one, with or without its TYPE.
    ParseGedFactEntry(text, e.value, e.parts);
    return e;
  }
  e.name = title == kGedNameTitle;
  e.child = title == kGedChildTitle;
  if (!e.name && !e.child) e.tag = GedFactTag(title);
  // Only an entry that holds the lines below its fact is written as the fact.
  if ((e.tag || e.name || e.child) && !ParseGedFactEntry(text, e.value, e.parts)) {
    e.tag = nullptr;
    e.name = e.child = false;
  }
  return e;
}

std::vector<TGedExportRun::TFactEntry> TGedExportRun::FactEntries(const TPersonDetail& p) {
  std::vector<TFactEntry> out;
  if (Has(hasDiverses_, p.Id)) {
    const auto entries = db_.getDiverse(p);
    for (const auto& d : *entries) {
      TFactEntry e = MadeEntry(d->Title, d->Text);
      e.citations = FieldCitations(EntrySource(p.Id, d->AutoInc), d->Quelle);
      e.date = d->Datum;
      e.qualifier = d->DatumZusatz;
      // A fact kept for its citations alone is the fact too.
      if (!e.tag && !e.name && !e.child && !e.citations.Empty() && !GedIdentifierTag(d->Title) &&
          (e.tag = GedFactTag(d->Title))) {
        e.value = d->Text;
        e.parts.clear();
      }
      out.push_back(std::move(e));
    }
  }
  // The import's choice "Kommentar" put such facts into comment lines
  // ("Beruf: Bauer; Ort: Berlin"): they come back as facts, as from entries.
  const std::vector<std::string>& comment = p.Kommentar;
  for (std::size_t i = 0; i < comment.size(); ++i) {
    if (!FactLine(comment[i])) continue;
    const std::size_t colon = comment[i].find(": ");
    std::string text = comment[i].substr(colon + 2);
    // A fact too long for an entry came here with its line breaks: the lines
    // up to the one that made it too long are its own. Whatever of it stays
    // behind follows it as a note, and comes back into the same lines.
    std::size_t last = i;
    if (utf8::Length(text) <= kGedEntryWidth) {
      std::string joined = text;
      for (std::size_t j = i + 1; j < comment.size() && !FactLine(comment[j]); ++j) {
        joined += "\r\n" + comment[j];
        if (utf8::Length(joined) > kGedEntryWidth) {
          text = std::move(joined);
          last = j;
          break;
        }
      }
    }
    TFactEntry e = MadeEntry(comment[i].substr(0, colon), text);
    if (!e.tag && !e.name) continue;
    e.commentLine = static_cast<long>(i);
    e.commentLines = static_cast<long>(last - i + 1);
    out.push_back(std::move(e));
    i = last;
  }
  // A child's lines go below its CHIL line, when a family writes one.
  for (TFactEntry& e : out) {
    if (!e.child) continue;
    e.written = !plan_.FamilyOf(p.Id).None();
  }
  return out;
}

// The lines below the name, as the file had them; GIVN and SURN only when
// the export has not written them already.
// The NAME as the file had it, with title, nickname or suffix around the
// given name, while the fields still hold what the import took from it.
std::string TGedExportRun::NameAsWritten(const TPersonDetail& p, const std::vector<TFactEntry>& entries,
                                         const std::string& name) {
  for (const TFactEntry& e : entries) {
    if (!e.name) continue;
    const std::string first = GedFirstNameOf(e.value);
    if (first != p.Vorname && GedSurnameOf(e.value) == p.Nachname && GedGivenName(first, e.parts) == p.Vorname &&
        p.Nachname.find('/') == std::string::npos)
      return e.value;
    break;
  }
  return name;
}

void TGedExportRun::WriteNameLines(std::vector<TFactEntry>& entries, bool partsWritten) {
  for (TFactEntry& e : entries) {
    if (!e.name || e.written) continue;
    const std::string* before = nullptr;
    for (const TGedFactPart& part : e.parts) {
      if (partsWritten && (part.tag == "GIVN" || part.tag == "SURN")) continue;
      // A translation's language stands below it.
      Line(part.tag == "LANG" && before && *before == "TRAN" ? 3 : 2, part.tag.c_str(), part.value);
      before = &part.tag;
    }
    WriteRest(2, e.citations);
    e.written = true;
    return;
  }
}

// A child's CHIL line, with the lines that stood below it.
void TGedExportRun::Child(int childId) {
  Pointer(1, "CHIL", IndividualXref(childId));
  if (childLines_.empty()) return;
  const auto found = childLines_.find(childId);
  if (found == childLines_.end()) return;
  for (const std::string& text : found->second) {
    std::string value;
    std::vector<TGedFactPart> parts;
    ParseGedFactEntry(text, value, parts);
    for (const TGedFactPart& part : parts) Line(2, part.tag.c_str(), part.value);
  }
}

void TGedExportRun::Fact(TFactEntry& e) {
  Line(1, e.tag, e.value);
  const std::string* before = nullptr;
  for (const TGedFactPart& part : e.parts) {
    Line(part.tag == "LANG" && before && *before == "TRAN" ? 3 : 2, part.tag.c_str(), part.value);
    before = &part.tag;
  }
  WriteRest(2, e.citations);
  FactCited(e.tag);
  e.written = true;
}

// The person's citations placed below the fact line just written, the import
// numbering the lines of each tag.
void TGedExportRun::FactCited(const std::string& tag) {
  const int nth = ++factLines_[tag];
  if (personCitations_) WriteCited(2, *personCitations_, tag, nth);
}

// The field of a fact, without the values of the entries that keep such
// facts with their lines (those are written with the other entries, in their
// order): read back, the field is joined from the same values again.
void TGedExportRun::FieldFact(const char* tag, const std::string& field, const std::vector<TFactEntry>& entries) {
  std::string rest = field;
  for (const TFactEntry& e : entries) {
    if (!e.tag || std::string_view(e.tag) != tag || e.value.empty()) continue;
    const std::size_t at = rest.find(e.value);
    if (at == std::string::npos) continue;
    // The value with the blank that joined it.
    std::size_t from = at, end = at + e.value.size();
    if (end < rest.size() && rest[end] == ' ') ++end;
    else if (from > 0 && rest[from - 1] == ' ') --from;
    rest.erase(from, end - from);
  }
  while (!rest.empty() && rest.back() == ' ') rest.pop_back();
  if (rest.empty()) return;
  Text(1, tag, rest);
  FactCited(tag);
}

// Read back, the lines and the facts come into the comment in this order again.
void TGedExportRun::WriteComment(const std::vector<std::string>& comment, std::vector<TFactEntry>& entries,
                                 std::size_t skip) {
  std::vector<TFactEntry*> facts;
  for (TFactEntry& e : entries)
    if (e.commentLine >= 0) facts.push_back(&e);
  if (facts.empty()) return Lines(1, "NOTE", std::vector<std::string>(comment.begin() + skip, comment.end()));
  std::vector<std::string> lines;
  std::size_t next = 0;
  for (std::size_t i = skip; i < comment.size(); ++i) {
    if (next < facts.size() && facts[next]->commentLine == static_cast<long>(i)) {
      TFactEntry& e = *facts[next++];
      i += static_cast<std::size_t>(e.commentLines - 1);
      if (e.written) continue;  // the name's lines, written below the name
      Lines(1, "NOTE", lines);
      lines.clear();
      if (e.name) e.tag = "NAME";
      Fact(e);
      continue;
    }
    lines.push_back(comment[i]);
  }
  Lines(1, "NOTE", lines);
}

void TGedExportRun::WriteDiverses(std::vector<TFactEntry>& entries) {
  for (TFactEntry& d : entries) {
    if (d.written || d.commentLine >= 0) continue;
    if (d.tag || d.name) {
      // The lines of a name that is no longer there stand below a name of their own.
      if (d.name) d.tag = "NAME";
      Fact(d);
    } else if (!TrimBlanksAndControls(d.title).empty()) {
      // Every reader knows an event or a fact of a type it is told: one
      // with a date (or nothing else) as an event, the others as a fact.
      const bool dated = DateGiven(d.date);
      // 7.0 wants a value: an event without a text names its type (the import drops it again).
      Text(1, dated || d.text.empty() ? "EVEN" : "FACT", d.text.empty() && as7_ ? d.title : d.text);
      Line(2, "TYPE", d.title);
      if (dated) Date(2, d.date, d.qualifier);
      WriteRest(2, d.citations);
    } else if (options_.UserDefinedTags) {
      Line(1, "_DIVERSES");
      Line(2, "TITL", d.title);
      Line(2, "NOTE", d.text);
      WriteRest(2, d.citations);
    } else {
      Text(1, "NOTE", d.title + ": " + d.text);
    }
  }
}

void TGedExportRun::WriteSpouseFamilies(const TPersonDetail& p) {
  // Every family that names the person as partner points back, whatever
  // the sex: two men, or a partner of unknown sex, are a couple too.
  const bool female = p.Geschlecht == sexFemale;
  for (int id : female ? plan_.MarriagesAsWife(p.Id) : plan_.MarriagesAsHusband(p.Id)) {
    Pointer(1, "FAMS", FamilyXref(id));
    FamilyLinkCited("FAMS");
  }
  for (int id : female ? plan_.MarriagesAsHusband(p.Id) : plan_.MarriagesAsWife(p.Id)) {
    Pointer(1, "FAMS", FamilyXref(id));
    FamilyLinkCited("FAMS");
  }
  if (p.Geschlecht != sexMale && p.Geschlecht != sexFemale) return;
  const bool male = p.Geschlecht == sexMale;
  if (!plan_.HasPairChildren(p.Id)) return;

  // The parent pairs in the order they first occur among the children (by
  // birth, as the parent index delivers them).
  std::vector<long> pairs;
  {
    TStatement& st =
        db_.Cached("SELECT \"Id\", \"Vater\", \"Mutter\" FROM " + TableName(TableId::Person) +
                   (male ? " WHERE \"Vater\" = ?1" : " WHERE \"Mutter\" = ?1") + " ORDER BY \"Geburt\", \"Id\"");
    TResetOnExit reset(st);
    st.Bind(1, p.Id);
    while (st.Step()) {
      if (!plan_.Written(st.Int(0))) continue;
      const long pair = plan_.FamilyOf(st.Int(0)).pair;
      if (pair >= 0 && std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
    }
  }
  for (long pair : pairs) {
    const TVaterMutterEntry& e = plan_.Pairs().at(static_cast<std::size_t>(pair));
    Pointer(1, "FAMS", ParentPairXref(e.Vater, e.Mutter));
    FamilyLinkCited("FAMS");
  }
}

void TGedExportRun::WriteParentFamily(const TPersonDetail& p) {
  const TGedFamilyRef family = plan_.FamilyOf(p.Id);
  std::string xref;
  if (family.marriage > 0) {
    xref = FamilyXref(family.marriage);
  } else if (family.pair >= 0) {
    const TVaterMutterEntry& e = plan_.Pairs().at(static_cast<std::size_t>(family.pair));
    xref = ParentPairXref(e.Vater, e.Mutter);
  } else {
    return;
  }
  Pointer(1, "FAMC", xref);
  const auto stored = pedigrees_.find(p.Id);
  const TPedigree kind = stored == pedigrees_.end() ? TPedigree::Birth : PedigreeOf(stored->second);
  if (const char* pedi = GedPedigreeWord(kind, as7_)) Line(2, "PEDI", pedi);
  FamilyLinkCited("FAMC");
  // Who adopted the child only an adoption event can say.
  if (const char* by = GedAdoptedBy(kind)) {
    Line(1, "ADOP");
    Pointer(2, "FAMC", xref);
    Line(3, "ADOP", by);
  }
}

// 7.0 has no citations below a family link: there they are the person's.
void TGedExportRun::FamilyLinkCited(const char* tag) {
  if (personCitations_ && !as7_) WriteCited(2, *personCitations_, tag);
}

TGedExportResult TGedExportRun::Result() const {
  TGedExportResult r = result_;
  r.Lines = writer_.LinesWritten();
  r.Unencodable = writer_.Unencodable();
  r.Transliterated = writer_.Transliterated();
  return r;
}

bool TGedExportRun::MessagesSuppressed() const { return reported_ > kMaxCharMessages; }

TGedExportResult RunGedExport(TAhnenDB& db, const std::string& fileName, const TGedExportOptions& options,
                              IGedRunReport& progress) {
  // Entry and bar go back to rest however the run ends.
  struct TAtRest {
    IGedRunReport& p;
    ~TAtRest() {
      p.Status("");
      p.Progress(0, 100);
    }
  } atRest{progress};

  TGedExportResult result;
  bool suppressed = false;
  {
    TGedOutputFile file(fileName);
    TGedExportOptions used = options;
    if (options.Gedcom7) used.Charset = TGedEncoding::Utf8;
    TGedExportRun run(db, file.Stream(), used, progress);
    std::unique_ptr<TGed7Writer> seven;
    if (options.Gedcom7) {
      seven = std::make_unique<TGed7Writer>(file.Stream(), options.MediaUri,
                                            [&progress](const std::string& text) { progress.AddMessage(text); });
      run.WriteAs7(seven.get());
      std::vector<std::string> tags = run.KeptTagsWritten();
      if (!options.SelectedOnly) {
        const std::vector<std::string> unlinked = UnlinkedExtensionTags(db);
        tags.insert(tags.end(), unlinked.begin(), unlinked.end());
      }
      std::sort(tags.begin(), tags.end());
      tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
      seven->Declare(tags);
    }
    bool cancelled = false;
    try {
      run.WriteHeader(fileName);
      run.WriteIndividuals();
      run.WriteFamilies();
      run.WriteParentPairFamilies();
      run.WriteTrailer();
      if (seven) seven->Finish();
      file.Commit();
    } catch (const TGedExportRun::TCancelled&) {
      cancelled = true;  // the file discards its temporary copy
    } catch (const EInOutError&) {
      // A write that failed on the way names its reason (a full disk...).
      if (const std::string failure = file.Failure(); !failure.empty()) throw EInOutError(failure);
      throw;
    }
    result = run.Result();
    if (seven) result.Lines = seven->LinesWritten();
    result.Cancelled = cancelled;
    suppressed = run.MessagesSuppressed();
  }
  if (result.Cancelled) {
    progress.AddMessage("Export abgebrochen, die Datei wurde nicht geschrieben.");
    return result;
  }
  progress.AddMessage("GEDCOM-Datei geschrieben.");
  progress.AddMessage("Personen: " + std::to_string(result.Individuals) +
                      ", Familien: " + std::to_string(result.Families) +
                      ", Elternpaare ohne Ehe: " + std::to_string(result.ParentPairFamilies));
  if (result.Transliterated > 0)
    progress.AddMessage(
        "Im Zeichensatz " + std::string(GedCharValue(options.Charset)) +
        " nicht darstellbare Zeichen, durch ähnliche ersetzt: " + std::to_string(result.Transliterated) +
        (suppressed ? "; nur die ersten Meldungen sind aufgeführt." : ""));
  if (result.Unencodable > 0)
    progress.AddMessage("Im Zeichensatz " + std::string(GedCharValue(options.Charset)) +
                        " nicht darstellbare Zeichen: " + std::to_string(result.Unencodable) +
                        "; sie stehen als &#N; in der Datei." +
                        (suppressed ? " Nur die ersten Meldungen sind aufgeführt." : ""));
  return result;
}

#include "exchange/gedcom/GedIndividual.h"

#include <unordered_map>

#include "core/Errors.h"
#include "core/Sex.h"
#include "core/TextHelpers.h"
#include "core/Utf8.h"
#include "db/AhnenDB.h"
#include "db/Sqlite.h"
#include "exchange/gedcom/GedCitation.h"
#include "exchange/gedcom/GedImportRun.h"
#include "exchange/gedcom/GedKeptLines.h"
#include "exchange/gedcom/GedLabelledLines.h"
#include "exchange/gedcom/GedNamePieces.h"
#include "exchange/gedcom/GedNestedText.h"
#include "exchange/gedcom/GedOtherFacts.h"
#include "exchange/gedcom/GedPersonFacts.h"
#include "exchange/gedcom/GedPlacement.h"

namespace {

enum class TTag {
  Note,
  Name,
  NamePart,
  Buergerort,
  Bort,
  Heiratname,
  Lebensort,
  Diverses,
  Titl,
  Sex,
  Phon,
  Reli,
  Namr,
  Educ,
  Occu,
  Ssn,
  Idno,
  Prop,
  Dscr,
  Sign,
  Nmr,
  Nchi,
  Nati,
  Cast,
  Hist,
  Chan,
  Birt,
  Chr,
  Deat,
  Buri,
  Refn,
  Site,
  Addr,
  Sour,
  Asso,
  MediaLink,
  Obje,
  FamLink,
  Cont,
  Even,
  Mrel,
  Frel,
  Resi,
  Identifier
};

const std::unordered_map<std::string, TTag>& Tags() {
  static const std::unordered_map<std::string, TTag> tags = {
      {"NOTE", TTag::Note},
      {"NAME", TTag::Name},
      {"GIVN", TTag::NamePart},
      {"SURN", TTag::NamePart},
      {"NPFX", TTag::NamePart},
      {"NSFX", TTag::NamePart},
      {"SPFX", TTag::NamePart},
      {"_BUERGERORT", TTag::Buergerort},
      {"BUERGERORT", TTag::Buergerort},
      {"BORT", TTag::Bort},
      {"_HEIRATNAME", TTag::Heiratname},
      {"HEIRATNAME", TTag::Heiratname},
      {"_MARNM", TTag::Heiratname},
      {"_LEBENSORT", TTag::Lebensort},
      {"LEBENSORT", TTag::Lebensort},
      {"_DIVERSES", TTag::Diverses},
      {"DIVERSES", TTag::Diverses},
      {"TITL", TTag::Titl},
      {"SEX", TTag::Sex},
      {"PHON", TTag::Phon},
      {"RELI", TTag::Reli},
      {"NAMR", TTag::Namr},
      {"EDUC", TTag::Educ},
      {"OCCU", TTag::Occu},
      {"SSN", TTag::Ssn},
      {"IDNO", TTag::Idno},
      {"PROP", TTag::Prop},
      {"DSCR", TTag::Dscr},
      {"SIGN", TTag::Sign},
      {"NMR", TTag::Nmr},
      {"NCHI", TTag::Nchi},
      {"NATI", TTag::Nati},
      {"CAST", TTag::Cast},
      {"HIST", TTag::Hist},
      {"CHAN", TTag::Chan},
      {"BIRT", TTag::Birt},
      {"CHR", TTag::Chr},
      {"BAPM", TTag::Chr},
      {"DEAT", TTag::Deat},
      {"BURI", TTag::Buri},
      {"REFN", TTag::Refn},
      {"SITE", TTag::Site},
      {"ADDR", TTag::Addr},
      {"SOUR", TTag::Sour},
      {"ASSO", TTag::Asso},
      {"AUDIO", TTag::MediaLink},
      {"PHOTO", TTag::MediaLink},
      {"VIDEO", TTag::MediaLink},
      {"OBJE", TTag::Obje},
      {"FAMS", TTag::FamLink},
      {"FAMC", TTag::FamLink},
      {"CONT", TTag::Cont},
      {"EVEN", TTag::Even},
      {"_MREL", TTag::Mrel},
      {"_FREL", TTag::Frel},
      {"RESI", TTag::Resi},
      {"UID", TTag::Identifier},
      {"_UID", TTag::Identifier},
      {"EXID", TTag::Identifier},
      {"_EXID", TTag::Identifier},
  };
  return tags;
}

// The labels of the facts that have no field of their own.
const char* LabelOf(TTag tag) {
  switch (tag) {
    case TTag::Titl: return "Titel";
    case TTag::Namr: return "Religiöser Name";
    case TTag::Ssn: return "Sozialversicherungsnummer";
    case TTag::Idno: return "Identitätsnummer";
    case TTag::Prop: return "Besitztum";
    case TTag::Dscr: return "Statur/Konstitution";
    case TTag::Sign: return "Unterschrift";
    case TTag::Nmr: return "Anzahl Heiraten";
    case TTag::Nchi: return "Anzahl Kinder";
    case TTag::Nati: return "Nationalität";
    case TTag::Cast: return "Gesellschaftl. Stellung";
    case TTag::Hist: return "Geschichte";
    case TTag::Resi: return "Wohnort";
    default: return nullptr;
  }
}

// The width of an entry's text in Divers.DB.
constexpr std::size_t kEntryWidth = 250;

int SlashesIn(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '/';
  return n;
}

}  // namespace

void TGedIndividual::Load() {
  const TGedEntry& first = run_.Cur();
  if (!first.xref.empty()) {
    key_ = "@" + first.xref + "@";
    d_.key = key_;
    ref_ = run_.Known(key_);
  }
  if (ref_ && ref_->filled) {
    // Added to the first, a second record would garble its names: it
    // becomes a person of its own, and the families keep the first.
    run_.Message("Zeile " + std::to_string(first.number) + ": Die Person " + key_ +
                 " kommt mehrfach vor; der weitere Eintrag wird als eigene Person gespeichert, "
                 "die Familien verweisen auf den ersten.");
    ref_ = nullptr;
    key_.clear();
  }
  if (ref_) {
    d_.person = *run_.Db().getPersonDetail(ref_->id);
    d_.isNew = false;
  }
  // A person whose record has no SEX line is of unknown sex, unless a family
  // names her as wife or him as husband.
  const bool wife = (ref_ && ref_->wife) || (!key_.empty() && run_.Facts().wives.Contains(key_));
  const bool husband = !wife && !key_.empty() && run_.Facts().husbands.Contains(key_);
  d_.person.Geschlecht = wife ? 1 : husband ? 0 : 2;
  sexFromFamily_ = d_.isNew && (wife || husband);
}

// A person stored before its families are read gets its parents now, when
// they are stored already: the families would otherwise store it again.
void TGedIndividual::TakeParents() {
  if (key_.empty()) return;
  const TGedParentRefs* parents = run_.Facts().parents.Find(key_);
  if (!parents) return;
  for (const auto& [pointer, field] :
       {std::pair{&parents->husband, &TPerson::Vater}, std::pair{&parents->wife, &TPerson::Mutter}}) {
    const TGedPersonRef* parent = pointer->empty() ? nullptr : run_.Known(*pointer);
    if (parent) d_.person.*field = parent->id;
  }
}

void TGedIndividual::ReadRecord() {
  Load();
  run_.in.Advance();
  for (;;) {
    const TGedEntry& e = run_.Cur();
    if (e.AtEnd()) break;
    if (e.level == 0) {
      // A NOTE at level 0 without identifier continues the person (older
      // files put the lines of a note below it); anything else ends it.
      if (!e.Is("NOTE") || !e.xref.empty()) break;
      d_.Comment(e.value);
      run_.in.Advance();
      continue;
    }
    const long before = e.number;
    d_.texts.line = before;
    try {
      Handle();
    } catch (const EConvertError& error) {
      run_.Message(std::string(error.what()) + " in INDI: ");
      d_.Comment(error.what());
      run_.Dump(run_.Cur());
    }
    // Whatever a handler did, the reading moves on.
    if (!run_.Cur().AtEnd() && run_.Cur().number == before) run_.in.Advance();
  }
  Save();
}

std::string TGedIndividual::Text() {
  if (!run_.options.AhnenWinFields) return ReadTextValue(run_.in);
  return ReadTextValue(run_.in,
                       [this](const std::string& line) { return TakePersonLabelledLine(line, d_, run_.options); });
}

TDiverses* TGedIndividual::Labelled(const std::string& label, const TGedEntry& e, const std::string& value,
                                    const std::vector<TGedFactPart>* parts) {
  switch (run_.options.UserDefTags) {
    case TUserDefTags::Benutzerfelder:
      if (parts && !parts->empty() && utf8::Length(value) > kEntryWidth) {
        // Cut to the entry, the lines below the fact would be cut too; whole,
        // in the comment, they come back as they are.
        d_.Comment(label + ": " + value);
        run_.Message("Zeile " + std::to_string(e.number) + ": " + label + " von " + d_.Who() +
                     " ist mit den Angaben darunter länger als ein Eintrag; der ganze Text steht im Kommentar");
        commented_.insert(label);
        return nullptr;
      }
      if (parts && commented_.count(label)) {
        // After one of its kind in the comment: there too, so that the export
        // writes them in their order again.
        d_.Comment(label + ": " + value);
        run_.Message("Zeile " + std::to_string(e.number) + ": " + label + " von " + d_.Who() +
                     " steht wie die vorige Angabe dieser Art im Kommentar");
        return nullptr;
      }
      d_.AddDiverses(label, value);
      if (parts) DateTheEntry(d_.diverses.back(), *parts);
      return &d_.diverses.back();
    case TUserDefTags::Kommentar: d_.Comment(label + ": " + value); return nullptr;
    case TUserDefTags::Ignorieren: Ignored(e); return nullptr;
  }
  return nullptr;
}

void TGedIndividual::CiteFact(const std::string& tag, TDiverses* entry, std::vector<TCitation> citations) {
  const int nth = ++facts_[tag];
  if (citations.empty()) return;
  if (entry) {
    entry->Citations.push_back({TSourceField::EntryQuelle, std::move(citations)});
    return;
  }
  for (TCitation& c : citations) d_.Cite(TSourceField::Quelle, std::move(c), GedPlacement(tag, nth));
}

void TGedIndividual::Ignored(const TGedEntry& e) {
  run_.Message("Ignoriere Tag " + e.tag + " in: ");
  run_.Dump(e);
}

void TGedIndividual::Other(bool even) {
  if (run_.Cur().Is("ADOP") && !key_.empty() && run_.Facts().adoptionsTaken.Contains(key_)) {
    // The kind of the parents says it all (the first reading took it).
    SkipSubordinates(run_.in);
    return;
  }
  // Stored as any other fact, but counted rather than named.
  const bool counted = run_.Counted(run_.Cur());
  if (run_.options.IgnoreUserDefinedTags()) {
    if (!counted) Ignored(run_.Cur());
    SkipSubordinates(run_.in);
    return;
  }
  const std::string tag = run_.Cur().tag;
  const bool entries = run_.options.UseUserDefinedTags();
  // An entry has a date field of its own; a comment line keeps the date in its text.
  TGedFact fact = ReadOtherFact(run_, even || tag == "FACT", entries && (even || tag == "FACT"));
  TDiverses* entry = nullptr;
  if (entries) {
    d_.AddDiverses(fact.title, fact.text);
    entry = &d_.diverses.back();
    if (!fact.date.empty()) {
      entry->Datum = fact.date;
      entry->DatumZusatz = fact.qualifier;
    }
  } else {
    d_.Comment(fact.title + ": " + fact.text);
  }
  CiteFact(tag, entry, std::move(fact.citations));
}

void TGedIndividual::Name(const std::string& value) {
  TPersonDetail& p = d_.person;
  TGedFullTexts& t = d_.texts;
  run_.Status("Person: " + value);
  nameValue_ = value;
  const std::size_t slash = value.find('/');
  if (slash == std::string::npos) {
    t.Replace(p.Vorname, value);
    p.Nachname.clear();
    return;
  }
  t.Join(p.Vorname, TrimBlanksAndTabs(value.substr(0, slash)));
  const std::string rest = value.substr(slash + 1);
  const std::size_t second = rest.find('/');
  if (second == std::string::npos) {
    t.Join(p.Vorname, TrimBlanksAndTabs(rest));
    return;
  }
  t.Join(p.Nachname, TrimBlanksAndTabs(rest.substr(0, second)));
  t.Join(p.Vorname, TrimBlanksAndTabs(rest.substr(second + 1)));
}

// GIVN, SURN and the prefixes and suffixes repeat what NAME says; they are
// taken only where NAME left the field empty. A NAME with more than two
// slashes cannot be split: the GIVN and SURN below it give both names
// instead (the export writes names with a slash so). False when the part
// says something else, which only the name's entry keeps.
bool TGedIndividual::TakeNamePart(const std::string& tag, const std::string& text, bool belowFirstName) {
  const std::string v = TrimBlanksAndTabs(text);
  TPersonDetail& p = d_.person;
  const bool given = tag == "GIVN", surname = tag == "SURN";
  if ((given || surname) && belowFirstName && SlashesIn(nameValue_) > 2) {
    if (!partsTaken_) p.Vorname.clear(), p.Nachname.clear();
    partsTaken_ = true;
    d_.texts.Replace(given ? p.Vorname : p.Nachname, text);
  } else if (v.empty() || nameValue_.find(v) != std::string::npos) {
  } else if (given && p.Vorname.empty()) {
    d_.texts.Replace(p.Vorname, text);
  } else if (surname && p.Nachname.empty()) {
    d_.texts.Replace(p.Nachname, text);
  } else {
    return false;
  }
  return true;
}

// A name part outside a NAME (some programs write GIVN at level 1) is read
// as the parts below the first name are, or as a fact of its own.
void TGedIndividual::NamePart(const TGedEntry& e) {
  if (!TakeNamePart(e.tag, e.value, false)) return Other(false);
  ReadTextValue(run_.in);
}

namespace {

bool IsNamePart(const std::string& tag) {
  return tag == "GIVN" || tag == "SURN" || tag == "NPFX" || tag == "NSFX" || tag == "SPFX";
}

// The name as the person view lists a further name: without its slashes.
std::string PlainName(const std::string& value) {
  std::string plain;
  for (char c : value) {
    if (c == '/') c = ' ';
    if (c != ' ' || (!plain.empty() && plain.back() != ' ')) plain += c;
  }
  return TrimBlanksAndTabs(plain);
}

}  // namespace

// A translation of a name (TRAN) with its language: the language, which
// 7.0 requires, stays a part of its own right after it (the export writes
// it below the translation again); other lines below it join its text.
void TGedIndividual::ReadTranslation(int level, std::vector<TGedFactPart>& parts) {
  std::string value = ReadTextValue(run_.in);
  std::string lang, other;
  while (!run_.Cur().AtEnd() && run_.Cur().level > level) {
    const std::string tag = run_.Cur().tag;
    if (tag == "LANG" && run_.Cur().level == level + 1 && lang.empty()) {
      lang = ReadTextValue(run_.in);
      continue;
    }
    other = JoinComma(other, tag + " " + ReadNestedText(run_));
  }
  parts.push_back({"TRAN", other.empty() ? value : value + " (" + other + ")"});
  if (!lang.empty()) parts.push_back({"LANG", lang});
}

// A NAME with what stands below it. The first fills the name fields; lines
// below it that say more than the fields hold (a nickname, a citation, a
// note) stay together with the name in one entry titled "Name", which the
// export writes back below the name. A further name is an entry of its
// own, with its lines when it has any.
void TGedIndividual::ReadName(const TGedEntry& e) {
  const std::string value = ReadTextValue(run_.in);
  const bool first = ++names_ == 1;
  if (first) Name(value);
  std::vector<TGedFactPart> parts;
  bool more = false;  // a line says what the fields do not hold
  std::vector<TCitation> citations;
  while (!run_.Cur().AtEnd() && run_.Cur().level > e.level) {
    const TGedEntry line = run_.Cur();
    d_.texts.line = line.number;
    if (line.level == e.level + 1 && line.tag == "SOUR") {
      TCitation c;
      if (ReadCitation(run_, c)) citations.push_back(std::move(c));
      continue;
    }
    if (first && line.level == e.level + 1 && Tags().count(line.tag) && Tags().at(line.tag) == TTag::Heiratname) {
      Handle();  // the married name has its field
      continue;
    }
    if (line.level == e.level + 1 && line.tag == "TRAN") {
      ReadTranslation(line.level, parts);
      more = true;
      continue;
    }
    std::string text = ReadNestedText(run_);
    const bool part = first && line.level == e.level + 1 && IsNamePart(line.tag);
    if (!part || !TakeNamePart(line.tag, text, true)) more = true;
    parts.push_back({line.tag, std::move(text)});
  }
  if (first && !partsTaken_) {
    // A title, nickname or suffix is no part of the first name: the NAME as
    // written stays in the name's entry.
    const std::string given = GedGivenName(d_.person.Vorname, parts);
    if (given != d_.person.Vorname) {
      d_.texts.Replace(d_.person.Vorname, given);
      more = true;
    }
  }
  if (first) {
    // The citations of the person's name.
    ++facts_["NAME"];
    for (TCitation& c : citations) d_.Cite(TSourceField::Quelle, std::move(c), "NAME");
    if (!more) return;
    // A note of the name is no tag of a program's own: with the choice
    // "ignorieren" it is kept in the comment.
    const std::string text = GedFactEntryText(value, parts);
    if (run_.options.IgnoreUserDefinedTags()) d_.Comment(std::string(kGedNameTitle) + ": " + text);
    else Labelled(kGedNameTitle, e, text, &parts);
    return;
  }
  // A second name (birth name, alias) would garble the first one.
  TDiverses* entry = parts.empty() ? Labelled(kGedFurtherNameTitle, e, PlainName(value))
                                   : Labelled(kGedFurtherNameTitle, e, GedFactEntryText(value, parts), &parts);
  CiteFact("NAME", entry, std::move(citations));
}

// The first REFN is the card number; one with a TYPE or other lines below
// it, and every further one, is an identifier entry of its own: appended to
// the card number, "12" and "A7" would become "12A7".
void TGedIndividual::Refn(const TGedEntry& e) {
  if (!run_.options.ReadRefnTags) {
    SkipSubordinates(run_.in);
    return;
  }
  TFact f = ReadFact();
  if (f.parts.empty() && d_.person.KarteiNr.empty()) {
    d_.texts.Replace(d_.person.KarteiNr, f.value);
    return CiteFact(e.tag, nullptr, std::move(f.citations));
  }
  TDiverses* entry = Labelled(GedIdentifierTitle(e.tag), e, GedFactEntryText(f.value, f.parts), &f.parts);
  CiteFact(e.tag, entry, std::move(f.citations));
}

// UID, EXID (and the _UID of 5.5 files): one entry per identifier with its
// TYPE, which the export writes back. The list counts them rather than
// naming each.
void TGedIndividual::Identifier(const TGedEntry& e) {
  run_.Counted(e);
  if (run_.options.IgnoreUserDefinedTags()) {
    SkipSubordinates(run_.in);
    return;
  }
  TFact f = ReadFact();
  TDiverses* entry = Labelled(GedIdentifierTitle(e.tag), e, GedFactEntryText(f.value, f.parts), &f.parts);
  CiteFact(e.tag, entry, std::move(f.citations));
}

namespace {

// The German name of a field a fact fills, for the entry that keeps the
// lines below such a fact.
const char* FieldTitle(TTag tag) {
  switch (tag) {
    case TTag::Buergerort: return "Bürgerort";
    case TTag::Heiratname: return "Name durch Heirat";
    case TTag::Lebensort: return "Lebensort";
    case TTag::Phon: return "Telefon";
    case TTag::Reli: return "Religion";
    case TTag::Educ: return "Ausbildung";
    case TTag::Occu: return "Beruf";
    case TTag::Nati: return "Nationalität";
    case TTag::Site: return "Strasse";
    case TTag::Mrel: return "Beziehung zur Mutter";
    case TTag::Frel: return "Beziehung zum Vater";
    default: return nullptr;
  }
}

}  // namespace

TGedIndividual::TFact TGedIndividual::ReadFact() {
  const int level = run_.Cur().level;
  TFact f;
  f.value = ReadTextValue(run_.in);
  while (!run_.Cur().AtEnd() && run_.Cur().level > level) {
    if (run_.Cur().level == level + 1 && run_.Cur().tag == "SOUR") {
      TCitation c;
      if (ReadCitation(run_, c)) f.citations.push_back(std::move(c));
      continue;
    }
    std::string tag = run_.Cur().tag;
    f.parts.push_back({std::move(tag), ReadNestedText(run_)});
  }
  return f;
}

// The value stays in its field; the lines below it (or its citations) are
// kept with the value in one entry titled by the fact, which the export
// writes back as the fact.
TDiverses* TGedIndividual::KeepFactLines(const TGedEntry& e, const std::string& title, const TFact& f) {
  if (!f.parts.empty()) return Labelled(title, e, GedFactEntryText(f.value, f.parts), &f.parts);
  if (f.citations.empty() || !run_.options.UseUserDefinedTags()) return nullptr;
  // Cited, the fact is an entry of its own too: its citations stay with it,
  // and it keeps its place among the others of its kind.
  d_.AddDiverses(title, f.value);
  return &d_.diverses.back();
}

void TGedIndividual::Handle() {
  const TGedEntry e = run_.Cur();
  TPersonDetail& p = d_.person;
  const auto found = Tags().find(e.tag);
  if (found == Tags().end()) return Other(false);
  const TTag tag = found->second;
  if (const char* label = LabelOf(tag); label && !(tag == TTag::Nati && run_.options.NationalityToBuergerort)) {
    TFact f = ReadFact();
    TDiverses* entry = Labelled(label, e, GedFactEntryText(f.value, f.parts), &f.parts);
    return CiteFact(e.tag, entry, std::move(f.citations));
  }
  if (const char* title = FieldTitle(tag)) {
    TFact f = ReadFact();
    switch (tag) {
      case TTag::Buergerort: d_.texts.Join(p.Buergerort, f.value); break;
      case TTag::Heiratname: d_.texts.Join(p.Famname, f.value); break;
      case TTag::Lebensort: d_.texts.Join(p.Ort, f.value); break;
      case TTag::Phon: d_.texts.Replace(p.Telefon, f.value); break;
      case TTag::Reli: d_.texts.Join(p.Religion, f.value); break;
      case TTag::Educ: d_.texts.Join(p.Ausbildung, f.value); break;
      case TTag::Occu: d_.texts.Join(p.Beruf, f.value); break;
      case TTag::Nati: d_.texts.Replace(p.Buergerort, f.value); break;
      case TTag::Site: d_.texts.Join(p.Strasse, f.value); break;
      case TTag::Mrel: d_.Comment("Beziehung zur Mutter: " + f.value); break;
      case TTag::Frel: d_.Comment("Beziehung zum Vater: " + f.value); break;
      default: break;
    }
    TDiverses* entry = KeepFactLines(e, title, f);
    return CiteFact(e.tag, entry, std::move(f.citations));
  }
  switch (tag) {
    case TTag::Note:
    case TTag::Cont: {
      const std::string text = tag == TTag::Note ? run_.NoteText(Text()) : Text();
      // A note's own citations stay with it.
      const std::string below = ReadBelow(run_, e.level);
      d_.Comment(below.empty() ? text : JoinBlank(text, "(" + below + ")"));
      return;
    }
    case TTag::Name: return ReadName(e);
    case TTag::NamePart: return NamePart(e);
    case TTag::Refn: return Refn(e);
    case TTag::Identifier: return Identifier(e);
    case TTag::Bort: {
      run_.in.Advance();
      const TGedEntry next = run_.Cur();
      if (next.AtEnd() || next.level <= e.level) return;
      const std::string v = ReadTextValue(run_.in);
      d_.texts.line = next.number;
      if (next.tag == "PLAC") return d_.texts.Join(p.Buergerort, v);
      d_.Comment(next.tag + ": " + v);
      run_.Message("Unbekanntes Tag " + next.tag + " nach BORT, Wert=" + v);
      return;
    }
    case TTag::Diverses: return ReadDiverses(run_, d_);
    case TTag::Sex: {
      // The sex is the first line; lines continuing it are kept, not read as sex.
      const std::string text = ReadTextValue(run_.in);
      const std::size_t end = text.find_first_of("\r\n");
      const std::string v = TrimBlanksAndTabs(text.substr(0, end));
      if (end != std::string::npos) {
        const std::string rest = TrimBlanksAndTabs(text.substr(end + 2));
        if (!rest.empty()) d_.Comment("Geschlecht (Fortsetzung): " + rest);
      }
      p.Geschlecht = SexFromLetter(v);
      d_.sawSex = true;
      return;
    }
    case TTag::Chan: return ReadChangeDate(run_, d_);
    case TTag::Birt: return ReadPersonEvent(run_, d_, TLifeEvent::Geburt);
    case TTag::Chr: return ReadPersonEvent(run_, d_, TLifeEvent::Taufe);
    case TTag::Deat: return ReadPersonEvent(run_, d_, TLifeEvent::Tod);
    case TTag::Buri: return ReadPersonEvent(run_, d_, TLifeEvent::Bestattung);
    case TTag::Addr: return ReadAddress(run_, d_);
    case TTag::Sour: {
      // Labelled lines of the value may set fields of their own (the source fields among them).
      TGedPieceFilter filter;
      if (run_.options.AhnenWinFields)
        filter = [this](const std::string& line) { return TakePersonLabelledLine(line, d_, run_.options); };
      TCitation c;
      if (ReadCitation(run_, c, filter)) d_.Cite(TSourceField::Quelle, std::move(c));
      return;
    }
    case TTag::Asso: return ReadAssociation(run_, d_);
    case TTag::MediaLink: return ReadMediaLink(run_, d_);
    case TTag::Obje: return ReadObject(run_, d_);
    case TTag::FamLink: return ReadFamilyLink(run_, d_);
    case TTag::Even: return Other(true);
    default: return Other(false);
  }
}

void TGedIndividual::Save() {
  TPersonDetail& p = d_.person;
  for (const TGedPendingLink& pending : d_.links) {
    d_.texts.line = pending.line;
    d_.AddLinkText(pending.text);
  }
  KeepLongTexts(d_.FitFields());
  d_.GiveCitations();
  d_.diverses.insert(d_.diverses.end(), d_.dateEntries.begin(), d_.dateEntries.end());
  if (d_.isNew && sexFromFamily_ && !d_.sawSex)
    run_.Message("Person " + p.Vorname + (p.Nachname.empty() ? "" : " " + p.Nachname) + " (" + key_ +
                 "): ohne Geschlecht; " +
                 (p.Geschlecht == sexFemale ? "weiblich angenommen, da eine Familie sie als Ehefrau (WIFE) nennt"
                                            : "männlich angenommen, da eine Familie ihn als Ehemann (HUSB) nennt"));
  if (d_.isNew) {
    TakeParents();
    p.Id = run_.NextPersonId();
    ++run_.counts.persons;
    if (!key_.empty()) ref_ = &run_.Bind(key_, p.Id);
  }
  if (ref_) {
    ref_->filled = true;
    ref_->sawSex = ref_->sawSex || d_.sawSex;
    ref_->sex = p.Geschlecht;
    ref_->vater = p.Vater;
    ref_->mutter = p.Mutter;
  }
  for (std::size_t i = 0; i < d_.links.size(); ++i) run_.AddLink(p.Id, d_.links[i].pointer, d_.linkTexts[i]);
  for (TMedia& m : d_.media) {
    m.Id = p.Id;
    ++run_.counts.media;
  }
  for (TDiverses& entry : d_.diverses) {
    entry.Id = p.Id;
    ++run_.counts.diverses;
  }
  // How the child is its parents' (a family read first may have given them).
  const TPedigree* found = key_.empty() ? nullptr : run_.Facts().parentKind.Find(key_);
  const TPedigree kind = found ? *found : TPedigree::Birth;
  // The record is read whole: what is stored of it goes as one write.
  run_.Write([person = std::move(p), isNew = d_.isNew, media = std::move(d_.media), diverses = std::move(d_.diverses),
              kept = std::move(d_.kept), kind](TAhnenDB& db) mutable {
    const int id = person.Id;
    const std::string remembered = person.Geaendert;
    if (isNew) {
      db.insert(person);
      // Links, families and media were given this id already.
      if (person.Id != id)
        throw EDatabaseError("Die Person " + std::to_string(id) + " wurde unter der Nummer " +
                             std::to_string(person.Id) + " gespeichert.");
    } else {
      db.update(person);
    }
    if (kind != TPedigree::Birth) StorePedigree(db, id, kind);
    if (remembered != kNoDate && remembered != person.Geaendert) {
      person.Geaendert = remembered;
      db.updateChangeDate(person);
    }
    for (TMedia& m : media) db.insertMedia(m);
    for (TDiverses& entry : diverses) db.insertDiverses(entry);
    for (const TKeptPlace& k : kept) StoreKeptLines(db, TKeptOwner::Person, id, k);
  });
}

// Nothing is cut without a word: the whole text goes into an entry named
// after its field (or, too long for one, into the comment), and the message
// list names the person, the field and the line.
void TGedIndividual::KeepLongTexts(const std::vector<TGedLongText>& texts) {
  for (const TGedLongText& t : texts) {
    const std::string title = t.field + " (vollständig)";
    const bool entry = run_.options.UseUserDefinedTags() && utf8::Length(t.full) <= 250;
    if (entry) d_.AddDiverses(title, t.full);
    else d_.Comment(title + ": " + t.full);
    run_.Message("Zeile " + std::to_string(t.line) + ": " + t.field + " von " + d_.Who() +
                 " ist länger als das Feld; der ganze Text steht " + (entry ? "im Eintrag" : "im Kommentar") + " \"" +
                 title + "\"");
  }
}

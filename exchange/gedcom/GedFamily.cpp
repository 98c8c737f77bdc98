#include "exchange/gedcom/GedFamily.h"

#include <algorithm>

#include "core/Errors.h"
#include "core/Sex.h"
#include "core/TextHelpers.h"
#include "core/Utf8.h"
#include "db/AhnenDB.h"
#include "db/Schema.h"
#include "exchange/gedcom/GedCitation.h"
#include "exchange/gedcom/GedFactEntry.h"
#include "exchange/gedcom/GedFamilyEvents.h"
#include "exchange/gedcom/GedImportDate.h"
#include "exchange/gedcom/GedImportRun.h"
#include "exchange/gedcom/GedKeptLines.h"
#include "exchange/gedcom/GedLabelledLines.h"
#include "exchange/gedcom/GedNestedText.h"
#include "exchange/gedcom/GedOtherFacts.h"
#include "exchange/gedcom/GedPersonDraft.h"

void UpdateKeepingChangeDate(TGedImportRun& run, TPersonDetail& person) {
  const std::string remembered = person.Geaendert;
  TAhnenDB& db = run.Db();
  db.update(person);
  if (remembered != kNoDate && remembered != person.Geaendert) {
    person.Geaendert = remembered;
    db.updateChangeDate(person);
  }
}

void TGedFamily::ReadRecord() {
  id_ = run_.Cur().xref;
  run_.Status("Familie: " + id_);
  run_.in.Advance();
  for (;;) {
    const TGedEntry& e = run_.Cur();
    if (e.AtEnd()) break;
    if (e.level == 0) {
      // As for persons: a NOTE at level 0 without identifier continues the family.
      if (!e.Is("NOTE") || !e.xref.empty()) break;
      Comment(e.value);
      run_.in.Advance();
      continue;
    }
    const long before = e.number;
    texts_.line = before;
    try {
      Handle();
    } catch (const EConvertError& error) {
      run_.Message(std::string(error.what()) + " in FAM: ");
      Comment(error.what());
      run_.Dump(run_.Cur());
    }
    if (!run_.Cur().AtEnd() && run_.Cur().number == before) run_.in.Advance();
  }
  Finish();
}

void TGedFamily::Comment(const std::string& text) { AddCommentText(rec_.Kommentar, text); }

void TGedFamily::Keep(const std::string& place, int level, bool named) {
  std::vector<TKeptLine> lines = ReadKeptLines(run_.in, level);
  if (named) run_.keptTally.Count(lines);
  AddKeptLines(kept_, place, std::move(lines));
}

std::string TGedFamily::Text() {
  if (!run_.options.AhnenWinFields) return ReadTextValue(run_.in);
  return ReadTextValue(run_.in, [this](const std::string& line) { return TakeFamilyLabelledLine(line, rec_, texts_); });
}

void TGedFamily::Handle() {
  const TGedEntry e = run_.Cur();
  const std::string& tag = e.tag;
  if (tag == "NOTE") {
    const std::string own = run_.NoteText(Text());
    const std::string below = ReadBelow(run_, e.level);
    const std::string text = below.empty() ? own : JoinBlank(own, "(" + below + ")");
    if (!text.empty() && text.find("andere Bez") == std::string::npos) data_ = true;
    Comment(text);
  } else if ((tag == "HUSB" || tag == "WIFE") && e.level > 1) {
    // Below an event these hold the partners' ages: never partners.
    ReadPartnerAge(tag == "WIFE");
  } else if (tag == "HUSB" || tag == "WIFE") {
    const bool wife = tag == "WIFE";
    TGedPersonRef* ref = run_.PersonFor(ReadTextValue(run_.in), wife ? TGedRole::Wife : TGedRole::Husband);
    TGedPersonRef*& same = wife ? wife_ : husband_;
    TGedPersonRef*& other = wife ? husband_ : wife_;
    // Two husbands (or two wives) are two partners: neither may be lost.
    if (same && !other && ref && ref != same) other = ref;
    else same = ref;
  } else if (tag == "CHIL") {
    const std::string value = ReadTextValue(run_.in);
    // "2 _FREL Natural": what stands below the link belongs to the child's link.
    std::vector<TGedFactPart> parts = ReadFactParts(run_, e.level);
    if (TGedPersonRef* child = run_.PersonFor(value)) children_.push_back({child, value, e.number, std::move(parts)});
    else run_.Message("Person mit Kartei-Nr " + value + " nicht gefunden!");
  } else if (tag == "MARR") {
    if (read_[0]) return ReadFurtherMarriage(false, e.number);
    ReadMarriage(false);
    if (partnership_) rec_.Verheiratet = false;
  } else if (tag == "DIV" || tag == "DIVO") {
    // "1 DIV N": some programs write that there was no divorce.
    if (e.value == "N") SkipSubordinates(run_.in);
    else if (read_[1]) ReadFurtherMarriage(true, e.number);
    else ReadMarriage(true);
  } else if (tag == "_STAT") {
    if (ReadTextValue(run_.in) == "PARTNER") {
      rec_.Verheiratet = false;
      partnership_ = true;
    }
  } else if (tag == "ADDR") {
    data_ = true;
    Comment("Adresse: ");
    Comment(Text());
  } else if (tag == "_MREL" || tag == "_FREL" || tag == "PHON") {
    data_ = true;
    const char* label = tag == "_MREL"   ? "Beziehung zur Mutter: "
                        : tag == "_FREL" ? "Beziehung zum Vater: "
                                         : "Telefon: ";
    Comment(label + ReadTextValue(run_.in));
  } else if (tag == "NCHI") {
    Comment("Anzahl Kinder: " + ReadTextValue(run_.in));
  } else if (tag == "CHAN") {
    const int level = e.level;
    ReadTextValue(run_.in);
    while (!run_.Cur().AtEnd() && run_.Cur().level > level) {
      const TGedEntry d = run_.Cur();
      if (d.tag != "DATE" || d.level != level + 1) {
        Keep("CHAN", level);
        continue;
      }
      const std::string v = ReadTextValue(run_.in);
      int qualifier = 0;
      try {
        GedcomToDate(v, rec_.Geaendert, qualifier);
      } catch (const EConvertError& error) {
        rec_.Geaendert.clear();
        run_.Message(std::string(error.what()) + " in: ");
        run_.Dump(d);
      }
      // The time of day, which no field holds, belongs to this date only.
      while (!run_.Cur().AtEnd() && run_.Cur().level > d.level)
        Keep(GedChangeTimePlace(rec_.Geaendert), d.level, false);
    }
  } else if (run_.options.IgnoreUserDefinedTags()) {
    // What has no field of its own is left out; the message list names it.
    run_.Unknown("Ignoriere Tag " + tag + " in: ", e);
    SkipSubordinates(run_.in);
  } else if (tag == "SOUR") {
    // The family's own citations: the marriage's, placed below the family.
    data_ = true;
    TGedPieceFilter filter;
    if (run_.options.AhnenWinFields)
      filter = [this](const std::string& line) { return TakeFamilyLabelledLine(line, rec_, texts_); };
    TCitation c;
    if (ReadCitation(run_, c, filter)) AddCitation(citations_, TSourceField::HeiratQuelle, std::move(c), "FAM");
  } else if (IsGedFamilyEvent(tag) && run_.options.UseUserDefinedTags()) {
    data_ = true;
    ReadEvent(e);
  } else if (tag == "EVEN" || tag == "FACT") {
    data_ = true;
    TGedFact fact = ReadOtherFact(run_, true);
    Comment(fact.title + ": " + fact.text);
    for (TCitation& c : fact.citations) AddCitation(citations_, TSourceField::HeiratQuelle, std::move(c), "EVEN");
  } else if (tag.size() > 1 && tag[0] == '_' && run_.options.UseUserDefinedTags() && !IsPointerValue(e.value) &&
             !IsRecordIdentifier(tag)) {
    // Another program's line, in its place.
    data_ = true;
    Keep("", e.level - 1);
  } else {
    data_ = true;
    run_.Unknown("", e);
    // With what stands below it: a citation's page, an object's title.
    Comment(tag + ": " + ReadNestedText(run_));
  }
}

void TGedFamily::ReadMarriage(bool divorce) {
  const int level = run_.Cur().level;
  data_ = true;
  (divorce ? rec_.Geschieden : rec_.Verheiratet) = true;
  std::string& date = divorce ? rec_.Scheidung : rec_.Heirat;
  int& qualifier = divorce ? rec_.ScheidungZusatz : rec_.HeiratZusatz;
  std::string& place = divorce ? rec_.ScheidungOrt : rec_.HeiratOrt;
  const TSourceField field = divorce ? TSourceField::ScheidungQuelle : TSourceField::HeiratQuelle;
  ReadTextValue(run_.in);
  read_[divorce] = true;
  const char* ageOf = nullptr;  // "2 HUSB / 3 AGE 26": the husband's age
  const std::string event = divorce ? "DIV" : "MARR";
  const bool keep = !run_.options.IgnoreUserDefinedTags();
  // The lines below the date or place that no field holds (a time, a map).
  const auto keepBelow = [&](const TGedEntry& e) {
    while (keep && !run_.Cur().AtEnd() && run_.Cur().level > e.level) {
      if (run_.Cur().tag == "SOUR") {
        TCitation c;
        if (ReadCitation(run_, c)) AddCitation(citations_, field, std::move(c));
        continue;
      }
      if (e.tag == "PLAC" && !KeptBelowPlace(run_.Cur().tag)) {
        run_.Unknown("Unbekanntes Tag " + run_.Cur().tag + " unter PLAC: ", run_.Cur());
        SkipSubordinates(run_.in);
        continue;
      }
      Keep(event + "." + e.tag, e.level);
    }
  };
  while (!run_.Cur().AtEnd() && run_.Cur().level > level) {
    const TGedEntry e = run_.Cur();
    texts_.line = e.number;
    if (e.tag == "SOUR") {
      // Deeper (below the place, say), it is still the event's.
      TCitation c;
      if (ReadCitation(run_, c)) AddCitation(citations_, field, std::move(c));
      continue;
    }
    static const std::string kKnown[] = {"DATE", "PLAC", "HUSB", "WIFE", "TYPE", "NOTE", "OBJE"};
    if (keep && e.level == level + 1 && std::find(std::begin(kKnown), std::end(kKnown), e.tag) == std::end(kKnown) &&
        !IsPointerValue(e.value)) {
      // Another program's line (a "_WHEN"), with what stands below it; an
      // identifier of its records is counted as everywhere else.
      run_.Counted(e);
      Keep(event, level);
      continue;
    }
    const bool nested = e.level == level + 1 && (e.tag == "NOTE" || e.tag == "OBJE");
    const std::string v = nested ? ReadNestedText(run_) : ReadTextValue(run_.in);
    if (e.level == level + 1) ageOf = nullptr;
    if ((e.tag == "HUSB" || e.tag == "WIFE") && e.level == level + 1) {
      ageOf = e.tag == "WIFE" ? "Alter der Frau: " : "Alter des Mannes: ";
    } else if (e.tag == "AGE" && ageOf) {
      Comment(ageOf + v);
    } else if (e.tag == "TYPE") {
      Comment((divorce ? "Art der Scheidung: " : "Art der Heirat: ") + v);
    } else if (e.tag == "DATE" && e.level == level + 1) {
      // A date the fields cannot hold is kept as written in the comment, which
      // the export gives back as the date; the fields get the closest one.
      if (!GedDateHeld(v, date, qualifier)) {
        const std::string title = GedDateTitle(divorce ? "DIV" : "MARR");
        Comment(title + ": " + v);
        run_.Message("Zeile " + std::to_string(e.number) + ": Familie " + id_ + ": Das Datum \"" + v +
                     "\" passt nicht ganz ins Datumsfeld; es steht wie geschrieben im Kommentar der Ehe");
      }
      keepBelow(e);
    } else if (e.tag == "PLAC" && e.level == level + 1) {
      texts_.Replace(place, v);
      keepBelow(e);
    } else if (e.tag == "PLAC") {
      texts_.Replace(place, v);
    } else if (e.tag == "NOTE") {
      Comment((divorce ? "Kommentar zur Scheidung: " : "Kommentar zur Heirat: ") + (nested ? v : run_.NoteText(v)));
    } else if (e.tag == "OBJE" && nested) {
      Comment((divorce ? "Medium zur Scheidung: " : "Medium zur Heirat: ") + v);
    } else {
      run_.Unknown("Unbekanntes Tag " + e.tag + (divorce ? " in DIV:" : " in MARR: "), e);
    }
  }
}

// A further MARR or DIV of the family: the first filled the fields, this one
// is kept in the marriage's comment with its date, place and sources.
void TGedFamily::ReadFurtherMarriage(bool divorce, long line) {
  const int level = run_.Cur().level;
  ReadTextValue(run_.in);
  std::string text;
  while (!run_.Cur().AtEnd() && run_.Cur().level > level) {
    const TGedEntry e = run_.Cur();
    const std::string v = e.tag == "DATE" ? ReadTextValue(run_.in) : ReadNestedText(run_);
    if (e.tag == "DATE") text = JoinComma(text, "Datum " + v);
    else if (e.tag == "PLAC") text = JoinComma(text, "Ort " + v);
    else if (e.tag == "SOUR") text = JoinComma(text, "Quelle " + v);
    else text = JoinComma(text, e.tag + " " + v);
  }
  const std::string label = divorce ? "Scheidung (weitere Angabe)" : "Heirat (weitere Angabe)";
  Comment(label + ": " + text);
  run_.Message("Zeile " + std::to_string(line) + ": Familie " + id_ + ": " + label +
               " im Kommentar der Ehe gespeichert");
}

// An engagement, a contract, an EVEN ...: an entry of the marriage. One too
// long for an entry's text goes whole into the comment, as before.
void TGedFamily::ReadEvent(const TGedEntry& e) {
  TDiverses entry = ReadGedFamilyEvent(run_);
  if (utf8::Length(entry.Text) <= kGedEntryWidth) {
    entries_.push_back(std::move(entry));
    return;
  }
  Comment(entry.Title + ": " + entry.Text);
  for (TGivenCitations& g : entry.Citations)
    for (TCitation& c : g.citations) AddCitation(citations_, TSourceField::HeiratQuelle, std::move(c), e.tag);
  run_.Message("Zeile " + std::to_string(e.number) + ": " + entry.Title + " der Familie " + id_ +
               " ist länger als ein Eintrag; der ganze Text steht im Kommentar der Ehe");
}

// "2 HUSB / 3 AGE 25" below an event of the family.
void TGedFamily::ReadPartnerAge(bool wife) {
  const int level = run_.Cur().level;
  ReadTextValue(run_.in);
  while (!run_.Cur().AtEnd() && run_.Cur().level > level) {
    const TGedEntry e = run_.Cur();
    const std::string v = ReadTextValue(run_.in);
    if (e.tag == "AGE") Comment((wife ? "Alter der Frau: " : "Alter des Mannes: ") + v);
    else run_.Unknown("Unbekanntes Tag " + e.tag + (wife ? " in WIFE: " : " in HUSB: "), e);
  }
}

void TGedFamily::LinkChildren() {
  const int mann = husband_ ? husband_->id : 0;
  const int frau = wife_ ? wife_->id : 0;
  const auto& birth = run_.Facts().birthFamily;
  for (const TChild& c : children_) {
    TGedPersonRef* ref = c.ref;
    if (!birth.empty()) {
      const std::string* family = birth.Find(c.pointer);
      if (family && *family != "@" + id_ + "@") {
        KeepChildLines(c, true);
        LinkToOtherFamily(c.pointer, ref->id, c.line);
        continue;
      }
    }
    KeepChildLines(c, false);
    // Most children were stored with these parents already.
    if ((!mann || ref->vater == mann) && (!frau || ref->mutter == frau)) continue;
    const auto child = run_.Db().getPersonDetail(ref->id);
    if (mann) child->Vater = mann;
    if (frau) child->Mutter = frau;
    UpdateKeepingChangeDate(run_, *child);
    ref->vater = child->Vater;
    ref->mutter = child->Mutter;
  }
}

// In an entry of the child titled by its family, which the export writes
// below the child's CHIL line again; that of a second family, whose CHIL
// line the export does not write, under a title of its own. Without
// entries (the choices "Kommentar" and "ignorieren": these are no tags of
// a program's own) in the child's comment.
void TGedFamily::KeepChildLines(const TChild& c, bool otherFamily) {
  if (c.parts.empty()) return;
  const std::string title = otherFamily ? std::string(kGedOtherChildTitle) + " " + id_ : kGedChildTitle;
  const std::string text = GedFactEntryText("", c.parts);
  if (run_.options.UseUserDefinedTags() && utf8::Length(text) <= kGedEntryWidth) {
    TDiverses entry;
    entry.Id = c.ref->id;
    entry.Title = CutToField(title, 40);
    entry.Text = text;
    run_.Db().insertDiverses(entry);
    ++run_.counts.diverses;
    return;
  }
  // Too long for an entry, or so chosen: a line of the child's comment.
  const auto child = run_.Db().getPersonDetail(c.ref->id);
  AddCommentText(child->Kommentar, title + ": " + text);
  UpdateKeepingChangeDate(run_, *child);
}

// A child born into another family keeps the parents of that one; this
// family's partners become further relationships of the child.
void TGedFamily::LinkToOtherFamily(const std::string& child, int childId, long line) {
  const auto pedi = run_.Facts().pedigree.find(child + " @" + id_ + "@");
  std::string kind = pedi == run_.Facts().pedigree.end() ? std::string() : pedi->second;
  for (char& c : kind) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  const auto text = [&](bool mother) -> std::string {
    if (kind == "adopted") return mother ? "Adoptivmutter" : "Adoptivvater";
    if (kind == "foster") return mother ? "Pflegemutter" : "Pflegevater";
    return std::string(mother ? "Mutter" : "Vater") + " (Familie " + id_ + ")";
  };
  std::string names;
  for (const TGedPersonRef* parent : {husband_, wife_}) {
    if (!parent || parent->id == childId) continue;
    TLink link;
    link.Id1 = childId;
    link.Id2 = parent->id;
    link.Text = CutToField(text(parent == wife_), 40);
    run_.Db().insertLink(link);
    ++run_.counts.links;
    names += (names.empty() ? "" : ", ") + link.Text;
  }
  const auto person = run_.Db().getPersonDetail(childId);
  const std::string name = person->Vorname + (person->Nachname.empty() ? "" : " " + person->Nachname);
  run_.Message("Zeile " + std::to_string(line) + ": " + name + " (" + child +
               ") ist Kind zweier Familien; die Eltern kommen aus " + *run_.Facts().birthFamily.Find(child) +
               (names.empty() ? std::string() : ", zu " + id_ + " stehen Beziehungen: " + names));
}

void TGedFamily::MakeFemale(TGedPersonRef& wife) {
  const auto person = run_.Db().getPersonDetail(wife.id);
  person->Geschlecht = sexFemale;
  UpdateKeepingChangeDate(run_, *person);
  wife.sex = sexFemale;
}

// Texts longer than their columns (Ehe.DB's widths): cut, the whole text in the comment.
void TGedFamily::FitFields() {
  const TTableDef& table = TableDef(TableId::Ehe);
  const auto width = [&](const char* column) { return static_cast<std::size_t>(table.Field(column)->size); };
  std::vector<TGedLongText> cut;
  texts_.Fit(rec_.HeiratOrt, width("HeiratOrt"), "Heiratsort", cut);
  texts_.Fit(rec_.HeiratQuelle, width("HeiratQuelle"), "Heiratsquelle", cut);
  texts_.Fit(rec_.ScheidungOrt, width("ScheidungOrt"), "Scheidungsort", cut);
  texts_.Fit(rec_.ScheidungQuelle, width("ScheidungQuelle"), "Scheidungsquelle", cut);
  for (const TGedLongText& t : cut) {
    Comment(t.field + " (vollständig): " + t.full);
    run_.Message("Zeile " + std::to_string(t.line) + ": " + t.field + " der Familie " + id_ +
                 " ist länger als das Feld; der ganze Text steht im Kommentar der Ehe");
  }
}

bool TGedFamily::IsParentPair() const {
  const std::size_t bar = id_.find('_');
  if (id_.size() < 4 || id_[0] != 'F' || bar == std::string::npos || bar < 2 || bar + 1 == id_.size()) return false;
  for (std::size_t i = 1; i < id_.size(); ++i)
    if (i != bar && (id_[i] < '0' || id_[i] > '9')) return false;
  return true;
}

// After what labelled lines wrote into the same fields.
void TGedFamily::GiveCitations() {
  for (TGivenCitations& g : citations_) {
    std::string& text = g.field == TSourceField::HeiratQuelle ? rec_.HeiratQuelle : rec_.ScheidungQuelle;
    if (text.empty()) continue;
    std::vector<TCitation> before = CitationsFromText(text);
    g.citations.insert(g.citations.begin(), before.begin(), before.end());
  }
  OrderByPlacement(citations_);
  rec_.Citations = std::move(citations_);
  citations_.clear();
}

void TGedFamily::Finish() {
  LinkChildren();
  if (wife_ && wife_->filled && !wife_->sawSex && wife_->sex != sexFemale) MakeFemale(*wife_);
  const int mann = husband_ ? husband_->id : 0;
  const int frau = wife_ ? wife_->id : 0;
  const bool rowWanted = (mann && frau && (data_ || !IsParentPair())) || ((mann || frau) && data_);
  // The export writes parents without a marriage row as a family "F12_7":
  // read back, such a family links its children and makes no row either.
  if (rowWanted) {
    if (!(mann && frau)) run_.Message(id_ + ": Heiratsdaten vorhanden, aber Mann oder Frau nicht gesetzt.");
    FitFields();
    GiveCitations();
    rec_.Mann = mann;
    rec_.Frau = frau;
    ++run_.counts.marriages;
    run_.counts.diverses += static_cast<int>(entries_.size());
    run_.Write([rec = std::move(rec_), entries = std::move(entries_), kept = std::move(kept_)](TAhnenDB& db) mutable {
      const std::string changed = rec.Geaendert;
      db.insertMarriage(rec, TPartnerRule::OneMayBeUnknown);
      for (const TKeptPlace& k : kept) StoreKeptLines(db, TKeptOwner::Marriage, rec.Id, k);
      for (TDiverses& entry : entries) {
        entry.Ehe = rec.Id;
        db.insertDiverses(entry);
      }
      if (!changed.empty() && changed != kNoDate && changed != rec.Geaendert) {
        rec.Geaendert = changed;
        db.updateMarriageChangeDate(rec);
      }
    });
  } else if (!mann && !frau) {
    run_.Message(id_ + ": Weder Mann noch Frau bekannt. -> Eintrag wird nicht importiert");
  }
}

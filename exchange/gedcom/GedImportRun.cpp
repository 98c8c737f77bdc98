/*
 * Holds the state one GEDCOM import run shares across its record readers and turns file pointers
 * into database rows. Writes go either straight to the database or to a write-behind queue, and
 * every direct database access through Db() first drains that queue. Person ids are counted ahead
 * in memory so that queued inserts can be referenced before they run. Sources are registered in
 * the register first, and links are stored only after all records are read, so that pointers
 * resolve to the rows their records made.
 */
#include "exchange/gedcom/GedImportRun.h"

#include "db/AhnenDB.h"
#include "db/PersonIdFloor.h"
#include "db/PersonRows.h"
#include "db/Sqlite.h"
#include "exchange/gedcom/GedSourceRegister.h"
#include "exchange/gedcom/GedTagNames.h"

// facts is held by reference, so the pre-pass result must outlive the run.
TGedImportRun::TGedImportRun(TAhnenDB& db, const TGedImportOptions& options, TGedLineCursor& in,
                             IGedRunReport& progress, IGedTagNamer* namer, const TGedPrePass& facts, bool writeBehind)
    : options(options),
      in(in),
      db_(db),
      behind_(writeBehind ? std::make_unique<TGedWriteBehind>(db) : nullptr),
      progress_(progress),
      namer_(namer),
      facts_(facts) {}

TAhnenDB& TGedImportRun::Db() {
  // Draining first makes queued inserts visible to whoever reads or writes directly.
  if (behind_) behind_->Drain();
  // Whoever uses the database directly may store persons of its own.
  nextId_.reset();
  return db_;
}

void TGedImportRun::Write(TGedWriteBehind::TWrite write) {
  if (behind_) behind_->Post(std::move(write));
  else write(db_);
}

int TGedImportRun::NextPersonId() {
  // The cached counter is read only on first use or after Db() cleared it; the inner Db() calls
  // drain the queue before the maximum is read.
  if (!nextId_) {
    // As TAhnenDB::insert numbers: after the highest id and the ids of
    // persons a repair lost.
    TStatement st(Db().Connection(), "SELECT max(\"Id\") FROM " + TableName(TableId::Person));
    // An empty person table gives no row, so 0 is passed on.
    nextId_ = static_cast<int>(::NextPersonId(Db().Connection(), st.Step() ? st.Int64(0) : 0));
  }
  // With a cached 41, this call returns 41 and the next returns 42, without touching the database.
  return (*nextId_)++;
}

bool TGedImportRun::StopWanted(long nth) {
  // About 15 ms of reading at 100,000 persons: a window still answers at once.
  constexpr long kEventsEvery = 1024;
  // Without a writer thread nothing competes for the database, so events run before every record.
  if (!behind_) {
    progress_.LetEventsRun();
  } else if (nth % kEventsEvery == 0) {
    const TGedWriteBehind::THold hold(behind_->Work());
    progress_.LetEventsRun();
  }
  return progress_.CancelRequested();
}

void TGedImportRun::WriteAll() {
  if (behind_) behind_->Drain();
}

namespace {

// Asking shows a window, which may read the database while it is open: the
// writing behind holds meanwhile. Names known already are not asked for.
class THoldingNamer : public IGedTagNamer {
 public:
  // Holds references only: the writer and the wrapped namer must outlive this object.
  THoldingNamer(TGedWriteBehind& behind, IGedTagNamer& to) : behind_(behind), to_(to) {}
  std::string NameTag(const std::string& tag, const std::string& sample) override {
    const TGedWriteBehind::THold hold(behind_.Work());
    return to_.NameTag(tag, sample);
  }

 private:
  TGedWriteBehind& behind_;
  IGedTagNamer& to_;
};

}  // namespace

std::string TGedImportRun::Translate(const std::string& tag, const std::string& sample) {
  // With no namer there is nothing to wrap, and without a writer there is nothing to hold.
  if (!behind_ || !namer_) return TranslateTag(tag, sample, options.AskTagTranslation, namer_);
  THoldingNamer holding(*behind_, *namer_);
  return TranslateTag(tag, sample, options.AskTagTranslation, &holding);
}

TGedPersonRef* TGedImportRun::Known(const std::string& key) { return persons_.Find(key); }

TGedPersonRef& TGedImportRun::Bind(const std::string& key, int id) {
  TGedPersonRef& ref = persons_[key];
  ref.id = id;
  return ref;
}

TGedPersonRef* TGedImportRun::PersonFor(const std::string& value, TGedRole role) {
  // An empty value yields null rather than a person.
  if (value.empty()) return nullptr;
  TGedPersonRef* ref = Known(value);
  if (!ref) {
    TPersonDetail person;
    // Known as husband or wife even when its own record never comes.
    if (role != TGedRole::Other) person.Geschlecht = role == TGedRole::Wife ? 1 : 0;
    // Db() drains the queue and clears the id counter, so later ids are read anew after this row.
    Db().insert(person);
    ++counts.persons;
    ref = &Bind(value, person.Id);
    ref->sex = person.Geschlecht;
  }
  // The wife mark is set on every mention as wife, including one of a person already known.
  if (role == TGedRole::Wife) ref->wife = true;
  return ref;
}

void TGedImportRun::ReportMissingRecords() {
  for (const auto& [key, ref] : persons_)
    if (!ref.filled)
      Message("Die Person " + key + " hat keinen Eintrag in der Datei; eine Familie verweist auf sie, sie steht leer " +
              "in der Datenbank (Nr. " + std::to_string(ref.id) + ")");
}

namespace {

// A pointer that names no record, or one without text, keeps its name without
// the at signs: written back, "@S1@" would become the text "@@S1@@".
std::string Unresolved(const std::string& value) {
  // "@S1@" becomes "S1"; "@@", a lone "@" and values containing a space come back unchanged.
  if (value.size() > 2 && value.front() == '@' && value.back() == '@' && value.find(' ') == std::string::npos)
    return value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

void TGedImportRun::RegisterSources() {
  // Returning early skips the drain that Db() would cause.
  if (facts_.sources.empty()) return;
  TAhnenDB& db = Db();
  for (const auto& [key, source] : facts_.sources) {
    // A copy, because RegisterSource fills in the id that is stored below.
    TSourceRecord record = source.record;
    RegisterSource(db, record);
    registered_[key] = {record.id, record.title};
  }
}

TGedCitedSource TGedImportRun::InlineSource(TSourceRecord record) {
  // The same full title and short title together reuse one register record.
  const std::string key = record.fullTitle + '\n' + record.title;
  if (const auto found = inline_.find(key); found != inline_.end()) return found->second;
  RegisterSource(Db(), record);
  return inline_[key] = {record.id, record.title};
}

std::string TGedImportRun::SourceText(const std::string& value) const {
  // A registered source is tried first, then the pre-pass title, then the bare pointer.
  if (const TGedCitedSource* source = registered_.Find(value)) return source->title;
  const TGedSourceDraft* source = facts_.sources.Find(value);
  return !source || source->record.title.empty() ? Unresolved(value) : source->record.title;
}

std::string TGedImportRun::NoteText(const std::string& value) const {
  const std::string* text = facts_.notes.Find(value);
  return text ? *text : Unresolved(value);
}

const std::vector<TGedMediaRef>* TGedImportRun::Object(const std::string& value) const {
  return facts_.objects.Find(value);
}

bool IsRecordIdentifier(const std::string& tag) {
  static const char* const kTags[] = {"_UID", "UID", "RIN", "AFN", "RFN", "_APID", "_FSFTID", "_FID", "_GUID", "EXID"};
  for (const char* t : kTags)
    if (tag == t) return true;
  return false;
}

bool TGedImportRun::Counted(const TGedEntry& e) {
  if (!IsRecordIdentifier(e.tag)) return false;
  // counted_ is an ordered map, so ReportCountedTags reports the tags in sorted order.
  ++counted_[e.tag];
  return true;
}

void TGedImportRun::Unknown(const std::string& message, const TGedEntry& e) {
  if (Counted(e)) return;
  if (!message.empty()) Message(message);
  Dump(e);
}

void TGedImportRun::ReportCountedTags() {
  for (const auto& [tag, n] : counted_)
    Message("Kennung " + tag + " eines anderen Programms: " + std::to_string(n) + (n == 1 ? " Zeile" : " Zeilen") +
            ", nicht einzeln aufgeführt");
}

void TGedImportRun::AddLink(int id1, const std::string& pointer, const std::string& text) {
  links_.push_back({id1, pointer, text});
}

void TGedImportRun::StoreLinks() {
  for (const TLinkLater& later : links_) {
    // The default role is Other, so a pointer whose record never came gets an empty person of
    // unset sex.
    const TGedPersonRef* other = PersonFor(later.pointer);
    if (!other) continue;
    TLink link;
    link.Id1 = later.id1;
    link.Id2 = other->id;
    link.Text = later.text;
    Db().insertLink(link);
    ++counts.links;
  }
  // Clearing the list keeps a second call from storing the same links again.
  links_.clear();
}

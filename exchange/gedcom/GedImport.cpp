#include "exchange/gedcom/GedImport.h"

#include <fstream>

#include "core/Configuration.h"
#include "core/FreedMemory.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "db/HelperListValues.h"
#include "db/KeywordBatch.h"
#include "db/WholeChange.h"
#include "exchange/gedcom/GedFamily.h"
#include "exchange/gedcom/GedFileInfo.h"
#include "exchange/gedcom/GedImportIndexes.h"
#include "exchange/gedcom/GedImportPrePass.h"
#include "exchange/gedcom/GedIndividual.h"
#include "exchange/gedcom/GedUnlinked.h"

namespace {

struct TCancelled {};

TGedImportResult Cancelled(IGedRunReport& out, TGedImportResult result) {
  out.AddMessage("Der Import wurde abgebrochen. Die Datenbank ist unverändert.");
  out.Status("");
  out.Progress(0, 100);
  result.cancelled = true;
  return result;
}

// The import writes no change log; the setting is restored however it ends.
class TChangeLogPause {
 public:
  TChangeLogPause() {
    if (Config) {
      saved_ = Config->LogDBAktionen;
      Config->LogDBAktionen = false;
    }
  }
  ~TChangeLogPause() {
    if (Config) Config->LogDBAktionen = saved_;
  }
  TChangeLogPause(const TChangeLogPause&) = delete;
  TChangeLogPause& operator=(const TChangeLogPause&) = delete;

 private:
  bool saved_ = false;
};

bool IsContinuation(const TGedEntry& e) { return e.Is("CONC") || e.Is("CONT"); }

// A record the import does not store. Its lines are named in the message
// list, except those of HEAD and SUBM (shown on "Datei-Info") and the texts
// taken where other records point to them: the lines with a used tag, and
// with valueUsed the continuation of the record's own value.
void SkipRecord(TGedImportRun& run, const std::vector<const char*>& used, bool valueUsed, bool quiet) {
  const int level = run.Cur().level;
  run.in.Advance();
  bool ownerUsed = false;
  while (!run.Cur().AtEnd() && run.Cur().level > level) {
    const TGedEntry& e = run.Cur();
    bool isUsed;
    if (IsContinuation(e)) {
      isUsed = e.level == level + 1 ? valueUsed : ownerUsed;
    } else {
      ownerUsed = false;
      for (const char* tag : used) ownerUsed = ownerUsed || e.Is(tag);
      isUsed = ownerUsed;
    }
    if (!quiet && !isUsed) run.Unknown("Ignoriere Tag " + e.tag + " in: ", e);
    run.in.Advance();
  }
}

void ReadRecord(TGedImportRun& run, TGedUnlinkedKeeper& unlinked) {
  const TGedEntry& e = run.Cur();
  if (e.level == 0 && e.Is("INDI")) return TGedIndividual(run).ReadRecord();
  if (e.level == 0 && e.Is("FAM")) return TGedFamily(run).ReadRecord();
  if (e.level != 0) {
    run.Unknown("Ignoriere Tag " + e.tag + " in: ", e);
    return SkipRecord(run, {}, false, false);
  }
  if (GedRecordKeptWhole(e, run.Facts())) return unlinked.Keep(run);
  if (e.Is("HEAD") || e.Is("SUBM")) return SkipRecord(run, {}, false, true);
  if (!e.xref.empty() && e.Is("NOTE")) return SkipRecord(run, {}, true, false);
  // What the register takes of sources and repositories (GedSourceRecords.h).
  if (!e.xref.empty() && e.Is("SOUR"))
    return SkipRecord(run, {"TITL", "ABBR", "AUTH", "PUBL", "TEXT", "NOTE", "OBJE", "FILE", "FORM", "REPO", "CALN"},
                      true, false);
  if (!e.xref.empty() && e.Is("REPO"))
    return SkipRecord(run, {"NAME", "ADDR", "ADR1", "ADR2", "ADR3", "CITY", "STAE", "POST", "CTRY"}, false, false);
  if (!e.xref.empty() && e.Is("OBJE")) return SkipRecord(run, {"FILE", "FORM", "TITL", "TYPE", "MEDI"}, false, false);
  SkipRecord(run, {}, false, false);
}

// trailerSaid: the missing trailer was reported already (by the reading of
// a 7.0 file, whose 5.5 form lacks it too).
void ReadRecords(TGedImportRun& run, IGedRunReport& progress, long expected, bool trailerSaid) {
  run.RegisterSources();
  TGedUnlinkedKeeper unlinked;
  long done = 0;
  int shown = -1;
  bool trailer = false, saidAfterTrailer = false;
  while (!run.Cur().AtEnd()) {
    const long first = run.Cur().number;
    // Kept for a message: the line is gone once the record is read.
    const std::string raw(run.in.Raw());
    if (trailer && !saidAfterTrailer) {
      saidAfterTrailer = true;
      run.Message("Zeile " + std::to_string(first) +
                  ": Nach der Schlusszeile TRLR folgen weitere Zeilen; sie werden auch gelesen");
    }
    if (run.Cur().level == 0 && run.Cur().Is("TRLR")) trailer = true;
    try {
      ReadRecord(run, unlinked);
    } catch (const EConvertError& error) {
      run.Message("Fehler in Eintrag beginnend auf Zeile " + std::to_string(first) + ": " + raw);
      run.Message(error.what());
    }
    if (!run.Cur().AtEnd() && run.Cur().number == first) run.in.Advance();
    if (run.StopWanted(done)) throw TCancelled{};
    const int percent = static_cast<int>(std::min<long>(100, ++done * 100 / std::max(1L, expected)));
    if (percent != shown) progress.Progress(shown = percent, 100);
  }
  run.WriteAll();
  run.StoreLinks();
  run.ReportCountedTags();
  run.keptTally.Report([&run](const std::string& text) { run.Message(text); });
  unlinked.Report(run);
  run.ReportMissingRecords();
  if (!trailer && !trailerSaid)
    run.Message("Zeile " + std::to_string(run.Cur().number - 1) +
                ": Die Datei endet ohne Schlusszeile TRLR; sie ist vielleicht unvollständig");
}

}  // namespace

// Writes the whole message list and passes everything on: moved data can
// only be found through its messages. The list is complete in its file
// however the run ends.
class TGedImport::TRecorder : public IGedRunReport {
 public:
  TRecorder(TGedMessageList& messages, IGedRunReport& to) : messages_(messages), to_(to) {}
  ~TRecorder() {
    try {
      messages_.Flush();
    } catch (const EInOutError&) {
      // Said by Finish where the run ends normally; a run that throws says its own error.
    }
  }
  // Throws EInOutError when the list could not be written.
  void Finish() { messages_.Flush(); }
  void Progress(int done, int total) override { to_.Progress(done, total); }
  void Status(const std::string& text) override { to_.Status(text); }
  void LetEventsRun() override { to_.LetEventsRun(); }
  bool CancelRequested() override { return to_.CancelRequested(); }
  void AddMessage(const std::string& text) override {
    const std::string message = lines_ ? lines_->InMessage(text) : text;
    messages_.Add(message);
    to_.AddMessage(message);
  }
  // From now on, "Zeile N" names the line of the file the user chose, not
  // that of the 5.5 lines read in its place.
  void MapLines(const TGedLineMap* lines) { lines_ = lines; }

 private:
  const TGedLineMap* lines_ = nullptr;
  TGedMessageList& messages_;
  IGedRunReport& to_;
};

TGedImport::TGedImport(const std::string& fileName, const TGed7FileMap& fileMap)
    : fileName_(fileName), ahead_(std::make_unique<TGedFirstReading>(fileName, fileMap)) {}

void TGedImport::PreScan() {
  if (scanned_) return;
  ahead_->Wait();
  scanned_ = true;
  info_ = ahead_->Info();
  const TGed7Source& source = ahead_->Source();
  if (source.IsGedcom7()) info_.GedcomVersion = source.Reading().version;
  dateiInfo_ = DateiInfoLines(info_);
  const TGedCharset declared = info_.ZeichensatzAngegeben, read = info_.ZeichensatzGelesen;
  const bool unicode = read == TGedCharset::Utf8 || read == TGedCharset::Utf16LE || read == TGedCharset::Utf16BE ||
                       read == TGedCharset::Unicode;
  options_.ConvertDosToAnsi = declared != TGedCharset::Ansi && declared != TGedCharset::Ansel && !unicode;
}

const TGedDateiInfo& TGedImport::Info() {
  PreScan();
  return info_;
}

const std::vector<std::string>& TGedImport::DateiInfo() {
  PreScan();
  return dateiInfo_;
}

TGedImportOptions& TGedImport::Options() {
  PreScan();
  return options_;
}

TGedImportResult TGedImport::Run(IGedRunReport& progress, IGedTagNamer* namer) {
  TGedImportResult result;
  if (!AhnenDB || !AhnenDB->IsOpen()) throw EGedImportError("Es ist keine Datenbank geöffnet.");
  TAhnenDB& db = *AhnenDB;
  PreScan();
  if (db.RecordCount(TableId::Person) > 0 || db.RecordCount(TableId::Ehe) > 0) {
    if (Prompter().Ask(PromptKind::Warning, kGedMergeQuestion, PromptButtons::YesCancel) != PromptAnswer::Yes)
      return result;
  }
  result.started = true;
  messages_.reset();
  messages_ = std::make_unique<TGedMessageList>(messageFile_);
  TRecorder out(*messages_, progress);
  const TChangeLogPause pause;
  try {
    out.Status("Verweise werden gelesen...");
    auto facts = std::make_unique<TGedPrePass>(ahead_->Take(options_.ConvertDosToAnsi));
    const TGed7Source& source = ahead_->Source();
    for (const std::string& message : source.Reading().messages) out.AddMessage(message);
    if (source.IsGedcom7()) out.MapLines(&source.Reading().lines);
    std::ifstream file(source.ReadPath(), std::ios::binary);
    if (!file) throw EInOutError("Die GEDCOM-Datei \"" + fileName_ + "\" kann nicht geöffnet werden.");
    TGedLineCursor in(
        file, [&out](const TGedProblem& p) { out.AddMessage(p.text); }, options_.ConvertDosToAnsi);
    const auto tx = db.Transaction();
    {
      // Windows read everything anew once, after the commit.
      const TWholeChange whole(db);
      TKeywordBatch keywords(db);
      // Worth a thread when the file brings many persons.
      const bool behind = writeBehind_.value_or(info_.Personen >= kWriteBehindPersons);
      const auto read = [&] {
        {
          TGedImportRun run(db, options_, in, out, namer, *facts, behind);
          ReadRecords(run, out, info_.Datensaetze, source.IsGedcom7() && !source.Reading().trailer);
          result.counts = run.counts;
        }
        // What the records needed goes back before the indexes are sorted.
        facts.reset();
        // Made on the first reading's thread: freed into its pool.
        ReturnFreedMemory();
      };
      // Worth it when the file brings a good part of the persons.
      const int present = db.RecordCount(TableId::Person);
      if (info_.Personen >= 1000 && info_.Personen * 4L >= present)
        WithoutTableIndexes(db, {TableId::Person, TableId::Ehe, TableId::Fact}, read);
      else read();
      out.Status("Datenbank-Einträge sind erstellt.");
      result.lines = in.Lines();
      out.Status("Schlüsselworte werden erstellt...");
      keywords.Finish(out);
    }
    tx->Commit();
  } catch (const TCancelled&) {
    return Cancelled(out, result);
  } catch (const TKeyBuildStopped&) {
    return Cancelled(out, result);
  } catch (const std::exception& e) {
    const std::string text =
        std::string(e.what()) + "\nDie GEDCOM-Datei wurde nicht eingelesen; die Datenbank ist unverändert.";
    out.AddMessage("Fehler: " + text);
    out.Status("");
    out.Progress(0, 100);
    throw EGedImportError(text);
  }
  // The drop-down fields offer the places, names and sources read; the
  // import stands whether or not the lists can be written.
  if (Config) {
    out.Status("Hilfslisten werden ergänzt...");
    try {
      FillHelperListsFromDatabase(db, Config->DBPath, false);
    } catch (const std::exception& e) {
      out.AddMessage(std::string("Die Hilfslisten konnten nicht ergänzt werden: ") + e.what());
    }
  }
  for (const char* line : {"GEDCOM-Datei ist eingelesen!", "Falls ungültige oder unbekannte Informationen gefunden ",
                           "wurden, wurden diese ausgegeben und automatisch ", "im Personen-Kommentar gespeichert."})
    out.AddMessage(line);
  out.Status("");
  out.Progress(0, 100);
  out.Finish();
  return result;
}

void TGedImport::SaveMessageList(const std::string& path) {
  if (!messages_) messages_ = std::make_unique<TGedMessageList>();
  messages_->SaveAs(path);
}

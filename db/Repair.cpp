#include "db/Repair.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <set>

#include "core/FileHelpers.h"
#include "core/Host.h"
#include "core/Paths.h"
#include "core/Prompter.h"
#include "core/RunProgress.h"
#include "db/PersonIdFloor.h"
#include "db/RepairReferences.h"
#include "db/Schema.h"
#include "db/Sqlite.h"

const char* const kRepairDone = "Reparatur ist abgeschlossen.";
const char* const kRepairDoneWithLosses = "Reparatur ist abgeschlossen, aber nicht vollständig: Datensätze fehlen.";

namespace {

bool AskYesCancel(const std::string& text) {
  return Prompter().Ask(PromptKind::Warning, text, PromptButtons::YesCancel) == PromptAnswer::Yes;
}

// The order in which the tables are checked.
const TableId kOrder[] = {TableId::Person, TableId::Ehe, TableId::Link, TableId::Media,
                          TableId::Divers, TableId::Key, TableId::Fact, TableId::Source};

// Holds Person.DB exclusively, as an opening does, so that no program opens
// the database while it is repaired, and none has it open when it starts.
class TRepairLock {
 public:
  explicit TRepairLock(const std::string& dir) : dir_(dir) {
    fd_ = ::open(Person().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd_);
      throw EDatabaseError("Die Datenbank \"" + dir +
                           "\" ist noch geöffnet. Bitte schliessen Sie sie vor der Reparatur.");
    }
  }
  ~TRepairLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A Person.DB rebuilt or made again is a new file: the lock moves to it,
  // lest a program open the database while the other tables are repaired.
  void Renew() {
    const int fd = ::open(Person().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      return;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  TRepairLock(const TRepairLock&) = delete;
  TRepairLock& operator=(const TRepairLock&) = delete;

 private:
  std::string Person() const { return TableFilePath(dir_, TableDef(TableId::Person).file); }

  std::string dir_;
  int fd_ = -1;
};

}  // namespace

bool TRepairOutcome::Failed() const {
  for (const TTableRepairReport& t : tables)
    if (!t.error.empty()) return true;
  return false;
}

bool TRepairOutcome::Lossy() const {
  for (const TTableRepairReport& t : tables)
    if (t.Lossy()) return true;
  return setAsideRows > 0;
}

std::string TRepairOutcome::SetAsideText() const {
  if (!setAsideRows) return {};
  return (setAsideRows == 1 ? std::string("1 Eintrag nennt") : std::to_string(setAsideRows) + " Einträge nennen") +
         (setAsideOthers ? " Personen, Ehen, Einträge oder Quellen" : " Personen") +
         ", die nicht mehr da sind; sie wurden aus den Tabellen genommen und in der Datei \"" + setAsideFile +
         "\" aufbewahrt.";
}

std::string RepairDirectoryOf(const std::string& chosenFile) {
  return IncludeTrailingSeparator(ExtractFilePath(ExpandFileName(chosenFile)));
}

TRepairOutcome RepairDatabase(const std::string& dir, IRunProgress& progress,
                              const std::function<void(const TTableRepairReport&)>& onTable,
                              const TFileCopier& copier) {
  TRepairOutcome outcome;
  const std::string b = BackupFileName(dir);
  if (!AskYesCancel("Eine Kopie Ihrer Orvelin-Dateien wird zur Sicherheit ins Verzeichnis \"" + b + "\" kopiert. " +
                    "\n\n" + "Falls Sie irgendwelche Probleme mit den reparierten " +
                    "Dateien haben, können Sie alle Sicherungskopie-Dateien im Verzeichnis \"" + b +
                    "\" manuell ins Verzeichnis \"" + dir + "\" zurückkopieren. " + "\n\n" +
                    "Bitte notieren Sie sich diese Verzeichnisangaben!" + "\n\n" + "Wollen Sie wirklich fortfahren?"))
    return outcome;
  TRepairLock lock(dir);
  outcome.started = true;
  outcome.backupDir = b;
  progress.Status("Sicherungskopie nach " + b + " ...");
  CopyDatabaseAside(dir, b, copier);

  for (const char* name :
       {"Orvelin.ov", "Beruf.Lst", "Religion.Lst", "Name.Lst", "Ort.Lst", "Land.Lst", "Quelle.Lst", "Vorname.Lst"}) {
    const std::string existing = FindFileNoCase(dir, name);
    // The project file may bear another name: any *.ov counts.
    if (std::string(name) == "Orvelin.ov" && !FilesMatching(dir + "*.ov").empty()) continue;
    EnsureFileExists(existing);
  }

  // The persons the other tables name, read (once, where Person.DB is
  // rebuilt) before the other tables are repaired: an id named there that
  // no row has is a person lost.
  std::optional<std::set<long long>> named;
  const auto namedPersons = [&] {
    if (!named) named = PersonIdsNamedElsewhere(dir, progress);
    return *named;
  };
  int done = 0;
  bool personsLost = false;
  // The tables that came back with rows missing.
  std::set<TableId> lost;
  for (TableId id : kOrder) {
    if (progress.StopWanted()) {
      outcome.stopped = true;
      return outcome;
    }
    const TTableDef& def = TableDef(id);
    progress.Status(TableFilePath(dir, def.file));
    progress.Progress(done, 8);
    if (!TableFileExists(dir, def.file)) {
      // Made again empty: without it the database cannot be opened at all.
      ShowWarning("Die Datei \"" + TableFilePath(dir, def.file) +
                  "\" wurde nicht gefunden!\n\nSie wird als leere Tabelle neu erstellt.");
    }
    TTableRepairReport report;
    try {
      report = RepairTable(dir, id, progress,
                           id == TableId::Person ? std::function<std::set<long long>()>(namedPersons) : nullptr);
    } catch (const ERepairStopped&) {
      outcome.stopped = true;
      return outcome;
    } catch (const EOrvelin& e) {
      // One table that cannot be repaired does not keep the others from it.
      report.file = def.file;
      report.path = TableFilePath(dir, def.file);
      report.error = e.what();
      report.errorDetail = e.Detail();
      progress.Status("Reparatur war nicht erfolgreich.");
      ShowErrorBox("Reparatur von " + std::string(def.file) + " war nicht erfolgreich: " + e.what());
    }
    if (id == TableId::Person) {
      lock.Renew();
      personsLost = !report.found || (report.rebuilt && report.Lossy());
      // A Person.DB made again: the other tables are read before their repair.
      if (personsLost) namedPersons();
    }
    if (!report.found || (report.rebuilt && report.Lossy())) lost.insert(id);
    report.backupDir = b;
    for (const std::string& line : report.log) Host().Log(line);
    if (report.autoIncFixed) progress.Status("Indexfehler (AUTOINC) wurde korrigiert.");
    outcome.tables.push_back(report);
    if (onTable) onTable(report);
    progress.Progress(++done, 8);
  }
  // Rows that name persons, marriages, entries or sources no longer there
  // would belong to whoever gets their ids next: they go aside, beside the
  // safety copy.
  if (personsLost) lost.insert(TableId::Person);
  if (!lost.empty()) {
    const TSetAside aside = SetAsideOrphans(dir, b + "-verwaist.csv", lost);
    outcome.setAsideRows = aside.rows;
    outcome.setAsideFile = aside.file;
    outcome.setAsideOthers = aside.otherThanPersons;
  }
  // The ids of the persons lost stay unused: no person made later takes one.
  if (personsLost) {
    const long long highest = std::max(named->empty() ? 0 : *named->rbegin(), outcome.tables[0].highestId);
    RaisePersonIdFloor(TableFilePath(dir, TableDef(TableId::Person).file), highest);
  }
  progress.Status(kRepairDone);
  return outcome;
}

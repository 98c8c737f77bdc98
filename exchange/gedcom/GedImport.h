// The GEDCOM import into the open database: the pre-scan when it is made,
// the options, and the run. A run is one transaction: it either stores the
// whole file or, failed or cancelled, leaves the database as it was. The
// change log is off while it runs; the message list keeps every line, in
// its file (TGedMessageList), not in memory.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "exchange/gedcom/Ged7Import.h"
#include "exchange/gedcom/GedImportHost.h"
#include "exchange/gedcom/GedImportOptions.h"
#include "exchange/gedcom/GedImportRun.h"
#include "exchange/gedcom/GedMessageList.h"
#include "exchange/gedcom/GedFirstReading.h"
#include "exchange/gedcom/GedcomPreScan.h"

// The import failed; the message says why and that nothing was stored.
class EGedImportError : public EOrvelin {
 public:
  using EOrvelin::EOrvelin;
};

struct TGedImportResult {
  bool started = false;    // false: the user did not want to add to the data present
  bool cancelled = false;  // stopped through IRunProgress::CancelRequested
  TGedImportCounts counts;
  long lines = 0;  // lines read, counted as the messages count them
};

class TGedImport {
 public:
  // Starts the first reading of the file on a thread of its own: the
  // pre-scan (header, submitter, counts) and what the run needs beforehand.
  // Throws EInOutError when the file cannot be opened. A GEDCOM 7 file is
  // read in its 5.5 form (see Ged7Import.h); fileMap renames the files its
  // FILE lines name.
  explicit TGedImport(const std::string& fileName, const TGed7FileMap& fileMap = {});

  const std::string& FileName() const { return fileName_; }
  // The first reading has ended; ReadPercent tells how far it got.
  bool PreScanDone() const { return ahead_->Done(); }
  int ReadPercent() const { return ahead_->Percent(); }
  // Ends the first reading early: the import is not wanted any more.
  void StopReading() { ahead_->Stop(); }
  // Each of the following waits for the first reading and throws what it
  // threw (EInOutError when the file cannot be read).
  const TGedDateiInfo& Info();
  // The lines of the page "Datei-Info".
  const std::vector<std::string>& DateiInfo();
  // ConvertDosToAnsi is set unless the header declares ANSI or ANSEL or the
  // bytes are Unicode.
  TGedImportOptions& Options();

  // Reads the file into AhnenDB. When the person or the marriage table holds
  // rows, the prompter asks first; an answer other than Yes ends here.
  // Each record lets pending events run (progress.LetEventsRun) and asks
  // progress whether to stop; so does every thousandth keyword person. Throws EGedImportError when the file or the database
  // fails; the database is then unchanged.
  TGedImportResult Run(IGedRunReport& progress, IGedTagNamer* namer);

  // A file of kWriteBehindPersons persons or more is written on a thread of
  // its own while it is read (TGedWriteBehind); on or off, the database
  // written is the same. For comparing the two.
  static constexpr int kWriteBehindPersons = 1000;
  void WriteBehind(bool on) { writeBehind_ = on; }

  // The file the next run writes its message list to as it goes; without
  // one, a temporary file. Complete whenever Run returns or throws.
  void SetMessageFile(const std::string& path) { messageFile_ = path; }
  // The messages of the last run; 0 before one.
  long MessageCount() const { return messages_ ? messages_->Count() : 0; }
  // The file holding the last run's message list; empty before one.
  std::string MessageFile() const { return messages_ ? messages_->Path() : std::string(); }
  // Writes the whole message list of the last run to path, one line per
  // message, in UTF-8 with a byte-order mark and CR LF ("GedImport.txt").
  // Throws EInOutError.
  void SaveMessageList(const std::string& path);

 private:
  class TRecorder;

  // Waits for the first reading and takes its pre-scan, once.
  void PreScan();

  std::string fileName_;
  std::unique_ptr<TGedFirstReading> ahead_;
  bool scanned_ = false;
  TGedDateiInfo info_;
  std::vector<std::string> dateiInfo_;
  TGedImportOptions options_;
  std::optional<bool> writeBehind_;
  std::string messageFile_;
  std::unique_ptr<TGedMessageList> messages_;
};

// The question asked before adding to a database that holds data.
inline constexpr const char* kGedMergeQuestion =
    "In Ihrer Datenbank befinden sich bereits Daten. Wenn Sie fortfahren, werden diese Daten mit den "
    "GEDCOM-Daten ergänzt. \n\nWollen Sie wirklich fortfahren?";

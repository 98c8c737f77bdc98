// The first reading of a GEDCOM file, started on a thread of its own as soon
// as the file is chosen, so that the import window opens at once: a 7.0 file
// read in its 5.5 form, and one reading of that for the pre-scan the window
// shows and for what the run needs to know before it starts (see
// GedImportPrePass.h). The run finds it done and reads the file only once more.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "exchange/gedcom/Ged7Import.h"
#include "exchange/gedcom/GedImportPrePass.h"
#include "exchange/gedcom/GedcomPreScan.h"

class TGedFirstReading {
 public:
  // Starts the reading of path as without the option "DOS nach ANSI"; a 7.0
  // file is read in its 5.5 form, fileMap renaming the files its FILE lines
  // name. Throws EInOutError at once when the file cannot be opened.
  TGedFirstReading(const std::string& path, const TGed7FileMap& fileMap = {});
  // Asks the reading to end and waits for it.
  ~TGedFirstReading();
  TGedFirstReading(const TGedFirstReading&) = delete;
  TGedFirstReading& operator=(const TGedFirstReading&) = delete;

  // Asks the reading to end early; what it leaves is not the file's.
  void Stop() { state_.stop = true; }
  bool Done() const;
  // How much of the file is read, 0 to 100.
  int Percent() const { return state_.percent; }
  // Waits for the reading; throws what it threw (EInOutError, a 7.0 file's
  // errors), then and at every later call.
  void Wait();

  // After Wait: the file the run reads (a 7.0 file's 5.5 form) and the pre-scan.
  const TGed7Source& Source() const { return *read_->source; }
  const TGedDateiInfo& Info() const { return read_->info; }
  // After Wait: the reading for the option dosBytes: the one made ahead when
  // it fits (the file unchanged since, and the option the same or without
  // effect on its bytes), else a reading made now. Only the first call gets
  // the one made ahead. Throws EInOutError when the file cannot be read.
  TGedPrePass Take(bool dosBytes);

 private:
  struct TStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    bool operator==(const TStamp&) const = default;
  };
  static TStamp StampOf(const std::string& path);

  struct TRead {
    std::unique_ptr<TGed7Source> source;
    TStamp stamp;
    TGedDateiInfo info;
    std::optional<TGedPrePass> facts;
  };

  TGedReadingState state_;
  std::future<std::unique_ptr<TRead>> reading_;
  std::unique_ptr<TRead> read_;
  std::exception_ptr failure_;
};

// The first reading of a GEDCOM file, started on a thread of its own as soon
// as the file is chosen: it runs beside the pre-scan and while the user
// looks at the options, so that the import finds it done.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <future>
#include <string>

#include "exchange/gedcom/GedImportPrePass.h"

class TGedPrePassAhead {
 public:
  // Starts reading path as without the option "DOS nach ANSI".
  explicit TGedPrePassAhead(const std::string& path);
  // Stops a reading still running and waits for its thread.
  ~TGedPrePassAhead();
  TGedPrePassAhead(const TGedPrePassAhead&) = delete;
  TGedPrePassAhead& operator=(const TGedPrePassAhead&) = delete;

  // The reading for the option dosBytes: the one made ahead when it fits (the
  // file unchanged since, and the option the same or without effect on its
  // bytes), else a reading made now. Only the first call gets the one made
  // ahead. Throws EInOutError when the file cannot be read.
  TGedPrePass Take(bool dosBytes);

 private:
  struct TStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    bool operator==(const TStamp&) const = default;
  };
  static TStamp StampOf(const std::string& path);

  std::string path_;
  TStamp stamp_;
  std::atomic<bool> stop_{false};
  std::future<TGedPrePass> ahead_;
};

// The first reading of a GEDCOM file, made as soon as the file is chosen:
// one reading for the pre-scan the window shows and for what the run needs
// to know before it starts (see GedImportPrePass.h), so that the run finds
// it done and the file is read only once more.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "exchange/gedcom/GedImportPrePass.h"
#include "exchange/gedcom/GedcomPreScan.h"

class TGedPrePassAhead {
 public:
  // Reads path as without the option "DOS nach ANSI", the pre-scan into info.
  // Throws EInOutError when the file cannot be read.
  TGedPrePassAhead(const std::string& path, TGedDateiInfo& info);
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
  std::optional<TGedPrePass> ahead_;
};

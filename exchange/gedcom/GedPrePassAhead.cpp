/*
 * Holds a file's early reading with its size and write time, and hands it over once if those still
 * match.
 */
#include "exchange/gedcom/GedPrePassAhead.h"

#include <system_error>

TGedPrePassAhead::TStamp TGedPrePassAhead::StampOf(const std::string& path) {
  std::error_code ec;
  TStamp stamp;
  stamp.size = std::filesystem::file_size(path, ec);
  if (ec) return {};
  stamp.time = std::filesystem::last_write_time(path, ec);
  return ec ? TStamp{} : stamp;
}

TGedPrePassAhead::TGedPrePassAhead(const std::string& path, TGedDateiInfo& info)
    : path_(path), stamp_(StampOf(path)), ahead_(ReadPrePass(path, false, &info)) {}

TGedPrePass TGedPrePassAhead::Take(bool dosBytes) {
  if (ahead_) {
    TGedPrePass facts = std::move(*ahead_);
    ahead_.reset();
    // With dosBytes set, a reading already taken as ANSI is not reused, and the file is read anew.
    if (StampOf(path_) == stamp_ && (!dosBytes || !facts.readAsAnsi)) return facts;
  }
  return ReadPrePass(path_, dosBytes);
}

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

TGedPrePassAhead::TGedPrePassAhead(const std::string& path) : path_(path), stamp_(StampOf(path)) {
  ahead_ = std::async(std::launch::async, [this] { return ReadPrePass(path_, false, &stop_); });
}

TGedPrePassAhead::~TGedPrePassAhead() {
  stop_ = true;
  if (ahead_.valid()) ahead_.wait();
}

TGedPrePass TGedPrePassAhead::Take(bool dosBytes) {
  if (ahead_.valid()) {
    // get() passes on what the reading threw; a failed reading is read again below.
    try {
      TGedPrePass facts = ahead_.get();
      if (StampOf(path_) == stamp_ && (!dosBytes || !facts.readAsAnsi)) return facts;
    } catch (const std::exception&) {
    }
  }
  return ReadPrePass(path_, dosBytes);
}

#include "exchange/gedcom/GedFirstReading.h"

#include <chrono>
#include <fstream>
#include <system_error>

#include "core/Errors.h"
#include "core/FreedMemory.h"

TGedFirstReading::TStamp TGedFirstReading::StampOf(const std::string& path) {
  std::error_code ec;
  TStamp stamp;
  stamp.size = std::filesystem::file_size(path, ec);
  if (ec) return {};
  stamp.time = std::filesystem::last_write_time(path, ec);
  return ec ? TStamp{} : stamp;
}

TGedFirstReading::TGedFirstReading(const std::string& path, const TGed7FileMap& fileMap) {
  // A file that cannot be opened gets no window.
  if (!std::ifstream(path, std::ios::binary))
    throw EInOutError("Die GEDCOM-Datei \"" + path + "\" kann nicht geöffnet werden.");
  reading_ = std::async(std::launch::async, [this, path, fileMap] {
    auto read = std::make_unique<TRead>();
    read->source = std::make_unique<TGed7Source>(path, fileMap);
    if (state_.stop) return read;
    const std::string& readPath = read->source->ReadPath();
    read->stamp = StampOf(readPath);
    read->facts = ReadPrePass(readPath, false, &read->info, &state_);
    // Cut short: a run after all must not take it for the file's.
    if (state_.stop) read->facts.reset();
    // What the reading needed only for itself would stay in this thread's pool.
    ReturnFreedMemory();
    return read;
  });
}

TGedFirstReading::~TGedFirstReading() {
  Stop();
  if (reading_.valid()) reading_.wait();
}

bool TGedFirstReading::Done() const {
  return read_ || !reading_.valid() || reading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void TGedFirstReading::Wait() {
  if (read_) return;
  // get() can be called once: what it threw is kept to be thrown again.
  if (reading_.valid()) {
    try {
      read_ = reading_.get();
      return;
    } catch (...) {
      failure_ = std::current_exception();
    }
  }
  std::rethrow_exception(failure_);
}

TGedPrePass TGedFirstReading::Take(bool dosBytes) {
  Wait();
  const std::string& path = Source().ReadPath();
  if (read_->facts) {
    TGedPrePass facts = std::move(*read_->facts);
    read_->facts.reset();
    if (StampOf(path) == read_->stamp && (!dosBytes || !facts.readAsAnsi)) return facts;
  }
  return ReadPrePass(path, dosBytes);
}

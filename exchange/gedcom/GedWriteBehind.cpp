#include "exchange/gedcom/GedWriteBehind.h"

#include "core/Errors.h"
#include "db/Sqlite.h"

namespace {
constexpr std::size_t kBatch = 64;
// At most this many batches wait, so that a slow disk does not pile up the
// persons of a large file in memory.
constexpr std::size_t kWaiting = 32;
}  // namespace

TGedWriteBehind::TGedWriteBehind(TAhnenDB& db) : db_(db), work_(kBatch, kWaiting) {}

void TGedWriteBehind::Post(TWrite write) {
  work_.Post([this, write = std::move(write)] {
    try {
      write(db_);
    } catch (const EConvertError& e) {
      throw EDatabaseError(e.what());
    }
  });
}

// Feeds arbitrary bytes to the repair's page reader as the file of each of
// the eight tables. Any crash, sanitizer report or hang is a finding, and
// so is a row that is not shaped as a row of its table: one value per
// field, the key field holding the rowid, a rowid above 0, no text with a
// NUL byte; and counts that do not add up.
#include <cstdlib>
#include <vector>

#include "db/PageSalvage.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<unsigned char> bytes(data, data + size);
  for (TableId id : AllTables()) {
    const TTableDef& def = TableDef(id);
    std::size_t key = 0;
    for (std::size_t i = 0; i < def.fields.size(); ++i)
      if (std::string(def.fields[i].name) == def.keyField) key = i;
    const TPageSalvage s = SalvagePageBytes(bytes, def);
    for (const auto& [rowid, row] : s.rows) {
      if (rowid < 1 || row.size() != def.fields.size() || row[key].null || row[key].number != rowid) std::abort();
      for (const TRowValue& v : row)
        if (v.text && v.chars.find('\0') != std::string::npos) std::abort();
    }
    if (s.unreadablePages < 0 || s.refusedCells < 0 || s.lostRowsEstimate < 0 ||
        s.unreadablePagesWithoutRows > s.unreadablePages)
      std::abort();
  }
  return 0;
}

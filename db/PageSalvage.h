// Reads the rows of one table straight from the pages of its SQLite file,
// without SQLite: for a file whose first page (the schema) or whose pages
// above the leaves are damaged, so that SQLite itself reads no row at all.
// Only the file's bytes and the table's definition are used; nothing is written.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "db/RowValue.h"
#include "db/Schema.h"

struct TPageSalvage {
  // Every row found on a table leaf page, values in field order, the key
  // field filled from the rowid. A record with fewer values than the table
  // has fields gets NULL for the rest, as SQLite reads a row written before
  // a field was added.
  TRows rows;
  // The rowids that the entries of the index pages name, each with how many
  // entries name it: the rows the file held as far as its indexes tell, to
  // see which could not be read (a damaged entry names a rowid once).
  std::map<long long, int> indexedRowids;
  unsigned pageSize = 0;          // 0 when no page size fits: nothing was read
  long long pages = 0;            // pages the file holds or, by its header, should hold
  long long unreadablePages = 0;  // no page of any kind: overwritten, cut off
  // Of those, the pages known to hold no row: the schema page, and pages
  // the schema or an index's pages name as an index's or the counter's.
  long long unreadablePagesWithoutRows = 0;
  // The rows the unreadable pages are estimated to have held: a page a table
  // page points to as many as the average page of rows, any other page of
  // unknown kind as many as the average page of the file.
  double lostRowsEstimate = 0;
  long long refusedCells = 0;  // cells of table leaves that are no row of this table
  // The rowids of those cells, where the cell's head could be read: rows
  // the file held whose values do not all decode.
  std::set<long long> refusedRowids;
  // The table's counter of automatic numbers as SQLite's own table of them
  // holds it in the file; 0 when it is not found.
  long long lastAutoInc = 0;
};

// Scans every page of the file at path, each once (an overflow page
// belongs to one chain only). The page size is the header's when
// the first page is sound, else the usual size (512 to 65536) under which
// most pages parse. Pages are used as follows:
//  - pages on the free list (known only while the header and the list's
//    pages are sound) are skipped: they hold deleted rows;
//  - every table leaf page (type 0x0D) whose header and cell pointers are
//    sound gives its cells; a cell whose record or overflow chain is broken,
//    or that does not fit the table's fields, is refused on its own;
//  - index pages (0x0A, 0x02) give only the rowids of their entries;
//    interior table pages (0x05) are read for their child pointers only.
// A rowid found on two pages keeps the copy from a page that an interior
// table page points to (the live tree); between equals the first page wins.
// An unreadable file gives an empty result. Rows whose rowid known holds
// already (read through SQLite) are left out of rows, so that a large table
// is not held twice.
TPageSalvage SalvagePages(const std::string& path, const TTableDef& def, const TRows* known = nullptr);
// The same over the file's bytes in memory.
TPageSalvage SalvagePageBytes(const std::vector<unsigned char>& bytes, const TTableDef& def,
                              const TRows* known = nullptr);

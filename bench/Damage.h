// The damages the repair benches do to a copy of a table file, as a disk or
// a crash does them: pages overwritten, the file cut, the header zeroed,
// random bytes or bits changed (the same for the same seed). Each works on
// the file in place and never on a kept database.
#pragma once

#include <string>

// The page size the file's header gives (4096 where it gives none).
long long FilePageSize(const std::string& path);
// The page that sqlite_master names as the root of table or index name; 0
// when it names none.
long long RootPageOf(const std::string& path, const std::string& name);
// A page of rows (a table leaf with at least five rows) near the middle of
// the file; 0 when there is none.
long long LeafPageNearMiddle(const std::string& path);
// Overwrites the page with 0x55 bytes.
void OverwritePage(const std::string& path, long long page);
// Zeroes the first 100 bytes, the file's header.
void ZeroHeader(const std::string& path);
// Cuts the file at that share of its size, on a page boundary.
void CutFile(const std::string& path, double share);
// 100 bytes at random places set to random values.
void ChangeRandomBytes(const std::string& path, unsigned seed);
// 100 random bytes in a row at a random place.
void WriteRandomRun(const std::string& path, unsigned seed);
// 100 single bits flipped at random places.
void FlipRandomBits(const std::string& path, unsigned seed);
// Changes the 'f' of "Beruf" in the schema text on the first page; false
// when it is not there.
bool RenameBerufColumn(const std::string& path);

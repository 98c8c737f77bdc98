// Finds a row's cell on the table leaf pages of a file's bytes, for tests
// that damage one cell's head (its length or its rowid) by hand. Reads the
// b-tree page format only; pages of other kinds are passed over.
#pragma once

#include <cstddef>
#include <string>

// The offset of the cell of a table leaf page whose rowid is rowid (where
// its payload length starts); npos when no leaf holds one.
std::size_t LeafCellOf(const std::string& bytes, long long rowid, std::size_t pageSize = 4096);

// A value of 128 to 16383 as SQLite's two-byte variable-length integer.
std::string TwoByteVarint(long long value);

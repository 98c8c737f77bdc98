// Lines of an imported file that stand below a person's or a marriage's
// record or fact and that no field holds (another program's "_TAG" lines, the
// time of a change date, a place's coordinates): kept with their owner and
// the place they stood, for the export to write back there. The table lives
// in the register's file and is made at opening where it is missing; a
// deleted owner's lines go with it, a merge gives the gone one's to the kept.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

class TAhnenDB;

enum class TKeptOwner { Person = 0, Marriage = 1 };

struct TKeptLine {
  int level = 1;  // 1: right below the line of its place
  std::string tag;
  std::string value;  // continuation lines joined, "\r\n" between lines

  bool operator==(const TKeptLine&) const = default;
};

// The lines kept at one place: "" the record itself, "BIRT" below the
// owner's birth line, "BIRT.PLAC" below its place, "CHAN.DATE" below the
// change date. In the order the file gave them.
struct TKeptPlace {
  std::string place;
  std::vector<TKeptLine> lines;

  bool operator==(const TKeptPlace&) const = default;
};

// Makes the table where it is missing (at every opening).
void EnsureKeptLinesTable(TAhnenDB& db);
// Appends the lines of one place after those kept already.
void StoreKeptLines(TAhnenDB& db, TKeptOwner owner, int id, const TKeptPlace& kept);
// The owner's lines, each place once, in the order they were stored.
std::vector<TKeptPlace> KeptLinesOf(TAhnenDB& db, TKeptOwner owner, int id);
// The ids of the owners of a kind that have lines.
std::unordered_set<int> OwnersWithKeptLines(TAhnenDB& db, TKeptOwner owner);
void DeleteKeptLines(TAhnenDB& db, TKeptOwner owner, int id);
// The lines of from become to's, after to's own.
void MoveKeptLines(TAhnenDB& db, TKeptOwner owner, int from, int to);
// Removes every line kept.
void ClearKeptLines(TAhnenDB& db);
// Each extension tag ("_WHEN") among the lines kept, with each owner that has it.
struct TKeptTagUse {
  TKeptOwner owner;
  int id;
  std::string tag;
};
std::vector<TKeptTagUse> KeptExtensionTags(TAhnenDB& db);

// The source register (source.DB): one record per source, however often it
// is cited. Its short title is what a source field shows and is unique
// without regard to case. Changing a title or merging two records rewrites
// the texts of every citing field, through the one save of each record.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "db/Citations.h"

class TAhnenDB;

struct TSourceRecord {
  int id = 0;
  std::string title;      // the short title ("key")
  std::string fullTitle;  // as the source names itself
  std::string author;
  std::string publication;
  std::string text;  // text from the source
  std::string repository;
  std::string repoAddress;
  std::string callNumber;
  std::string note;
  std::string media;  // a file that shows it

  bool operator==(const TSourceRecord&) const = default;
};

// 0 when there is no source of that title (case ignored).
int FindSource(TAhnenDB& db, const std::string& title);
// The record of that title, added with only its title when there is none.
int SourceFor(TAhnenDB& db, const std::string& title);
std::optional<TSourceRecord> GetSource(TAhnenDB& db, int id);
// Every record, by title without regard to case.
std::vector<TSourceRecord> AllSources(TAhnenDB& db);
// Throws EDatabaseError when the title is empty or taken by another record.
void InsertSource(TAhnenDB& db, TSourceRecord& record);
void UpdateSource(TAhnenDB& db, const TSourceRecord& record);
// Refuses (EDatabaseError) while a citation names it.
void DeleteSource(TAhnenDB& db, int id);
// The citations of gone move to kept, gone is deleted; one transaction.
void MergeSources(TAhnenDB& db, int gone, int kept);

// A citation with the field it stands in.
struct TSourceUse {
  TCitationOwner owner;
  TCitation citation;
};
std::vector<TSourceUse> SourceUses(TAhnenDB& db, int id);
// The number of citations of each record that has any.
std::map<int, int> CitationCounts(TAhnenDB& db);

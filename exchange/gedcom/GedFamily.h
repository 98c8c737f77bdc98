// Reads one FAM record: partners (made at first mention), children (given them as
// parents unless they were born into another family), marriage, divorce, the
// further events as entries of the marriage (GedFamilyEvents.h), notes.
// A family with one partner and data is a row whose other partner is 0, and the
// message list says so; parent pairs without data make no row.
#pragma once

#include <string>
#include <vector>

#include "exchange/gedcom/GedFactEntry.h"

#include "db/KeptLines.h"
#include "db/Person.h"
#include "exchange/gedcom/GedFullTexts.h"

class TGedImportRun;
struct TGedEntry;
struct TGedPersonRef;

class TGedFamily {
 public:
  explicit TGedFamily(TGedImportRun& run) : run_(run) {}
  // The cursor stands on the FAM line; it is left on the first line after
  // the record.
  void ReadRecord();

 private:
  void Handle();
  void ReadMarriage(bool divorce);
  void ReadFurtherMarriage(bool divorce, long line);
  void ReadPartnerAge(bool wife);
  void ReadEvent(const TGedEntry& e);
  void FitFields();
  void GiveCitations();
  std::string Text();
  void Comment(const std::string& text);
  void Finish();
  // The identifier has the form the export gives parents without a marriage row.
  bool IsParentPair() const;
  void LinkChildren();
  void LinkToOtherFamily(const std::string& child, int childId, long line);
  void MakeFemale(TGedPersonRef& wife);

  TGedImportRun& run_;
  std::string id_;  // the identifier without its at signs
  TEheRec rec_;
  std::vector<TGivenCitations> citations_;  // of the marriage's source fields
  std::vector<TDiverses> entries_;          // its further events, stored with it
  std::vector<TKeptPlace> kept_;            // lines no field holds (GedKeptLines.h)
  // Keeps the lines at the cursor and below it for place (a line at level + 1 at level 1).
  void Keep(const std::string& place, int level, bool named = true);
  bool data_ = false;
  bool partnership_ = false;  // "_STAT PARTNER" was read
  bool read_[2] = {};         // a first MARR, DIV filled the fields
  TGedFullTexts texts_;
  TGedPersonRef* husband_ = nullptr;
  TGedPersonRef* wife_ = nullptr;
  struct TChild {
    TGedPersonRef* ref;
    std::string pointer;
    long line;
    std::vector<TGedFactPart> parts;  // the lines below CHIL
  };
  // Keeps the lines below a child's CHIL line with the child.
  void KeepChildLines(const TChild& c, bool otherFamily);
  std::vector<TChild> children_;
};

// Stores a person again without losing the change date it had.
void UpdateKeepingChangeDate(TGedImportRun& run, TPersonDetail& person);

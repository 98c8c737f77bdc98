// What the import learns from a quick first reading: the source, repository,
// note and object records others point to, each child's parents and who is a
// wife, so that a person is complete when first stored. The families still decide.
#pragma once

#include <atomic>
#include <string>
#include <unordered_map>
#include <vector>

#include "db/Pedigree.h"
#include "exchange/gedcom/GedSourceRecords.h"
#include "exchange/gedcom/GedXrefMap.h"
#include "exchange/gedcom/GedcomPreScan.h"

struct TGedMediaRef {
  std::string file;
  std::string title;
};

struct TGedParentRefs {
  std::string husband;  // pointers as written, "@I1@"; empty when none
  std::string wife;
};

struct TGedPrePass {
  // Keyed by the identifier with its at signs, as pointers are written.
  // In the order of the file; their notes, repositories and media filled in.
  TXrefMap<TGedSourceDraft> sources;
  TXrefMap<TGedRepository> repositories;
  TXrefMap<std::string> notes;
  TXrefMap<std::vector<TGedMediaRef>> objects;
  // Every note, medium, source and repository a line of the file points to,
  // outside the records kept whole: one missing here is kept whole too
  // (GedUnlinked.h).
  TXrefMap<bool> pointedTo;
  // The husband and the wife of the family a child was born into: of the
  // families naming it (CHIL), the one its FAMC line marks "PEDI birth",
  // else the one its first FAMC names, else the first.
  TXrefMap<TGedParentRefs> parents;
  TXrefMap<bool> wives;     // true for each person a family names as WIFE
  TXrefMap<bool> husbands;  // and as HUSB
  // For a child of more than one family: that birth family ("@F1@").
  TXrefMap<std::string> birthFamily;
  // The PEDI value of a child's FAMC line, keyed child + " " + family.
  std::unordered_map<std::string, std::string> pedigree;
  // How a child is the child of the parents above (PEDI, an adoption's
  // ADOP line), for every child not born to them.
  TXrefMap<TPedigree> parentKind;
  // Children whose every ADOP event names the family above and says nothing
  // more: the parents' kind holds all of them, the events need no entry.
  TXrefMap<bool> adoptionsTaken;
  // The bytes were read as ANSI: then the option "DOS nach ANSI" changes
  // the texts, and a reading with the other option differs.
  bool readAsAnsi = false;
};

// Shared with a reading that runs on a thread of its own.
struct TGedReadingState {
  std::atomic<bool> stop{false};  // set: the reading ends early, its result unwanted
  std::atomic<int> percent{0};    // of the file's bytes read
};

// Reads the file once, its lines as the import reads them (dosBytes as its
// option). Problems are not reported to the import here: it meets them
// again. With info, the same reading makes the pre-scan (ScanGedcomFile,
// with its problems) into it, so that the file is read once before the run.
// With state, the reading tells how far it got and ends early when asked
// (what it returns then is incomplete). Throws EInOutError when the file
// cannot be read.
TGedPrePass ReadPrePass(const std::string& path, bool dosBytes, TGedDateiInfo* info = nullptr,
                        TGedReadingState* state = nullptr);

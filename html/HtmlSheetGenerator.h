// The person sheet run: walks the persons (all, or the selected ones) in
// the chosen order, fills the indexes, and writes the style sheet, the
// start page, the directories, the lists, the photo album and one sheet per
// person into the output directory. Reports progress and stops when asked;
// a run stopped or failed leaves the earlier run's pages as they were
// (THtmlOutputRun).
#pragma once

#include <string>

#include "html/HtmlSettings.h"
#include "html/HtmlSheetOptions.h"

class TAhnenDB;
class IPrompter;
class IRunProgress;

struct THtmlSheetResult {
  enum TStatus { Written, Declined, Cancelled } status = Written;
  int persons = 0;        // persons on the pages
  int pages = 0;          // page files written, sheets included
  int pictures = 0;       // pictures in the album
  int livingHidden = 0;   // living persons shown with the name only
  std::string startPage;  // full path of index.ext
};

class THtmlSheetGenerator {
 public:
  THtmlSheetGenerator(TAhnenDB& db, THtmlSettings settings, THtmlSheetOptions options);

  // dir: the output directory (made when missing; EInOutError when it cannot
  // be). Declined when the user does not want to write into a directory
  // holding other files.
  THtmlSheetResult Run(const std::string& dir, IPrompter& prompter, IRunProgress& progress);

 private:
  TAhnenDB& db_;
  THtmlSettings settings_;
  THtmlSheetOptions options_;
};

// The index of Person.DB a "probandenSortierung" choice walks by.
std::string PersonOrderIndex(const std::string& choice);
// "web" + the smallest n from 1 for which nothing of that name is in dbPath.
std::string DefaultWebDir(const std::string& dbPath);
// The information shown after a run.
inline constexpr const char* kHtmlFilesWritten = "Dateien wurden erstellt.";
// The information after a run the user declined.
inline constexpr const char* kNothingWritten = "Es wurden keine Dateien geschrieben.";

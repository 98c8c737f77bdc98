// Where the person sheets lie in an output folder: a folder of their own,
// "karteiblaetter", holding one folder per thousand ids ("karteiblaetter/12/
// karteiblatt12345.html"), so that no folder holds more than a thousand
// sheets however large the database. A sheet's page carries a base link to
// the output folder, so its links are written as on every other page.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kSheetPrefix = "karteiblatt";
inline constexpr const char* kSheetFolder = "karteiblaetter";
inline constexpr int kSheetsPerFolder = 1000;
// The output folder as seen from a sheet.
inline constexpr const char* kSheetBase = "../../";

// The sheet's path from the output folder: "karteiblaetter/12/karteiblatt12345.html".
std::string SheetFile(int id, const std::string& extension);
// The same appended to out.
void AppendSheetFile(std::string& out, int id, const std::string& extension);
// True for a path from the output folder that SheetFile gives for some id,
// or a further part of such a sheet ("karteiblaetter/0/karteiblatt5-2.html").
bool IsSheetFile(const std::string& path, const std::string& extension);

// Makes the folders of the sheets as a run writes them: each is made once.
class TSheetFolders {
 public:
  // dir: the output folder, ending in '/'.
  explicit TSheetFolders(std::string dir) : dir_(std::move(dir)) {}
  // The sheet's path from the output folder (SheetFile), its folder made;
  // EInOutError "Verzeichnis DIR konnte nicht erstellt werden!" when it
  // cannot be.
  std::string File(int id, const std::string& extension);

 private:
  std::string dir_;
  std::vector<bool> made_;  // by folder number
};

// One generator run into an output folder: the character set its pages are
// written in, and the list of the files it writes ("orvelin-seiten.txt" in
// the folder: the generator's name, then one file a line). A new run of the
// same generator removes the files of the earlier run that it did not write
// again, so no stale page keeps linking; a run into a folder holding another
// generator's pages asks first. While a run is current, every page saved and
// every photo copied is noted here; without one pages are UTF-8.
// While a run writes, its list carries a mark: pages new to the folder are
// made in place, without a temporary name, and a run killed meanwhile is
// told by the mark; the next run then counts every page of its kind in the
// folder (parts of split pages and the sheets in their folders included)
// and every file of the photo folder
// as the earlier run's, rewriting or removing each. A complete run leaves
// no empty photo folder.
// A file that replaces one of the earlier run is left under its temporary
// name until the run is complete, and only then put in place, all together:
// a run that fails (a full disk) or is stopped leaves the earlier run's site
// as it was, its start page included; the next run removes what a killed
// one left under temporary names.
#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IPrompter;
class TReplacingFile;

enum class THtmlCharset { Utf8, Windows1252 };

inline constexpr const char* kPageListName = "orvelin-seiten.txt";
// The generators by the names their lists carry.
inline constexpr const char* kSheetGenerator = "Karteiblätter";
inline constexpr const char* kAncestorListGenerator = "Vorfahrenlisten";
inline constexpr const char* kFamilyBookGenerator = "Ortsfamilienbuch";

// "utf-8" or "windows-1252" (as declared in the page head).
const char* CharsetName(THtmlCharset charset);
// The charset of a name ("utf-8", "UTF8", "windows-1252", "cp1252"); false
// for any other text.
bool CharsetOfName(const std::string& name, THtmlCharset& charset);

class THtmlOutputRun {
 public:
  // generator: the name the list and the question use ("Karteiblätter",
  // "Vorfahrenlisten", "Ortsfamilienbuch"). Becomes the current run.
  THtmlOutputRun(std::string dir, std::string generator, THtmlCharset charset);
  ~THtmlOutputRun();
  THtmlOutputRun(const THtmlOutputRun&) = delete;
  THtmlOutputRun& operator=(const THtmlOutputRun&) = delete;

  // Makes the folder (EInOutError "Verzeichnis DIR konnte nicht erstellt
  // werden!") and marks the list as of a run in progress. With a list of another generator there, asks "Das
  // Verzeichnis DIR enthält die Seiten \"OTHER\". Sollen sie durch die Seiten
  // \"THIS\" ersetzt werden?" (Yes/No). Without a list, a folder holding
  // files that are not isOwnFile's asks as PrepareOutputDirectory does.
  // False when the run must not go on.
  bool Prepare(const std::function<bool(const std::string&)>& isOwnFile, IPrompter& prompter);

  // Records a file written into the folder (a full path or a name); pages
  // may be written on two threads at once.
  void Note(const std::string& path);
  // Records a file left under its temporary name (TReplacingFile::Stage),
  // put in place when the run finishes complete.
  void NoteStaged(const std::string& path);
  // Ends the run: complete, the earlier run's files not written again are
  // removed and the list names this run's files; incomplete (stopped or
  // failed), nothing is removed and the list names both, so the next run
  // tidies up. Returns the number of files removed.
  int Finish(bool complete);

  THtmlCharset Charset() const { return charset_; }
  // The menu every page of the run shows: (text, file) in order, only
  // pages the run writes. Empty: the plain links back and home.
  using TMenu = std::vector<std::pair<std::string, std::string>>;
  void SetMenu(TMenu menu);
  const TMenu& Menu() const { return menu_; }
  // The menu as markup, made once for every page of the run.
  const std::string& MenuMarkup() const { return menuMarkup_; }
  const std::set<std::string>& Written() const { return written_; }
  // Prepared and not yet finished: the list carries the mark.
  bool InProgress() const { return prepared_ && !finished_; }

  // The run in progress, or nullptr.
  static THtmlOutputRun* Current();

 private:
  void WriteList(const std::set<std::string>& names, bool running);

  std::string dir_, generator_;
  THtmlCharset charset_;
  std::set<std::string> earlier_, written_;
  std::vector<std::string> staged_;  // full paths
  std::mutex noting_;
  TMenu menu_;
  std::string menuMarkup_;
  THtmlOutputRun* outer_;
  bool prepared_ = false, finished_ = false;
};

// The charset pages are written in now: the current run's, else UTF-8.
THtmlCharset CurrentHtmlCharset();
// Whether a page new to the folder may be made in place: only while a
// prepared run, whose list is marked, is current.
bool HtmlPagesInPlace();
// Notes a written file to the current run, if there is one.
void NoteHtmlFile(const std::string& path);
// Ends a page's file written at path: while a run is in progress one that
// replaces a file is left for the run's end, else it is put in place now;
// noted to the run either way.
void CommitHtmlFile(TReplacingFile& file, const std::string& path);
// Writes a whole file of the run so.
void SaveHtmlFile(const std::string& path, std::string_view bytes);
// The generator named in a folder's list, or empty when it has none.
std::string PageListGenerator(const std::string& dir);

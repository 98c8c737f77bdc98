// A file written under a temporary name beside its target and put in place
// by a rename once complete: a run that fails (a full disk, a refused
// permission) or is killed leaves the earlier file whole. Every writer that
// replaces a file of the user's goes through it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The name a file is written under until it is complete: the target's name
// with ".tmp~", never one of the program's own patterns.
std::string TemporaryNameOf(const std::string& path);
bool IsTemporaryFileName(std::string_view name);
// Removes what a killed run left of the given files of dir (their temporary
// names); a later write of such a file would replace it anyway, but until
// then it must not lie there looking like data.
void RemoveStaleTemporaryFiles(const std::string& dir, const std::vector<std::string>& names);

class TReplacingFile {
 public:
  // Durable: the data and the rename are flushed to the disk (settings,
  // lists); otherwise only the rename protects (thousands of pages a run).
  // A failure throws EInOutError: failureText + " " + the German reason,
  // and that the earlier file is kept where there was one.
  // newInPlace: where no file (nor link) is at path yet, the file is made
  // there at once, without a temporary name and a rename: nothing earlier
  // can be lost. A failure removes it again; a kill leaves it cut short, so
  // only a writer that tells a killed run by other means (the page list of
  // an HTML run) may ask for it.
  TReplacingFile(std::string path, std::string failureText, bool durable, bool newInPlace = false);
  ~TReplacingFile();
  TReplacingFile(const TReplacingFile&) = delete;
  TReplacingFile& operator=(const TReplacingFile&) = delete;

  void Write(std::string_view bytes);
  // Puts the new file in place; without it the temporary file goes again.
  void Commit();
  // Closes the new file and leaves it under its temporary name for
  // PutInPlace, so that many files replace their earlier ones together at
  // the end of a run. False, committed as Commit does, where there is no
  // temporary name to leave (a file made in place, one reached by a link).
  bool Stage();
  // Puts a file Stage left in place by its rename; EInOutError
  // failureText + reason when that fails.
  static void PutInPlace(const std::string& path, const std::string& failureText);

 private:
  [[noreturn]] void Fail(int err);
  void Close();

  std::string path_, temp_, failureText_;
  bool durable_, existed_ = false, inPlace_ = false, linked_ = false;
  int fd_ = -1;
};

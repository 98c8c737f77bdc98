#include "html/HtmlOutputRun.h"

#include <unistd.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/Paths.h"
#include "core/Prompter.h"
#include "core/ReplacingFile.h"
#include "core/TextCase.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"
#include "html/HtmlEscape.h"
#include "html/OutputDirectory.h"
#include "html/PhotoCopier.h"
#include "html/SheetFiles.h"

namespace fs = std::filesystem;

namespace {

THtmlOutputRun* current = nullptr;

// The list's second line while a run writes: no page is called so.
constexpr const char* kRunningMark = "<Seiten werden geschrieben>";

// The folder of a sheet's path ("karteiblaetter/12/"), or empty for any
// other path.
std::string SheetFolderOf(const std::string& name) {
  const std::string sheets = std::string(kSheetFolder) + "/";
  if (name.compare(0, sheets.size(), sheets) != 0) return {};
  std::size_t pos = sheets.size();
  while (pos < name.size() && name[pos] >= '0' && name[pos] <= '9') ++pos;
  if (pos == sheets.size() || pos >= name.size() || name[pos] != '/') return {};
  return name.substr(0, pos + 1);
}

// Only a plain name in the folder, in its photo folder, in the photo
// folder's thumbnails or in a numbered folder of the sheets may stand in a
// list: a list edited by hand must never make a run remove other files.
bool SafeListedName(const std::string& name) {
  if (name.empty() || name == kPageListName || name.find('\\') != std::string::npos) return false;
  std::string rest = name;
  const std::string photos = std::string(kPhotoFolder) + "/";
  const std::string thumbnails = photos + kThumbnailFolder + "/";
  const std::string sheets = SheetFolderOf(name);
  if (rest.compare(0, thumbnails.size(), thumbnails) == 0) rest = rest.substr(thumbnails.size());
  else if (rest.compare(0, photos.size(), photos) == 0) rest = rest.substr(photos.size());
  else if (!sheets.empty()) rest = rest.substr(sheets.size());
  if (rest.empty() || rest.find('/') != std::string::npos || rest == "." || rest == "..") return false;
  return true;
}

struct TPageList {
  std::string generator;
  std::vector<std::string> files;
  bool killed = false;  // the run that wrote the list never ended
};

TPageList ReadPageList(const std::string& dir) {
  TPageList list;
  std::error_code ec;
  if (!fs::is_regular_file(fs::path(dir + kPageListName), ec)) return list;
  std::vector<std::string> lines = ReadTextLines(dir + kPageListName);
  if (lines.empty()) return list;
  list.generator = TrimBlanksAndControls(lines.front());
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string name = TrimBlanksAndControls(lines[i]);
    if (name == kRunningMark) list.killed = true;
    else if (SafeListedName(name)) list.files.push_back(name);
  }
  return list;
}

// The numbered folders in the sheets' folder of dir, as "karteiblaetter/12/".
std::vector<std::string> SheetFolders(const std::string& dir) {
  std::vector<std::string> folders;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(dir) / kSheetFolder, ec)) {
    const std::string name = std::string(kSheetFolder) + "/" + entry.path().filename().string() + "/";
    if (fs::is_directory(entry.symlink_status(ec)) && SheetFolderOf(name) == name) folders.push_back(name);
  }
  return folders;
}

}  // namespace

const char* CharsetName(THtmlCharset charset) {
  return charset == THtmlCharset::Windows1252 ? "windows-1252" : "utf-8";
}

bool CharsetOfName(const std::string& name, THtmlCharset& charset) {
  const std::string n = AnsiLowerCase(TrimBlanksAndControls(name));
  if (n == "utf-8" || n == "utf8") charset = THtmlCharset::Utf8;
  else if (n == "windows-1252" || n == "cp1252" || n == "1252") charset = THtmlCharset::Windows1252;
  else return false;
  return true;
}

THtmlOutputRun::THtmlOutputRun(std::string dir, std::string generator, THtmlCharset charset)
    : dir_(IncludeTrailingSeparator(dir)), generator_(std::move(generator)), charset_(charset), outer_(current) {
  current = this;
}

THtmlOutputRun::~THtmlOutputRun() {
  // A run ended by an error still lists what it wrote, for the next run.
  try {
    Finish(false);
  } catch (...) {
  }
  if (current == this) current = outer_;
}

THtmlOutputRun* THtmlOutputRun::Current() { return current; }

void THtmlOutputRun::SetMenu(TMenu menu) {
  menu_ = std::move(menu);
  menuMarkup_.clear();
  if (menu_.empty()) return;
  menuMarkup_ = "<nav class=\"menu\">";
  for (const auto& [text, file] : menu_) {
    menuMarkup_ += "<a href=\"";
    AppendUrlPath(menuMarkup_, file);
    menuMarkup_ += "\">";
    AppendHtmlText(menuMarkup_, text);
    menuMarkup_ += "</a> ";
  }
  menuMarkup_ += "</nav>\n";
}

bool THtmlOutputRun::Prepare(const std::function<bool(const std::string&)>& isOwnFile, IPrompter& prompter) {
  const TPageList list = ReadPageList(dir_);
  if (list.generator.empty()) {
    // A folder from before the lists: its own kind of files pass unasked.
    if (!PrepareOutputDirectory(dir_, isOwnFile, prompter)) return false;
  } else {
    PrepareOutputDirectory(
        dir_, [](const std::string&) { return true; }, prompter);
    if (list.generator != generator_) {
      const std::string question = "Das Verzeichnis " + dir_ + " enthält die Seiten \"" + list.generator +
                                   "\". Sollen sie durch die Seiten \"" + generator_ + "\" ersetzt werden?";
      if (prompter.Ask(PromptKind::Confirmation, question, PromptButtons::YesNo) != PromptAnswer::Yes) return false;
    }
  }
  earlier_.insert(list.files.begin(), list.files.end());
  if (list.killed) {
    // The killed run's pages are in no list, and the one it was writing may
    // be cut short: each is rewritten or goes at the end of this run.
    // The photo folder and its thumbnails are the generators' alone: a
    // picture the killed run copied is its as much as a part it wrote.
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(dir_), ec)) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file(ec) && isOwnFile(name) && SafeListedName(name)) earlier_.insert(name);
    }
    const std::string photos = std::string(kPhotoFolder) + "/";
    for (const std::string& folder : {photos, photos + kThumbnailFolder + "/"})
      for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(dir_ + folder), ec)) {
        const std::string name = folder + entry.path().filename().string();
        if (fs::is_regular_file(entry.symlink_status(ec)) && SafeListedName(name)) earlier_.insert(name);
      }
    // The sheets' folders hold the sheets alone, but only those of the
    // generator's own kind count.
    for (const std::string& folder : SheetFolders(dir_))
      for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(dir_ + folder), ec)) {
        const std::string name = folder + entry.path().filename().string();
        if (fs::is_regular_file(entry.symlink_status(ec)) && isOwnFile(name) && SafeListedName(name))
          earlier_.insert(name);
      }
  }
  // What a killed run left under temporary names of the pages it replaced.
  RemoveStaleTemporaryFiles(dir_, std::vector<std::string>(earlier_.begin(), earlier_.end()));
  WriteList(earlier_, true);
  prepared_ = true;
  return true;
}

void THtmlOutputRun::WriteList(const std::set<std::string>& names, bool running) {
  // A run of a million pages names them all: the lines go straight into
  // the text, not into a second list first.
  std::string text = generator_ + "\r\n";
  if (running) text += std::string(kRunningMark) + "\r\n";
  for (const std::string& name : names) {
    text += name;
    text += "\r\n";
  }
  WriteFileBytesAtomic(dir_ + kPageListName, EncodeTextFile(text));
}

void THtmlOutputRun::NoteStaged(const std::string& path) {
  const std::lock_guard<std::mutex> lock(noting_);
  staged_.push_back(path);
}

void THtmlOutputRun::Note(const std::string& path) {
  std::string name = path;
  if (name.compare(0, dir_.size(), dir_) == 0) name = name.substr(dir_.size());
  if (!SafeListedName(name)) return;
  const std::lock_guard<std::mutex> lock(noting_);
  written_.insert(name);
}

int THtmlOutputRun::Finish(bool complete) {
  // A run that never started leaves the folder's list as it was.
  if (finished_ || !prepared_) return 0;
  finished_ = true;
  // The new pages replace the earlier ones together, or not at all.
  std::exception_ptr failure;
  std::sort(staged_.begin(), staged_.end());
  staged_.erase(std::unique(staged_.begin(), staged_.end()), staged_.end());
  for (const std::string& path : staged_) {
    if (complete && !failure) {
      try {
        TReplacingFile::PutInPlace(path, "Datei " + path + " konnte nicht geschrieben werden!");
        continue;
      } catch (...) {
        failure = std::current_exception();
      }
    }
    ::unlink(TemporaryNameOf(path).c_str());
  }
  std::vector<std::string>().swap(staged_);
  if (failure) complete = false;
  int removed = 0;
  std::set<std::string> listed = written_;
  for (const std::string& name : earlier_) {
    if (written_.count(name)) continue;
    if (!complete) {
      listed.insert(name);
      continue;
    }
    std::error_code ec;
    const fs::path p = fs::path(dir_) / name;
    // Only files: a folder or link of the same name is the user's.
    if (fs::is_regular_file(fs::symlink_status(p, ec)) && fs::remove(p, ec)) ++removed;
  }
  if (complete) {
    // A photo or sheet folder left empty goes too, the inner ones first.
    std::error_code ec;
    const fs::path photos = fs::path(dir_) / kPhotoFolder;
    std::vector<fs::path> folders{photos / kThumbnailFolder, photos};
    for (const std::string& folder : SheetFolders(dir_)) folders.push_back(fs::path(dir_) / folder);
    folders.push_back(fs::path(dir_) / kSheetFolder);
    for (const fs::path& folder : folders)
      if (fs::is_directory(fs::symlink_status(folder, ec)) && fs::is_empty(folder, ec)) fs::remove(folder, ec);
  }
  WriteList(listed, false);
  if (current == this) current = outer_;
  if (failure) std::rethrow_exception(failure);
  return removed;
}

THtmlCharset CurrentHtmlCharset() { return current ? current->Charset() : THtmlCharset::Utf8; }

bool HtmlPagesInPlace() { return current && current->InProgress(); }

void NoteHtmlFile(const std::string& path) {
  if (current) current->Note(path);
}

void CommitHtmlFile(TReplacingFile& file, const std::string& path) {
  if (current && current->InProgress()) {
    if (file.Stage()) current->NoteStaged(path);
  } else {
    file.Commit();
  }
  NoteHtmlFile(path);
}

void SaveHtmlFile(const std::string& path, std::string_view bytes) {
  TReplacingFile file(path, "Datei " + path + " konnte nicht geschrieben werden!", false, HtmlPagesInPlace());
  file.Write(bytes);
  CommitHtmlFile(file, path);
}

std::string PageListGenerator(const std::string& dir) { return ReadPageList(IncludeTrailingSeparator(dir)).generator; }

#include "archive/RestoreRun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "archive/ArchivePatterns.h"
#include "archive/BackupRun.h"
#include "archive/MadeDirectories.h"
#include "archive/ProjectMediaDir.h"
#include "archive/RestoreLimits.h"
#include "core/ZipFaults.h"
#include "core/ZipHandle.h"
#include "core/Errors.h"
#include "core/FileHelpers.h"
#include "core/Host.h"
#include "core/MediaDirectory.h"
#include "core/IniFile.h"
#include "core/Paths.h"
#include "core/Prompter.h"
#include "core/SystemError.h"

namespace {

constexpr const char* kFailed =
    "Archiv-Datei konnte nicht eingelesen werden! Ueberprüfen Sie, ob Sie eine korrekte Archiv-Datei gewählt "
    "haben und wirklich die richtige Disketten-Reihenfolge bei einem allfälligen Multi-Disk-Archivs eingelegt "
    "haben.";
constexpr std::size_t kChunk = 1 << 20;

void MakeDirectory(const std::string& dir, const char* label, TMadeDirectories& made) {
  if (!made.Make(dir))
    throw EInOutError(std::string(label) + " \"" + dir +
                      "\" konnte nicht erstellt werden. Bitte wählen Sie ein anderes Verzeichnis!");
}

// Writes the entry to dir + name through a temporary file and a rename.
// Gives the reason when the entry cannot be read (damaged, cut off), so
// that the others are still restored; a file that cannot be written (a full
// disk) stops the restore with EInOutError.
std::string Extract(zip_t* z, zip_uint64_t index, const std::string& dir, const std::string& name, IRunProgress& run,
                    std::uint64_t& done, std::uint64_t total) {
  std::string temp = dir + ".ovrestore.XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) throw EInOutError("Zieldatei " + dir + name + " kann nicht geöffnet werden. " + SystemReason(errno));
  std::string damaged;
  int writeError = 0;
  zip_stat_t st;
  ::zip_stat_init(&st);
  ::zip_stat_index(z, index, 0, &st);
  std::uint64_t written = 0;
  zip_file_t* f = ::zip_fopen_index(z, index, 0);
  if (!f) {
    zip_error_t* e = ::zip_get_error(z);
    damaged = ZipEntryFailure(::zip_error_code_zip(e), 0);
  }
  std::vector<char> buffer(kChunk);
  zip_int64_t n = 0;
  while (f && !writeError && (n = ::zip_fread(f, buffer.data(), buffer.size())) > 0) {
    const char* p = buffer.data();
    zip_int64_t left = n;
    while (left > 0) {
      const ssize_t w = ::write(fd, p, static_cast<std::size_t>(left));
      if (w <= 0) {
        writeError = w < 0 ? errno : ENOSPC;
        break;
      }
      p += w;
      left -= w;
    }
    done += static_cast<std::uint64_t>(n);
    written += static_cast<std::uint64_t>(n);
    // The free space was checked against the declared size: no more may come.
    if ((st.valid & ZIP_STAT_SIZE) && written > st.size) {
      damaged = "Die Datei ist grösser, als das Archiv angibt.";
      break;
    }
    run.Progress(static_cast<int>(done * 1000 / (total ? total : 1)), 1000);
  }
  if (f && n < 0) {
    zip_error_t* e = ::zip_file_get_error(f);
    damaged = ZipEntryFailure(::zip_error_code_zip(e), 0);
  }
  if (f) ::zip_fclose(f);
  // mkstemp makes files for the owner only; restored files get the usual mode.
  ::fchmod(fd, ModeUnderUmask(0644));
  if (::close(fd) != 0 && !writeError) writeError = errno;
  if (!damaged.empty() || writeError) {
    std::remove(temp.c_str());
    if (writeError)
      throw EInOutError("Zieldatei " + dir + name + " kann nicht beschrieben werden. " + SystemReason(writeError));
    return damaged;
  }
  if (std::rename(temp.c_str(), (dir + name).c_str()) != 0) {
    const int err = errno;
    std::remove(temp.c_str());
    throw EInOutError("Zieldatei " + dir + name + " kann nicht beschrieben werden. " + SystemReason(err));
  }
  return {};
}

// The entry is encrypted (a password the program never asks for).
bool IsEncrypted(zip_t* z, zip_uint64_t index) {
  zip_stat_t st;
  ::zip_stat_init(&st);
  return ::zip_stat_index(z, index, 0, &st) == 0 && (st.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
         st.encryption_method != ZIP_EM_NONE;
}

// The entries the restore would write, with their declared sizes.
std::vector<TPlannedFile> PlannedFiles(zip_t* z, const TRestoreRequest& request) {
  std::vector<TPlannedFile> files;
  const zip_int64_t count = ::zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* raw = ::zip_get_name(z, index, 0);
    const std::string name = raw ? raw : "";
    if (!IsPlainEntryName(name) || IsLinkOrDirectoryEntry(z, index, name) || IsEncrypted(z, index)) continue;
    const bool data = IsDatabaseFileName(name);
    if (data ? !request.withData : !request.withMedia) continue;
    zip_stat_t st;
    ::zip_stat_init(&st);
    if (::zip_stat_index(z, index, 0, &st) != 0) continue;
    files.push_back({name, data ? request.dataDir : request.mediaDir, st.size, st.comp_size});
  }
  return files;
}

// Per existing media file: Ja replaces it, Nein keeps it, Abbrechen keeps
// it and every further one, Alle replaces it and every further one.
class TReplaceQuestion {
 public:
  bool Replace(const std::string& path) {
    if (all_) return true;
    if (none_) return false;
    switch (Prompter().Ask(PromptKind::Confirmation, "Soll " + path + " überschrieben werden?",
                           PromptButtons::YesNoCancelAll)) {
      case PromptAnswer::Yes: return true;
      case PromptAnswer::All: all_ = true; return true;
      case PromptAnswer::Cancel: none_ = true; return false;
      default: return false;
    }
  }

 private:
  bool all_ = false;
  bool none_ = false;
};

void AdjustProjectFiles(const TRestoreRequest& request, const TRestoreReport& report, const std::string& oldDataDir) {
  for (const std::string& project : report.projectFiles) {
    TIniFile ini(project);
    std::string media;
    if (request.withMedia && request.adjustConfig && !request.mediaDir.empty()) {
      media = IncludeTrailingSeparator(ExpandFileName(request.mediaDir));
    } else {
      // Without restored media, a media directory inside the old database
      // directory is taken to have moved with it.
      const std::string stored = ini.ReadString("Verzeichnisse", "Media-Dir", "");
      if (stored.empty() || stored.front() != '/') continue;
      media = FollowedMediaDir(IncludeTrailingSeparator(stored), oldDataDir, request.dataDir);
      if (media == IncludeTrailingSeparator(stored)) continue;
    }
    // Relative when inside the database folder, so that it moves with it again.
    ini.WriteString("Verzeichnisse", "Media-Dir", StoredMediaDir(media, request.dataDir));
    ini.UpdateFile();
  }
}

}  // namespace

std::vector<std::string> ExistingDatabaseFiles(const std::string& dir) {
  return DatabaseFilesIn(IncludeTrailingSeparator(dir));
}

std::string ExistingDataWarning(const std::string& dir) {
  return "Achtung: In Ihrem Verzeichnis " + dir +
         " befinden sich bereits Orvelin-Daten! \n\r"
         "Wenn Sie mit \"OK\" fortfahren, werden diese Daten ohne Warnung überschrieben. \n\r"
         "Wählen Sie \"Abbrechen\" um ein anderes Verzeichnis auszuwählen!";
}

bool ConfirmRestoreOver(const std::string& dir) {
  if (ExistingDatabaseFiles(dir).empty()) return true;
  return Prompter().Ask(PromptKind::Warning, ExistingDataWarning(dir), PromptButtons::OkCancel) == PromptAnswer::Ok;
}

namespace {

TRestoreReport Restore(TRestoreRequest& request, TMadeDirectories& made, IRunProgress& run) {
  if (request.withData) {
    request.dataDir = IncludeTrailingSeparator(ExpandFileName(request.dataDir));
    MakeDirectory(request.dataDir, "Daten-Verzeichnis", made);
  }
  if (request.withMedia) {
    request.mediaDir = IncludeTrailingSeparator(ExpandFileName(request.mediaDir));
    MakeDirectory(request.mediaDir, "Media-Verzeichnis", made);
  }
  TRestoreReport report;
  std::string oldDataDir;
  try {
    TZipHandle archive(request.archive, TZipHandle::Mode::Read);
    zip_t* z = archive.Get();
    int commentLength = 0;
    if (const char* comment = ::zip_get_archive_comment(z, &commentLength, 0))
      oldDataDir = DataDirOfComment(std::string(comment, static_cast<std::size_t>(commentLength)));
    const zip_int64_t count = ::zip_get_num_entries(z, 0);
    const std::vector<TPlannedFile> planned = PlannedFiles(z, request);
    CheckRestoreSizes(planned, request.limits);
    std::uint64_t total = 0;
    for (const TPlannedFile& f : planned) total += f.size;
    std::uint64_t done = 0;
    TReplaceQuestion question;
    run.Status("Lese Archiv...");
    for (zip_int64_t i = 0; i < count; ++i) {
      if (run.StopWanted()) {
        report.stopped = true;
        break;
      }
      const auto index = static_cast<zip_uint64_t>(i);
      const char* raw = ::zip_get_name(z, index, 0);
      const std::string name = raw ? raw : "";
      if (!IsPlainEntryName(name) || IsLinkOrDirectoryEntry(z, index, name)) {
        report.refused.push_back(name);
        continue;
      }
      const bool data = IsDatabaseFileName(name);
      if (data ? !request.withData : !request.withMedia) continue;
      if (IsEncrypted(z, index)) {
        report.damaged.push_back({name, kEncryptedEntry});
        continue;
      }
      if (!data && FileExists(request.mediaDir + name) && !question.Replace(request.mediaDir + name)) {
        report.keptMedia.push_back(name);
        continue;
      }
      const std::string& into = data ? request.dataDir : request.mediaDir;
      const std::string damaged = Extract(z, index, into, name, run, done, total);
      if (!damaged.empty()) {
        report.damaged.push_back({name, damaged});
        continue;
      }
      report.restored.push_back(name);
      ++(data ? report.databaseFiles : report.mediaFiles);
      if (data && DatabasePatternIndex(name) == 0) report.projectFiles.push_back(request.dataDir + name);
    }
  } catch (const EOrvelin& e) {
    throw EInOutError(std::string(kFailed) + "\n" + e.what());
  }
  Log("Unzip database status =0");
  if (!report.stopped) AdjustProjectFiles(request, report, oldDataDir);
  run.Status("");
  return report;
}

}  // namespace

TRestoreReport RestoreArchive(const TRestoreRequest& given, IRunProgress& run) {
  TRestoreRequest request = given;
  TMadeDirectories made;
  try {
    TRestoreReport report = Restore(request, made, run);
    // A stopped restore keeps what it wrote, but no directory it made for nothing.
    if (report.stopped) made.RemoveEmpty();
    return report;
  } catch (...) {
    made.RemoveEmpty();
    throw;
  }
}

std::vector<std::string> RestoreReportLines(const TRestoreReport& report) {
  std::vector<std::string> lines;
  if (report.stopped) lines.push_back("Das Einlesen wurde abgebrochen; die bisher eingelesenen Dateien bleiben.");
  else if (!report.damaged.empty()) lines.push_back("Archiv-Datei wurde nur teilweise eingelesen.");
  else lines.push_back("Archiv-Datei wurde erfolgreich eingelesen.");
  lines.push_back("Datenbank-Dateien: " + std::to_string(report.databaseFiles) +
                  ", Media-Dateien: " + std::to_string(report.mediaFiles));
  if (!report.keptMedia.empty()) {
    lines.push_back("Vorhandene Media-Dateien behalten:");
    for (const std::string& name : report.keptMedia) lines.push_back("  " + name);
  }
  if (!report.damaged.empty()) {
    // Which files came back matters when some did not.
    lines.push_back("Eingelesen:");
    for (const std::string& name : report.restored) lines.push_back("  " + name);
    lines.push_back("Nicht eingelesen, weil beschädigt oder verschlüsselt:");
    for (const auto& [name, reason] : report.damaged) lines.push_back("  " + name + ": " + reason);
  }
  if (!report.refused.empty()) {
    lines.push_back("Nicht eingelesen, weil kein einfacher Dateiname:");
    for (const std::string& name : report.refused) lines.push_back("  " + name);
  }
  return lines;
}

std::string ChooseRestoredProject(const TRestoreReport& report) {
  if (report.projectFiles.size() <= 1) return report.projectFiles.empty() ? std::string() : report.projectFiles[0];
  for (const std::string& project : report.projectFiles)
    if (Prompter().Ask(
            PromptKind::Confirmation,
            "Das Archiv enthält mehrere Projektdateien. Soll " + ExtractFileName(project) + " geöffnet werden?",
            PromptButtons::YesNo) == PromptAnswer::Yes)
      return project;
  return {};
}

#include "archive/BackupRun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "archive/ArchiveCheck.h"
#include "core/Errors.h"
#include "core/FileHelpers.h"
#include "core/Paths.h"
#include "core/ZipHandle.h"

namespace {

constexpr const char* kFailed = "Archiv-Datei konnte nicht geschrieben werden!";
constexpr const char* kCommentKey = "Orvelin-Datenverzeichnis=";

struct RunState {
  IRunProgress* run;
  bool stopped = false;
};

// A new, empty file beside the target, so that the final rename stays on
// one file system; its name starts with '.' to keep it out of listings.
std::string TemporaryBeside(const std::string& target) {
  std::string pattern = ExtractFilePath(target) + "." + ExtractFileName(target) + ".XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) throw EInOutError(std::string(kFailed) + "\nZieldatei " + target + " kann nicht geöffnet werden.");
  // The archive keeps the mode of this file: the user's default, as every other file the program writes.
  ::fchmod(fd, ModeUnderUmask(0666));
  ::close(fd);
  return pattern;
}

// Temporary archives of this target that a backup killed before its end
// left beside it: ours ("." + name + "." + six characters) and the zip
// library's inside it (six more after a dot). One untouched for a minute is
// no running backup's.
void RemoveStaleTemporaries(const std::string& target) {
  namespace fs = std::filesystem;
  const std::string prefix = "." + ExtractFileName(target) + ".";
  const auto six = [](std::string_view s) {
    return s.size() == 6 &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
  };
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(ExtractFilePath(target), ec)) {
    const std::string name = e.path().filename().string();
    if (!name.starts_with(prefix) || !e.is_regular_file(ec)) continue;
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    if (!six(rest) && !(rest.size() == 13 && six(rest.substr(0, 6)) && rest[6] == '.' && six(rest.substr(7)))) continue;
    const auto written = e.last_write_time(ec);
    if (ec || fs::file_time_type::clock::now() - written < std::chrono::minutes(1)) continue;
    fs::remove(e.path(), ec);
  }
}

void AddFiles(TZipHandle& archive, const TBackupPlan& plan) {
  zip_t* z = archive.Get();
  for (const TArchiveFile& file : plan.files) {
    zip_source_t* source = ::zip_source_file_create(file.path.c_str(), 0, -1, nullptr);
    if (!source) throw EInOutError("Quell-Datei " + file.path + " kann nicht geöffnet werden.");
    const zip_int64_t index = ::zip_file_add(z, file.entry.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      ::zip_source_free(source);
      throw EInOutError(file.entry + ": " + archive.LastError());
    }
    if (file.media) ::zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    else ::zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
  }
}

}  // namespace

std::string ArchiveComment(const std::string& dataDir) { return kCommentKey + dataDir; }

std::string DataDirOfComment(const std::string& comment) {
  const std::string key = kCommentKey;
  return comment.starts_with(key) ? comment.substr(key.size()) : std::string();
}

void MakeBackupDirectory(const std::string& archivePath, TMadeDirectories& made) {
  const std::string dir = ExtractFilePath(ExpandFileName(archivePath));
  if (!made.Make(dir))
    throw EInOutError("Sicherungs-Verzeichnis \"" + dir +
                      "\" konnte nicht erstellt werden. Bitte wählen Sie ein anderes Verzeichnis!");
}

TBackupReport WriteBackup(const TBackupPlan& plan, const std::string& archivePath, IRunProgress& run) {
  const std::string target = ExpandFileName(archivePath);
  TBackupReport report;
  report.leftOut = plan.leftOut;
  report.mediaDir = plan.mediaDir;
  report.strayMedia = plan.strayMedia;
  for (const TArchiveFile& f : plan.files) ++(f.media ? report.mediaFiles : report.databaseFiles);

  TMadeDirectories made;
  MakeBackupDirectory(target, made);
  std::string temp;
  RunState state{&run};
  try {
    RemoveStaleTemporaries(target);
    temp = TemporaryBeside(target);
    {
      TZipHandle archive(temp, TZipHandle::Mode::Create);
      zip_t* z = archive.Get();
      AddFiles(archive, plan);
      const std::string comment = ArchiveComment(plan.dataDir);
      ::zip_set_archive_comment(z, comment.c_str(), static_cast<zip_uint16_t>(comment.size()));
      ::zip_register_progress_callback_with_state(
          z, 0.001,
          [](zip_t*, double done, void* ud) {
            static_cast<RunState*>(ud)->run->Progress(static_cast<int>(done * 1000), 1000);
          },
          nullptr, &state);
      ::zip_register_cancel_callback_with_state(
          z,
          [](zip_t*, void* ud) {
            auto* s = static_cast<RunState*>(ud);
            if (s->run->StopWanted()) s->stopped = true;
            return s->stopped ? 1 : 0;
          },
          nullptr, &state);
      run.Status("Schreibe Archiv...");
      if (plan.files.empty()) {
        // libzip writes no file for an empty archive; an empty zip is still one.
        static const char kEmptyZip[22] = {'P', 'K', 5, 6};
        std::FILE* f = std::fopen(temp.c_str(), "wb");
        if (!f || std::fwrite(kEmptyZip, 1, sizeof kEmptyZip, f) != sizeof kEmptyZip) {
          if (f) std::fclose(f);
          throw EInOutError("Die Archiv-Datei " + target + " konnte nicht geschrieben werden.");
        }
        std::fclose(f);
      } else {
        archive.Commit(target);
      }
    }
    if (state.stopped) throw EInOutError("");
    CheckArchive(temp, plan.files, run);
    if (std::rename(temp.c_str(), target.c_str()) != 0)
      throw EInOutError("Zieldatei " + target + " kann nicht beschrieben werden.");
  } catch (const EOrvelin& e) {
    if (!temp.empty()) std::remove(temp.c_str());
    made.RemoveEmpty();
    if (state.stopped) {
      report.stopped = true;
      return report;
    }
    throw EInOutError(std::string(kFailed) + "\n" + e.what());
  }
  run.Status("");
  return report;
}

std::vector<std::string> BackupReportLines(const TBackupReport& report) {
  std::vector<std::string> lines;
  if (report.stopped) {
    lines.push_back("Die Sicherung wurde abgebrochen; es wurde keine Archiv-Datei geschrieben.");
    return lines;
  }
  // Media left behind make no plain success: the user would trust an
  // archive without them.
  const bool allMedia = report.leftOut.empty() && report.strayMedia.empty();
  lines.push_back(allMedia ? "Archiv-Datei wurde erfolgreich geschrieben."
                           : "Archiv-Datei wurde geschrieben, doch nicht alle Media-Dateien sind darin.");
  lines.push_back("Datenbank-Dateien: " + std::to_string(report.databaseFiles) +
                  ", Media-Dateien: " + std::to_string(report.mediaFiles));
  if (!report.leftOut.empty()) {
    lines.push_back("Nicht gesichert, weil nicht direkt im Media-Verzeichnis:");
    for (const std::string& name : report.leftOut) lines.push_back("  " + name);
  }
  if (!report.strayMedia.empty()) {
    lines.push_back("Nicht gesichert, weil das Media-Verzeichnis \"" + report.mediaDir +
                    "\" nicht zu ihnen führt: Media-Dateien im Datenbank-Verzeichnis");
    for (const auto& [folder, count] : report.strayMedia)
      lines.push_back("  " + folder + " (" + std::to_string(count) + (count == 1 ? " Datei)" : " Dateien)"));
    lines.push_back("Prüfen Sie das Media-Verzeichnis in den \"Allgemeinen Einstellungen\".");
  }
  return lines;
}

/*
 * Command-line backup and restore. Each command checks its arguments, installs a TPlainHost for
 * the time of the work, runs the archive code with terminal progress, and prints the report lines.
 * The host is reset to none on success and before any exception passes on, so the global never
 * points at the destroyed local.
 */
#include "cli/ArchiveCommands.h"

#include <cctype>
#include <cstdint>
#include <iostream>

#include "archive/ArchiveRuns.h"
#include "core/Errors.h"
#include "core/FileHelpers.h"
#include "core/Host.h"
#include "core/Paths.h"
#include "core/TerminalProgress.h"

namespace {

void Print(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::cout << line << '\n';
}

// "20000", "1440K", "650M", "4G" (units of 1024) as bytes.
std::uint64_t PieceSize(const std::string& text) {
  const std::string invalid =
      "Die Grösse der Teile \"" + text + "\" ist ungültig; erwartet wird eine Zahl, z.B. 20000, 1440K oder 650M.";
  // Accepts up to 12 leading digits and at most one unit letter; "650M" gives 650 << 20 =
  // 681574400.
  std::size_t digits = 0;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  if (digits == 0 || digits > 12 || text.size() > digits + 1) throw EInOutError(invalid);
  std::uint64_t size = std::stoull(text.substr(0, digits));
  if (digits < text.size()) {
    int shift = 0;
    switch (std::toupper(static_cast<unsigned char>(text[digits]))) {
      case 'K': shift = 10; break;
      case 'M': shift = 20; break;
      case 'G': shift = 30; break;
      default: throw EInOutError(invalid);
    }
    // Twelve digits shifted by 30 could exceed 64 bits, so larger values are refused.
    if (size > (UINT64_MAX >> shift)) throw EInOutError(invalid);
    size <<= shift;
  }
  // Also rejects "0K" and similar values.
  if (size == 0) throw EInOutError("Die Grösse der Teile muss grösser als 0 sein.");
  return size;
}

}  // namespace

int BackupCommand(const std::vector<std::string>& args) {
  // "--teile" is only accepted as the third argument; 0 stands for no piece size.
  if (args.size() != 2 && !(args.size() == 4 && args[2] == "--teile")) return 2;
  const std::string& projectFile = args[0];
  const std::string& archive = args[1];
  const std::uint64_t pieceSize = args.size() == 4 ? PieceSize(args[3]) : 0;
  // Checked before the host is installed.
  if (!FileExists(projectFile)) throw EConfiguration("Die Projektdatei " + projectFile + " existiert nicht.");
  TPlainHost host(false);
  SetHost(&host);
  try {
    const TBackupPlan plan = MakeBackupPlan(projectFile, true, true, archive);
    TTerminalProgress progress;
    const TBackupReport report = WriteBackupAt(plan, archive, pieceSize, progress);
    progress.ClearLine();
    SetHost(nullptr);
    Print(BackupReportLines(report));
    for (const std::string& piece : report.pieces) std::cout << "Teil: " << piece << '\n';
    // Status 1 when the backup stopped.
    return report.stopped ? 1 : 0;
  } catch (...) {
    SetHost(nullptr);
    throw;
  }
}

int RestoreCommand(const std::string& archive, const std::string& targetDir) {
  if (!FileExists(archive)) throw EInOutError("Die Archiv-Datei " + archive + " existiert nicht.");
  TRestoreRequest request;
  // The trailing separator lets "media/" be appended directly.
  request.dataDir = IncludeTrailingSeparator(ExpandFileName(targetDir));
  request.mediaDir = request.dataDir + "media/";
  // Returns 1 before any work when the confirmation refuses.
  if (!ConfirmRestoreOver(request.dataDir)) return 1;
  TPlainHost host(false);
  SetHost(&host);
  try {
    request.archive = archive;
    TTerminalProgress progress;
    const TRestoreReport report = RestoreChosenArchive(request, progress);
    progress.ClearLine();
    SetHost(nullptr);
    Print(RestoreReportLines(report));
    for (const std::string& project : report.projectFiles) std::cout << "Projektdatei: " << project << '\n';
    // Status 1 when restoring stopped or any entry was damaged.
    return report.stopped || !report.damaged.empty() ? 1 : 0;
  } catch (...) {
    SetHost(nullptr);
    throw;
  }
}

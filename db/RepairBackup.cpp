#include "db/RepairBackup.h"

#include <filesystem>
#include <fstream>

#include "core/Errors.h"
#include "core/FileHelpers.h"

namespace fs = std::filesystem;

namespace {

bool SameBytes(const std::string& a, const std::string& b) {
  std::error_code ec1, ec2;
  if (fs::file_size(a, ec1) != fs::file_size(b, ec2) || ec1 || ec2) return false;
  std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
  if (!fa || !fb) return false;
  char ba[1 << 16], bb[1 << 16];
  while (fa && fb) {
    fa.read(ba, sizeof ba);
    fb.read(bb, sizeof bb);
    if (fa.gcount() != fb.gcount() || !std::equal(ba, ba + fa.gcount(), bb)) return false;
  }
  return fa.eof() && fb.eof();
}

}  // namespace

int CopyDatabaseAside(const std::string& dir, const std::string& backupDir, const TFileCopier& copier) {
  std::error_code ec;
  if (!fs::create_directory(backupDir, ec))
    throw EInOutError("Das Verzeichnis \"" + backupDir + "\" für die Sicherungskopie konnte nicht erstellt werden.");
  int copied = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    if (!e.is_regular_file()) continue;
    const std::string src = e.path().string();
    const std::string dst = (fs::path(backupDir) / e.path().filename()).string();
    const bool ok = copier ? copier(src, dst) : CopyFileNoOverwrite(src, dst);
    if (!ok || !SameBytes(src, dst))
      throw EInOutError("Die Datei \"" + src + "\" konnte nicht ins Verzeichnis \"" + backupDir +
                        "\" kopiert werden. Die Reparatur wird abgebrochen; es wurde nichts verändert.");
    ++copied;
  }
  if (ec) throw EInOutError("Das Verzeichnis \"" + dir + "\" konnte nicht gelesen werden: " + ec.message());
  return copied;
}

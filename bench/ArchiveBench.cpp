// archive_bench: times the backup of a synthetic database of 100,000
// persons with 5,000 media files of 100 KB each (the media rows point at
// them), and its restore into a new directory; both within 10 s. Run on
// demand; it prints figures and never fails on them.
//   archive_bench [--persons N] [--media M] [--keep DIR]
// --keep leaves the database in DIR; a later run with the same DIR reuses it.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "archive/BackupPlan.h"
#include "archive/BackupRun.h"
#include "archive/RestoreRun.h"
#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "db/PersonRows.h"
#include "db/Schema.h"
#include "db/Sqlite.h"

namespace {

constexpr std::size_t kMediaBytes = 100 * 1024;

// Pictures are compressed already: their bytes are random.
void WriteMedia(const std::string& mediaDir, int count) {
  std::filesystem::create_directories(mediaDir);
  std::mt19937 random(20261213);
  std::string bytes(kMediaBytes, '\0');
  for (int i = 1; i <= count; ++i) {
    const std::string path = mediaDir + "p" + std::to_string(i) + ".jpg";
    if (std::filesystem::exists(path)) continue;
    for (char& c : bytes) c = static_cast<char>(random());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
}

void AddMediaRows(TAhnenDB& db, int count) {
  auto tx = db.Transaction();
  TStatement media(db.Connection(), "INSERT INTO " + TableName(TableId::Media) +
                                        " (\"Id\", \"File\", \"Title\") VALUES (?1, 'p' || ?1 || '.jpg', 'Portrait')");
  for (int id = 1; id <= count; ++id) media.Reset(), media.Bind(1, id).Run();
  tx->Commit();
}

}  // namespace

int main(int argc, char* argv[]) {
  int mediaCount = 5000;
  const TBenchOption own = [&](const std::string& option, const char* value) {
    if (option != "--media") return false;
    mediaCount = std::atoi(value);
    return true;
  };
  return BenchMain(argc, argv, "orvelin-archivebench", own, [&](TBenchRun& run) {
    const std::string project = SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& db) {
      FillSyntheticDb(db, run.size);
      AddMediaRows(db, mediaCount);
    });
    const std::string dataDir = run.dir + "db/";
    WriteMedia(dataDir + "media/", mediaCount);

    const std::string archive = run.dir + "sicherung.zip";
    auto started = Clock::now();
    const TBackupPlan plan = MakeBackupPlan(project, true, true, archive);
    const TBackupReport written = WriteBackup(plan, archive, UnwatchedRun());
    Line("backup (plan, write, check, rename)", Seconds(started), "s", "<= 10 s");
    std::cout << "  " << written.databaseFiles << " database files, " << written.mediaFiles << " media files, "
              << plan.TotalBytes() / 1000000 << " MB in, " << std::filesystem::file_size(archive) / 1000000
              << " MB archive\n";

    const std::string target = run.dir + "zurueck/";
    std::filesystem::remove_all(target);
    TRestoreRequest request;
    request.archive = archive;
    request.dataDir = target;
    request.mediaDir = target + "media/";
    started = Clock::now();
    const TRestoreReport restored = RestoreArchive(request, UnwatchedRun());
    Line("restore into a new directory", Seconds(started), "s", "<= 10 s");
    std::cout << "  " << restored.databaseFiles << " database files, " << restored.mediaFiles << " media files\n";
    std::filesystem::remove_all(target);
    std::filesystem::remove(archive);
    std::cout << "peak memory (ru_maxrss)             " << PeakRssMb() << " MB\n";
  });
}

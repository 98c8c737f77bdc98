// The configuration's link to the open database (core/DatabaseLink.h), and
// the two globals it joins.
#include "core/DatabaseLink.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include "core/Configuration.h"
#include "core/Paths.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"
#include "db/Schema.h"

// Defined here, AhnenDB before Config, so that it outlives it at exit: the
// configuration releases the database when it goes, also through exit().
std::unique_ptr<TAhnenDB> AhnenDB;
std::unique_ptr<TConfiguration> Config;

namespace {

class TAhnenDBLink : public IDatabaseLink {
 public:
  void Open(const std::string& dbPath) override { AhnenDB = std::make_unique<TAhnenDB>(dbPath); }
  void Close() override {
    if (!AhnenDB) return;
    AhnenDB->Close();
    AhnenDB.reset();
  }
  void Release() override { AhnenDB.reset(); }
  bool IsOpen() const override { return AhnenDB != nullptr; }
  bool FilesWritable(const std::string& dbPath) const override {
    struct statvfs fs {};
    if (::statvfs(dbPath.c_str(), &fs) == 0 && (fs.f_flag & ST_RDONLY)) return false;
    if (::access(dbPath.c_str(), W_OK) != 0) return false;
    for (const TableId id : AllTables()) {
      const std::string file = TableFilePath(dbPath, TableDef(id).file);
      if (FileExists(file) && ::access(file.c_str(), W_OK) != 0) return false;
    }
    return true;
  }
  bool KeywordTableCreated() const override { return AhnenDB && AhnenDB->KeywordTableCreated; }
  void LoadSelection(const std::string& dbPath) override { LoadDatabaseSelection(dbPath); }
  void SaveSelection(const std::string& dbPath) override { SaveDatabaseSelection(dbPath); }
  void ForgetSelection() override {
    ClearSelection();
    SetSelectionChanged(false);
  }
};

}  // namespace

IDatabaseLink& DatabaseLink() {
  static TAhnenDBLink link;
  return link;
}

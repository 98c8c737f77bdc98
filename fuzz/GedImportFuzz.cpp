// Imports arbitrary bytes as a GEDCOM file into a database, with the
// options taken from the first byte. The tables are emptied after each
// input so that every run starts alike and the database stays small.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/Configuration.h"
#include "core/Errors.h"
#include "db/AhnenDB.h"
#include "db/Schema.h"
#include "exchange/gedcom/GedImport.h"
#include "fuzz/FuzzSupport.h"

namespace {

struct TQuietImport : IGedRunReport {
  void AddMessage(const std::string&) override {}
};

struct TNamer : IGedTagNamer {
  std::string NameTag(const std::string& tag, const std::string&) override { return tag; }
};

std::string dir;

void Open() {
  std::string templ = (std::filesystem::temp_directory_path() / "orvelin-fuzz-XXXXXX").string();
  if (!::mkdtemp(templ.data())) std::abort();
  dir = templ + "/";
  ::setenv("XDG_CONFIG_HOME", (dir + "config").c_str(), 1);
  CreateDatabaseFiles(dir, dir);
  std::ofstream(dir + "Fuzz.ov", std::ios::binary) << "[Allgemein]\r\nTitel=Fuzz\r\n";
  Config = std::make_unique<TConfiguration>(dir + "Fuzz.ov");
  // Closed before the statics it uses are gone, as the programs close it.
  std::atexit([] {
    Config->CloseDatabase();
    Config.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  });
  // A crash loses nothing here; waiting for the disk at each commit would
  // only slow the runs down.
  for (TableId t : AllTables())
    AhnenDB->Connection().Exec(std::string("PRAGMA ") + TableDef(t).schema + ".synchronous = OFF");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TQuietHost host;
  static TQuietPrompter prompter;
  static TQuietImport progress;
  static TNamer namer;
  if (dir.empty()) {
    SetHost(&host);
    SetPrompter(&prompter);
    Open();
  }
  const unsigned flags = size > 0 ? data[0] : 0;
  const std::string file = dir + "input.ged";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << Bytes(data, size);
  try {
    TGedImport import(file);
    TGedImportOptions& o = import.Options();
    o.ReadRefnTags = flags & 1;
    o.AhnenWinFields = flags & 2;
    o.ConvertDosToAnsi = flags & 4;
    o.NationalityToBuergerort = flags & 8;
    o.AskTagTranslation = flags & 16;
    o.UserDefTags = static_cast<TUserDefTags>((flags >> 5) % 3);
    import.Run(progress, &namer);
  } catch (const EOrvelin&) {
  }
  TSqliteConnection& c = AhnenDB->Connection();
  for (TableId t : AllTables()) c.Exec("DELETE FROM " + TableDef(t).Qualified());
  return 0;
}

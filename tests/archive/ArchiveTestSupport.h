// What the archive tests share: a database with rows in all eight tables,
// helper lists, a change log and media files (binary, of several sizes),
// closed again so that its files can be archived; reading a table row by
// row; and zip files made entry by entry, links and hostile names included.
#pragma once

#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/FileHelpers.h"
#include "core/IniFile.h"
#include "core/Paths.h"
#include "core/TextFile.h"
#include "tests/db/DbTestSupport.h"

using TRows = std::vector<std::vector<std::string>>;

// Every row of the table in its file in dir, every column as text, in
// rowid order.
TRows TableRows(const std::string& dir, const std::string& file, const std::string& table);
// Every file of dir (not recursive), sorted: name -> bytes.
std::vector<std::pair<std::string, std::string>> DirectoryFiles(const std::string& dir);
// Every path below dir, directories with a trailing '/', sorted.
std::vector<std::string> TreeBelow(const std::string& dir);

struct TZipEntry {
  std::string name;
  std::string bytes;  // for a link: its target
  bool link = false;
  bool stored = false;  // uncompressed, so that its bytes stand in the file as they are
};
void MakeZip(const std::string& path, const std::vector<TZipEntry>& entries);
// The entry names of a zip file in order.
std::vector<std::string> ZipEntryNames(const std::string& path);

class ArchiveTest : public DbTest {
 protected:
  void SetUp() override;
  // Rows in every table, the lists, media files in dir + "media/"; then the
  // database is closed.
  void FillAndClose();
  // Closes the database (Config gone).
  void Close();
  std::string mediaDir;
};

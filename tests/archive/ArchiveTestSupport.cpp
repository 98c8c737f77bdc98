#include "tests/archive/ArchiveTestSupport.h"

#include <dirent.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>

#include "core/Configuration.h"
#include "db/Schema.h"
#include "db/Sqlite.h"

TRows TableRows(const std::string& dir, const std::string& file, const std::string& table) {
  TSqliteConnection c(dir + file, false);
  TStatement st(c, "SELECT * FROM \"" + table + "\" ORDER BY rowid");
  TRows rows;
  while (st.Step()) {
    std::vector<std::string> row;
    for (int i = 0; i < st.ColumnCount(); ++i) row.push_back(st.IsNull(i) ? "<NULL>" : st.Text(i));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::pair<std::string, std::string>> DirectoryFiles(const std::string& dir) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    const std::string name = e.path().filename().string();
    files.emplace_back(name, ReadFileBytes(dir + name));
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> TreeBelow(const std::string& dir) {
  std::vector<std::string> paths;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    std::string p = e.path().string();
    if (e.is_directory() && !e.is_symlink()) p += '/';
    paths.push_back(p);
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

void MakeZip(const std::string& path, const std::vector<TZipEntry>& entries) {
  int error = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(z, nullptr);
  for (const TZipEntry& e : entries) {
    zip_source_t* s = zip_source_buffer(z, e.bytes.data(), e.bytes.size(), 0);
    const zip_int64_t i = zip_file_add(z, e.name.c_str(), s, ZIP_FL_ENC_RAW);
    ASSERT_GE(i, 0) << e.name;
    if (e.stored) zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
    if (e.link)
      zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
  }
  ASSERT_EQ(zip_close(z), 0);
}

std::vector<std::string> ZipEntryNames(const std::string& path) {
  int error = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &error);
  std::vector<std::string> names;
  if (!z) return names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
    names.push_back(zip_get_name(z, static_cast<zip_uint64_t>(i), 0));
  zip_discard(z);
  return names;
}

void ArchiveTest::SetUp() {
  DbTest::SetUp();
  mediaDir = dir.File("media/");
  std::filesystem::create_directories(mediaDir);
}

void ArchiveTest::Close() {
  if (!Config) return;
  Config->CloseDatabase();
  Config.reset();
}

void ArchiveTest::FillAndClose() {
  TSqliteConnection& c = db().Connection();
  c.Exec("INSERT INTO " + TableDef(TableId::Person).Qualified() +
         " (\"Id\", \"Vorname\", \"Nachname\") VALUES (1, 'Jörg', 'Müller'), (2, 'Anna', 'Bühler'), (3, 'Zoë', '')");
  c.Exec("INSERT INTO " + TableDef(TableId::Media).Qualified() +
         " (\"Id\", \"File\", \"Title\") VALUES (1, 'hochzeit.jpg', 'Hochzeit'), (2, 'stimme.ogg', 'Ton')");
  for (TableId t : AllTables())
    if (t != TableId::Person && t != TableId::Media)
      c.Exec("INSERT INTO " + TableDef(t).Qualified() + " DEFAULT VALUES");
  dir.Write("ort.lst", "Zürich\r\nBern\r\n");
  dir.Write("name.lst", "Müller\r\n");
  std::string binary;
  for (int i = 0; i < 70000; ++i) binary += static_cast<char>((i * 7919) % 256);
  dir.Write("media/hochzeit.jpg", binary);
  dir.Write("media/stimme.ogg", std::string(3, '\0') + "ogg");
  dir.Write("media/leer.txt", "");
  Close();
}

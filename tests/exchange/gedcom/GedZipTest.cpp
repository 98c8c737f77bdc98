// GEDZIP archives: the export packs "gedcom.ged" with the media files of the
// persons, the import copies the media the file names into the media
// directory, and names that would lead out of it are refused.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "core/DisplaySettings.h"
#include "db/KeptLines.h"
#include "db/Schema.h"
#include "exchange/gedcom/GedZip.h"
#include "tests/exchange/gedcom/ExchangeTestSupport.h"
#include "tests/exchange/gedcom/GedExportTestSupport.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string, so a
// comparison with expected bytes also fails when the file is missing.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates any missing parent directories and then replaces the file's contents; used both to place
// media files and to write a patched archive back.
void Put(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// name -> bytes of every file entry.
std::map<std::string, std::string> Entries(const std::string& zipPath) {
  // Uses EXPECT_TRUE rather than ASSERT_TRUE because gtest's fatal assertions only work in
  // functions returning void; a failed open gives back an empty map instead.
  std::map<std::string, std::string> entries;
  int error = 0;
  zip_t* z = zip_open(zipPath.c_str(), ZIP_RDONLY, &error);
  EXPECT_TRUE(z) << zipPath;
  if (!z) return entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
    const std::string name = zip_get_name(z, static_cast<zip_uint64_t>(i), 0);
    zip_stat_t st;
    zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
    // The buffer is sized from the uncompressed size the archive states, and zip_fread fills at
    // most that many bytes into it.
    std::string bytes(static_cast<std::size_t>(st.size), '\0');
    zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
    if (f) {
      zip_fread(f, bytes.data(), st.size);
      zip_fclose(f);
    }
    entries[name] = bytes;
  }
  // zip_discard closes the read-only archive without writing anything back.
  zip_discard(z);
  return entries;
}

void WriteZip(const std::string& zipPath, const std::map<std::string, std::string>& entries) {
  int error = 0;
  zip_t* z = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_TRUE(z);
  for (const auto& [name, bytes] : entries) {
    // zip_source_buffer does not copy the bytes, and a freep of 0 leaves them owned by the map;
    // libzip reads them at zip_close, so the map must outlive that call.
    zip_source_t* s = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    // Names go in exactly as given, so that the tests can put names with ".." or a leading "/"
    // into an archive.
    ASSERT_GE(zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8), 0) << name;
  }
  ASSERT_EQ(zip_close(z), 0);
}

class GedZipTest : public GedImportTest {
 protected:
  // The media directory is a global display setting; it points into the test's own directory, and
  // TearDown clears it so that later tests do not inherit it.
  void SetUp() override {
    GedImportTest::SetUp();
    DisplaySettings().mediaDir = dir.File("media/");
  }
  void TearDown() override {
    DisplaySettings().mediaDir.clear();
    GedImportTest::TearDown();
  }
  void Empty() {
    // Empties every table and the kept lines, so that the re-import in the first test starts from
    // an empty database while the archive on disk stays.
    for (TableId id : AllTables()) db().Connection().Exec("DELETE FROM " + TableDef(id).Qualified());
    ClearKeptLines(db());
  }
  int AddMedia(int id, const std::string& file) {
    TMedia m;
    m.Id = id;
    m.Title = "Bild " + file;
    m.File = file;
    db().insertMedia(m);
    return id;
  }
  // Gathers the file names of every person's media and sorts them, so that the comparison does not
  // depend on the order the database returns them in.
  std::vector<std::string> MediaFiles() {
    std::vector<std::string> files;
    for (const auto& p : AllPersons()) {
      const auto media = db().getMediae(*p);
      for (const auto& m : *media) files.push_back(m->File);
    }
    std::sort(files.begin(), files.end());
    return files;
  }
};

TEST_F(GedZipTest, MediaTravelInsideTheArchiveAndArriveInTheMediaDirectory) {
  // One file directly in the media directory and one in a subdirectory, so that both a plain and a
  // nested relative name are exercised.
  Put(dir.File("media/oma.jpg"), "OMA");
  Put(dir.File("media/sub/opa.png"), "OPA");
  Put(dir.File("extern/oma.jpg"), "ANDERE OMA");  // outside, with a name already taken
  TPersonDetail anna;
  anna.Vorname = "Anna";
  anna.Nachname = "Berg";
  db().insert(anna);
  AddMedia(anna.Id, "oma.jpg");
  AddMedia(anna.Id, "sub/opa.png");
  // An absolute path outside the media directory whose base name clashes with "oma.jpg"; the
  // expectations below show that it is packed and named as "media/oma.jpg".
  AddMedia(anna.Id, dir.File("extern/oma.jpg"));
  // No file is created for this name, so the export lists it under missing and packs only the
  // other three.
  AddMedia(anna.Id, "fehlt.jpg");

  TRecordedImport progress;
  const TGedZipExportResult written = RunGedZipExport(db(), dir.File("anna.gdz"), {}, progress);
  EXPECT_EQ(written.media, 3);
  EXPECT_EQ(written.missing, std::vector<std::string>{"fehlt.jpg"});
  const auto entries = Entries(dir.File("anna.gdz"));
  ASSERT_EQ(entries.count("gedcom.ged"), 1u);
  EXPECT_EQ(entries.at("oma.jpg"), "OMA");
  EXPECT_EQ(entries.at("sub/opa.png"), "OPA");
  EXPECT_EQ(entries.at("media/oma.jpg"), "ANDERE OMA");
  const std::string& ged = entries.at("gedcom.ged");
  EXPECT_NE(ged.find("2 VERS 7.0"), std::string::npos);
  // The GEDCOM text inside uses CR LF line ends, and its FILE values are the archive entry names,
  // which the import later looks up.
  EXPECT_NE(ged.find("1 FILE sub/opa.png\r\n"), std::string::npos) << ged;
  EXPECT_NE(ged.find("1 FILE media/oma.jpg\r\n"), std::string::npos) << ged;

  // Into an empty database whose media directory is elsewhere.
  Empty();
  DisplaySettings().mediaDir = dir.File("neu/");
  // The second argument is the target media directory, the same directory the display setting was
  // just pointed at.
  TGedZipImport import(dir.File("anna.gdz"), dir.File("neu/"));
  ASSERT_TRUE(import.Import().Run(progress, &namer).started);
  // CopyMedia runs after the import and returns the lines it reports; the last one carries the
  // count of copied files.
  const std::vector<std::string> said = import.CopyMedia();
  EXPECT_EQ(Bytes(dir.File("neu/oma.jpg")), "OMA");
  EXPECT_EQ(Bytes(dir.File("neu/sub/opa.png")), "OPA");
  EXPECT_EQ(Bytes(dir.File("neu/media/oma.jpg")), "ANDERE OMA");
  // "fehlt.jpg" still comes back as a media record although nothing was packed for it; only its
  // file is absent.
  EXPECT_EQ(MediaFiles(), (std::vector<std::string>{"fehlt.jpg", "media/oma.jpg", "oma.jpg", "sub/opa.png"}));
  EXPECT_EQ(said.back(), "Mediendateien ins Media-Verzeichnis kopiert: 3");
}

TEST_F(GedZipTest, NamesLeadingOutOfTheMediaDirectoryAreRefused) {
  // Four media objects: three names that leave the target directory, by "..", by ".." after a
  // subdirectory, and by an absolute path, plus one ordinary nested name.
  const std::string ged =
      "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 NAME Eve /Slip/\n"
      "1 OBJE @O1@\n1 OBJE @O2@\n1 OBJE @O3@\n1 OBJE @O4@\n"
      "0 @O1@ OBJE\n1 FILE ../boese.jpg\n2 FORM image/jpeg\n"
      "0 @O2@ OBJE\n1 FILE sub/../../boese2.jpg\n2 FORM image/jpeg\n"
      "0 @O3@ OBJE\n1 FILE /tmp/boese3.jpg\n2 FORM image/jpeg\n"
      "0 @O4@ OBJE\n1 FILE gut/bild.jpg\n2 FORM image/jpeg\n0 TRLR\n";
  WriteZip(dir.File("slip.gdz"), {{"gedcom.ged", ged},
                                  {"../boese.jpg", "X"},
                                  {"sub/../../boese2.jpg", "X"},
                                  {"/tmp/boese3.jpg", "X"},
                                  {"gut/bild.jpg", "GUT"}});
  // With "medien/tief/" as the media directory, both "../boese.jpg" and "sub/../../boese2.jpg"
  // would resolve into "medien/", which the checks below look at.
  fs::create_directories(dir.File("medien/tief"));
  TGedZipImport import(dir.File("slip.gdz"), dir.File("medien/tief/"));
  ASSERT_TRUE(import.Import().Run(progress, &namer).started);
  std::string said;
  for (const std::string& line : import.CopyMedia()) said += line + "\n";
  EXPECT_EQ(Bytes(dir.File("medien/tief/gut/bild.jpg")), "GUT");
  EXPECT_FALSE(fs::exists(dir.File("medien/boese.jpg")));
  EXPECT_FALSE(fs::exists(dir.File("boese2.jpg")));
  EXPECT_FALSE(fs::exists(dir.File("medien/boese2.jpg")));
  // The absolute name only fails the test if it holds the bytes this archive would have written,
  // so an unrelated file of that name does not count.
  EXPECT_FALSE(fs::exists("/tmp/boese3.jpg") && Bytes("/tmp/boese3.jpg") == "X");
  for (const char* name : {"../boese.jpg", "sub/../../boese2.jpg", "/tmp/boese3.jpg"})
    EXPECT_NE(said.find(std::string("\"") + name + "\" nicht übernommen"), std::string::npos) << name << "\n" << said;
  // Only the one ordinary file counts as copied.
  EXPECT_NE(said.find("kopiert: 1"), std::string::npos) << said;
}

TEST_F(GedZipTest, AnArchiveWithoutGedcomFileIsRefused) {
  WriteZip(dir.File("leer.gdz"), {{"bild.jpg", "X"}});
  try {
    // Constructing the import already opens the archive and throws EInOutError when no
    // "gedcom.ged" is among its entries.
    TGedZipImport import(dir.File("leer.gdz"), dir.File("media/"));
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find("enthält keine Datei \"gedcom.ged\""), std::string::npos) << e.what();
  }
}

// The sizes of entry, as both headers declare them, set to size while its
// packed bytes stay as they are.
void DeclareSize(const std::string& zipPath, const std::string& entry, std::uint32_t size) {
  // In the ZIP format a local header starts with "PK\3\4" and keeps the uncompressed size at
  // offset 22, the name length at 26 and the name at 30; a central directory entry starts with
  // "PK\1\2" and keeps them at 24, 28 and 46.
  std::string bytes = Bytes(zipPath);
  // Writes v little-endian, the byte order ZIP uses for its numbers.
  const auto put32 = [&bytes](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  const auto get16 = [&bytes](std::size_t at) {
    return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
  };
  int patched = 0;
  // Checks every byte offset; both the name and its stored length must match, so an entry whose
  // name merely begins with entry is left alone.
  for (std::size_t at = 0; at + 46 < bytes.size(); ++at) {
    if (bytes.compare(at, 4, "PK\3\4") == 0 && bytes.compare(at + 30, entry.size(), entry) == 0 &&
        get16(at + 26) == entry.size()) {
      put32(at + 22, size);
      ++patched;
    } else if (bytes.compare(at, 4, "PK\1\2") == 0 && bytes.compare(at + 46, entry.size(), entry) == 0 &&
               get16(at + 28) == entry.size()) {
      put32(at + 24, size);
      ++patched;
    }
  }
  // Exactly one local header and one central directory entry must have been changed.
  ASSERT_EQ(patched, 2) << entry;
  Put(zipPath, bytes);
}

// An archive made to fill the disk: 2 GB declared for a few packed bytes.
void DeclareHuge(const std::string& zipPath, const std::string& entry) { DeclareSize(zipPath, entry, 0x7FFFFFFF); }

class GedZipBomb : public GedZipTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GedZipBomb, IsRefusedBeforeAnythingIsWritten) {
  const std::string entry = GetParam();
  const std::string ged = "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 NAME Eve /Bomb/\n1 OBJE @O1@\n"
                          "0 @O1@ OBJE\n1 FILE bild.jpg\n2 FORM image/jpeg\n0 TRLR\n";
  WriteZip(dir.File("bombe.gdz"), {{"gedcom.ged", ged}, {"bild.jpg", "BILD"}});
  // 0x7FFFFFFF bytes are 2047.999… MB, which the message shows as "2048,0 MB"; against a packed
  // size of a few bytes the ratio is far above 1000.
  DeclareHuge(dir.File("bombe.gdz"), entry);
  try {
    // The refusal comes from the constructor, so neither the import nor CopyMedia runs, which the
    // two checks after the catch confirm.
    TGedZipImport import(dir.File("bombe.gdz"), dir.File("media/"));
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find("Die Datei " + entry + " im Archiv würde beim Einlesen auf 2048,0 MB anwachsen, "
                                         "mehr als das 1000-fache ihrer gepackten Grösse"),
              std::string::npos)
        << e.what();
  }
  EXPECT_FALSE(fs::exists(dir.File("media/bild.jpg")));
  EXPECT_TRUE(AllPersons().empty());
}

// "gedcom.ged" takes twice its size in the temporary directory (the file
// and a 7.0 file's 5.5 form) and may be no larger than the memory: each
// limit just short of and just at what the file of size bytes needs.
struct TUnpackCase {
  const char* name;
  long freeShort;    // bytes less free than twice the size
  long memoryShort;  // bytes less memory than the size; below 0: unknown
  const char* said;  // in the message; empty: imported
};

// The temporary directory is the test's own, so that what is left in it shows.
class GedZipOwnTemp : public GedZipTest {
 protected:
  void SetUp() override {
    GedZipTest::SetUp();
    // Remembers whether TMPDIR was set at all, so that TearDown can either restore the old value
    // or remove the variable.
    if (const char* old = std::getenv("TMPDIR")) oldTemp_ = old;
    fs::create_directories(tempDir);
    ::setenv("TMPDIR", tempDir.c_str(), 1);
  }
  void TearDown() override {
    if (oldTemp_) ::setenv("TMPDIR", oldTemp_->c_str(), 1);
    else ::unsetenv("TMPDIR");
    GedZipTest::TearDown();
  }
  // Called after an import or a refusal to show that no unpacked file was left behind.
  bool TempDirEmpty() const { return fs::is_empty(tempDir); }

  const std::string tempDir = dir.File("tmp/");

 private:
  // Stays empty when TMPDIR was not set before the test.
  std::optional<std::string> oldTemp_;
};

class GedZipUnpackLimit : public GedZipOwnTemp, public ::testing::WithParamInterface<TUnpackCase> {};

TEST_P(GedZipUnpackLimit, RefusesWhatWouldNotFit) {
  const TUnpackCase& c = GetParam();
  const std::string ged = "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 NAME Eve /Gross/\n0 TRLR\n";
  // The file is 63 bytes, so "Fits" reports 126 free bytes and 63 bytes of memory, while
  // "FreeSpaceShort" reports 125 and "MemoryShort" 62.
  const auto size = static_cast<long>(ged.size());
  WriteZip(dir.File("gross.gdz"), {{"gedcom.ged", ged}});
  TGedZipLimits limits;
  std::string askedFor;
  // Records which directory the import asks about, so that the test can check it is the one TMPDIR
  // points to.
  limits.freeSpace = [&](const std::string& where) {
    askedFor = where;
    return static_cast<std::uint64_t>(2 * size - c.freeShort);
  };
  // 0 stands for unknown memory, and the "MemoryUnknown" case expects the import to go ahead then.
  limits.memory = c.memoryShort < 0 ? 0 : static_cast<std::uint64_t>(size - c.memoryShort);
  std::string said;
  try {
    TGedZipImport import(dir.File("gross.gdz"), dir.File("media/"), limits);
    ASSERT_TRUE(import.Import().Run(progress, &namer).started);
  } catch (const EInOutError& e) {
    said = e.what();
  }
  // Refused and accepted cases alike must have asked about the temporary directory and left it
  // empty.
  EXPECT_EQ(askedFor, tempDir);
  EXPECT_TRUE(TempDirEmpty());
  if (*c.said) {
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_NE(said.find("Ein solches Archiv wird nicht eingelesen."), std::string::npos) << said;
    EXPECT_TRUE(AllPersons().empty());
  } else {
    EXPECT_EQ(said, "");
    ASSERT_EQ(AllPersons().size(), 1u);
    EXPECT_EQ(AllPersons()[0]->Nachname, "Gross");
  }
}

// Each refusing case puts one limit one byte below what the file needs, beside cases where
// everything fits; the test names come from the name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, GedZipUnpackLimit,
    ::testing::Values(TUnpackCase{"Fits", 0, 0, ""}, TUnpackCase{"MemoryUnknown", 0, -1, ""},
                      TUnpackCase{"FreeSpaceShort", 1, 0, "nur 0,0 MB frei, nötig wären 2 x 0,0 MB"},
                      TUnpackCase{"MemoryShort", 0, 1, "mehr als der Arbeitsspeicher dieses Rechners"}),
    [](const auto& info) { return std::string(info.param.name); });

// An archive whose "gedcom.ged" gives more bytes than it states: the
// unpacking stops there rather than trust the size the checks were made on.
TEST_F(GedZipOwnTemp, AnEntryLongerThanStatedIsRefusedWhileUnpacked) {
  std::string ged = "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 NAME Eve /Lang/\n";
  while (ged.size() < 300000) ged += "1 NOTE Eine lange Notiz, die sich gut packen lässt\n";
  ged += "0 TRLR\n";
  WriteZip(dir.File("lang.gdz"), {{"gedcom.ged", ged}});
  // The archive now states 100 bytes for "gedcom.ged", little enough to pass every check made on
  // the stated size.
  DeclareSize(dir.File("lang.gdz"), "gedcom.ged", 100);
  try {
    TGedZipImport import(dir.File("lang.gdz"), dir.File("media/"));
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find("Die Datei gedcom.ged im Archiv ist grösser, als das Archiv angibt"),
              std::string::npos)
        << e.what();
  }
  // The partly unpacked file must have been removed when the unpacking stopped.
  EXPECT_TRUE(TempDirEmpty());
  EXPECT_TRUE(AllPersons().empty());
}

// Test names may hold only letters, digits and underscores; the first four characters, "gedc" and
// "bild", leave the dot out.
INSTANTIATE_TEST_SUITE_P(Entries, GedZipBomb, ::testing::Values("gedcom.ged", "bild.jpg"),
                         [](const auto& info) { return std::string(info.param).substr(0, 4); });

}  // namespace

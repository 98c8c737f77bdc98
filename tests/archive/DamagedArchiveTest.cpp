// Archives broken by the test itself: each failure is named in German for
// what it is (a checksum that does not fit, a file cut off, an encrypted
// entry, a directory that miscounts, no zip at all; never libzip's English
// text), and a damaged entry does not keep the intact ones from being
// restored.
#include <filesystem>

#include <zip.h>

#include "archive/RestoreRun.h"
#include "core/ZipFaults.h"
#include "tests/archive/ArchiveTestSupport.h"
#include "tests/core/CaseName.h"

namespace {

const char* const kFailed =
    "Archiv-Datei konnte nicht eingelesen werden! Ueberprüfen Sie, ob Sie eine korrekte Archiv-Datei gewählt "
    "haben und wirklich die richtige Disketten-Reihenfolge bei einem allfälligen Multi-Disk-Archivs eingelegt "
    "haben.";

// The offset of the n-th occurrence (from 0) of what in bytes.
std::size_t Nth(const std::string& bytes, const std::string& what, int n) {
  std::size_t at = bytes.find(what);
  while (n-- > 0 && at != std::string::npos) at = bytes.find(what, at + 1);
  if (at == std::string::npos) throw std::runtime_error(what + " not found");
  return at;
}

// Breakers get the archive's bytes and the archive's path.
void FlipDataByte(std::string& bytes) { bytes[Nth(bytes, "BILDDATEN", 0) + 4] ^= 0x20; }
void CutInHalf(std::string& bytes) { bytes.resize(bytes.size() / 2); }
// Sets the "encrypted" bit of ton.ogg's flags in its local header (flags at
// 6, name at 30) and in its central directory header (flags at 8, name at 46).
void MarkEncrypted(std::string& bytes) {
  bytes[Nth(bytes, "ton.ogg", 0) - 30 + 6] |= 1;
  bytes[Nth(bytes, "ton.ogg", 1) - 46 + 8] |= 1;
}
// The end record (after "PK\5\6": disk numbers, then the entry counts of
// this disk and in all) claims a fourth entry the directory does not hold.
void MiscountEntries(std::string& bytes) {
  const std::size_t end = Nth(bytes, std::string("PK\5\6", 4), 0);
  bytes[end + 8] = 4;
  bytes[end + 10] = 4;
}
void MakeText(std::string& bytes) { bytes = "Dies ist eine Textdatei und kein Archiv.\n"; }

struct DamageCase {
  const char* name;
  void (*breakIt)(std::string&);
  // The reason after the window's message when the whole archive is refused
  // ("%s" stands for the archive's path); empty when it is read.
  std::string refusal;
  std::vector<std::string> restored;
  std::vector<std::pair<std::string, std::string>> damaged;
};

class DamagedArchiveTest : public CoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedArchiveTest, NamesTheCauseAndRestoresWhatIsIntact) {
  const DamageCase& c = GetParam();
  const std::string archive = dir.File("sich.zip");
  MakeZip(archive, {{"Person.DB", "PERSONENTABELLE", false, true},
                    {"bild.jpg", "BILDDATEN eines Fotos", false, true},
                    {"ton.ogg", "TONDATEN", false, true}});
  std::string bytes = dir.Read("sich.zip");
  c.breakIt(bytes);
  dir.Write("sich.zip", bytes);

  TRestoreRequest r;
  r.archive = archive;
  r.dataDir = dir.File("ziel/");
  r.mediaDir = dir.File("ziel/media/");
  if (!c.refusal.empty()) {
    std::string reason = c.refusal;
    reason.replace(reason.find("%s"), 2, archive);
    try {
      RestoreArchive(r, UnwatchedRun());
      FAIL() << "no error";
    } catch (const EInOutError& e) {
      EXPECT_EQ(std::string(e.what()), std::string(kFailed) + "\n" + reason);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("ziel/Person.DB")));
    return;
  }
  const TRestoreReport report = RestoreArchive(r, UnwatchedRun());
  EXPECT_EQ(report.restored, c.restored);
  EXPECT_EQ(report.damaged, c.damaged);
  // Only what was restored is there, and whole.
  EXPECT_EQ(dir.Read("ziel/Person.DB"), "PERSONENTABELLE");
  for (const auto& [name, reason] : c.damaged) EXPECT_FALSE(FileExists(dir.File("ziel/media/" + name))) << name;
  // No temporary file of the damaged entry is left.
  EXPECT_EQ(DirectoryFiles(dir.File("ziel/media/")).size(), c.restored.size() - 1);

  const std::vector<std::string> lines = RestoreReportLines(report);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Archiv-Datei wurde nur teilweise eingelesen.");
  for (const auto& [name, reason] : c.damaged)
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  " + name + ": " + reason), lines.end()) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Broken, DamagedArchiveTest,
    ::testing::Values(
        DamageCase{"byte_flipped_in_data",
                   FlipDataByte,
                   "",
                   {"Person.DB", "ton.ogg"},
                   {{"bild.jpg", "Die Prüfsumme stimmt nicht: die Daten sind beschädigt."}}},
        DamageCase{"cut_in_half",
                   CutInHalf,
                   "Die Archiv-Datei %s ist unvollständig: ihr Ende mit dem Inhaltsverzeichnis fehlt.",
                   {},
                   {}},
        DamageCase{"entry_marked_encrypted",
                   MarkEncrypted,
                   "",
                   {"Person.DB", "bild.jpg"},
                   {{"ton.ogg", "Die Datei ist verschlüsselt; verschlüsselte Dateien werden nicht eingelesen."}}},
        DamageCase{"entry_count_wrong",
                   MiscountEntries,
                   "Die Archiv-Datei %s kann nicht gelesen werden. Das Inhaltsverzeichnis der Archiv-Datei passt "
                   "nicht zu ihren Daten; sie ist beschädigt.",
                   {},
                   {}},
        DamageCase{"text_file_named_zip", MakeText, "Die Datei %s ist keine ZIP-Archiv-Datei.", {}, {}}),
    NameCases(&DamageCase::name));

// Whatever libzip reports, the user reads German: no code's text carries
// the library's English one.
TEST(ZipFaultTexts, NoCodeShowsTheLibrarysEnglishText) {
  for (int code = ZIP_ER_OK; code <= ZIP_ER_CANCELLED; ++code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    const std::string english = zip_error_strerror(&e);
    zip_error_fini(&e);
    for (const std::string& text : {ZipEntryFailure(code, 0), ZipOpenFailure("/x/a.zip", code, 0)}) {
      EXPECT_FALSE(text.empty()) << code;
      EXPECT_EQ(text.find(english), std::string::npos) << code << ": " << text;
    }
  }
}

}  // namespace

// A restore refuses, before writing anything, an archive whose declared
// sizes do not fit into the target's free space and one whose large entry
// unpacks beyond the ratio. Limits and free space are injected, so that a
// few megabytes stand for a bomb of gigabytes.
#include <filesystem>

#include "archive/RestoreRun.h"
#include "tests/archive/ArchiveTestSupport.h"
#include "tests/core/CaseName.h"

namespace {

constexpr std::uint64_t kMB = 1 << 20;

const char* const kFailed =
    "Archiv-Datei konnte nicht eingelesen werden! Ueberprüfen Sie, ob Sie eine korrekte Archiv-Datei gewählt "
    "haben und wirklich die richtige Disketten-Reihenfolge bei einem allfälligen Multi-Disk-Archivs eingelegt "
    "haben.";

// Bytes that deflate hardly shrinks.
std::string Noise(std::size_t size) {
  std::string bytes(size, '\0');
  std::uint32_t x = 2463534242u;
  for (char& c : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x);
  }
  return bytes;
}

struct LimitCase {
  const char* name;
  std::uint64_t freeBytes;
  std::uint64_t ratioFrom;
  std::string reason;  // "%d" stands for the data directory; empty: restored
};

class RestoreLimitsTest : public CoreTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(RestoreLimitsTest, RefusesBeforeWritingAnything) {
  const LimitCase& c = GetParam();
  const std::string archive = dir.File("sich.zip");
  // 2 MB that stay 2 MB, and 4 MB of zeros that deflate packs about 1000:1.
  MakeZip(archive, {{"Person.DB", Noise(kMB)}, {"bild.jpg", Noise(kMB)}, {"leer.bin", std::string(4 * kMB, '\0')}});
  TRestoreRequest r;
  r.archive = archive;
  r.dataDir = dir.File("ziel/");
  r.mediaDir = dir.File("ziel/media/");
  std::vector<std::string> asked;
  r.limits.freeSpace = [&](const std::string& d) {
    asked.push_back(d);
    return c.freeBytes;
  };
  r.limits.ratioFrom = c.ratioFrom;
  r.limits.maxRatio = 500;
  if (c.reason.empty()) {
    const TRestoreReport report = RestoreArchive(r, UnwatchedRun());
    EXPECT_EQ(report.restored, (std::vector<std::string>{"Person.DB", "bild.jpg", "leer.bin"}));
    // Data and media lie on one disk: its free space is asked once.
    EXPECT_EQ(asked, std::vector<std::string>{dir.File("ziel/")});
    return;
  }
  std::string reason = c.reason;
  if (const auto at = reason.find("%d"); at != std::string::npos) reason.replace(at, 2, dir.File("ziel/"));
  try {
    RestoreArchive(r, UnwatchedRun());
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_EQ(std::string(e.what()), std::string(kFailed) + "\n" + reason);
  }
  // Not even the directories the restore made are left.
  EXPECT_FALSE(std::filesystem::exists(dir.File("ziel")));
}

INSTANTIATE_TEST_SUITE_P(
    Limits, RestoreLimitsTest,
    ::testing::Values(
        // 1 + 1 + 4 MB = 6 MB needed.
        LimitCase{"fits_exactly", 6 * kMB, 8 * kMB, ""},
        LimitCase{"one_byte_short", 6 * kMB - 1, 8 * kMB,
                  "Zum Einlesen werden 6,0 MB benötigt, im Verzeichnis %d sind aber nur 6,0 MB frei."},
        LimitCase{"half_the_space", 3 * kMB, 8 * kMB,
                  "Zum Einlesen werden 6,0 MB benötigt, im Verzeichnis %d sind aber nur 3,0 MB frei."},
        // The 4 MB of zeros count as large from 1 MB on: packed beyond 500:1.
        LimitCase{"packed_beyond_the_ratio", 100 * kMB, kMB,
                  "Die Datei leer.bin im Archiv würde beim Einlesen auf 4,0 MB anwachsen, mehr als das "
                  "500-fache ihrer gepackten Grösse. Ein solches Archiv wird nicht eingelesen."}),
    NameCases(&LimitCase::name));

TEST(RestoreLimitsUnits, MegabytesRoundToATenth) {
  EXPECT_EQ(Megabytes(0), "0,0 MB");
  EXPECT_EQ(Megabytes(kMB / 20), "0,0 MB");      // 52428 bytes: just under 0.05
  EXPECT_EQ(Megabytes(kMB / 20 + 1), "0,1 MB");  // just over
  EXPECT_EQ(Megabytes(2048 * kMB), "2048,0 MB");
  EXPECT_EQ(Megabytes(kMB + kMB / 4), "1,3 MB");  // 1.25 rounds up
}

}  // namespace

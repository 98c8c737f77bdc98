// The first reading made ahead on its own thread: handed over when it fits,
// read again when the file changed or the DOS option changes its texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Errors.h"
#include "exchange/gedcom/GedPrePassAhead.h"
#include "tests/core/TestSupport.h"

namespace {

void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A child of one family and a note; the note's byte 0x84 is "„" in ANSI
// and "ä" in the DOS code page.
std::string File(const std::string& child) {
  return "0 HEAD\r\n1 CHAR ANSI\r\n0 " + child + " INDI\r\n1 FAMC @F1@\r\n0 @F1@ FAM\r\n1 HUSB @I2@\r\n1 CHIL " +
         child + "\r\n0 @N1@ NOTE B\x84r\r\n0 TRLR\r\n";
}

}  // namespace

TEST(GedPrePassAhead, HandsOverTheReadingMadeAheadOrReadsAgainWhenItWouldDiffer) {
  TTempDir dir;
  const std::string path = dir.File("a.ged");
  Write(path, File("@I1@"));
  {
    TGedPrePassAhead ahead(path);
    const TGedPrePass facts = ahead.Take(false);
    ASSERT_NE(facts.parents.Find("@I1@"), nullptr);
    EXPECT_EQ(facts.parents.Find("@I1@")->husband, "@I2@");
    ASSERT_TRUE(facts.notes.Contains("@N1@"));
    EXPECT_EQ(*facts.notes.Find("@N1@"), "B\u201Er");
    EXPECT_TRUE(facts.readAsAnsi);
  }
  {
    // The option read as DOS bytes: the texts differ, so they are read again.
    TGedPrePassAhead ahead(path);
    const TGedPrePass dos = ahead.Take(true);
    ASSERT_TRUE(dos.notes.Contains("@N1@"));
    EXPECT_EQ(*dos.notes.Find("@N1@"), "B\u00E4r");
  }
  {
    // The file changed after it was chosen: what the run reads is the file now.
    TGedPrePassAhead ahead(path);
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
    Write(path, File("@I7@"));
    const TGedPrePass facts = ahead.Take(false);
    EXPECT_EQ(facts.parents.Find("@I1@"), nullptr);
    EXPECT_NE(facts.parents.Find("@I7@"), nullptr);
  }
}

TEST(GedPrePassAhead, AMissingFileThrowsWhenTakenAndNothingWaitsForever) {
  TTempDir dir;
  TGedPrePassAhead missing(dir.File("nicht-da.ged"));
  EXPECT_THROW(missing.Take(false), EInOutError);
  // Chosen and given up at once: the destructor stops the reading.
  std::string big = "0 HEAD\r\n";
  for (int i = 1; i <= 20000; ++i) big += "0 @I" + std::to_string(i) + "@ INDI\r\n1 NAME A /B/\r\n1 FAMC @F1@\r\n";
  Write(dir.File("big.ged"), big);
  TGedPrePassAhead given(dir.File("big.ged"));
  SUCCEED();
}

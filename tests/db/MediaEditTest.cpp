// Editing media records: the length a stored file name may have (counted
// in characters), two records swapping places, and a new empty record.
#include <gtest/gtest.h>

#include "core/Sex.h"
#include "db/MediaEdit.h"
#include "tests/db/OpsTestSupport.h"

namespace {

class MediaEditTest : public OpsTest {};

TEST_F(MediaEditTest, NamesUnderSixtyCharactersFit) {
  const std::string dir = "/home/anna/Ahnen/media/";
  EXPECT_EQ(MediaNameRefusal("", dir), "");
  EXPECT_EQ(MediaNameRefusal(std::string(59, 'a'), dir), "");
  // 59 characters, 69 bytes.
  EXPECT_EQ(MediaNameRefusal(std::string(49, 'a') + "äöüÄÖÜßéèà", dir), "");
  const std::string sixty = std::string(56, 'b') + ".jpg";
  EXPECT_EQ(MediaNameRefusal(sixty, dir),
            "Der Dateiname \"" + sixty +
                "\" ist zu lang und kann nicht gespeichert werden.\n\nLegen Sie die Mediadatei im "
                "Multimediaverzeichnis \"/home/anna/Ahnen/media/\" ab, dann wird der Dateiname korrekt gespeichert.");
}

TEST_F(MediaEditTest, SwappedRecordsKeepTheirNumbers) {
  TMedia a, b;
  a.AutoInc = 3;
  a.Title = "Taufe";
  a.File = "taufe.jpg";
  b.AutoInc = 7;
  b.Title = "Hochzeit";
  b.File = "hochzeit.wav";
  SwapMediaPlaces(a, b);
  EXPECT_EQ(a.AutoInc, 3);
  EXPECT_EQ(a.Title, "Hochzeit");
  EXPECT_EQ(a.File, "hochzeit.wav");
  EXPECT_EQ(b.AutoInc, 7);
  EXPECT_EQ(b.Title, "Taufe");
  EXPECT_EQ(b.File, "taufe.jpg");
  EXPECT_TRUE(a.Changed);
  EXPECT_TRUE(b.Changed);
}

TEST_F(MediaEditTest, NewRecordIsStoredAndLast) {
  const int hans = Person("Hans", "Muster", sexMale);
  TMedia old;
  old.Id = hans;
  old.File = "alt.jpg";
  db().insertMedia(old);
  // The list not read yet, then read.
  for (bool loadFirst : {false, true}) {
    SCOPED_TRACE(loadFirst);
    auto d = db().getPersonDetail(hans);
    if (loadFirst) {
      ASSERT_EQ(d->mediae().Count(), 2u);
    }
    TMedia& added = AddMedia(db(), *d);
    EXPECT_EQ(&added, &d->mediae()[d->mediae().Count() - 1]);
    EXPECT_EQ(d->mediae().Count(), loadFirst ? 3u : 2u);
    EXPECT_EQ(added.Id, hans);
    EXPECT_EQ(added.File, "");
    EXPECT_EQ(Rows(TableId::Media,
                   "\"AutoInc\" = " + std::to_string(added.AutoInc) + " AND \"Id\" = " + std::to_string(hans)),
              1);
  }
}

}  // namespace

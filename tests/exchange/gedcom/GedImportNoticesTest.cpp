// What the import makes up is said: a person made for a pointer whose
// record never comes, a sex taken from a family's HUSB or WIFE line; and a
// 7.0 continuation line's leading "@@" is one at sign; a title below a
// citation of a media record is not the file's.
#include <gtest/gtest.h>

#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace {

class GedImportNotices : public GedImportTest {};

TEST_F(GedImportNotices, PersonsOfMissingRecordsAreNamed) {
  Import(Ged("0 @I1@ INDI\n1 NAME Otto /Muster/\n1 SEX M\n"
             "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I9@\n1 CHIL @I8@\n"));
  EXPECT_EQ(AllPersons().size(), 3u);
  EXPECT_TRUE(Said("Die Person @I9@ hat keinen Eintrag in der Datei")) << AllMessages();
  EXPECT_TRUE(Said("Die Person @I8@ hat keinen Eintrag in der Datei")) << AllMessages();
  EXPECT_FALSE(Said("Die Person @I1@ hat keinen")) << AllMessages();
}

// A record after its family is no missing record.
TEST_F(GedImportNotices, ARecordAfterItsFamilyIsNotMissing) {
  Import(Ged("0 @F1@ FAM\n1 HUSB @I1@\n0 @I1@ INDI\n1 NAME Otto /Muster/\n1 SEX M\n"));
  EXPECT_FALSE(Said("hat keinen Eintrag in der Datei")) << AllMessages();
}

struct TSexCase {
  const char* sexLine;
  const char* role;
  const char* said;  // null: nothing said
};

TEST_F(GedImportNotices, ASexTakenFromTheFamilyIsSaid) {
  const TSexCase cases[] = {
      {"", "WIFE", "Person Anna Muster (@I1@): ohne Geschlecht; weiblich angenommen, da eine Familie sie als Ehefrau"},
      {"", "HUSB", "Person Anna Muster (@I1@): ohne Geschlecht; männlich angenommen, da eine Familie ihn als Ehemann"},
      {"1 SEX F\n", "WIFE", nullptr},
      {"1 SEX M\n", "HUSB", nullptr},
  };
  for (const TSexCase& c : cases) {
    NewDatabase(std::string("sex") + c.role + (*c.sexLine ? "given" : ""));
    progress.messages.clear();
    Import(Ged("0 @I1@ INDI\n1 NAME Anna /Muster/\n" + std::string(c.sexLine) + "0 @F1@ FAM\n1 " + c.role +
               " @I1@\n"));
    if (c.said) EXPECT_TRUE(Said(c.said)) << AllMessages();
    else EXPECT_FALSE(Said("ohne Geschlecht")) << AllMessages();
  }
}

TEST_F(GedImportNotices, SevenContinuationLinesUndoTheirAtEscape) {
  Import("0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 NAME Anna /Muster/\n1 NOTE @@erste\n2 CONT @@me und a@b\n"
         "0 TRLR\n");
  const auto anna = Person("Anna");
  std::string comment;
  for (const std::string& line : anna->Kommentar) comment += line + "\n";
  EXPECT_EQ(comment, "@erste\n@me und a@b\n");
}

TEST_F(GedImportNotices, AMediaRecordKeepsItsFilesTitle) {
  Import(Ged("0 @I1@ INDI\n1 NAME Anna /Muster/\n1 OBJE @M1@\n"
             "0 @M1@ OBJE\n1 FILE bild.jpg\n2 TITL Hochzeit\n1 SOUR @S1@\n2 PAGE 5\n2 OBJE @M2@\n3 TITL Ausschnitt\n"
             "0 @M2@ OBJE\n1 FILE karte.jpg\n0 @S1@ SOUR\n1 TITL Fotoalbum\n"));
  const auto media = db().getMediae(*Person("Anna"));
  ASSERT_EQ(media->Count(), 1u);
  EXPECT_EQ((*media)[0].File, "bild.jpg");
  EXPECT_EQ((*media)[0].Title, "Hochzeit");
}

}  // namespace

// What an INDI record holds beyond what its fields take: texts longer than
// their field, further events and sources of a kind, continuation lines of
// SEX, at signs, names with slashes, and the identifiers of other programs.
// Each is kept somewhere the user sees it, and the message list names it.
#include <gtest/gtest.h>

#include "db/Citations.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace {

using Lines = std::vector<std::string>;

class GedImportNothingLostTest : public GedImportTest {};

struct TLongText {
  const char* name;
  std::string lines;  // below "1 NAME Anna /Muster/", from file line 5 on
  std::string TPersonDetail::*field;
  std::string stored;  // the field after the cut
  std::string kept;    // "title: text" of the free-form entry, or of the comment line when too long for one
  bool inComment;
  std::string message;
};

class GedImportLongText : public GedImportNothingLostTest, public ::testing::WithParamInterface<TLongText> {};

TEST_P(GedImportLongText, IsCutAndKeptWholeWithAMessage) {
  const TLongText& t = GetParam();
  Import(Ged("0 @I1@ INDI\n1 NAME Anna /Muster/\n" + t.lines));
  const auto anna = Person("Anna");
  EXPECT_EQ((*anna).*t.field, t.stored);
  EXPECT_EQ(DiversesOf(anna->Id), t.inComment ? Lines{} : Lines{t.kept});
  EXPECT_EQ(anna->Kommentar, t.inComment ? Lines{t.kept} : Lines{});
  EXPECT_TRUE(Said(t.message)) << AllMessages();
}

const std::string kAcute = "e\xCC\x81";  // e and a combining acute accent

INSTANTIATE_TEST_SUITE_P(
    Fields, GedImportLongText,
    ::testing::Values(
        // Places and occupations take 250 characters: cut, they are too long for an entry too.
        TLongText{"Place", "1 BIRT\n2 DATE 1900\n2 PLAC " + std::string(246, 'p') + " Ende\n",
                  &TPersonDetail::GeburtOrt, std::string(246, 'p') + " End",
                  "Geburtsort (vollständig): " + std::string(246, 'p') + " Ende", true,
                  "Zeile 7: Geburtsort von Anna Muster (@I1@) ist länger als das Feld; der ganze Text steht im "
                  "Kommentar \"Geburtsort (vollständig)\""},
        // Joined lines: the whole of what was joined, named with the last line.
        TLongText{"JoinedOccupations", "1 OCCU " + std::string(240, 'l') + "\n1 OCCU Kirchenpfleger seit 1890\n",
                  &TPersonDetail::Beruf, std::string(240, 'l') + " Kirchenpf",
                  "Beruf (vollständig): " + std::string(240, 'l') + " Kirchenpfleger seit 1890", true,
                  "Zeile 6: Beruf von Anna Muster (@I1@) ist länger als das Feld"},
        // 29 letters, then an e with its accent as two code points: the cut
        // at 30 would part them, so the letter goes with its mark.
        TLongText{"CombiningMark", "1 DEAT\n2 CAUS " + std::string(29, 'x') + kAcute + "nde\n",
                  &TPersonDetail::Todesursache, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
                  "Todesursache (vollständig): " + std::string(29, 'x') + kAcute + "nde", false,
                  "Zeile 6: Todesursache von Anna Muster (@I1@)"},
        TLongText{"Telephone", "1 PHON 0041 31 123 45 67 intern 89\n", &TPersonDetail::Telefon,
                  "0041 31 123 45 67 in", "Telefon (vollständig): 0041 31 123 45 67 intern 89", false,
                  "Zeile 5: Telefon von Anna Muster (@I1@)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GedImportNothingLostTest, SourcesAndPlacesOfTheCorpusLengthAreNotCut) {
  // The longest place of the corpus has 137 characters, a page 276.
  const std::string place = std::string(130, 'o') + " Ende", page = std::string(270, 's') + " Ende";
  Import(Ged("0 @I1@ INDI\n1 NAME Anna /Muster/\n1 BIRT\n2 PLAC " + place + "\n2 SOUR " + std::string(120, 'q') +
             "\n3 PAGE " + page + "\n"));
  const auto anna = Person("Anna");
  EXPECT_EQ(anna->GeburtOrt, place);
  EXPECT_EQ(anna->GeburtQuelle, std::string(120, 'q') + ": " + page);
  EXPECT_EQ(DiversesOf(anna->Id), Lines{});
  EXPECT_EQ(anna->Kommentar, Lines{});
  EXPECT_FALSE(Said("länger als das Feld"));
}

TEST_F(GedImportNothingLostTest, WithCommentsChosenTheWholeTextGoesToTheComment) {
  options.UserDefTags = TUserDefTags::Kommentar;
  Import(Ged("0 @I1@ INDI\n1 NAME Anna /Muster/\n1 PHON 0041 31 123 45 67 intern 89\n"));
  const auto anna = Person("Anna");
  EXPECT_EQ(anna->Telefon, "0041 31 123 45 67 in");
  EXPECT_EQ(anna->Kommentar, Lines{"Telefon (vollständig): 0041 31 123 45 67 intern 89"});
  EXPECT_TRUE(DiversesOf(anna->Id).empty());
  EXPECT_TRUE(Said("im Kommentar \"Telefon (vollständig)\""));
}

TEST_F(GedImportNothingLostTest, AnEntryTextLongerThanItsColumnIsKeptInTheComment) {
  const std::string text(300, 'w');
  Import(Ged("0 @I1@ INDI\n1 NAME Anna\n1 _DIVERSES\n2 TITL Tagebuch\n2 NOTE " + text + "\n"));
  const auto anna = Person("Anna");
  EXPECT_EQ(DiversesOf(anna->Id), Lines{"Tagebuch: " + std::string(250, 'w')});
  EXPECT_EQ(anna->Kommentar, Lines{"Tagebuch (vollständig): " + text});
  EXPECT_TRUE(Said("Zeile 5: Tagebuch von Anna (@I1@) ist länger als das Feld"));
}

TEST_F(GedImportNothingLostTest, TheFirstEventOfAKindFillsTheFieldsFurtherOnesBecomeEntries) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME Anna /Muster/\n1 BIRT\n2 DATE 1891\n2 PLAC Bern\n2 SOUR Taufbuch\n2 SOUR Zivilstand\n"
          "1 BIRT\n2 DATE ABT 1888\n2 PLAC Thun\n2 SOUR Volkszählung\n3 PAGE S. 4\n"));
  const auto anna = Person("Anna");
  EXPECT_EQ(anna->Geburt, "1891.00.00");
  EXPECT_EQ(anna->GeburtZusatz, 0);
  EXPECT_EQ(anna->GeburtOrt, "Bern");
  // Every citation of the event is the field's.
  EXPECT_EQ(anna->GeburtQuelle, "Taufbuch; Zivilstand");
  EXPECT_EQ(DiversesOf(anna->Id), (Lines{"Geburt (weitere Angabe): Datum ABT 1888, Ort Thun"}));
  const auto entries = db().getDiverse(*anna);
  ASSERT_EQ(entries->Count(), 1u);
  EXPECT_EQ((*entries)[0].Datum, "1888.00.00");
  EXPECT_EQ((*entries)[0].DatumZusatz, 3);
  // The further event's citations are the entry's.
  EXPECT_EQ((*entries)[0].Quelle, "Volkszählung: S. 4");
  const auto cited = ReadCitations(db(), EntrySource(anna->Id, (*entries)[0].AutoInc));
  ASSERT_EQ(cited.size(), 1u);
  EXPECT_EQ(cited[0].page, "S. 4");
  EXPECT_FALSE(Said("Weitere Angabe zu Geburtsquelle"));
  EXPECT_TRUE(
      Said("Zeile 10: Weitere Angabe zu Geburt von Anna Muster (@I1@): als Eintrag \"Geburt (weitere Angabe)\" "
           "gespeichert"));
}

TEST_F(GedImportNothingLostTest, EverySourceOfThePersonIsACitationOfItsField) {
  Import(Ged("0 @S1@ SOUR\n1 TITL Kirchenbuch Bern\n0 @I1@ INDI\n1 NAME Anna\n1 SOUR @S1@\n1 SOUR Familienbibel\n"));
  const auto anna = Person("Anna");
  EXPECT_EQ(anna->Quelle, "Kirchenbuch Bern; Familienbibel");
  const auto read = ReadCitations(db(), PersonSource(anna->Id, TSourceField::Quelle));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].title, "Kirchenbuch Bern");
  EXPECT_EQ(read[1].title, "Familienbibel");
  EXPECT_EQ(DiversesOf(anna->Id), Lines{});
  EXPECT_FALSE(Said("Weitere Angabe zu Quelle"));
}

struct TSexLines {
  const char* name;
  const char* lines;
  int sex;
  Lines comment;
};

class GedImportSexLines : public GedImportNothingLostTest, public ::testing::WithParamInterface<TSexLines> {};

TEST_P(GedImportSexLines, TheSexIsTheValueOfTheSexLine) {
  Import(Ged(std::string("0 @I1@ INDI\n1 NAME Anna\n") + GetParam().lines));
  const auto anna = Person("Anna");
  EXPECT_EQ(anna->Geschlecht, GetParam().sex);
  EXPECT_EQ(anna->Kommentar, GetParam().comment);
}

INSTANTIATE_TEST_SUITE_P(Cases, GedImportSexLines,
                         ::testing::Values(TSexLines{"FollowedByContinuations",
                                                     "1 SEX F\n2 CONT 2 SOUR @S454@\n2 CONT 2 SOUR @S665@\n",
                                                     1,
                                                     {"Geschlecht (Fortsetzung): 2 SOUR @S454@", "2 SOUR @S665@"}},
                                           TSexLines{"ValueOnAConcLine", "1 SEX\n2 CONC F\n", 1, {}},
                                           TSexLines{
                                               "Male", "1 SEX M\n2 CONT x\n", 0, {"Geschlecht (Fortsetzung): x"}},
                                           TSexLines{"EmptyContinuationAddsNoLine", "1 SEX F\n2 CONT\n", 1, {}},
                                           TSexLines{"NoSexLine", "1 OCCU Bauer\n", 2, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GedImportNothingLostTest, DoubledAtSignsAreOne) {
  Import(Ged("0 @I1@ INDI\n1 NAME Anna\n1 NOTE Post an anna@@example.ch\n2 CONT @@@@ zwei\n1 OCCU A@@B\n"));
  const auto anna = Person("Anna");
  EXPECT_EQ(anna->Kommentar, (Lines{"Post an anna@example.ch", "@@ zwei"}));
  EXPECT_EQ(anna->Beruf, "A@B");
}

TEST_F(GedImportNothingLostTest, ANameThatCannotBeSplitIsTakenFromGivnAndSurn) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME Gunnora /Mistress/wife of Richard/\n2 GIVN Gunnora\n2 SURN Mistress/wife of Richard\n"
          "0 @I2@ INDI\n1 NAME Anna/Maria //\n2 GIVN Anna/Maria\n2 SURN\n"
          "0 @I3@ INDI\n1 NAME Hans /Muster/ jun.\n2 GIVN Hans\n2 SURN Muster\n"));
  EXPECT_EQ(Person("Gunnora")->Nachname, "Mistress/wife of Richard");
  EXPECT_EQ(Person("Anna/Maria")->Nachname, "");
  // A name with two slashes is split as before; its GIVN is the first name, the suffix stays with the name.
  EXPECT_EQ(Person("Hans")->Nachname, "Muster");
}

TEST_F(GedImportNothingLostTest, IdentifiersOfOtherProgramsAreCountedOncePerTag) {
  Import(
      Ged("0 @S1@ SOUR\n1 TITL Buch\n1 RIN 5\n0 @I1@ INDI\n1 NAME A\n1 SEX M\n1 _UID AAA\n1 BIRT\n2 _APID 1,2\n"
          "0 @I2@ INDI\n1 NAME B\n1 SEX F\n1 _UID BBB\n"
          "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 _UID CCC\n1 RIN 7\n"));
  EXPECT_FALSE(Said("tag=_UID")) << AllMessages();
  EXPECT_FALSE(Said("tag=RIN"));
  EXPECT_FALSE(Said("tag=_APID"));
  EXPECT_TRUE(Said("Kennung _UID eines anderen Programms: 3 Zeilen, nicht einzeln aufgeführt"));
  EXPECT_TRUE(Said("Kennung RIN eines anderen Programms: 2 Zeilen"));
  EXPECT_TRUE(Said("Kennung _APID eines anderen Programms: 1 Zeile,"));
  // Kept where any other fact is kept.
  EXPECT_EQ(DiversesOf(Person("A")->Id), Lines{"Kennung (UID): AAA"});
  EXPECT_EQ(AllMarriages()[0].Kommentar, (Lines{"_UID: CCC", "RIN: 7"}));
}

}  // namespace

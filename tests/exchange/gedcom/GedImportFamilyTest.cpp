// What a FAM record leaves: marriage rows, divorces and partnerships, the
// parents of the children (a child of two families takes those of its birth),
// a family with one partner, and what does not fit the row.
#include <gtest/gtest.h>

#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace {

using Lines = std::vector<std::string>;

class GedImportFamilyTest : public GedImportTest {};

// The GEDCOM date 5 MAY 1925 is stored as "1925.05.05" with Zusatz 0, while ABT 1940 is stored as
// "1940.00.00" with Zusatz 3, so the qualifier goes to the Zusatz field and not into the date
// text.
TEST_F(GedImportFamilyTest, MarriageDivorceAndChildren) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME Hans /Muster/\n1 SEX M\n0 @I2@ INDI\n1 NAME Eva /Roth/\n1 SEX F\n"
          "0 @I3@ INDI\n1 NAME Kind /Muster/\n"
          "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 MARR\n2 DATE 5 MAY 1925\n2 PLAC Bern\n"
          "2 SOUR Eheregister\n2 TYPE zivil\n1 DIV\n2 DATE ABT 1940\n2 PLAC Thun\n2 SOUR Gericht\n"
          "1 NOTE Zweite Ehe\n"));
  const auto marriages = AllMarriages();
  ASSERT_EQ(marriages.size(), 1u);
  const TEheRec& m = marriages[0];
  EXPECT_EQ(m.Mann, Person("Hans")->Id);
  EXPECT_EQ(m.Frau, Person("Eva")->Id);
  EXPECT_TRUE(m.Verheiratet);
  EXPECT_EQ(m.Heirat, "1925.05.05");
  EXPECT_EQ(m.HeiratZusatz, 0);
  EXPECT_EQ(m.HeiratOrt, "Bern");
  EXPECT_EQ(m.HeiratQuelle, "Eheregister");
  EXPECT_TRUE(m.Geschieden);
  EXPECT_EQ(m.Scheidung, "1940.00.00");
  EXPECT_EQ(m.ScheidungZusatz, 3);
  EXPECT_EQ(m.ScheidungOrt, "Thun");
  EXPECT_EQ(m.ScheidungQuelle, "Gericht");
  // The marriage TYPE goes first, as "Art der Heirat: zivil", and the family's NOTE follows as its
  // own comment line.
  EXPECT_EQ(m.Kommentar, (Lines{"Art der Heirat: zivil", "Zweite Ehe"}));
  const auto kind = Person("Kind");
  EXPECT_EQ(kind->Vater, m.Mann);
  EXPECT_EQ(kind->Mutter, m.Frau);
  // Each family the import handles puts an entry naming its xref into the progress list.
  EXPECT_TRUE(progress.entries.end() != std::find(progress.entries.begin(), progress.entries.end(), "Familie: F1"));
}

// A _STAT PARTNER family keeps the date of its MARR but leaves Verheiratet false. A family with no
// MARR at all gets the empty date "0000.00.00", and it still becomes a row.
TEST_F(GedImportFamilyTest, PartnershipsAreNotMarriages) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME A\n1 SEX M\n0 @I2@ INDI\n1 NAME B\n1 SEX F\n0 @I3@ INDI\n1 NAME C\n1 SEX M\n"
          "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 _STAT PARTNER\n1 MARR\n2 DATE 1950\n"
          "0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I2@\n"));
  const auto marriages = AllMarriages();
  ASSERT_EQ(marriages.size(), 2u);
  EXPECT_FALSE(marriages[0].Verheiratet);
  EXPECT_EQ(marriages[0].Heirat, "1950.00.00");
  EXPECT_FALSE(marriages[1].Verheiratet) << "a family without MARR";
  EXPECT_EQ(marriages[1].Heirat, "0000.00.00");
}

// The FAM record comes before every INDI it names, and Kind's record comes before its parents. The
// ids 1, 2 and 3 still follow the xrefs, and the parent links are set once the persons exist.
TEST_F(GedImportFamilyTest, FamilyBeforeItsPersons) {
  Import(
      Ged("0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n"
          "0 @I3@ INDI\n1 NAME Kind\n1 SEX M\n0 @I1@ INDI\n1 NAME Vater\n0 @I2@ INDI\n1 NAME Mutter\n"));
  const auto vater = Person("Vater"), mutter = Person("Mutter"), kind = Person("Kind");
  EXPECT_EQ(vater->Id, 1);
  EXPECT_EQ(mutter->Id, 2);
  EXPECT_EQ(kind->Id, 3);
  EXPECT_EQ(kind->Vater, 1);
  EXPECT_EQ(kind->Mutter, 2);
  // Vater has no SEX line and is stored with Geschlecht 0, the value a SEX M line gives elsewhere.
  // Mutter is stored with 1 because she is the WIFE.
  EXPECT_EQ(vater->Geschlecht, 0);
  EXPECT_EQ(mutter->Geschlecht, 1) << "a wife without SEX line";
  ASSERT_EQ(AllMarriages().size(), 1u);
}

// Being a wife sets Geschlecht 1 only when the person has no SEX line. An explicit SEX M wins, as
// Frau shows.
TEST_F(GedImportFamilyTest, WifeWithoutSexLineIsFemale) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME Vater\n0 @I2@ INDI\n1 NAME Mutter\n0 @I3@ INDI\n1 NAME Frau\n1 SEX M\n"
          "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I3@\n"
          "0 @F3@ FAM\n1 WIFE @I4@\n1 CHIL @I1@\n"));
  EXPECT_EQ(Person("Vater")->Geschlecht, 0);
  EXPECT_EQ(Person("Mutter")->Geschlecht, 1);
  EXPECT_EQ(Person("Frau")->Geschlecht, 0) << "a SEX line is what the file says";
  // @I4@ has no record of its own: made for its mention as a wife.
  EXPECT_EQ(db().getPersonDetail(4)->Geschlecht, 1);
  EXPECT_EQ(Person("Vater")->Mutter, 4);
}

// A family with one partner and MARR data becomes a marriage row with Mann 0. The data belongs to
// the row only: the widow's own comment is left untouched, and a message reports the missing
// partner.
TEST_F(GedImportFamilyTest, OnePartnerWithMarriageDataIsAMarriageWithAnUnknownPartner) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME Witwe /Keller/\n1 SEX F\n1 NOTE Eigener Kommentar\n0 @I2@ INDI\n1 NAME Kind\n"
          "0 @F7@ FAM\n1 WIFE @I1@\n1 CHIL @I2@\n1 MARR\n2 DATE 1 JUN 1900\n2 PLAC Basel\n1 NOTE Mann unbekannt\n"));
  const auto marriages = AllMarriages();
  ASSERT_EQ(marriages.size(), 1u);
  EXPECT_EQ(marriages[0].Mann, 0);
  EXPECT_EQ(marriages[0].Frau, Person("Witwe")->Id);
  EXPECT_TRUE(marriages[0].Verheiratet);
  EXPECT_EQ(marriages[0].Heirat, "1900.06.01");
  EXPECT_EQ(marriages[0].HeiratOrt, "Basel");
  EXPECT_EQ(marriages[0].Kommentar, Lines{"Mann unbekannt"});
  EXPECT_EQ(Person("Witwe")->Kommentar, Lines{"Eigener Kommentar"}) << "nothing is invented in her comment";
  EXPECT_EQ(Person("Kind")->Mutter, Person("Witwe")->Id);
  EXPECT_TRUE(Said("F7: Heiratsdaten vorhanden, aber Mann oder Frau nicht gesetzt."));
  // The partner list shows this marriage with the unknown partner's id 0.
  const auto partners = db().getPartners(*Person("Witwe"));
  ASSERT_EQ(partners->Count(), 1u);
  EXPECT_EQ((*partners)[0].Partner->Id, 0) << "the partner list shows the marriage without a partner";
}

// "2 HUSB / 3 AGE" below an event says how old the husband was: it names
// no partner and must not blank out the one the family has.
TEST_F(GedImportFamilyTest, AgeLinesBelowAFamilyEventAreNoPartners) {
  // HUSB and WIFE lines at level 2 carry only AGE. The partners stay the ones the level-1 lines
  // named, and the "Weder Mann noch Frau" message does not appear.
  Import(
      Ged("0 @I1@ INDI\n1 NAME Hans\n1 SEX M\n0 @I2@ INDI\n1 NAME Eva\n1 SEX F\n"
          "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 ENGA\n2 DATE 1920\n2 HUSB\n3 AGE 25\n2 WIFE\n3 AGE 22\n"
          "1 MARR\n2 HUSB\n3 AGE 26\n"));
  const auto marriages = AllMarriages();
  ASSERT_EQ(marriages.size(), 1u);
  EXPECT_EQ(marriages[0].Mann, Person("Hans")->Id);
  EXPECT_EQ(marriages[0].Frau, Person("Eva")->Id);
  // The engagement is an entry of the marriage with its date and the ages below it.
  EXPECT_EQ(marriages[0].Kommentar, (Lines{"Alter des Mannes: 26"}));
  const auto entries = db().getMarriageEntries(marriages[0].Id);
  ASSERT_EQ(entries->Count(), 1u);
  EXPECT_EQ((*entries)[0].Title, "Verlobung");
  EXPECT_EQ((*entries)[0].Datum, "1920.00.00");
  EXPECT_EQ((*entries)[0].Text, "Alter des Mannes: 25; Alter der Frau: 22");
  EXPECT_FALSE(Said("Weder Mann noch Frau"));
}

// Only the first MARR fills the fields, and its two SOURs are joined as "Eheregister; Zeitung".
// The second MARR is written as one comment line with its date and place.
TEST_F(GedImportFamilyTest, AFurtherMarriageIsKeptInTheCommentEverySourceIsACitation) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME Hans\n1 SEX M\n0 @I2@ INDI\n1 NAME Eva\n1 SEX F\n"
          "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE 1920\n2 SOUR Eheregister\n2 SOUR Zeitung\n"
          "1 MARR\n2 DATE 1921\n2 PLAC Rom\n"));
  const auto marriages = AllMarriages();
  ASSERT_EQ(marriages.size(), 1u);
  EXPECT_EQ(marriages[0].Heirat, "1920.00.00");
  EXPECT_EQ(marriages[0].HeiratQuelle, "Eheregister; Zeitung");
  EXPECT_EQ(marriages[0].Kommentar, (Lines{"Heirat (weitere Angabe): Datum 1921, Ort Rom"}));
  EXPECT_FALSE(Said("Heiratsquelle (weitere)"));
  EXPECT_TRUE(Said("Zeile 16: Familie F1: Heirat (weitere Angabe) im Kommentar der Ehe gespeichert"));
}

TEST_F(GedImportFamilyTest, ALongPlaceOfTheMarriageIsKeptWholeInItsComment) {
  // 245 'w' and " Windsor Castle" make 260 characters. The field keeps 250 of them, 245 + " Wind",
  // and the comment keeps all 260.
  const std::string place = std::string(245, 'w') + " Windsor Castle";
  Import(
      Ged("0 @I1@ INDI\n1 NAME Hans\n1 SEX M\n0 @I2@ INDI\n1 NAME Eva\n1 SEX F\n"
          "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 PLAC " + place + "\n"));
  const auto marriages = AllMarriages();
  ASSERT_EQ(marriages.size(), 1u);
  EXPECT_EQ(marriages[0].HeiratOrt, std::string(245, 'w') + " Wind") << "the field's 250 characters";
  EXPECT_EQ(marriages[0].Kommentar, Lines{"Heiratsort (vollständig): " + place});
  EXPECT_TRUE(Said("Zeile 13: Heiratsort der Familie F1 ist länger als das Feld"));
}

// Only the CHAN date is kept, as "2001.02.03". The TIME line below it leaves no trace in
// Geaendert.
TEST_F(GedImportFamilyTest, TheChangeDateOfAFamilyIsKept) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME Hans\n1 SEX M\n0 @I2@ INDI\n1 NAME Eva\n1 SEX F\n"
          "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHAN\n2 DATE 3 FEB 2001\n3 TIME 10:00\n"));
  ASSERT_EQ(AllMarriages().size(), 1u);
  EXPECT_EQ(AllMarriages()[0].Geaendert, "2001.02.03");
}

// Each case puts child 5 in both F1 (natural parents 1 and 2) and F2 (adoptive parents 3 and 4).
// It varies the child's FAMC lines and which FAM record the file holds first.
struct TTwoFamilies {
  const char* name;
  const char* child;  // the child's record, after "0 @I5@ INDI / 1 NAME Kind"
  // With "21" the F2 record comes first in the file, so the chosen family cannot simply be the
  // first one read.
  const char* order;  // "12": F1 lists the child first, "21": F2 does
  int vater, mutter;  // the parents the child gets
  // These are the links to the parents of the family that is not chosen. The relation word comes
  // from its PEDI; without one it is "Vater (Familie F2)" or "Mutter (Familie F2)".
  Lines links;        // "text: id2" of the child's links
};

class GedImportTwoFamilies : public GedImportFamilyTest, public ::testing::WithParamInterface<TTwoFamilies> {};

// Persons 1 and 2 are the natural parents (F1), 3 and 4 the adoptive ones (F2).
TEST_P(GedImportTwoFamilies, TheBirthFamilyGivesBothParents) {
  const TTwoFamilies& t = GetParam();
  const std::string f1 = "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I5@\n";
  const std::string f2 = "0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I4@\n1 CHIL @I5@\n";
  Import(
      Ged("0 @I1@ INDI\n1 NAME Vater\n1 SEX M\n0 @I2@ INDI\n1 NAME Mutter\n1 SEX F\n"
          "0 @I3@ INDI\n1 NAME Adoptivvater\n1 SEX M\n0 @I4@ INDI\n1 NAME Adoptivmutter\n1 SEX F\n"
          "0 @I5@ INDI\n1 NAME Kind\n" +
          std::string(t.child) + (t.order == std::string("12") ? f1 + f2 : f2 + f1)));
  const auto kind = Person("Kind");
  EXPECT_EQ(kind->Vater, t.vater);
  EXPECT_EQ(kind->Mutter, t.mutter);
  Lines links;
  const auto all = db().getLinks(*kind);
  for (const auto& l : *all) links.push_back(l->Text + ": " + std::to_string(l->Id2));
  EXPECT_EQ(links, t.links);
  EXPECT_TRUE(Said("(@I5@) ist Kind zweier Familien; die Eltern kommen aus")) << AllMessages();
  // Whichever family gives the parents, each FAM still becomes its own marriage row.
  EXPECT_EQ(AllMarriages().size(), 2u);
}

// PEDI birth wins over an adopted family listed first. Without PEDI the first FAMC wins even
// though F2 comes first in the file. Without any FAMC the first FAM in the file wins. A foster
// family loses even when it comes first in both the FAMC lines and the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, GedImportTwoFamilies,
    ::testing::Values(
        TTwoFamilies{"PediBirthWins",
                     "1 FAMC @F2@\n2 PEDI adopted\n1 FAMC @F1@\n2 PEDI birth\n",
                     "21",
                     1,
                     2,
                     {"Adoptivvater: 3", "Adoptivmutter: 4"}},
        TTwoFamilies{"FirstFamcWithoutPedi",
                     "1 FAMC @F1@\n1 FAMC @F2@\n",
                     "21",
                     1,
                     2,
                     {"Vater (Familie F2): 3", "Mutter (Familie F2): 4"}},
        TTwoFamilies{"FirstFamilyWithoutFamc", "", "12", 1, 2, {"Vater (Familie F2): 3", "Mutter (Familie F2): 4"}},
        TTwoFamilies{"FosterFamilyFirstInTheFile",
                     "1 FAMC @F2@\n2 PEDI foster\n1 FAMC @F1@\n",
                     "21",
                     1,
                     2,
                     {"Pflegevater: 3", "Pflegemutter: 4"}}),
    [](const auto& info) { return std::string(info.param.name); });

// F1 has a husband and a child but no data, so it only sets the child's Vater and makes no row or
// message. F2 names no partner, is reported, and is not imported.
TEST_F(GedImportFamilyTest, OnePartnerWithoutDataOnlyLinksTheChildren) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME Vater\n1 SEX M\n0 @I2@ INDI\n1 NAME Kind\n0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n"
          "0 @F2@ FAM\n1 CHIL @I2@\n"));
  EXPECT_TRUE(AllMarriages().empty());
  EXPECT_EQ(Person("Kind")->Vater, 1);
  EXPECT_EQ(Person("Kind")->Mutter, 0);
  EXPECT_EQ(Person("Vater")->Kommentar, Lines{});
  EXPECT_FALSE(Said("F1:"));
  EXPECT_TRUE(Said("F2: Weder Mann noch Frau bekannt. -> Eintrag wird nicht importiert"));
}

// Tags without a field of their own each become a labelled comment line. ADDR gives "Adresse:"
// followed by its text and its CONT lines as separate lines. An EVEN with a TYPE becomes an entry
// titled with that type, and CHAN goes to Geaendert rather than the comment.
TEST_F(GedImportFamilyTest, OtherFamilyLinesGoToTheMarriageComment) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME A\n1 SEX M\n0 @I2@ INDI\n1 NAME B\n1 SEX F\n"
          "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 _UID 77\n1 NCHI 3\n1 _MREL Adoptiert\n1 ADDR Hof 1\n2 CONT Bern\n"
          "1 EVEN\n2 TYPE Verlobung\n2 DATE 1920\n1 CHAN\n2 DATE 1 JAN 2000\n"));
  const auto marriages = AllMarriages();
  ASSERT_EQ(marriages.size(), 1u);
  EXPECT_EQ(marriages[0].Kommentar, (Lines{"_UID: 77", "Anzahl Kinder: 3", "Beziehung zur Mutter: Adoptiert",
                                           "Adresse:", "Hof 1", "Bern"}));
  const auto entries = db().getMarriageEntries(marriages[0].Id);
  ASSERT_EQ(entries->Count(), 1u) << "the EVEN is an entry of the marriage";
  EXPECT_EQ((*entries)[0].Title, "Verlobung");
  EXPECT_EQ((*entries)[0].Datum, "1920.00.00");
  EXPECT_FALSE(Said("tag=_UID")) << "an identifier of another program is counted, not quoted";
  EXPECT_TRUE(Said("Kennung _UID eines anderen Programms: 1 Zeile, nicht einzeln aufgeführt"));
}

// With Ignorieren the _UID line and the EVEN leave nothing in the marriage. The _UID is still
// counted, and the EVEN is still reported as ignored.
TEST_F(GedImportFamilyTest, IgnoredTagsAreLeftOutOfTheFamily) {
  options.UserDefTags = TUserDefTags::Ignorieren;
  Import(
      Ged("0 @I1@ INDI\n1 NAME A\n1 SEX M\n0 @I2@ INDI\n1 NAME B\n1 SEX F\n"
          "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 _UID 77\n1 EVEN\n2 TYPE Verlobung\n"));
  ASSERT_EQ(AllMarriages().size(), 1u);
  EXPECT_EQ(AllMarriages()[0].Kommentar, Lines{});
  EXPECT_TRUE(Said("Kennung _UID eines anderen Programms: 1 Zeile"));
  EXPECT_TRUE(Said("Ignoriere Tag EVEN in: "));
}

// Linking Kind to its father must not overwrite the change date read from Kind's own CHAN.
TEST_F(GedImportFamilyTest, LinkedChildrenKeepTheirChangeDate) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME Vater\n1 SEX M\n0 @I2@ INDI\n1 NAME Kind\n1 CHAN\n2 DATE 3 FEB 2001\n"
          "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n"));
  EXPECT_EQ(Person("Kind")->Vater, 1);
  EXPECT_EQ(Person("Kind")->Geaendert, "2001.02.03");
}

// With AhnenWinFields, a "Verb.:" NOTE line decides whether the row is married. Eheschließung sets
// Verheiratet and disappears from the comment, and "Qu.Heirat:" fills HeiratQuelle.
// Lebensgemeinschaft leaves the row unmarried despite the MARR, and the line stays in the comment.
TEST_F(GedImportFamilyTest, MarriageLinesOfAhnenWin) {
  options.AhnenWinFields = true;
  Import(
      Ged("0 @I1@ INDI\n1 NAME A\n1 SEX M\n0 @I2@ INDI\n1 NAME B\n1 SEX F\n0 @I3@ INDI\n1 NAME C\n1 SEX F\n"
          "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 NOTE Verb.: Eheschließung\n2 CONT Qu.Heirat: KB 7\n2 CONT Text\n"
          "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I3@\n1 MARR\n1 NOTE Verb.: Lebensgemeinschaft\n"));
  const auto marriages = AllMarriages();
  ASSERT_EQ(marriages.size(), 2u);
  EXPECT_TRUE(marriages[0].Verheiratet);
  EXPECT_EQ(marriages[0].HeiratQuelle, "KB 7");
  EXPECT_EQ(marriages[0].Kommentar, Lines{"Text"});
  EXPECT_FALSE(marriages[1].Verheiratet);
  EXPECT_EQ(marriages[1].Kommentar, Lines{"Verb.: Lebensgemeinschaft"});
}

}  // namespace

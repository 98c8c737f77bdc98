// How the duplicate search tells one person from another: names that may be
// one person's (written alike, a variant of the table, a Rufname among
// several first names) against names whose short codes only agree, the
// same birth written another way, persons of different sex never, and the
// table of name variants as the user keeps it.
#include <gtest/gtest.h>

#include "analysis/DuplicateCompare.h"
#include "analysis/DuplicatePersons.h"
#include "analysis/NameVariants.h"
#include "core/DateFormat.h"
#include "core/Dates.h"
#include "core/Sex.h"
#include "core/TextCase.h"
#include "core/TextFile.h"
#include "tests/core/CaseName.h"
#include "tests/core/TestSupport.h"

namespace {

const TNameVariants& BuiltIn() {
  static const TNameVariants variants(DefaultNameVariantLines());
  return variants;
}

std::vector<TNameWord> FirstName(const std::string& name) { return NameWords(Words(AnsiLowerCase(name)), &BuiltIn()); }

// --- first names -----------------------------------------------------------------------------------

struct FirstNameCase {
  const char* name;
  const char* a;
  const char* b;
  TNameAlike alike;
};

// The codes worked out by hand: Johann, Johan, Anna, Jan and Ann are 06,
// Otto and Ida 02, Eva and Ewa 03, Hans and Hanns 068, Johannes 068 too,
// Katharina and Catharina 4276, Karl and Carl 475.
const FirstNameCase kFirstNames[] = {
    {"KatharinaCatharina", "Katharina", "Catharina", TNameAlike::Sound},
    {"CarlKarl", "Carl", "Karl", TNameAlike::Sound},
    {"HansHanns", "Hans", "Hanns", TNameAlike::Sound},
    {"JohanJohann_kurzerCodeUndNah", "Johan", "Johann", TNameAlike::Sound},
    {"AnnAnna_Stamm", "Ann", "Anna", TNameAlike::Sound},
    {"EvaEwa", "Eva", "Ewa", TNameAlike::Sound},
    {"JohannJohannes_Variante", "Johann", "Johannes", TNameAlike::Variant},
    {"HansJohann_Variante", "Hans", "Johann", TNameAlike::Variant},
    {"RufnameHinten", "Johann Georg", "Georg", TNameAlike::Rufname},
    {"RufnameVorn", "Georg", "Johann Georg", TNameAlike::Rufname},
    {"RufnameAlsVariante", "Johann Georg", "Hans", TNameAlike::Rufname},
    {"AndereReihenfolge", "Anna Maria", "maria anna", TNameAlike::Same},
    // Boy and girl twins whose short codes agree.
    {"JohannAnna", "Johann", "Anna", TNameAlike::No},
    {"JanAnna", "Jan", "Anna", TNameAlike::No},
    {"OttoIda", "Otto", "Ida", TNameAlike::No},
    // Brothers of one first name and another Rufname.
    {"ZweiRufnamen", "Johann Georg", "Johann Friedrich", TNameAlike::No},
    {"PeterPaul", "Peter", "Paul", TNameAlike::No},
    {"OhneBuchstaben", "?", "Hans", TNameAlike::No},
};

class FirstNamesAlikeTest : public ::testing::TestWithParam<FirstNameCase> {};

TEST_P(FirstNamesAlikeTest, AgreeAsTheyMayForOnePerson) {
  const FirstNameCase& c = GetParam();
  EXPECT_EQ(FirstNamesAlike(FirstName(c.a), FirstName(c.b)), c.alike);
  EXPECT_EQ(FirstNamesAlike(FirstName(c.b), FirstName(c.a)), c.alike) << "both ways";
}

INSTANTIATE_TEST_SUITE_P(Names, FirstNamesAlikeTest, ::testing::ValuesIn(kFirstNames), NameCases(&FirstNameCase::name));

TEST(NameAlikeTest, EditDistanceCountsCharactersNotBytes) {
  EXPECT_EQ(EditDistance("johann", "johan"), 1);
  EXPECT_EQ(EditDistance("müller", "muller"), 1);
  EXPECT_EQ(EditDistance("jan", "anna"), 3);
  EXPECT_EQ(EditDistance("", "abc"), 3);
  EXPECT_TRUE(NamesClose("christ", "christian"));  // a stem
  EXPECT_FALSE(NamesClose("jo", "johann"));        // too short a stem
  EXPECT_TRUE(NamesClose("anne", "anna"));
  EXPECT_FALSE(NamesClose("otto", "ida"));
}

// --- the comparison -------------------------------------------------------------------------------

TDupPerson Person(int id, const std::string& surname, const std::string& first, int sex,
                  std::array<std::string, 2> birthBaptism = {}, std::array<int, 2> qualifiers = {}) {
  TDupPerson p;
  p.id = id;
  p.label = first + " " + surname + " [" + std::to_string(id) + "]";
  p.texts = {surname, first, "", ""};
  p.dates = {birthBaptism[0].empty() ? NoDate : birthBaptism[0], birthBaptism[1].empty() ? NoDate : birthBaptism[1],
             NoDate, NoDate};
  p.qualifiers = {qualifiers[0], qualifiers[1], 0, 0};
  p.sex = sex;
  return p;
}

TDupMatch Compare(const TDuplicateSettings& s, const TDupPerson& a, const TDupPerson& b) {
  const TDupPersons persons({a, b});
  const TDupEntries entries(persons, s.variants.get());
  return TDupComparer(s).Compare(entries[0], entries[1]);
}

TEST(DuplicateNamesTest, PersonsOfDifferentKnownSexAreNeverAPair) {
  TDuplicateSettings s = TDuplicateSettings::Standard();
  const auto with = [&](int sexA, int sexB) {
    return Compare(s, Person(1, "Muster", "Hans", sexA, {"1850.03.12"}),
                   Person(2, "Muster", "Hans", sexB, {"1850.03.12"}))
        .listed;
  };
  EXPECT_FALSE(with(sexMale, sexFemale));
  EXPECT_FALSE(with(sexFemale, sexMale));
  EXPECT_TRUE(with(sexMale, sexMale));
  EXPECT_TRUE(with(sexFemale, sexUnknown));
  // Whatever else the settings ask.
  s = TDuplicateSettings::Empty(false);
  s.relevance[dsNachname] = 3;
  EXPECT_FALSE(with(sexMale, sexFemale));
  EXPECT_TRUE(with(sexMale, sexUnknown));
}

struct ReasonCase {
  const char* name;
  TDupSetting setting;
  std::string surnameA, firstA, surnameB, firstB;
  std::string reasons;  // "" when not listed
};

// Each name setting alone at 3 points: the reason says how the names agree.
const ReasonCase kReasons[] = {
    {"KlingtGleich", dsVornameKlang, "", "Katharina", "", "Catharina", "Vorname klingt gleich: Katharina / Catharina"},
    {"Variante", dsVornameKlang, "", "Hans", "", "Johann", "Vorname als Namensvariante gleich: Hans / Johann"},
    // Hans and Johannes are both 068: they sound alike.
    {"VarianteMitGleichemCode", dsVornameKlang, "", "Hans", "", "Johannes", "Vorname klingt gleich: Hans / Johannes"},
    {"Rufname", dsVornameKlang, "", "Johann Georg", "", "Georg", "Rufname unter den Vornamen: Johann Georg / Georg"},
    {"GleicherVorname", dsVornameKlang, "", "Hans", "", "hans", "Vorname gleich: Hans"},
    {"KurzerCodeAllein", dsVornameKlang, "", "Otto", "", "Ida", ""},
    {"NachnameKlingtGleich", dsNachnameKlang, "Meier", "", "Mayer", "", "Nachname klingt gleich: Meier / Mayer"},
    {"GleicherNachname", dsNachnameKlang, "Huber", "", "HUBER", "", "Nachname gleich: Huber"},
    // Surnames keep their code alone, however short: Meier and Mayer are 67.
    {"NachnameAndererCode", dsNachnameKlang, "Meier", "", "Schmidt", "", ""},
};

class NameReasonTest : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(NameReasonTest, TheReasonSaysHowTheNamesAgree) {
  const ReasonCase& c = GetParam();
  TDuplicateSettings s = TDuplicateSettings::Empty(true);
  s.relevance[c.setting] = 3;
  const TDupMatch m = Compare(s, Person(1, c.surnameA, c.firstA, sexMale), Person(2, c.surnameB, c.firstB, sexUnknown));
  EXPECT_EQ(m.listed, !c.reasons.empty());
  EXPECT_EQ(m.reasons, c.reasons);
  EXPECT_EQ(m.score, c.reasons.empty() ? 0 : 3);
}

INSTANTIATE_TEST_SUITE_P(Names, NameReasonTest, ::testing::ValuesIn(kReasons), NameCases(&ReasonCase::name));

struct BirthCase {
  const char* name;
  std::array<std::string, 2> a, b;  // birth, baptism
  std::array<int, 2> qa, qb;
  std::string reasons;  // "" when not the same birth
};

const BirthCase kBirths[] = {
    {"Identisch", {"1850.03.12"}, {"1850.03.12"}, {}, {}, "Identisches Geburtsdatum"},
    {"NurJahr", {"1801.00.00"}, {"1801.05.05"}, {}, {}, "Gleiche Geburt (unvollständiges Datum): 1801 / 05.05.1801"},
    {"NurJahrAnderesJahr", {"1801.00.00"}, {"1802.05.05"}, {}, {}, ""},
    {"EinTag", {"1850.03.12"}, {"1850.03.13"}, {}, {}, "Gleiche Geburt (ein Tag Abstand): 12.03.1850 / 13.03.1850"},
    {"EinTagUeberNeujahr",
     {"1850.12.31"},
     {"1851.01.01"},
     {},
     {},
     "Gleiche Geburt (ein Tag Abstand): 31.12.1850 / 01.01.1851"},
    {"ZweiTage", {"1850.03.12"}, {"1850.03.14"}, {}, {}, ""},
    {"UmJahr",
     {"1801.00.00"},
     {"1801.05.05"},
     {dqAbout, 0},
     {},
     "Gleiche Geburt (ungefähres Datum): um 1801 / 05.05.1801"},
    {"UmTag",
     {"1801.05.05"},
     {"1801.11.30"},
     {dqAbout, 0},
     {},
     "Gleiche Geburt (ungefähres Datum): um 05.05.1801 / 30.11.1801"},
    {"UmAnderesJahr", {"1800.00.00"}, {"1801.05.05"}, {dqAbout, 0}, {}, ""},
    // "vor 1801" is no year of its own.
    {"VorJahr", {"1801.00.00"}, {"1801.05.05"}, {dqBefore, 0}, {}, ""},
    {"GeburtTaufeEinTag",
     {"1850.03.12"},
     {"", "1850.03.13"},
     {},
     {},
     "Gleiche Geburt/Taufe (ein Tag Abstand): 12.03.1850 / 13.03.1850"},
};

class SameBirthTest : public ::testing::TestWithParam<BirthCase> {};

TEST_P(SameBirthTest, CountsAsTheSameBirthAndSaysWhy) {
  const BirthCase& c = GetParam();
  TDuplicateSettings s = TDuplicateSettings::Empty(true);
  s.relevance[dsGeburt] = 3;
  const TDupMatch m = Compare(s, Person(1, "", "", sexMale, c.a, c.qa), Person(2, "", "", sexMale, c.b, c.qb));
  EXPECT_EQ(m.reasons, c.reasons);
  EXPECT_EQ(m.score, c.reasons.empty() ? 0 : 3);
  // "Muss identisch sein" lets the same birth pass and excludes another.
  s.relevance[dsGeburt] = kMussIdentisch;
  s.relevance[dsNachname] = 1;
  const TDupMatch must =
      Compare(s, Person(1, "Muster", "", sexMale, c.a, c.qa), Person(2, "Muster", "", sexMale, c.b, c.qb));
  EXPECT_EQ(must.listed, !c.reasons.empty());
}

INSTANTIATE_TEST_SUITE_P(Dates, SameBirthTest, ::testing::ValuesIn(kBirths), NameCases(&BirthCase::name));

// --- the table of variants ------------------------------------------------------------------------

class NameVariantsFileTest : public CoreTest {};

TEST_F(NameVariantsFileTest, WrittenWithTheDefaultsAndReadAsTheUserEditsIt) {
  EXPECT_EQ(NameVariantsFileName(), dir.Path() + "config/Orvelin/namensvarianten.txt");
  TNameVariants variants = LoadNameVariants();
  EXPECT_EQ(ReadTextLines(NameVariantsFileName()), DefaultNameVariantLines());
  EXPECT_GE(variants.GroupOf("hans"), 0);
  EXPECT_EQ(variants.GroupOf("hans"), variants.GroupOf("johannes"));
  EXPECT_NE(variants.GroupOf("hans"), variants.GroupOf("karl"));
  EXPECT_EQ(variants.GroupOf("wendel"), -1);

  // The user's own lines: blanks around names, letter case, comments, a
  // name in two lines joining them; the defaults no longer count.
  WriteTextLines(NameVariantsFileName(), {"# meine Liste", " Wendelin ,WENDEL", "Wendel, Windel", "", "Jost, Jodokus"});
  variants = LoadNameVariants();
  EXPECT_GE(variants.GroupOf("wendelin"), 0);
  EXPECT_EQ(variants.GroupOf("wendelin"), variants.GroupOf("windel"));
  EXPECT_NE(variants.GroupOf("wendelin"), variants.GroupOf("jost"));
  EXPECT_EQ(variants.GroupOf("jost"), variants.GroupOf("jodokus"));
  EXPECT_EQ(variants.GroupOf("hans"), -1);
  EXPECT_EQ(variants.GroupOf("# meine liste"), -1);
}

}  // namespace

// Which records an export writes and how they point at each other: only the
// selected persons, rows with an unknown partner, a couple with two rows, a
// parent who does not exist. Every pointer must name a record of the file,
// and children, parents and partners must agree both ways.
#include <gtest/gtest.h>

#include "db/PersonSelection.h"
#include "tests/exchange/gedcom/GedExportTestSupport.h"

namespace {

using Lines = std::vector<std::string>;

// Fixture for exports limited to the selected persons. The selection is cleared before and after
// each test, so no test starts with persons left selected by another.
class GedExportSelectedTest : public GedExportTest {
 protected:
  void SetUp() override {
    GedExportTest::SetUp();
    ClearSelection();
  }
  void TearDown() override {
    ClearSelection();
    GedExportTest::TearDown();
  }
  // Exports through the base fixture with only SelectedOnly set and every other option at its
  // default. The counts land in result as with Export.
  std::string ExportSelected() {
    TGedExportOptions options;
    options.SelectedOnly = true;
    return Export(options);
  }
};

// Pair families are named @F<father>_<mother>@, with 0 for a parent left out. Anna is not
// selected, so the marriage of Hans and Anna is dropped, and Hans and Fritz meet in @F1_0@. Otto
// and Paul meet in @F5_0@ because Berta is left out.
TEST_F(GedExportSelectedTest, LeftOutPersonsTakeTheirFamiliesAlongAndChildrenFollowTheirParents) {
  // Hans and Anna are married, with the children Fritz and Grete; Otto and
  // Berta have a son Paul without marriage; Karl and Rosa have a daughter Lina
  // without marriage. Anna, Berta, Grete and Lina are not selected.
  const int hans = AddPerson("Hans", "Müller", 0);
  const int anna = AddPerson("Anna", "Meier", 1);
  const int marriage = AddMarriage(hans, anna);
  const int fritz = AddPerson("Fritz", "Müller", 0, hans, anna);
  const int grete = AddPerson("Grete", "Müller", 1, hans, anna);
  const int otto = AddPerson("Otto", "Frei", 0);
  const int berta = AddPerson("Berta", "Frei", 1);
  const int paul = AddPerson("Paul", "Frei", 0, otto, berta);
  const int karl = AddPerson("Karl", "Huber", 0);
  const int rosa = AddPerson("Rosa", "Huber", 1);
  const int lina = AddPerson("Lina", "Huber", 1, karl, rosa);
  TLink link;
  // The comma operator sets all three fields in one statement. This link to Anna does not appear
  // in the expected record of Hans, because Anna is not exported.
  link.Id1 = hans, link.Id2 = anna, link.Text = "Ehefrau";
  db().insertLink(link);
  link.Id1 = hans, link.Id2 = otto, link.Text = "Freund";
  link.AutoInc = 0;
  db().insertLink(link);
  for (int id : {hans, fritz, otto, paul, karl, rosa}) SelectPerson(id);

  const std::string bytes = ExportSelected();
  const Lines lines = FileLines(bytes);
  // Hans keeps his ASSO to Otto, who is selected. His only FAMS is the pair family of Hans alone,
  // not the marriage.
  EXPECT_EQ(Body(lines, "@I1@"), (Lines{"0 @I1@ INDI ", "1 NAME Hans /Müller/", "1 SEX M", "1 ASSO @I5@",
                                        "2 RELA Freund", "1 FAMS @F1_0@"}));
  EXPECT_EQ(Body(lines, "@I3@"), (Lines{"0 @I3@ INDI ", "1 NAME Fritz /Müller/", "1 SEX M", "1 FAMC @F1_0@"}));
  EXPECT_EQ(Body(lines, "@F1_0@"), (Lines{"0 @F1_0@ FAM ", "1 HUSB @I1@", "1 CHIL @I3@"}));
  EXPECT_EQ(Body(lines, "@I5@"), (Lines{"0 @I5@ INDI ", "1 NAME Otto /Frei/", "1 SEX M", "1 FAMS @F5_0@"}));
  // Paul (id 7) has only Otto exported as a parent, so his FAMC is Otto's one-parent family.
  EXPECT_EQ(Body(lines, "@I7@").back(), "1 FAMC @F5_0@");
  EXPECT_EQ(Body(lines, "@F5_0@"), (Lines{"0 @F5_0@ FAM ", "1 HUSB @I5@", "1 CHIL @I7@"}));
  // Karl and Rosa are selected, but their only child is not: no family.
  EXPECT_EQ(Body(lines, "@I8@"), (Lines{"0 @I8@ INDI ", "1 NAME Karl /Huber/", "1 SEX M"}));
  EXPECT_EQ(Body(lines, "@I9@"), (Lines{"0 @I9@ INDI ", "1 NAME Rosa /Huber/", "1 SEX F"}));

  const std::vector<TGedRecord> records = ReadRecords(bytes);
  // Anna, Grete, Berta and Lina have no INDI record. The marriage row has no FAM, and neither does
  // either pair whose child or second parent is missing.
  for (int id : {anna, grete, berta, lina}) EXPECT_FALSE(HasRecord(records, "@I" + std::to_string(id) + "@")) << id;
  EXPECT_FALSE(HasRecord(records, "@F" + std::to_string(marriage) + "@"));
  // @F8_9@ would be the family of Karl and Rosa, which has no selected child. @F5_6@ would be Otto
  // and Berta's family, which is missing Berta.
  EXPECT_FALSE(HasRecord(records, "@F8_9@"));
  EXPECT_FALSE(HasRecord(records, "@F5_6@"));
  EXPECT_EQ(PointerFaults(records), Lines{});
  // Six persons are exported. No marriage family is written, because its wife is left out. There
  // are two pair families, @F1_0@ and @F5_0@.
  EXPECT_EQ(result.Individuals, 6);
  EXPECT_EQ(result.Families, 0);
  EXPECT_EQ(result.ParentPairFamilies, 2);
}

// With both spouses selected, the marriage row is written as @F1@ with its MARR. Only the selected
// child Fritz is listed, and Grete is left out.
TEST_F(GedExportSelectedTest, AMarriageOfTwoSelectedPersonsStaysWithTheSelectedChildrenOnly) {
  const int hans = AddPerson("Hans", "Müller", 0);
  const int anna = AddPerson("Anna", "Meier", 1);
  AddMarriage(hans, anna);
  const int fritz = AddPerson("Fritz", "Müller", 0, hans, anna);
  AddPerson("Grete", "Müller", 1, hans, anna);
  for (int id : {hans, anna, fritz}) SelectPerson(id);
  const std::string bytes = ExportSelected();
  const Lines lines = FileLines(bytes);
  // CHIL lines come before MARR within a family record.
  EXPECT_EQ(Body(lines, "@F1@"), (Lines{"0 @F1@ FAM ", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@", "1 MARR "}));
  EXPECT_EQ(Body(lines, "@I1@").back(), "1 FAMS @F1@");
  EXPECT_EQ(Body(lines, "@I2@").back(), "1 FAMS @F1@");
  EXPECT_EQ(PointerFaults(ReadRecords(bytes)), Lines{});
}

// The selection file's lines are read as ids. " 3 " is taken with its blanks, 0 and "kein" select
// nobody, and 600000 and 1 are kept. That makes three ids in all.
TEST_F(GedExportSelectedTest, TheSelectionComesFromTheFileOfTheDatabase) {
  AddPerson("Hans", "Müller", 0);
  AddPerson("Anna", "Meier", 1);
  AddPerson("Fritz", "Müller", 0);
  dir.Write("selpers.lst", " 3 \r\n0\r\nkein\r\n600000\r\n1\r\n");
  LoadDatabaseSelection();
  EXPECT_EQ(SelectionCount(), 3);
  EXPECT_TRUE(IsSelected(1));
  EXPECT_FALSE(IsSelected(2));
  EXPECT_TRUE(IsSelected(3));
  EXPECT_TRUE(IsSelected(600000));  // kept, though no such person is in this database
  // There are five records: header, submitter, @I1@, @I3@ and trailer. The id 600000 has no
  // person, so it adds no record.
  const std::vector<TGedRecord> records = ReadRecords(ExportSelected());
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[2].xref, "@I1@");
  EXPECT_EQ(records[3].xref, "@I3@");
}

// A row with an unknown partner is left by an import, not by the program's
// own editing; with all persons it is a family, with the selection it is not.
TEST_F(GedExportSelectedTest, ARowWithAnUnknownPartner) {
  const int hans = AddPerson("Hans", "Müller", 0);
  AddRawMarriage(7, hans, 0);
  const int fritz = AddPerson("Fritz", "Müller", 0, hans, 0);

  // In the full export, the row becomes @F7@ under its own id, and Fritz is its child. So no pair
  // family is needed, and ParentPairFamilies stays 0.
  std::string bytes = Export();
  Lines lines = FileLines(bytes);
  EXPECT_EQ(Body(lines, "@I1@"), (Lines{"0 @I1@ INDI ", "1 NAME Hans /Müller/", "1 SEX M", "1 FAMS @F7@"}));
  EXPECT_EQ(Body(lines, "@I2@").back(), "1 FAMC @F7@");
  EXPECT_EQ(Body(lines, "@F7@"), (Lines{"0 @F7@ FAM ", "1 HUSB @I1@", "1 CHIL @I2@", "1 MARR "}));
  EXPECT_EQ(PointerFaults(ReadRecords(bytes)), Lines{});
  EXPECT_EQ(result.ParentPairFamilies, 0);

  SelectPerson(hans);
  SelectPerson(fritz);
  // In the selected export, the same row is not written. Father and son meet instead in the pair
  // family @F1_0@, and no pointer names @F7@.
  bytes = ExportSelected();
  lines = FileLines(bytes);
  EXPECT_EQ(Body(lines, "@I1@").back(), "1 FAMS @F1_0@");
  EXPECT_EQ(Body(lines, "@I2@").back(), "1 FAMC @F1_0@");
  EXPECT_EQ(Body(lines, "@F1_0@"), (Lines{"0 @F1_0@ FAM ", "1 HUSB @I1@", "1 CHIL @I2@"}));
  EXPECT_TRUE(Body(lines, "@F7@").empty());
  EXPECT_EQ(PointerFaults(ReadRecords(bytes)), Lines{});
}

// Two marriage rows join the same couple, inserted with ids 4 then 2. The child goes to @F2@, the
// row with the lower id. The husband's FAMS lines follow the same order, @F2@ before @F4@.
TEST_F(GedExportSelectedTest, ACoupleWithTwoRowsHasItsChildrenInTheFirst) {
  const int hans = AddPerson("Hans", "Müller", 0);
  const int anna = AddPerson("Anna", "Meier", 1);
  AddRawMarriage(4, hans, anna);
  AddRawMarriage(2, hans, anna);
  AddPerson("Fritz", "Müller", 0, hans, anna);
  const std::string bytes = Export();
  const Lines lines = FileLines(bytes);
  EXPECT_EQ(Body(lines, "@I3@").back(), "1 FAMC @F2@");
  EXPECT_EQ(Body(lines, "@F2@"), (Lines{"0 @F2@ FAM ", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@", "1 MARR "}));
  EXPECT_EQ(Body(lines, "@F4@"), (Lines{"0 @F4@ FAM ", "1 HUSB @I1@", "1 WIFE @I2@", "1 MARR "}));
  const Lines husband = Body(lines, "@I1@");
  EXPECT_EQ(Lines(husband.end() - 2, husband.end()), (Lines{"1 FAMS @F2@", "1 FAMS @F4@"}));
  EXPECT_EQ(PointerFaults(ReadRecords(bytes)), Lines{});
}

// Father id 99 names no person, so Fritz joins Anna's one-parent family @F0_1@. Grete's father 98
// is missing and she has no mother, so she gets no FAMC line. That leaves one pair family.
TEST_F(GedExportSelectedTest, AParentWhoDoesNotExistIsUnknown) {
  const int anna = AddPerson("Anna", "Meier", 1);
  AddPerson("Fritz", "Meier", 0, 99, anna);
  AddPerson("Grete", "Meier", 1, 98, 0);
  const std::string bytes = Export();
  const Lines lines = FileLines(bytes);
  EXPECT_EQ(Body(lines, "@I2@").back(), "1 FAMC @F0_1@");
  EXPECT_EQ(Body(lines, "@F0_1@"), (Lines{"0 @F0_1@ FAM ", "1 WIFE @I1@", "1 CHIL @I2@"}));
  EXPECT_EQ(Body(lines, "@I3@"), (Lines{"0 @I3@ INDI ", "1 NAME Grete /Meier/", "1 SEX F"}));
  EXPECT_EQ(PointerFaults(ReadRecords(bytes)), Lines{});
  EXPECT_EQ(result.ParentPairFamilies, 1);
}

// A larger family tree, selected in part: whatever is selected, the file's
// pointers agree.
TEST_F(GedExportSelectedTest, PointersAgreeForEverySelectionOfAFamilyTree) {
  // The tree has four generations, each with four men and four women, 32 persons in all. In
  // generation g, child pair i has father men[i%4] and mother women[(i+g)%4], and pair 3 has no
  // mother. For example, g=1, i=0 gives father M0 and mother F1 of generation 0, who are not
  // married. Men and women 0 and 2 of each generation are married.
  std::vector<int> men, women;
  {
    // All inserts run in one transaction, committed at the end of the block.
    auto tx = db().Transaction();
    for (int generation = 0; generation < 4; ++generation) {
      std::vector<int> nextMen, nextWomen;
      for (int i = 0; i < 4; ++i) {
        const int father = generation ? men[static_cast<std::size_t>(i % men.size())] : 0;
        const int mother = generation && i != 3 ? women[static_cast<std::size_t>((i + generation) % women.size())] : 0;
        nextMen.push_back(AddPerson("M" + std::to_string(i), "G" + std::to_string(generation), 0, father, mother));
        nextWomen.push_back(AddPerson("F" + std::to_string(i), "G" + std::to_string(generation), 1, father, mother));
      }
      for (std::size_t i = 0; i < nextMen.size(); i += 2) AddMarriage(nextMen[i], nextWomen[i]);
      men = nextMen, women = nextWomen;
    }
    tx->Commit();
  }
  const int persons = db().RecordCount(TableId::Person);
  // Pattern p leaves out every id divisible by p. So 1 leaves out everybody, 2 the even ids, and
  // 3, 5 and 7 every third, fifth and seventh person. Each export must name only records it
  // contains, and it must hold exactly the selected persons.
  for (int pattern : {1, 2, 3, 5, 7}) {
    ClearSelection();
    for (int id = 1; id <= persons; ++id)
      if (id % pattern != 0) SelectPerson(id);
    const std::vector<TGedRecord> records = ReadRecords(ExportSelected());
    EXPECT_EQ(PointerFaults(records), Lines{}) << "every " << pattern << ". left out";
    for (int id = 1; id <= persons; ++id)
      EXPECT_EQ(HasRecord(records, "@I" + std::to_string(id) + "@"), id % pattern != 0) << id;
  }
  // The unselected export of the whole tree must also have consistent pointers.
  EXPECT_EQ(PointerFaults(ReadRecords(Export())), Lines{});
}

}  // namespace

// The selection set: its files, its growth above 500000, the changed flag,
// and that the database's own file is read at opening and written at closing.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/Project.h"
#include "core/Sex.h"
#include "db/PersonSelection.h"
#include "tests/db/OpsTestSupport.h"

namespace fs = std::filesystem;

// The selection functions work on state that outlives a single test, so it is emptied both before
// and after each one; otherwise ids selected here would show up in the next test.
class SelectionSetTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ClearSelection();
  }
  void TearDown() override {
    ClearSelection();
    CoreTest::TearDown();
  }
};

TEST_F(SelectionSetTest, ReadingTakesEveryPositiveIdAndAddsIt) {
  // The file mixes CRLF lines, padded blanks, a word, zero, a negative number and an empty line;
  // only 12, 15 and 600000 are taken, and they join the 3 already selected instead of replacing
  // it, giving 3, 12, 15, 600000 and a count of 4.
  dir.Write("a.ova", "12\r\n 15 \r\nWort\r\n0\r\n600000\r\n\r\n-4\r\n");
  SelectPerson(3);
  ReadSelectionFile(dir.File("a.ova"));
  EXPECT_EQ(SelectedIds(), (std::vector<int>{3, 12, 15, 600000}));
  EXPECT_EQ(SelectionCount(), 4);

  dir.Write("b.ova", "15\n3\n99\n");
  // Subtracting removes 15 and 3; 99 was never selected, so it changes nothing.
  SubtractSelectionFile(dir.File("b.ova"));
  EXPECT_EQ(SelectedIds(), (std::vector<int>{12, 600000}));
}

TEST_F(SelectionSetTest, WritingIsAscendingWithCrLfAndAnEmptySelectionWritesAnEmptyFile) {
  for (int id : {30, 5, 12, 500000}) SelectPerson(id);
  // Ids selected as 30, 5, 12, 500000 come out sorted, each line ending in CRLF, the last one
  // included.
  WriteSelectionFile(dir.File("a.ova"));
  EXPECT_EQ(dir.Read("a.ova"), "5\r\n12\r\n30\r\n500000\r\n");

  ClearSelection();
  // With nothing selected the file is still created, just empty.
  WriteSelectionFile(dir.File("a.ova"));
  EXPECT_TRUE(fs::exists(dir.File("a.ova")));
  EXPECT_EQ(dir.Read("a.ova"), "");
}

TEST_F(SelectionSetTest, ReplacingFromAFileKeepsTheSelectionWhenTheFileCannotBeRead) {
  SelectPerson(3);
  // A missing file throws before the set is touched, so 3 survives; a readable file then replaces
  // the set rather than adding to it.
  EXPECT_THROW(ReplaceSelectionFromFile(dir.File("fehlt.ova")), EInOutError);
  EXPECT_EQ(SelectedIds(), (std::vector<int>{3}));
  dir.Write("a.ova", "7\r\n5\r\n");
  ReplaceSelectionFromFile(dir.File("a.ova"));
  EXPECT_EQ(SelectedIds(), (std::vector<int>{5, 7}));
}

TEST_F(SelectionSetTest, AFileThatCannotBeReadIsAnError) {
  EXPECT_THROW(ReadSelectionFile(dir.File("fehlt.ova")), EInOutError);
  EXPECT_THROW(SubtractSelectionFile(dir.File("fehlt.ova")), EInOutError);
  // A directory under the file's name makes the write fail.
  fs::create_directories(dir.File("ordner.ova"));
  EXPECT_THROW(WriteSelectionFile(dir.File("ordner.ova")), EInOutError);
}

TEST_F(SelectionSetTest, IdsAbove500000AreKeptNotDropped) {
  SelectPerson(600001);
  SelectPerson(499999);
  EXPECT_TRUE(IsSelected(600001));
  // The neighbours of 600001 stay clear, and ids far beyond the set or below zero read as not
  // selected.
  EXPECT_FALSE(IsSelected(600000));
  EXPECT_FALSE(IsSelected(600002));
  EXPECT_FALSE(IsSelected(2000000000));
  EXPECT_FALSE(IsSelected(-1));
  EXPECT_EQ(SelectionCount(), 2);
  WriteSelectionFile(dir.File("a.ova"));
  EXPECT_EQ(dir.Read("a.ova"), "499999\r\n600001\r\n");

  SelectPerson(600001);  // twice counts once
  EXPECT_EQ(SelectionCount(), 2);
  DeselectPerson(600001);
  DeselectPerson(3000000);  // beyond the set: nothing to clear
  // A negative id is ignored on selecting, leaving only 499999.
  SelectPerson(-5);
  EXPECT_EQ(SelectedIds(), (std::vector<int>{499999}));
}

TEST_F(SelectionSetTest, EveryChangeRaisesTheFlagAndOnlySavingLowersIt) {
  // The flag is lowered by hand first so that the deselect alone must raise it.
  SetSelectionChanged(false);
  DeselectPerson(7);  // even when it was not selected
  EXPECT_TRUE(SelectionChanged());

  // Saving writes selpers.lst into the given directory and lowers the flag; the selection was
  // empty, so the file is empty.
  SaveDatabaseSelection(dir.Path());
  EXPECT_FALSE(SelectionChanged());
  EXPECT_EQ(dir.Read("selpers.lst"), "");

  // Unchanged: the file is left alone.
  fs::remove(dir.File("selpers.lst"));
  SaveDatabaseSelection(dir.Path());
  EXPECT_FALSE(fs::exists(dir.File("selpers.lst")));

  ClearSelection();
  EXPECT_TRUE(SelectionChanged());
}

class SelectionDbTest : public OpsTest {};

TEST_F(SelectionDbTest, ClosingWritesTheChangedSelectionAndOpeningReadsItBack) {
  Config.reset();
  dir.Write("selpers.lst", "2\r\n");
  OpenProject(project);
  EXPECT_EQ(SelectedIds(), (std::vector<int>{2}));
  SelectPerson(9);
  SelectPerson(4);
  // Closing writes 2, 4 and 9 in ascending order with CRLF and leaves the selection empty.
  ASSERT_TRUE(CloseProject());
  EXPECT_EQ(dir.Read("selpers.lst"), "2\r\n4\r\n9\r\n");
  EXPECT_EQ(SelectionCount(), 0);

  OpenProject(project);
  EXPECT_EQ(SelectedIds(), (std::vector<int>{2, 4, 9}));
  ASSERT_TRUE(CloseProject());
}

TEST_F(SelectionDbTest, AFailedSaveAtClosingIsReportedAndTheDatabaseStillCloses) {
  Config.reset();
  OpenProject(project);
  SelectPerson(5);
  // A directory where the file belongs: it cannot be replaced.
  fs::remove(dir.File("selpers.lst"));
  fs::create_directories(dir.File("selpers.lst/x"));
  // The close reports the failed write by throwing, yet the project is closed and AhnenDB is null;
  // the directory is left standing and no selpers.lst.tmp~ remains behind.
  EXPECT_THROW(CloseProject(), EInOutError);
  EXPECT_FALSE(ProjectOpen());
  EXPECT_EQ(AhnenDB, nullptr);
  EXPECT_TRUE(fs::is_directory(dir.File("selpers.lst")));
  EXPECT_FALSE(fs::exists(dir.File("selpers.lst.tmp~")));
}

TEST_F(SelectionDbTest, ADeletedPersonLeavesTheSelection) {
  const int a = Person("Anna", "A", sexFemale);
  const int b = Person("Berta", "B", sexFemale);
  const int c = Person("Clara", "C", sexFemale);
  for (int id : {a, b, c}) SelectPerson(id);
  ASSERT_TRUE(db().DeletePersonWithRelations(b));
  ASSERT_TRUE(db().DeletePersonWithRelations(c));
  EXPECT_EQ(SelectedIds(), (std::vector<int>{a}));
  // The highest id is given again: the new person is not selected.
  EXPECT_EQ(Person("Dora", "D", sexFemale), b);
  EXPECT_FALSE(IsSelected(b));
}

// A large import writes on a thread of its own while it reads: the database
// it leaves is the one an import writing in order leaves, row for row, with
// the same messages; a failed write ends the run, and a cancelled run
// leaves nothing behind.
#include <gtest/gtest.h>

#include <csignal>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/Configuration.h"
#include "db/Schema.h"
#include "db/Sqlite.h"
#include "exchange/gedcom/GedWriteBehind.h"
#include "tests/exchange/gedcom/ExchangeTestSupport.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// Persons of every kind the writes handle: new and mentioned before their
// record (stored, then read and updated), with parents stored before and
// after them, with a change date, media, free-form entries from over-long
// texts, links, notes and sources, a record given twice, and families
// whose partners never get a record of their own.
std::string LargeFile(int persons) {
  std::string s = "0 HEAD\n1 CHAR UTF-8\n";
  // Families of the first persons come first: their members are made at
  // their mention and read back when their own records come.
  for (int f = 1; f <= 20; ++f)
    s += "0 @E" + std::to_string(f) + "@ FAM\n1 HUSB @I" + std::to_string(2 * f) + "@\n1 WIFE @I" +
         std::to_string(2 * f + 1) + "@\n1 CHIL @I" + std::to_string(persons - f) + "@\n";
  for (int i = 1; i <= persons; ++i) {
    const std::string n = std::to_string(i);
    s += "0 @I" + n + "@ INDI\n1 NAME Vor" + n + " /Nach" + std::to_string(i % 37) + "/\n";
    s += std::string("1 SEX ") + (i % 2 ? "F" : "M") + "\n";
    s += "1 BIRT\n2 DATE " + std::to_string(1 + i % 28) + " MAR " + std::to_string(1700 + i % 200) + "\n2 PLAC Ort" +
         std::to_string(i % 41) + "\n";
    if (i % 7 == 0) s += "1 NOTE @N1@\n";
    if (i % 9 == 0) s += "1 SOUR @S1@\n2 PAGE S. " + n + "\n";
    if (i % 11 == 0) s += "1 OBJE\n2 FILE bild" + n + ".jpg\n2 TITL Bild " + n + "\n";
    if (i % 13 == 0) s += "1 ASSO @I" + std::to_string(i + 1) + "@\n2 RELA Pate\n";
    if (i % 17 == 0) s += "1 RELI " + std::string(30, 'r') + " " + n + "\n";
    if (i % 19 == 0) s += "1 CHAN\n2 DATE 3 APR 2001\n";
    if (i % 23 == 0) s += "1 _FARBE blau\n";
  }
  // A record given twice becomes a person of its own.
  s += "0 @I5@ INDI\n1 NAME Zweit /Eintrag/\n";
  // Parents stored before their children, and after them.
  for (int f = 21; 3 * f + 2 <= persons; f += 3) {
    const std::string h = std::to_string(3 * f), w = std::to_string(3 * f + 1);
    s += "0 @F" + std::to_string(f) + "@ FAM\n1 HUSB @I" + h + "@\n1 WIFE @I" + w + "@\n";
    s += "1 CHIL @I" + std::to_string(3 * f + 2) + "@\n1 CHIL @I" + std::to_string(f) + "@\n";
    s += "1 MARR\n2 DATE " + std::to_string(1750 + f % 100) + "\n2 PLAC Kirche" + std::to_string(f % 13) + "\n";
    if (f % 5 == 0) s += "1 CHAN\n2 DATE 4 MAY 2002\n";
  }
  s += "0 @F9999@ FAM\n1 HUSB @X1@\n1 WIFE @X2@\n1 MARR\n2 DATE 1800\n";
  s += "0 @N1@ NOTE Eine Notiz\n1 CONT zweite Zeile\n0 @S1@ SOUR\n1 TITL Kirchenbuch\n0 TRLR\n";
  return s;
}

class GedWriteBehindTest : public GedImportTest {
 protected:
  // Every row of every table, in table and row order.
  Lines AllRows() {
    Lines rows;
    for (TableId table : AllTables()) {
      TStatement st(db().Connection(), "SELECT * FROM " + TableDef(table).Qualified() + " ORDER BY rowid");
      while (st.Step()) {
        std::string row = TableDef(table).table;
        for (int c = 0; c < st.ColumnCount(); ++c) row += "|" + (st.IsNull(c) ? std::string("<NULL>") : st.Text(c));
        rows.push_back(row);
      }
    }
    return rows;
  }
  // A new, empty database of its own, opened in place of the last.
  void FreshDatabase() {
    const std::string name = "db" + std::to_string(++databases_) + "/Test.ov";
    fs::create_directories(dir.File("db" + std::to_string(databases_)));
    Config->CloseDatabase();
    Config.reset();
    Config = std::make_unique<TConfiguration>(WriteProject("[Allgemein]\nTitel=Test", name));
    progress = TRecordedImport{};
  }
  struct TOutcome {
    Lines rows, messages;
    TGedImportCounts counts;
  };
  template <typename TRun>
  TOutcome Both(bool behind, TRun run) {
    FreshDatabase();
    writeBehind = behind;
    const TGedImportResult result = run();
    return {AllRows(), progress.messages, result.counts};
  }
  static void ExpectSame(const TOutcome& behind, const TOutcome& inOrder) {
    EXPECT_EQ(behind.rows, inOrder.rows);
    EXPECT_EQ(behind.messages, inOrder.messages);
    EXPECT_EQ(behind.counts.persons, inOrder.counts.persons);
    EXPECT_EQ(behind.counts.marriages, inOrder.counts.marriages);
    EXPECT_EQ(behind.counts.media, inOrder.counts.media);
    EXPECT_EQ(behind.counts.diverses, inOrder.counts.diverses);
    EXPECT_EQ(behind.counts.links, inOrder.counts.links);
  }

 private:
  int databases_ = 0;
};

TEST_F(GedWriteBehindTest, WritesTheDatabaseAnImportInOrderWrites) {
  const std::string file = LargeFile(2500);
  const TOutcome behind = Both(true, [&] { return Import(file); });
  const TOutcome inOrder = Both(false, [&] { return Import(file); });
  ExpectSame(behind, inOrder);
  // The file's persons, the twice given one, the two only named in a family.
  EXPECT_EQ(behind.counts.persons, 2500 + 1 + 2);
  // 20 families first, 271 after the persons (every third from 21 to 831), the one of two unknowns.
  EXPECT_EQ(behind.counts.marriages, 20 + 271 + 1);
  EXPECT_GT(behind.counts.media, 200);
  EXPECT_GT(behind.counts.diverses, 100);
  EXPECT_GT(behind.counts.links, 150);
  // A child stored before its parents got them from the family.
  const auto child = Person("Vor21");
  EXPECT_EQ(Person("Vor63")->Id, child->Vater);
  EXPECT_EQ(Person("Vor64")->Id, child->Mutter);
}

TEST_F(GedWriteBehindTest, WritesTheLargestCorpusFilesAsAnImportInOrder) {
  if (!fs::is_directory(CorpusDir())) GTEST_SKIP() << "the GEDCOM corpus is not at " << CorpusDir();
  std::vector<std::pair<std::uintmax_t, std::string>> bySize;
  for (const std::string& file : CorpusFiles()) bySize.emplace_back(fs::file_size(CorpusDir() + "/" + file), file);
  std::sort(bySize.rbegin(), bySize.rend());
  bySize.resize(std::min<std::size_t>(bySize.size(), 4));
  for (const auto& [size, file] : bySize) {
    SCOPED_TRACE(file);
    const TOutcome behind = Both(true, [&] { return ImportFile(file); });
    const TOutcome inOrder = Both(false, [&] { return ImportFile(file); });
    EXPECT_FALSE(behind.rows.empty());
    ExpectSame(behind, inOrder);
  }
}

TEST_F(GedWriteBehindTest, CancelledRunLeavesTheDatabaseEmpty) {
  writeBehind = true;
  progress.cancelAfter = 1500;
  const TGedImportResult result = Import(LargeFile(2500));
  EXPECT_TRUE(result.cancelled);
  EXPECT_EQ(db().RecordCount(TableId::Person), 0);
  EXPECT_EQ(db().RecordCount(TableId::Ehe), 0);
  EXPECT_EQ(db().RecordCount(TableId::Key), 0);
}

// Stops the process without a word, as a power cut would, at its nth
// message: in the middle of the records, with writes handed to the thread.
struct TKillAt : IGedRunReport {
  explicit TKillAt(int message) : left(message) {}
  void AddMessage(const std::string&) override {
    if (--left == 0) ::raise(SIGKILL);
  }
  int left;
};

TEST_F(GedWriteBehindTest, KilledWhileWritingLeavesTheDatabaseAsItWas) {
  dir.Write("large.ged", LargeFile(2500));
  Config->CloseDatabase();
  Config.reset();
  // Every 17th person's religion is too long for its field, which a
  // message says: the 60th is of person 1,020.
  ASSERT_TRUE(KilledInChild([&] {
    Config = std::make_unique<TConfiguration>(project);
    TGedImport import(dir.File("large.ged"));
    import.WriteBehind(true);
    TKillAt kill(60);
    import.Run(kill, nullptr);
  }));
  Config = std::make_unique<TConfiguration>(project);
  for (TableId table : AllTables()) {
    SCOPED_TRACE(TableDef(table).file);
    TStatement st(db().Connection(), std::string("PRAGMA ") + TableDef(table).schema + ".integrity_check");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Text(0), "ok");
    EXPECT_EQ(db().RecordCount(table), 0);
  }
}

// A name asked for shows a window, which may read the database: the
// writing holds while it is open.
TEST_F(GedWriteBehindTest, AskingForATagNameHoldsTheWriting) {
  struct TCountingNamer : IGedTagNamer {
    std::string NameTag(const std::string& tag, const std::string&) override {
      if (tag == "_SPAET") {
        const int before = AhnenDB->RecordCount(TableId::Person);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        counted.emplace_back(before, AhnenDB->RecordCount(TableId::Person));
      }
      return "Name";
    }
    std::vector<std::pair<int, int>> counted;
  } namer;
  std::string file = LargeFile(2500);
  // Late in the file, when writes are waiting for the thread.
  const std::string late = "0 @I2000@ INDI\n";
  file.insert(file.find(late) + late.size(), "1 _SPAET ja\n");
  dir.Write("late.ged", file);
  TGedImport import(dir.File("late.ged"));
  import.WriteBehind(true);
  import.Options().AskTagTranslation = true;
  import.Run(progress, &namer);
  ASSERT_EQ(namer.counted.size(), 1u);
  EXPECT_EQ(namer.counted[0].first, namer.counted[0].second);
  EXPECT_EQ(db().RecordCount(TableId::Person), 2500 + 1 + 2);
}

// A date the write could not read is a failure of the run, not of the
// record being read: the readers go on after EConvertError.
TEST_F(GedWriteBehindTest, AWriteFailingToReadADateEndsTheRun) {
  std::vector<std::string> made;
  TGedWriteBehind behind(db());
  behind.Post([&made](TAhnenDB&) { made.push_back("before"); });
  behind.Post([](TAhnenDB&) { throw EConvertError("kaputt"); });
  behind.Post([&made](TAhnenDB&) { made.push_back("after"); });
  EXPECT_THROW(behind.Drain(), EDatabaseError);
  EXPECT_THROW(behind.Post([](TAhnenDB&) {}), EDatabaseError);
  EXPECT_EQ(made, std::vector<std::string>{"before"});
}

}  // namespace

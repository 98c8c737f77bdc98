// What the user reads when the table engine fails: a German sentence that
// says what happened; SQLite's own words and the statement only as detail.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "db/Sqlite.h"
#include "tests/core/TestSupport.h"

namespace {

// Runs the statement and gives the failure it raised.
EDatabaseError FailureOf(TSqliteConnection& c, const std::string& sql) {
  // The statement lives only for this line; the error it throws is returned by value.
  try {
    TStatement(c, sql).Run();
  } catch (const EDatabaseError& e) {
    return e;
  }
  // Reaching this line means nothing was thrown; the empty error lets the caller's checks run on
  // and fail as well.
  ADD_FAILURE() << "no failure: " << sql;
  return EDatabaseError("");
}

TEST(SqliteMessagesTest, AFullDiskSaysSoAndKeepsTheStatementAsDetail) {
  TTempDir dir;
  TSqliteConnection c(dir.File("t.db"), true);
  c.Exec("CREATE TABLE T (x TEXT)");
  // Room for not one more page: the insert meets a full "disk".
  c.Exec("PRAGMA max_page_count = 2");
  const EDatabaseError e = FailureOf(c, "INSERT INTO T VALUES (zeroblob(100000))");
  EXPECT_STREQ(e.what(), "Der Datenträger ist voll.");
  // Code may hold an extended result code, whose low byte is the primary one; masking with 0xff
  // compares that byte alone.
  EXPECT_EQ(e.Code() & 0xff, SQLITE_FULL);
  // The detail carries both the statement and SQLite's own message, which contains "full".
  EXPECT_NE(e.Detail().find("INSERT INTO T"), std::string::npos) << e.Detail();
  EXPECT_NE(e.Detail().find("full"), std::string::npos) << e.Detail();
}

TEST(SqliteMessagesTest, AReadOnlyDatabaseAndADamagedFileAreNamed) {
  TTempDir dir;
  {
    TSqliteConnection c(dir.File("t.db"), true);
    c.Exec("CREATE TABLE T (x TEXT)");
    // query_only makes every write fail, and that failure is worded like a write-protected file.
    c.Exec("PRAGMA query_only = 1");
    EXPECT_STREQ(FailureOf(c, "INSERT INTO T VALUES ('a')").what(),
                 "Die Datenbank kann nicht geändert werden: ihre Dateien oder ihr Verzeichnis sind schreibgeschützt.");
  }
  // 4096 bytes of 'x' have no SQLite header: opening succeeds, the first read fails with "not a
  // database", and that failure gets the sentence for a damaged file.
  dir.Write("kaputt.db", std::string(4096, 'x'));
  TSqliteConnection c(dir.File("kaputt.db"), false);
  const EDatabaseError e = FailureOf(c, "SELECT * FROM sqlite_master");
  EXPECT_STREQ(e.what(),
               "Eine Tabellendatei der Datenbank ist beschädigt. Bitte prüfen Sie die Datenbank mit \"Reparatur...\".");
  EXPECT_NE(e.Detail().find("not a database"), std::string::npos) << e.Detail();
}

TEST(SqliteMessagesTest, EveryCodeAUserCanMeetHasItsSentence) {
  struct Case {
    int code;
    const char* sentence;
  } cases[] = {
      {SQLITE_FULL, "Der Datenträger ist voll."},
      {SQLITE_IOERR_WRITE, "Der Datenträger meldet einen Lese- oder Schreibfehler."},
      {SQLITE_BUSY, "Die Datenbank wird gerade von einem anderen Programm benutzt."},
      {SQLITE_LOCKED, "Die Datenbank wird gerade von einem anderen Programm benutzt."},
      {SQLITE_CANTOPEN, "Eine Tabellendatei der Datenbank kann nicht geöffnet werden."},
      {SQLITE_CORRUPT,
       "Eine Tabellendatei der Datenbank ist beschädigt. Bitte prüfen Sie die Datenbank mit "
       "\"Reparatur...\"."},
      {SQLITE_READONLY_DIRECTORY,
       "Die Datenbank kann nicht geändert werden: ihre Dateien oder ihr Verzeichnis sind schreibgeschützt."},
  };
  // Extended codes such as SQLITE_IOERR_WRITE and SQLITE_READONLY_DIRECTORY get a sentence too,
  // and BUSY and LOCKED share one.
  for (const Case& c : cases) EXPECT_EQ(SqliteSentence(c.code), c.sentence) << c.code;
}

TEST(SqliteMessagesTest, AFileThatCannotBeOpenedNamesItsPath) {
  TTempDir dir;
  try {
    // The directory "fehlt" does not exist, so the constructor throws, and the sentence ends with
    // the path in parentheses.
    TSqliteConnection c(dir.File("fehlt/t.db"), false);
    ADD_FAILURE() << "opened";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Eine Tabellendatei der Datenbank kann nicht geöffnet werden. (" + dir.File("fehlt/t.db") + ")");
  }
}

}  // namespace

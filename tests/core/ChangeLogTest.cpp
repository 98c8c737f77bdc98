/*
 * Tests TChangeLog on a file in the fixture's directory. Open keeps the existing text and appends
 * a session line, and each Write appends one stamped line ending in CRLF. Writes after Close are
 * lost, and Clear empties the file without ending the log.
 */
#include <gtest/gtest.h>

#include "core/ChangeLog.h"
#include "tests/core/TestSupport.h"

class ChangeLogTest : public CoreTest {};

TEST_F(ChangeLogTest, AppendsSessionsAndChanges) {
  dir.Write("dbLog.txt", "alt\r\n");
  TChangeLog log;
  log.Open(dir.File("dbLog.txt"));
  log.Write("Person eingefügt: [Müller, Anna]");
  log.Write("Łódź");
  log.Close();
  log.Write("nach dem Schliessen");
  // Text comes in as UTF-8; ü is written as the single byte 0xFC, and letters with no such byte
  // are written as numeric character references.
  EXPECT_EQ(dir.Read("dbLog.txt"),
            "alt\r\n11.12.2026 10:00:00 Neue Session\r\n"
            "11.12.2026 10:00:00 Person eingef\xFCgt: [M\xFCller, Anna]\r\n"
            "11.12.2026 10:00:00 &#321;\xF3"
            "d&#378;\r\n");
}

TEST_F(ChangeLogTest, ClearEmptiesAndKeepsLogging) {
  TChangeLog log;
  log.Open(dir.File("dbLog.txt"));
  log.Write("eins");
  log.Clear();
  EXPECT_EQ(dir.Read("dbLog.txt"), "");
  log.Write("zwei");
  log.Close();
  EXPECT_EQ(dir.Read("dbLog.txt"), "11.12.2026 10:00:00 zwei\r\n");
}

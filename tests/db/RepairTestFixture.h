// The repair tests' database: persons made in bulk, closed for the repair,
// run with its questions answered, and table files damaged on purpose.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include "core/Configuration.h"
#include "core/FileHelpers.h"
#include "core/Project.h"
#include "core/RunProgress.h"
#include "core/TextFile.h"
#include "db/Citations.h"
#include "db/PersonRows.h"
#include "db/ReadableRows.h"
#include "db/Repair.h"
#include "db/Schema.h"
#include "db/SourceRegister.h"
#include "db/Sqlite.h"
#include "db/TableRepair.h"
#include "db/UnlinkedRecords.h"
#include "tests/db/DbTestSupport.h"
#include "tests/db/LeafCells.h"

namespace repairtest {

namespace fs = std::filesystem;

using TPersonRows = std::map<int, std::string>;  // id -> surname + comment

class RepairTest : public DbTest {
 protected:
  static constexpr int kPersons = 1500;

  void Fill() {
    auto tx = db().Transaction();
    for (int i = 1; i <= kPersons; ++i) {
      TPersonDetail p;
      p.Vorname = "Vorname";
      p.Nachname = "Name" + std::to_string(i);
      p.Kommentar = {"Zeile" + std::to_string(i) + ";"};
      db().insert(p);
    }
    tx->Commit();
  }
  // Closes the database: the repair works on a closed one.
  void Close() {
    Config->CloseDatabase();
    Config.reset();
  }
  std::string DbDir() const { return ExtractDir(project); }
  static std::string ExtractDir(const std::string& file) { return file.substr(0, file.find_last_of('/') + 1); }
  std::string PersonFile() const { return TableFilePath(DbDir(), "Person.DB"); }

  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  TPersonRows ReadPersons() {
    TSqliteConnection c(PersonFile(), false);
    TStatement st(c, "SELECT Id, Nachname, Kommentar FROM Person ORDER BY Id");
    TPersonRows rows;
    while (st.Step()) rows[st.Int(0)] = st.Text(1) + "|" + st.Text(2);
    return rows;
  }

  TRepairOutcome Repair(const TFileCopier& copier = {}) {
    prompter.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
    return RepairDatabase(DbDir(), UnwatchedRun(), {}, copier);
  }

  // Overwrites the 4096-byte page that holds text of the file with bytes
  // that no page can have.
  void OverwritePageHolding(const std::string& text) { OverwritePageHolding(PersonFile(), text); }
  void OverwritePageHolding(const std::string& file, const std::string& text) {
    std::string bytes;
    {
      std::ifstream in(file, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t at = bytes.find(text);
    ASSERT_NE(at, std::string::npos);
    const std::size_t page = at / 4096 * 4096;
    ASSERT_GT(page, 0u);
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(page));
    const std::string junk(4096, '\x55');
    f.write(junk.data(), 4096);
  }
};

}  // namespace repairtest

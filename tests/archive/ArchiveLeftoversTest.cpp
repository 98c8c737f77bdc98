// Backup and restore leave nothing behind but what they were asked to
// write: no temporary archive (the whole one before its pieces, the joined
// one after them), no temporary file of an entry, and no directory they
// made for a run that failed or was stopped. The tree below the test's
// directory, the temporary directory included, is listed before and after.
#include <stdlib.h>

#include <filesystem>
#include <functional>

#include "archive/ArchivePieces.h"
#include "archive/ArchiveRuns.h"
#include "tests/archive/ArchiveTestSupport.h"
#include "tests/core/CaseName.h"

namespace {

class TStopAtOnce : public IRunProgress {
 public:
  bool CancelRequested() override { return true; }
};

class ArchiveLeftoversTest;

struct LeftoverCase {
  const char* name;
  std::function<void(ArchiveLeftoversTest&)> run;
  // Where the run may add files (with the directory itself); empty: nowhere.
  std::string keptUnder;
};

class ArchiveLeftoversTest : public ArchiveTest, public ::testing::WithParamInterface<LeftoverCase> {
 protected:
  void SetUp() override {
    ArchiveTest::SetUp();
    FillAndClose();
    std::filesystem::create_directories(dir.File("tmp"));
    const char* old = std::getenv("TMPDIR");
    if (old) oldTmp_ = old;
    hadTmp_ = old != nullptr;
    ::setenv("TMPDIR", dir.File("tmp").c_str(), 1);
    // An archive and its pieces to restore from; a text file named .zip;
    // pieces that join to no archive; and pieces of which the second and
    // the last are missing.
    WriteBackupAt(Plan(), dir.File("quelle/a.zip"), 0, UnwatchedRun());
    WriteArchivePieces(dir.File("quelle/a.zip"), dir.File("teile/a.zip"), 20000);
    dir.Write("kein.zip", "kein Archiv");
    WriteArchivePieces(dir.File("quelle/a.zip"), dir.File("kaputt/a.zip"), 20000);
    dir.Write("kaputt/a.ZIP", "kein Archiv");
    WriteArchivePieces(dir.File("quelle/a.zip"), dir.File("luecke/a.zip"), 20000);
    std::filesystem::remove(dir.File("luecke/a.Z1"));
    std::filesystem::remove(dir.File("luecke/a.ZIP"));
  }
  void TearDown() override {
    if (hadTmp_) ::setenv("TMPDIR", oldTmp_.c_str(), 1);
    else ::unsetenv("TMPDIR");
    ArchiveTest::TearDown();
  }

 public:
  TBackupPlan Plan() { return MakeBackupPlan(project, true, true, dir.File("neu/sich.zip")); }
  // A plan with a file that has gone since: the backup fails after it began.
  TBackupPlan BrokenPlan() {
    TBackupPlan plan = Plan();
    plan.files.push_back({dir.File("weg.DB"), "weg.DB", 10, false});
    return plan;
  }
  TRestoreRequest Request(const std::string& archive) {
    TRestoreRequest r;
    r.archive = archive;
    r.dataDir = dir.File("ziel/daten/");
    r.mediaDir = dir.File("ziel/daten/media/");
    return r;
  }
  TTempDir& Dir() { return dir; }
  TScriptedPrompter& Prompts() { return prompter; }

 private:
  std::string oldTmp_;
  bool hadTmp_ = false;
};

TEST_P(ArchiveLeftoversTest, LeavesOnlyWhatItWrote) {
  const LeftoverCase& c = GetParam();
  const std::vector<std::string> before = TreeBelow(dir.Path());
  try {
    c.run(*this);
  } catch (const EOrvelin&) {
    // Failing is what some cases are for; what they leave is checked below.
  }
  const std::vector<std::string> after = TreeBelow(dir.Path());
  std::vector<std::string> added, gone;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
  std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(gone));
  EXPECT_TRUE(gone.empty()) << gone.front();
  if (c.keptUnder.empty()) {
    EXPECT_TRUE(added.empty()) << added.front();
    return;
  }
  ASSERT_FALSE(added.empty());
  EXPECT_EQ(added.front(), dir.File(c.keptUnder));
  for (const std::string& path : added) EXPECT_TRUE(path.starts_with(dir.File(c.keptUnder))) << path;
}

void BackupWhole(ArchiveLeftoversTest& t) { WriteBackupAt(t.Plan(), t.Dir().File("neu/sich.zip"), 0, UnwatchedRun()); }
void BackupWholeFails(ArchiveLeftoversTest& t) {
  WriteBackupAt(t.BrokenPlan(), t.Dir().File("neu/tief/sich.zip"), 0, UnwatchedRun());
}
void BackupWholeStopped(ArchiveLeftoversTest& t) {
  TStopAtOnce stop;
  EXPECT_TRUE(WriteBackupAt(t.Plan(), t.Dir().File("neu/tief/sich.zip"), 0, stop).stopped);
}
void BackupPieces(ArchiveLeftoversTest& t) {
  const TBackupReport report = WriteBackupAt(t.Plan(), t.Dir().File("neu/sich.zip"), 20000, UnwatchedRun());
  EXPECT_GE(report.pieces.size(), 2u);
  EXPECT_EQ(report.pieces.back(), t.Dir().File("neu/sich.ZIP"));
}
void BackupPiecesFails(ArchiveLeftoversTest& t) {
  WriteBackupAt(t.BrokenPlan(), t.Dir().File("neu/tief/sich.zip"), 20000, UnwatchedRun());
}
void BackupPiecesStopped(ArchiveLeftoversTest& t) {
  TStopAtOnce stop;
  EXPECT_TRUE(WriteBackupAt(t.Plan(), t.Dir().File("neu/sich.zip"), 20000, stop).stopped);
}
void RestoreWhole(ArchiveLeftoversTest& t) {
  EXPECT_EQ(RestoreChosenArchive(t.Request(t.Dir().File("quelle/a.zip")), UnwatchedRun()).mediaFiles, 3);
}
void RestoreWholeFails(ArchiveLeftoversTest& t) {
  RestoreChosenArchive(t.Request(t.Dir().File("kein.zip")), UnwatchedRun());
}
void RestoreWholeStopped(ArchiveLeftoversTest& t) {
  TStopAtOnce stop;
  EXPECT_TRUE(RestoreChosenArchive(t.Request(t.Dir().File("quelle/a.zip")), stop).stopped);
}
void RestorePieces(ArchiveLeftoversTest& t) {
  EXPECT_EQ(RestoreChosenArchive(t.Request(t.Dir().File("teile/a.Z0")), UnwatchedRun()).mediaFiles, 3);
}
// The pieces join, but what they join to is no archive.
void RestorePiecesFails(ArchiveLeftoversTest& t) {
  RestoreChosenArchive(t.Request(t.Dir().File("kaputt/a.Z0")), UnwatchedRun());
}
// The second piece is missing and the user stops when asked for it.
void RestorePiecesStopped(ArchiveLeftoversTest& t) {
  t.Prompts().answers = {PromptAnswer::Cancel};
  RestoreChosenArchive(t.Request(t.Dir().File("luecke/a.Z0")), UnwatchedRun());
}

INSTANTIATE_TEST_SUITE_P(Runs, ArchiveLeftoversTest,
                         ::testing::Values(LeftoverCase{"backup_succeeds", BackupWhole, "neu/"},
                                           LeftoverCase{"backup_fails", BackupWholeFails, ""},
                                           LeftoverCase{"backup_stopped", BackupWholeStopped, ""},
                                           LeftoverCase{"backup_in_pieces_succeeds", BackupPieces, "neu/"},
                                           LeftoverCase{"backup_in_pieces_fails", BackupPiecesFails, ""},
                                           LeftoverCase{"backup_in_pieces_stopped", BackupPiecesStopped, ""},
                                           LeftoverCase{"restore_succeeds", RestoreWhole, "ziel/"},
                                           LeftoverCase{"restore_fails", RestoreWholeFails, ""},
                                           LeftoverCase{"restore_stopped", RestoreWholeStopped, ""},
                                           LeftoverCase{"restore_from_pieces_succeeds", RestorePieces, "ziel/"},
                                           LeftoverCase{"restore_from_pieces_fails", RestorePiecesFails, ""},
                                           LeftoverCase{"restore_from_pieces_stopped", RestorePiecesStopped, ""}),
                         NameCases(&LeftoverCase::name));

}  // namespace

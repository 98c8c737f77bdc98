// Fixture of the database tests: a new, empty database in the test's
// directory, opened through its project file like the program does, so
// that Config (with the change log) and AhnenDB both exist.
#pragma once

#include <string>

#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "tests/core/TestSupport.h"

// What a run of the built ovtool gave: its exit status (-1 when it did not
// exit) and its output.
struct TOvtoolResult {
  int status;
  std::string out, err;
};

// Runs the built ovtool with args (quoted for the shell as needed); its
// output goes through the files "out" and "err" in dir.
TOvtoolResult RunOvtool(const TTempDir& dir, const std::string& args);
// Runs the built ovtool with standard output and standard error on one
// pseudo-terminal and returns everything the terminal received (its line
// ends are CR LF).
std::string RunOvtoolOnTerminal(const std::string& args);

// Fixture of the tests that open project files: the configuration opens the
// tables beside its file, so WriteProject also makes the tables of a new,
// empty database there when there are none.
class DbProjectTest : public CoreTest {
 protected:
  std::string WriteProject(const std::string& text, const std::string& name = "Test.ov") const;
};

// Fixture of the tests that run the built ovtool on a project: SetUp makes
// a new, empty database with its project file "Orvelin.ov" (title "Test")
// in the test's directory and opens it, for the test's own SetUp to fill
// and close (CloseProject) before ovtool reads it.
class OvtoolProjectTest : public DbProjectTest {
 protected:
  void SetUp() override;
  // A person of these names, sex and parents, not yet inserted.
  static TPersonDetail NewPerson(const char* vorname, const char* nachname, int sex = sexUnknown, int vater = 0,
                                 int mutter = 0);
  // Inserts the marriage of mann and frau into the open database.
  static void Marry(int mann, int frau);

  std::string project;
};

class DbTest : public DbProjectTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Closes and opens the database again.
  void Reopen();
  // The change log's lines after the session line(s).
  std::vector<std::string> ChangeLines() const;

  TAhnenDB& db() { return *AhnenDB; }
  std::string project;
};

/*
 * Builds the database test fixtures on top of the core fixture. Project files get a fresh set of
 * database tables beside them. OvtoolProjectTest opens such a project so a test can fill it
 * through AhnenDB, and DbTest opens one with LogDBAktionen set through a TConfiguration it owns.
 * ChangeLines reads the log back without its timestamps. The two Run functions start the built
 * ovtool: one through the shell with its output captured in files, the other on a pseudo-terminal.
 */
#include "tests/db/DbTestSupport.h"

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "core/Configuration.h"
#include "core/Paths.h"
#include "core/Project.h"
#include "core/TextFile.h"
#include "db/Schema.h"

std::string DbProjectTest::WriteProject(const std::string& text, const std::string& name) const {
  const std::string project = CoreTest::WriteProject(text, name);
  const std::string dbPath = ExtractFilePath(project);
  // The tables are created only when Person.DB is not yet there, so a second project written into
  // the same directory keeps the rows already stored.
  if (!FileExists(dbPath + "Person.DB")) CreateDatabaseFiles(dbPath, dbPath + "nowhere/");
  return project;
}

void OvtoolProjectTest::SetUp() {
  DbProjectTest::SetUp();
  // The tables are made before the project file is written and opened, because the configuration
  // looks for them beside its file.
  CreateDatabaseFiles(dir.Path(), "");
  project = dir.File("Orvelin.ov");
  // The project's media directory is the media/ subdirectory of the test's directory.
  dir.Write("Orvelin.ov", NewProjectFileText("Test", dir.Path() + "media/"));
  OpenProject(project);
}

TPersonDetail OvtoolProjectTest::NewPerson(const char* vorname, const char* nachname, int sex, int vater, int mutter) {
  TPersonDetail p;
  p.Vorname = vorname;
  p.Nachname = nachname;
  p.Geschlecht = sex;
  p.Vater = vater;
  p.Mutter = mutter;
  return p;
}

void OvtoolProjectTest::Marry(int mann, int frau) {
  TEheRec m;
  m.Mann = mann;
  m.Frau = frau;
  AhnenDB->insertMarriage(m);
}

void DbTest::SetUp() {
  DbProjectTest::SetUp();
  // LogDBAktionen=1 makes the configuration write dbLog.txt, which ChangeLines reads.
  project = WriteProject("[Allgemein]\nTitel=Test\n[Datenbank]\nLogDBAktionen=1");
  Config = std::make_unique<TConfiguration>(project);
}

void DbTest::TearDown() {
  // Config is null when SetUp stopped before creating it, hence the check.
  if (Config) Config->CloseDatabase();
  Config.reset();
  DbProjectTest::TearDown();
}

void DbTest::Reopen() {
  // The database is closed and the old configuration destroyed before a new one opens the same
  // project, so two configurations never hold it open at once.
  Config->CloseDatabase();
  Config.reset();
  Config = std::make_unique<TConfiguration>(project);
}

std::vector<std::string> DbTest::ChangeLines() const {
  std::vector<std::string> lines;
  for (const std::string& line : ReadTextLines(dir.File("dbLog.txt"))) {
    // "dd.mm.yyyy hh:mm:ss text"
    const std::string text = line.size() > 20 ? line.substr(20) : std::string();
    // Session lines are dropped, so after a Reopen only change lines remain.
    if (text != "Neue Session") lines.push_back(text);
  }
  return lines;
}

TOvtoolResult RunOvtool(const TTempDir& dir, const std::string& args) {
  // The args are pasted into the shell command unchanged, so callers quote them; output goes to
  // files rather than a pipe.
  const std::string cmd = std::string(OVTOOL_PATH) + " " + args + " >" + dir.File("out") + " 2>" + dir.File("err");
  const int raw = std::system(cmd.c_str());
  // std::system returns a wait status. The exit code is taken only when the shell exited normally,
  // otherwise -1, for example when it was killed by a signal.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, dir.Read("out"), dir.Read("err")};
}

std::string RunOvtoolOnTerminal(const std::string& args) {
  int terminal = -1;
  // forkpty gives the child a new pseudo-terminal as its controlling terminal and standard
  // streams; the parent gets the master side in terminal.
  const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  if (pid < 0) return "forkpty failed";
  // The child runs the command through the shell; if execl returns, it exits with 127, the shell's
  // code for a command that could not run.
  if (pid == 0) {
    const std::string command = std::string(OVTOOL_PATH) + " " + args;
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  std::string received;
  char buffer[4096];
  // Reads until the master gives 0 or an error other than EINTR. On Linux a read fails with EIO
  // once every slave descriptor is closed, which ends the loop.
  for (;;) {
    const ssize_t n = ::read(terminal, buffer, sizeof buffer);
    if (n > 0) received.append(buffer, static_cast<std::size_t>(n));
    else if (n < 0 && errno == EINTR) continue;
    else break;  // the last writer is gone
  }
  // The child is reaped only after its output is drained; its exit status is not returned.
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(terminal);
  return received;
}

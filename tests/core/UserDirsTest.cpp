// The documents folder as `xdg-user-dir DOCUMENTS` names it, and the folder
// of the user's databases below it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "core/UserDirs.h"
#include "tests/core/TestSupport.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class TEnvOverride {
 public:
  TEnvOverride(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~TEnvOverride() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DocumentsDirectory, ReadAsXdgUserDirReadsIt) {
  TTempDir dir;
  const TEnvOverride home("HOME", dir.File("home"));
  const TEnvOverride config("XDG_CONFIG_HOME", dir.File("cfg"));
  struct TCase {
    const char* dirsFile;  // nullptr: no user-dirs.dirs
    std::string expected;
  } const cases[] = {
      {nullptr, dir.File("home/")},
      {"XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", dir.File("home/Dokumente/")},
      {"# written by xdg-user-dirs-update\r\nXDG_DOCUMENTS_DIR=\"$HOME/Meine Dokumente\"\r\n",
       dir.File("home/Meine Dokumente/")},
      {"XDG_DOCUMENTS_DIR=\"/srv/akten\"\n", "/srv/akten/"},
      {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", dir.File("home/")},
      // Another folder's key is no documents folder; a relative value is not allowed.
      {"XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n", dir.File("home/")},
      {"XDG_DOCUMENTS_DIR=\"Dokumente\"\n", dir.File("home/")},
  };
  std::filesystem::create_directories(dir.File("cfg"));
  for (const TCase& c : cases) {
    std::filesystem::remove(dir.File("cfg/user-dirs.dirs"));
    if (c.dirsFile) dir.Write("cfg/user-dirs.dirs", c.dirsFile);
    EXPECT_EQ(DocumentsDirectory(), c.expected) << (c.dirsFile ? c.dirsFile : "(none)");
  }
  dir.Write("cfg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  EXPECT_EQ(UserDatabasesDirectory(), dir.File("home/Dokumente/Orvelin/"));
}

TEST(DocumentsDirectory, FileUnderHomeConfigWithoutXdgConfigHome) {
  TTempDir dir;
  const TEnvOverride home("HOME", dir.File("home"));
  const TEnvOverride config("XDG_CONFIG_HOME", "");
  std::filesystem::create_directories(dir.File("home/.config"));
  dir.Write("home/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
  EXPECT_EQ(DocumentsDirectory(), dir.File("home/Documents/"));
}

}  // namespace

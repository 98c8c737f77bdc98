// Replacing a file when the disk is full, the permission refused or the
// rename refused: the earlier file stays whole, no temporary file is left,
// and the message says in German what happened and what was kept.
#include "core/FileFaults.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "core/Errors.h"
#include "core/IniFile.h"
#include "core/TextFile.h"
#include "tests/core/TestSupport.h"

namespace {

struct Writer {
  const char* what;
  const char* file;
  std::function<void(const std::string& path)> write;
};

struct Fault {
  const char* what;
  TFileFaults faults;
  const char* reason;
};

TEST(FileFaultsTest, AFailedReplaceKeepsTheEarlierFileWhole) {
  const Writer writers[] = {
      {"project file", "Test.ov",
       [](const std::string& path) {
         TIniFile ini(path);
         ini.WriteString("Allgemein", "Titel", "Neuer Titel, der länger ist als der alte");
         ini.UpdateFile();
       }},
      {"helper list", "ort.lst",
       [](const std::string& path) {
         WriteTextLines(path, {"Bern", "Zürich", "Basel"});
       }},
  };
  const Fault faults[] = {
      {"disk full after 5 bytes", {0, 5, 0}, "Der Datenträger ist voll."},
      {"disk full", {0, 0, 0}, "Der Datenträger ist voll."},
      {"no permission", {EACCES, -1, 0}, "Sie haben keine Berechtigung dafür."},
      {"read-only medium", {EROFS, -1, 0}, "Der Datenträger ist schreibgeschützt."},
      {"rename refused", {0, -1, EXDEV}, "Die Datei kann nicht zwischen zwei Datenträgern umbenannt werden."},
  };
  for (const Writer& w : writers) {
    for (const Fault& f : faults) {
      TTempDir dir;
      const std::string path = dir.File(w.file);
      const std::string old = "[Allgemein]\r\nTitel=Alt\r\n[Options]\r\n28=;\r\n";
      dir.Write(w.file, old);
      std::string message;
      {
        const TFileFaultScope scope(f.faults);
        try {
          w.write(path);
        } catch (const EInOutError& e) {
          message = e.what();
        }
      }
      EXPECT_EQ(message, "Die Datei \"" + path + "\" kann nicht geschrieben werden. " + f.reason +
                             " Die bisherige Datei bleibt unverändert.")
          << w.what << ", " << f.what;
      EXPECT_EQ(dir.Read(w.file), old) << w.what << ", " << f.what;
      int files = 0;
      for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
      EXPECT_EQ(files, 1) << w.what << ", " << f.what << ": a temporary file was left";
    }
  }
}

TEST(FileFaultsTest, WithoutFaultsTheFileIsReplaced) {
  TTempDir dir;
  dir.Write("ort.lst", "Alt\r\n");
  WriteTextLines(dir.File("ort.lst"), {"Bern"});
  EXPECT_EQ(dir.Read("ort.lst"), "Bern\r\n");
}

}  // namespace

// The file types as the desktop finds them: the MIME description installed
// into a shared MIME database of its own (update-mime-database), read by
// Qt's MIME database as every desktop program reads it. Each test runs in a
// process of its own (CTest), so that the database is read after the
// variable naming it is set. Skipped without shared-mime-info.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QMimeDatabase>
#include <cstdlib>
#include <filesystem>

#include "tests/core/TestSupport.h"

namespace {

TEST(MimeTypes, ProjectChartAndGedzipFoundByNameAndContent) {
  if (std::system("command -v update-mime-database >/dev/null 2>&1") != 0) GTEST_SKIP() << "update-mime-database fehlt";
  TTempDir dir;
  std::filesystem::create_directories(dir.File("share/mime/packages"));
  std::filesystem::copy_file(ORVELIN_SOURCE_DIR "/dist/de.orvelin.Orvelin.mime.xml",
                             dir.File("share/mime/packages/de.orvelin.Orvelin.xml"));
  ASSERT_EQ(std::system(("update-mime-database '" + dir.File("share/mime") + "' >/dev/null 2>&1").c_str()), 0);
  qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(dir.File("share") + ":/usr/share"));
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.File("home")));

  struct TCase {
    const char* name;
    std::string content;
    const char* expected;
  } const cases[] = {
      {"Familie.ov", "[Allgemein]\r\nTitel=Familie\r\n", "application/x-orvelin-project"},
      // Found by its first line whatever its name.
      {"Projekt-Kopie", "[Allgemein]\r\nTitel=Kopie\r\n", "application/x-orvelin-project"},
      {"Projekt-UTF8", "\xEF\xBB\xBF[Allgemein]\r\nTitel=K\xC3\xB6ln\r\n", "application/x-orvelin-project"},
      {"Einstellungen", "[Optionen]\r\nx=1\r\n", "text/plain"},
      {"Ahnen.ovg", "ovg", "application/x-orvelin-chart"},
      {"Familie.gdz", std::string("PK\x03\x04", 4) + std::string(40, '\0'), "application/x-gedzip"},
      {"Familie.ged", "0 HEAD\r\n1 GEDC\r\n", "application/x-gedcom"},
  };
  QMimeDatabase db;
  for (const TCase& c : cases) {
    dir.Write(c.name, c.content);
    EXPECT_EQ(db.mimeTypeForFile(QString::fromStdString(dir.File(c.name))).name().toStdString(), c.expected) << c.name;
  }
  EXPECT_TRUE(db.mimeTypeForName("application/x-orvelin-project").inherits("text/plain"));
}

}  // namespace

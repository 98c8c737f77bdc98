/*
 * Builds the shared family for the HTML page tests: six persons over three generations, two
 * marriages, free texts full of markup characters on the father, four media rows (two pictures of
 * one file name in two folders, one missing file, one PDF), a free entry and a link. SetUp fills
 * the database through the anonymous Add helper and leaves the output directory in out. Tests then
 * call RunSheets to write the pages, and Page or Pages to read them back decoded to UTF-8.
 */
#include "tests/html/HtmlFamily.h"

#include <filesystem>

#include "core/CodePage.h"
#include "tests/html/PageCheck.h"
#include "core/Configuration.h"
#include "core/RunProgress.h"
#include "core/TextFile.h"
#include "db/PersonRows.h"
#include "html/HtmlSheetGenerator.h"

namespace fs = std::filesystem;

namespace {
// Inserts one person and returns the id that the insert leaves in p. The returned ids feed the
// parents of later calls, so parents must be added before their children.
int Add(TAhnenDB& db, const std::string& vorname, const std::string& nachname, int sex, int vater, int mutter,
        const std::string& geburt, const std::string& ort) {
  TPersonDetail p;
  p.Vorname = vorname;
  p.Nachname = nachname;
  p.Geschlecht = sex;
  p.Vater = vater;
  p.Mutter = mutter;
  p.Geburt = geburt;
  p.Ort = ort;
  db.insert(p);
  return p.Id;
}
}  // namespace

void HtmlTest::SetUp() {
  DbTest::SetUp();
  TAhnenDB& d = *AhnenDB;
  grandfather = Add(d, "Johann", "Meier", 0, 0, 0, "1850.03.01", "Bern");
  // The comma in the first name and the date "1855.00.00" (year only, month and day zero) both go
  // into the pages as they stand.
  grandmother = Add(d, "Anna, Maria", "Huber", 1, 0, 0, "1855.00.00", "Thun");
  father = Add(d, "Karl", "Meier", 0, grandfather, grandmother, "1880.05.05", kEvilPlace);
  mother = Add(d, "Rosa", kEvilName, 1, 0, 0, "1882.00.00", "Ägerten");
  son = Add(d, "Fritz", "Meier", 0, father, mother, "1910.01.01", "Bern");
  // "0000.00.00" gives no date at all and the place is empty, so Emma has no event to show.
  daughter = Add(d, "Emma", "Meier", 1, father, mother, "0000.00.00", "");

  // Both rows are marked married: the grandparents in 1878 and the parents in 1905 with year only.
  for (auto [m, f, date] :
       {std::tuple{grandfather, grandmother, "1878.06.01"}, std::tuple{father, mother, "1905.00.00"}}) {
    TEheRec rec;
    rec.Mann = m;
    rec.Frau = f;
    rec.Heirat = date;
    rec.Verheiratet = true;
    d.insertMarriage(rec);
  }

  // Every kind of free text with markup characters, on the father.
  auto p = d.getPersonDetail(father);
  p->Kommentar = {kEvilNote, "zweite Zeile"};
  p->Quelle = kEvilSource;
  // Twelve colon-separated parts in 26 characters.
  p->GeburtQuelle = "A:B:C:D:E:F:G:H:I:J:K:Wort";  // 30 characters at most
  p->Beruf = "Bauer, Wirt";
  p->Buergerort = kEvilPlace;
  p->Todesursache = kEvilNote;
  p->Tod = "1950.02.02";
  d.update(*p);

  // The folders must exist before dir.Write puts the two same-named pictures into them.
  fs::create_directories(dir.File("a"));
  fs::create_directories(dir.File("b"));
  dir.Write("a/bild1.png", "erstes Bild");
  dir.Write("b/bild1.png", "zweites Bild");
  // The son gets two rows: a picture that is never written, and a PDF whose file is written after
  // the loop. The order does not matter because nothing reads the files before the run.
  for (auto [id, file, title] : {std::tuple{father, dir.File("a/bild1.png"), std::string(kEvilTitle)},
                                 std::tuple{mother, dir.File("b/bild1.png"), std::string("Rosa")},
                                 std::tuple{son, dir.File("fehlt.png"), std::string("verloren")},
                                 std::tuple{son, dir.File("a/brief.pdf"), std::string("Brief")}}) {
    TMedia m;
    m.Id = id;
    m.File = file;
    m.Title = title;
    d.insertMedia(m);
  }
  dir.Write("a/brief.pdf", "pdf");
  TDiverses entry;
  entry.Id = father;
  entry.Title = "Hobby <x>";
  entry.Text = kEvilEntry;
  d.insertDiverses(entry);
  TLink link;
  link.Id1 = father;
  link.Id2 = son;
  link.Text = kEvilLink;
  d.insertLink(link);

  Config->Titel = "Familie <Meier> & Co";
  // The trailing '/' lets Page and the tests append page names directly.
  out = dir.File("web1/");
}

THtmlSettings HtmlTest::Settings() const {
  THtmlSettings s = ReadHtmlSettings(*Config);
  // The listed numbers are switched on in addition to whatever the configuration already chose.
  for (int n : {0, 3, 5, 6, 18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 101, 102, 103}) s.attributes.set(n);
  return s;
}

void HtmlTest::RunSheets(const THtmlSheetOptions& options, const THtmlSettings& settings) {
  THtmlSheetGenerator generator(*AhnenDB, settings, options);
  const THtmlSheetResult result = generator.Run(out, prompter, UnwatchedRun());
  ASSERT_EQ(result.status, THtmlSheetResult::Written);
}

// The name is relative to out. The bytes are decoded from the page's code page so that tests can
// compare UTF-8 text.
std::string HtmlTest::Page(const std::string& name) const { return DecodePage(ReadFileBytes(out + name)); }

std::vector<std::string> HtmlTest::Pages() const { return PageNames(out); }

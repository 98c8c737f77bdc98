// Sources and citations: a source is one register record however often it
// is cited; given citations set their field's text and come back whole; an
// edited text keeps the citations still in it; an older database gains its
// citations from its texts without a text changing; renaming and merging
// sources rewrite the citing fields; deletions take citations along; and
// the evidence fields take long texts uncut.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Configuration.h"
#include "db/Citations.h"
#include "db/SourceRegister.h"
#include "tests/core/CaseName.h"
#include "tests/db/DbTestSupport.h"

namespace {

class Citations : public DbTest {
 protected:
  static TCitation Cite(const std::string& title, const std::string& page = {}, int quality = kNoQuality) {
    TCitation c;
    c.title = title;
    c.page = page;
    c.quality = quality;
    return c;
  }
  int InsertPerson(const std::string& quelle, const std::string& geburtQuelle = {}) {
    TPersonDetail p;
    p.Vorname = "Anna";
    p.Nachname = "Muster";
    p.Quelle = quelle;
    p.GeburtQuelle = geburtQuelle;
    db().insert(p);
    return p.Id;
  }
  std::vector<std::string> Titles(const TCitationOwner& owner) {
    std::vector<std::string> out;
    for (const TCitation& c : ReadCitations(db(), owner)) out.push_back(c.title + "|" + c.page);
    return out;
  }
};

TEST_F(Citations, GivenCitationsSetTheTextAndComeBackWhole) {
  TPersonDetail p;
  p.Vorname = "Anna";
  TCitation c = Cite("Kirchenbuch St. Peter Köln", "Taufbuch S. 12, Nr. 34", 3);
  c.date = "12 JAN 1900";
  c.text = "Anna, Tochter des Peter";
  c.note = "schwer lesbar";
  c.media = "taufe.jpg";
  p.Citations.push_back({TSourceField::TaufeQuelle, {c, Cite("Zivilstand Thun")}});
  db().insert(p);
  EXPECT_TRUE(p.Citations.empty());
  const auto stored = db().getPersonDetail(p.Id);
  EXPECT_EQ(stored->TaufeQuelle, "Kirchenbuch St. Peter Köln: Taufbuch S. 12, Nr. 34; Zivilstand Thun");
  const auto read = ReadCitations(db(), PersonSource(p.Id, TSourceField::TaufeQuelle));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_GT(read[0].id, 0);
  EXPECT_EQ(read[0].source, FindSource(db(), "KIRCHENBUCH st. peter köln"));
  c.id = read[0].id;
  c.source = read[0].source;
  EXPECT_EQ(read[0], c);
  EXPECT_EQ(read[1].title, "Zivilstand Thun");
  EXPECT_EQ(read[1].quality, kNoQuality);
  EXPECT_TRUE(ReadCitations(db(), PersonSource(p.Id, TSourceField::GeburtQuelle)).empty());
}

TEST_F(Citations, OneSourceCitedThreeTimesIsOneRecord) {
  const int a = InsertPerson("Kirchenbuch Bern: Taufen 1750", "kirchenbuch bern: S. 4");
  const int b = InsertPerson("KIRCHENBUCH BERN");
  const auto all = AllSources(db());
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].title, "Kirchenbuch Bern");
  EXPECT_EQ(CitationCounts(db()), (std::map<int, int>{{all[0].id, 3}}));
  EXPECT_EQ(SourceUses(db(), all[0].id).size(), 3u);
  EXPECT_EQ(Titles(PersonSource(a, TSourceField::GeburtQuelle)), (std::vector<std::string>{"Kirchenbuch Bern|S. 4"}));
  EXPECT_EQ(Titles(PersonSource(b, TSourceField::Quelle)), (std::vector<std::string>{"Kirchenbuch Bern|"}));
}

TEST_F(Citations, AnEditedTextKeepsTheCitationsStillInIt) {
  TPersonDetail p;
  TCitation kept = Cite("A", "S. 3; Nr. 4", 2);  // a page holding the separator
  kept.text = "Wortlaut";
  p.Citations.push_back({TSourceField::Quelle, {kept, Cite("B")}});
  db().insert(p);
  auto stored = db().getPersonDetail(p.Id);
  ASSERT_EQ(stored->Quelle, "A: S. 3; Nr. 4; B");
  stored->Quelle = "A:S. 3;Nr. 4 ; C: neu";  // other spacing, B gone, C new
  db().update(*stored);
  const auto read = ReadCitations(db(), PersonSource(p.Id, TSourceField::Quelle));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].page, "S. 3; Nr. 4");
  EXPECT_EQ(read[0].quality, 2);
  EXPECT_EQ(read[0].text, "Wortlaut");
  EXPECT_EQ(read[1].title, "C");
  EXPECT_EQ(read[1].page, "neu");
  EXPECT_EQ(db().getPersonDetail(p.Id)->Quelle, "A:S. 3;Nr. 4 ; C: neu");  // the text as typed
  stored = db().getPersonDetail(p.Id);
  stored->Quelle.clear();
  db().update(*stored);
  EXPECT_TRUE(ReadCitations(db(), PersonSource(p.Id, TSourceField::Quelle)).empty());
  EXPECT_EQ(AllSources(db()).size(), 3u);  // the register keeps its records
}

TEST_F(Citations, MarriagesAndEntriesKeepTheirsAndLoseThemWhenDeleted) {
  const int mann = InsertPerson(""), frau = InsertPerson("");
  TEheRec e;
  e.Mann = mann;
  e.Frau = frau;
  e.Citations.push_back({TSourceField::HeiratQuelle, {Cite("Ehebuch", "S. 9", 1)}});
  db().insertMarriage(e);
  EXPECT_EQ(db().getMarriage(e.Id)->HeiratQuelle, "Ehebuch: S. 9");
  EXPECT_EQ(ReadCitations(db(), MarriageSource(e.Id, TSourceField::HeiratQuelle)).at(0).quality, 1);

  TDiverses d;
  d.Id = mann;
  d.Title = "Beruf";
  d.Quelle = "Adressbuch 1900: S. 7";
  db().insertDiverses(d);
  EXPECT_EQ(Titles(EntrySource(mann, d.AutoInc)), (std::vector<std::string>{"Adressbuch 1900|S. 7"}));
  d.Id = frau;  // moved to the wife, its citations along
  db().updateDiverses(d);
  EXPECT_EQ(Titles(EntrySource(frau, d.AutoInc)).size(), 1u);
  EXPECT_TRUE(Titles(EntrySource(mann, d.AutoInc)).empty());

  db().deleteMarriage(e);
  db().deleteDiverses(d);
  const int p = InsertPerson("Taufregister");
  TPersonDetail gone;
  gone.Id = p;
  db().remove(gone);
  EXPECT_TRUE(CitationCounts(db()).empty());
}

TEST_F(Citations, RenamingAndMergingSourcesRewriteTheCitingFields) {
  const int a = InsertPerson("KB Bern: S. 1", "Kirchenbuch Bern: S. 2");
  TSourceRecord kb = *GetSource(db(), FindSource(db(), "KB Bern"));
  kb.title = "KB Bern-Münster";
  kb.author = "Pfarramt";
  UpdateSource(db(), kb);
  EXPECT_EQ(db().getPersonDetail(a)->Quelle, "KB Bern-Münster: S. 1");
  EXPECT_EQ(GetSource(db(), kb.id)->author, "Pfarramt");

  TSourceRecord clash = kb;
  clash.id = FindSource(db(), "Kirchenbuch Bern");
  clash.title = "kb bern-münster";
  EXPECT_THROW(UpdateSource(db(), clash), EDatabaseError);
  EXPECT_THROW(DeleteSource(db(), kb.id), EDatabaseError);  // still cited

  MergeSources(db(), FindSource(db(), "Kirchenbuch Bern"), kb.id);
  EXPECT_EQ(db().getPersonDetail(a)->GeburtQuelle, "KB Bern-Münster: S. 2");
  EXPECT_EQ(AllSources(db()).size(), 1u);
  EXPECT_EQ(CitationCounts(db()).at(kb.id), 2);
}

// An older database: its register and citation tables as they were made
// before, with the persons' texts already there.
TEST_F(Citations, AnOlderDatabaseGainsCitationsFromItsTextsUnchanged) {
  const std::string quelle = "Kirchenbuch Bern: Taufen 1750; Zivilstand Thun";
  const std::string geburt = "zivilstand thun:S. 3";
  const int a = InsertPerson(quelle, geburt);
  TEheRec e;
  e.Mann = a;
  e.Frau = InsertPerson("");
  e.HeiratQuelle = "Ehebuch";
  db().insertMarriage(e);
  Config->CloseDatabase();
  for (const char* file : {"fact.DB", "source.DB"}) std::filesystem::remove(dir.File(file));
  {
    TSqliteConnection c(dir.File("fact.DB"), true);
    c.Exec(
        "CREATE TABLE \"Facts\" (\"AutoInc\" INTEGER PRIMARY KEY AUTOINCREMENT, \"pid\" INTEGER, \"eid\" INTEGER, "
        "\"fact\" VARCHAR(255), \"facttype\" INTEGER, \"location\" VARCHAR(80), \"datum\" VARCHAR(10), "
        "\"datumZusatz\" SMALLINT, \"source\" VARCHAR(80))");
    TSqliteConnection s(dir.File("source.DB"), true);
    s.Exec(
        "CREATE TABLE \"Sources\" (\"AutoInc\" INTEGER PRIMARY KEY AUTOINCREMENT, \"key\" VARCHAR(80) COLLATE "
        "OVNOCASE, \"text\" VARCHAR(255))");
  }
  Reopen();
  const auto p = db().getPersonDetail(a);
  EXPECT_EQ(p->Quelle, quelle);
  EXPECT_EQ(p->GeburtQuelle, geburt);
  EXPECT_EQ(Titles(PersonSource(a, TSourceField::Quelle)),
            (std::vector<std::string>{"Kirchenbuch Bern|Taufen 1750", "Zivilstand Thun|"}));
  EXPECT_EQ(Titles(PersonSource(a, TSourceField::GeburtQuelle)), (std::vector<std::string>{"Zivilstand Thun|S. 3"}));
  EXPECT_EQ(Titles(MarriageSource(e.Id, TSourceField::HeiratQuelle)), (std::vector<std::string>{"Ehebuch|"}));
  EXPECT_EQ(AllSources(db()).size(), 3u);
  // Opening again splits nothing twice.
  Reopen();
  EXPECT_EQ(CitationCounts(db()).size(), 3u);
  EXPECT_EQ(ReadCitations(db(), PersonSource(a, TSourceField::Quelle)).size(), 2u);
}

TEST_F(Citations, EvidenceFieldsTakeLongTextsUncut) {
  const std::string place(137, 'x');
  const std::string source = "Manitowoc Herald-Times: " + std::string(276, 'p');
  TPersonDetail p;
  p.Vorname = std::string(146, 'v');
  p.GeburtOrt = place + "ö";
  p.Beruf = std::string(120, 'b');
  p.GeburtQuelle = source;
  db().insert(p);
  Reopen();
  const auto stored = db().getPersonDetail(p.Id);
  EXPECT_EQ(stored->Vorname, p.Vorname);
  EXPECT_EQ(stored->GeburtOrt, p.GeburtOrt);
  EXPECT_EQ(stored->Beruf, p.Beruf);
  EXPECT_EQ(stored->GeburtQuelle, source);
  EXPECT_EQ(ReadCitations(db(), PersonSource(p.Id, TSourceField::GeburtQuelle)).at(0).page, std::string(276, 'p'));
}

// The citation whole, as printouts and HTML pages show it.
struct FullTextCase {
  const char* name;
  TCitation citation;
  std::string expected;
};

TCitation Full(const std::string& title, const std::string& page, int quality, const std::string& date,
               const std::string& text) {
  TCitation c;
  c.title = title;
  c.page = page;
  c.quality = quality;
  c.date = date;
  c.text = text;
  c.note = "nie gezeigt";
  return c;
}

const FullTextCase kFullTexts[] = {
    {"TitleAndPageOnly", Full("KB Bern", "S. 4", kNoQuality, "", ""), "KB Bern: S. 4"},
    {"QualityNullIsAQuality", Full("KB Bern", "", 0, "", ""), "KB Bern (Qualität 0)"},
    // A date in a file's words is shown as German dates are; what is no plain date stays.
    {"DateAlone", Full("KB Bern", "S. 4", kNoQuality, "12 JAN 1750", ""), "KB Bern: S. 4 (12.01.1750)"},
    {"QualifiedDateAsGiven", Full("KB Bern", "", kNoQuality, "ABT 1750", ""), "KB Bern (ABT 1750)"},
    {"TextAlone", Full("KB Bern", "", kNoQuality, "", "Anna"), "KB Bern („Anna“)"},
    {"Everything", Full("Kirchenbuch Bern", "Taufen 1750", 3, "12.1.1750", "Anna, Tochter des …"),
     "Kirchenbuch Bern: Taufen 1750 (Qualität 3; 12.1.1750: „Anna, Tochter des …“)"},
    {"LineBreaksBecomeOneBlank", Full("KB", "", 2, "", " Anna,\r\n\tTochter \n"), "KB (Qualität 2; „Anna, Tochter“)"},
    {"PageWithoutTitle", Full("", "S. 4", 1, "", ""), "S. 4 (Qualität 1)"},
};

class CitationFullTextTest : public ::testing::TestWithParam<FullTextCase> {};

TEST_P(CitationFullTextTest, TitlePageAndWhatIsGiven) {
  EXPECT_EQ(CitationFullText(GetParam().citation), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CitationFullTextTest, ::testing::ValuesIn(kFullTexts), NameCases(&FullTextCase::name));

}  // namespace

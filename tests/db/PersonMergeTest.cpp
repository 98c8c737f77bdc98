// Merging two persons entered twice: every kind of link of the person that
// goes ends at the kept one (one case per kind), the chosen field values
// are stored, what the editing rules forbid is refused with its message and
// changes nothing, and a refusing view or a failing write leaves the tables
// as they were.
#include <gtest/gtest.h>

#include <functional>

#include "core/DateFormat.h"
#include "core/Sex.h"
#include "db/Citations.h"
#include "db/PersonMerge.h"
#include "db/PersonSelection.h"
#include "tests/core/CaseName.h"
#include "tests/db/OpsTestSupport.h"

namespace {

// Builds a filter for Rows with the column name in double quotes, so Where("Vater", 5) gives
// "Vater" = 5.
std::string Where(const char* field, int id) { return "\"" + std::string(field) + "\" = " + std::to_string(id); }

// Starts from DefaultMergeChoices for the two records and switches each named field to the gone
// person's value. The slot of a field is its position in MergeFields(), so the choices are indexed
// in the order of that list.
TMergeChoices Taking(const TPersonDetail& kept, const TPersonDetail& gone, std::vector<std::string> names) {
  TMergeChoices choices = DefaultMergeChoices(kept, gone);
  for (const std::string& name : names) {
    const TMergeField* field = MergeFieldNamed(name);
    // An unknown field name fails the test here and is then skipped, so it is never dereferenced.
    EXPECT_TRUE(field) << name;
    // Pointer difference against the start of MergeFields(): a field that is the third entry sets
    // slot 2.
    if (field) choices[static_cast<std::size_t>(field - MergeFields().data())] = TMergeChoice::Gone;
  }
  return choices;
}

}  // namespace

// The fixture's helpers make every kind of row that can point at a person, and its view records
// what the merge tells the windows.
class PersonMergeTest : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    // Registered after the base SetUp, so every merge in these tests reports to view, whose calls
    // the tests compare and whose closes flag lets a window refuse.
    SetHost(&view);
  }

 public:
  // What the cases of the link table make.
  using OpsTest::Marriage;
  using OpsTest::Person;
  void AddLink(int id1, int id2, const std::string& text) {
    TLink l;
    l.Id1 = id1;
    l.Id2 = id2;
    l.Text = text;
    db().insertLink(l);
  }
  // Returns AutoInc, the number the insert gives the media row, which the expected window calls
  // name.
  int AddMedia(int id, const std::string& file) {
    TMedia m;
    m.Id = id;
    m.File = file;
    m.Title = "Bild";
    db().insertMedia(m);
    return m.AutoInc;
  }
  // Returns the entry's AutoInc; later entries made by the merge get the following numbers.
  int AddEntry(int id, const std::string& title) {
    TDiverses d;
    d.Id = id;
    d.Title = title;
    d.Text = "Text";
    db().insertDiverses(d);
    return d.AutoInc;
  }
  void SetParent(int child, int parent, bool father) {
    // Reads the whole record and writes it back, so only the chosen parent field changes.
    auto p = db().getPersonDetail(child);
    (father ? p->Vater : p->Mutter) = parent;
    db().update(*p);
  }

 protected:
  bool Merge(int kept, int gone, std::vector<std::string> fromGone = {}) {
    // The choices are taken from both records as they are at call time. The result is false when a
    // window refuses to close, as the stopped tests show.
    return MergePersons(db(), kept, gone, Taking(*db().getPersonDetail(kept), *db().getPersonDetail(gone), fromGone));
  }
  // Rows of every table that still name id.
  int RowsNaming(int id) {
    // Sums the rows in every table and column that can hold a person id: the person's own row,
    // both parent fields, both marriage partners, both link ends, media, entries, and the Key and
    // Fact rows by pid. Zero means nothing still refers to the id.
    return Rows(TableId::Person, Where("Id", id)) + Rows(TableId::Person, Where("Vater", id)) +
           Rows(TableId::Person, Where("Mutter", id)) + Rows(TableId::Ehe, Where("Mann", id)) +
           Rows(TableId::Ehe, Where("Frau", id)) + Rows(TableId::Link, Where("Id1", id)) +
           Rows(TableId::Link, Where("Id2", id)) + Rows(TableId::Media, Where("Id", id)) +
           Rows(TableId::Divers, Where("Id", id)) + Rows(TableId::Key, Where("pid", id)) +
           Rows(TableId::Fact, Where("pid", id));
  }

  TViewHost view;
};

// --- every kind of link moves --------------------------------------------------------------------

// One kind of link: made for the person that goes (returning what the check
// needs), then looked for at a person.
struct LinkCase {
  // Also names the test instance through NameCases.
  const char* name;
  // Chosen so the link is valid for both persons: a father or husband link needs male persons, a
  // mother or wife link female ones.
  int sex;  // of both persons
  // Returns the id that holds needs: the other person, the marriage, the media row, or 0 when
  // nothing is needed.
  std::function<int(PersonMergeTest&, int gone)> make;
  // True when the link made earlier is found at person; called for the gone person before the
  // merge and for the kept one after it.
  std::function<bool(TAhnenDB&, int made, int person)> holds;
};

class MergeLinkTest : public PersonMergeTest, public ::testing::WithParamInterface<LinkCase> {};

// True when either parent field of the child names parent.
bool HasChildVia(TAhnenDB& db, int child, int parent) {
  const auto c = db.getPerson(child);
  return c->Vater == parent || c->Mutter == parent;
}

const LinkCase kLinks[] = {
    {"Vater", sexMale,
     [](PersonMergeTest& t, int gone) {
       const int f = t.Person("Vater", "Mayer", sexMale);
       t.SetParent(gone, f, true);
       return f;
     },
     [](TAhnenDB& db, int f, int p) { return db.getPerson(p)->Vater == f; }},
    {"Mutter", sexFemale,
     [](PersonMergeTest& t, int gone) {
       const int m = t.Person("Mutter", "Mayer", sexFemale);
       t.SetParent(gone, m, false);
       return m;
     },
     [](TAhnenDB& db, int m, int p) { return db.getPerson(p)->Mutter == m; }},
    {"Kind eines Vaters", sexMale,
     [](PersonMergeTest& t, int gone) { return t.Person("Kind", "Mayer", sexMale, gone); },
     [](TAhnenDB& db, int c, int p) { return db.getPerson(c)->Vater == p && HasChildVia(db, c, p); }},
    {"Kind einer Mutter", sexFemale,
     [](PersonMergeTest& t, int gone) { return t.Person("Kind", "Mayer", sexFemale, 0, gone); },
     [](TAhnenDB& db, int c, int p) { return db.getPerson(c)->Mutter == p; }},
    {"Ehe als Ehemann", sexMale,
     [](PersonMergeTest& t, int gone) {
       auto& m = t;
       // Marriage takes the man first, so the gone person is the husband here.
       return m.Marriage(gone, m.Person("Frau", "Roth", sexFemale));
     },
     [](TAhnenDB& db, int e, int p) { return db.getMarriage(e)->Mann == p; }},
    {"Ehe als Ehefrau", sexFemale,
     [](PersonMergeTest& t, int gone) {
       auto& m = t;
       return m.Marriage(m.Person("Mann", "Roth", sexMale), gone);
     },
     [](TAhnenDB& db, int e, int p) { return db.getMarriage(e)->Frau == p; }},
    // An imported family may name one partner only; the row must stay.
    {"Ehe mit unbekannter Partnerin", sexMale,
     [](PersonMergeTest& t, int gone) {
       TEheRec rec;
       rec.Mann = gone;
       rec.Verheiratet = true;
       // The one-partner rule lets a row with Frau left at 0 be stored; insertMarriage fills
       // rec.Id, which is returned as made.
       AhnenDB->insertMarriage(rec, TPartnerRule::OneMayBeUnknown);
       return rec.Id;
     },
     [](TAhnenDB& db, int e, int p) {
       // The check requires Frau to stay 0, so the merge must keep such a row and not drop it for
       // lacking a partner.
       const auto rec = db.getMarriage(e);
       return rec->Mann == p && rec->Frau == 0;
     }},
    {"Weitere Beziehung von ihr", sexMale,
     [](PersonMergeTest& t, int gone) {
       auto& m = t;
       const int o = m.Person("Otto", "Paten", sexMale);
       m.AddLink(gone, o, "Pate");
       return o;
     },
     [](TAhnenDB& db, int o, int p) {
       // Only the id is filled in the record handed to getLinks.
       TPerson who;
       who.Id = p;
       const auto links = db.getLinks(who);
       // Exactly one link, so the merge moved it rather than copying it.
       return links->Count() == 1 && (*links)[0].Id2 == o && (*links)[0].Text == "Pate";
     }},
    {"Weitere Beziehung zu ihr", sexMale,
     [](PersonMergeTest& t, int gone) {
       auto& m = t;
       const int o = m.Person("Otto", "Paten", sexMale);
       m.AddLink(o, gone, "Patenkind");
       return o;
     },
     [](TAhnenDB& db, int o, int p) {
       // getLinksTo finds links whose Id2 is the person, the direction opposite to getLinks.
       const auto links = db.getLinksTo(p);
       return links->Count() == 1 && (*links)[0].Id1 == o && (*links)[0].Text == "Patenkind";
     }},
    {"Multimedia", sexMale, [](PersonMergeTest& t, int gone) { return t.AddMedia(gone, "mayer.jpg"); },
     [](TAhnenDB& db, int, int p) {
       TPerson who;
       who.Id = p;
       const auto m = db.getMediae(who);
       // One media row with the file name: moved once, not duplicated.
       return m->Count() == 1 && (*m)[0].File == "mayer.jpg";
     }},
    {"Freier Eintrag", sexMale, [](PersonMergeTest& t, int gone) { return t.AddEntry(gone, "Auswanderung"); },
     [](TAhnenDB& db, int, int p) {
       TPerson who;
       who.Id = p;
       // Beside the entries that keep the other's differing names.
       const auto d = db.getDiverse(who);
       int found = 0;
       for (const auto& e : *d) found += e->Title == "Auswanderung";
       // Exactly one entry with this title; other entries may exist beside it.
       return found == 1;
     }},
    {"Personenauswahl", sexMale,
     [](PersonMergeTest&, int gone) {
       SelectPerson(gone);
       // Nothing to hand on; the check looks only at the selection.
       return 0;
     },
     [](TAhnenDB&, int, int p) { return IsSelected(p); }},
};

TEST_P(MergeLinkTest, TheLinkEndsAtTheKeptPerson) {
  const LinkCase& c = GetParam();
  const int kept = Person("Johann", "Meier", c.sex);
  const int gone = Person("Johan", "Mayer", c.sex);
  const int made = c.make(*this, gone);
  // Checking both sides first makes the checks after the merge prove that the link moved, not that
  // it was there already.
  ASSERT_TRUE(c.holds(db(), made, gone)) << "the fixture links the person that goes";
  // The kept person must not hold the link yet, or the later check would pass without any move.
  ASSERT_FALSE(c.holds(db(), made, kept));

  EXPECT_TRUE(Merge(kept, gone));

  EXPECT_TRUE(c.holds(db(), made, kept));
  EXPECT_FALSE(db().personExists(gone));
  EXPECT_FALSE(IsSelected(gone));
  EXPECT_EQ(RowsNaming(gone), 0);
  // The kept person must still have keyword rows after the merge.
  EXPECT_GT(Rows(TableId::Key, Where("pid", kept)), 0);
  // A merge of these simple cases asks the user nothing.
  EXPECT_TRUE(prompter.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Links, MergeLinkTest, ::testing::ValuesIn(kLinks), NameCases(&LinkCase::name));

// --- the whole merge at once ---------------------------------------------------------------------

TEST_F(PersonMergeTest, EverythingMovesInOneTransactionAndTheWindowsHearOfIt) {
  const int kept = Person("Johann", "Meier", sexMale, 0, 0, "1850.03.12");
  const int gone = Person("Johan", "Mayer", sexMale);
  const int frau = Person("Eva", "Roth", sexFemale);
  // The gone person has a marriage, a child, an outgoing link, a link from the kept person, media
  // and an entry, so every kind of notice appears once.
  const int marriage = Marriage(gone, frau);
  const int kind = Person("Karl", "Mayer", sexMale, gone, frau);
  const int otto = Person("Otto", "Paten", sexMale);
  AddLink(gone, otto, "Pate");
  AddLink(kept, gone, "vielleicht derselbe");
  const int media = AddMedia(gone, "mayer.jpg");
  const int entry = AddEntry(gone, "Auswanderung");
  // Clearing the view calls and the change log leaves only what the merge itself produces to
  // compare.
  view.calls.clear();
  ForgetChangeLines();

  EXPECT_TRUE(Merge(kept, gone));

  const std::string k = std::to_string(kept), g = std::to_string(gone);
  // Order of the notices: both windows close first, the gone person's then the kept one's; then
  // updates of the kept person, the child, the marriage, both links ("link-" for the one removed),
  // media and entries; then "merged"; last the removal of the gone person. The two extra entries
  // hold the differing first name and surname.
  EXPECT_EQ(view.calls, (std::vector<std::string>{
                            "close " + g, "close " + k, "person " + k, "person " + std::to_string(kind),
                            "marriage " + std::to_string(marriage) + " " + k + " " + std::to_string(frau),
                            "link 1 " + k + " " + std::to_string(otto), "link- 2 " + k + " " + g,
                            "media " + std::to_string(media) + " " + k, "entry " + std::to_string(entry) + " " + k,
                            // The other's first name and surname, kept as entries.
                            "entry " + std::to_string(entry + 1) + " " + k,
                            "entry " + std::to_string(entry + 2) + " " + k, "merged " + g + " " + k, "person- " + g}));
  // The link between the two joined the person to itself: it went.
  EXPECT_EQ(Rows(TableId::Link), 1);
  EXPECT_EQ(RowsNaming(gone), 0);
  const std::vector<std::string> lines = NewChangeLines();
  ASSERT_FALSE(lines.empty());
  // The last log line is the deletion of the gone person under its old name and id.
  EXPECT_EQ(lines.back(), "Person gelöscht: Johan Mayer [" + g + "]");
}

TEST_F(PersonMergeTest, ChosenValuesAreStoredAndEmptyOnesFilled) {
  TPersonDetail a;
  a.Vorname = "Johann";
  a.Nachname = "Meier";
  a.Geschlecht = sexMale;
  a.Geburt = "1850.03.12";
  // Empty here, so the merge fills it from the other person without being asked.
  a.Beruf = "";
  db().insert(a);
  TPersonDetail b;
  b.Vorname = "Johan";
  b.Nachname = "Mayer";
  b.Geschlecht = sexUnknown;
  // A year with unknown month and day, qualified by dqAbout.
  b.Geburt = "1850.00.00";
  b.GeburtZusatz = dqAbout;
  b.GeburtOrt = "Köln";
  b.Beruf = "Bäcker";
  b.Kommentar = {"Zeile 1", "Zeile 2"};
  db().insert(b);

  // What the window shows of each.
  const auto text = [](const char* name, const TPersonDetail& p) { return MergeFieldNamed(name)->text(p); };
  // The window shows a date with qualifier as "um 1850" and a full date as day.month.year; an
  // unknown sex shows as an empty string.
  EXPECT_EQ(text("Geburt", b), "um 1850");
  EXPECT_EQ(text("Geburt", a), "12.03.1850");
  EXPECT_EQ(text("Geschlecht", a), "männlich");
  EXPECT_EQ(text("Geschlecht", b), "");
  // Comment lines are shown joined by a newline.
  EXPECT_EQ(text("Kommentar", b), "Zeile 1\nZeile 2");

  // Only surname and birth are taken from b; every other field follows the default choice.
  EXPECT_TRUE(Merge(a.Id, b.Id, {"Nachname", "Geburt"}));
  const auto m = db().getPersonDetail(a.Id);
  EXPECT_EQ(m->Vorname, "Johann");     // kept's
  EXPECT_EQ(m->Nachname, "Mayer");     // chosen
  // Taking the birth date also brings its qualifier.
  EXPECT_EQ(m->Geburt, "1850.00.00");  // chosen, with its qualifier
  EXPECT_EQ(m->GeburtZusatz, dqAbout);
  EXPECT_EQ(m->GeburtOrt, "Köln");  // empty, filled
  EXPECT_EQ(m->Beruf, "Bäcker");    // empty, filled
  EXPECT_EQ(m->Kommentar, (std::vector<std::string>{"Zeile 1", "Zeile 2"}));
  // The unknown sex of b does not replace a known one.
  EXPECT_EQ(m->Geschlecht, sexMale);  // the other's was unknown
}

// --- the sources of both ---------------------------------------------------------------------------

namespace {

// id 0 stands for a citation not yet stored; the gone person's cases give 7 so the test sees the
// result reset it.
TCitation Cite(int source, const std::string& page, int id = 0) {
  TCitation c;
  c.id = id;
  c.source = source;
  c.title = "Quelle " + std::to_string(source);
  c.page = page;
  return c;
}

struct AddedCase {
  const char* name;
  std::vector<TCitation> kept, gone;
  std::vector<std::string> added;  // "source|page"
};

// Cases of citation identity by source and page: an equal pair is skipped, a different page or
// source is added, a repeat within the other person's list is added once in its first place (2
// before 1), and an empty list adds nothing.
const AddedCase kAdded[] = {
    {"SameSourceAndPageIsThereAlready", {Cite(1, "S. 4")}, {Cite(1, "S. 4", 7)}, {}},
    {"AnotherPageIsAdded", {Cite(1, "S. 4")}, {Cite(1, "S. 5", 7)}, {"1|S. 5"}},
    {"AnotherSourceWithThatPageIsAdded", {Cite(1, "S. 4")}, {Cite(2, "S. 4", 7)}, {"2|S. 4"}},
    {"TwiceInTheOtherIsAddedOnce", {}, {Cite(2, ""), Cite(1, "x"), Cite(2, "")}, {"2|", "1|x"}},
    {"NothingOfTheOtherAddsNothing", {Cite(1, "S. 4")}, {}, {}},
};

// No database fixture: AddedCitations works on the two vectors alone.
class MergeAddedCitationsTest : public ::testing::TestWithParam<AddedCase> {};

TEST_P(MergeAddedCitationsTest, TheOthersCitationsTheKeptOneLacks) {
  const AddedCase& c = GetParam();
  std::vector<std::string> added;
  for (const TCitation& a : AddedCitations(c.kept, c.gone)) {
    added.push_back(std::to_string(a.source) + "|" + a.page);
    // Each added citation comes back with id 0.
    EXPECT_EQ(a.id, 0);  // stored anew for the kept person
  }
  EXPECT_EQ(added, c.added);
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeAddedCitationsTest, ::testing::ValuesIn(kAdded), NameCases(&AddedCase::name));

}  // namespace

TEST_F(PersonMergeTest, TheSourceFieldsTakeTheCitationsOfBoth) {
  TPersonDetail a;
  a.Vorname = "Johann";
  a.Geschlecht = sexMale;
  TCitation sure;
  sure.title = "KB Bern";
  sure.page = "S. 1";
  sure.quality = 3;
  // A stored citation for the Quelle field with a quality, which the plain text field cannot hold.
  a.Citations.push_back({TSourceField::Quelle, {sure}});
  // Expected below to be replaced by text built from both persons' citations.
  a.Quelle = "wird ersetzt";
  a.GeburtQuelle = "KB Bern: S. 4";
  a.TaufeQuelle = "Taufbuch";
  a.BestattungQuelle = "Grabstein";
  db().insert(a);
  TPersonDetail b;
  b.Vorname = "Johan";
  // The title is compared regardless of case: the expected report adds only the Adressbuch
  // citation.
  b.Quelle = "kb bern: S. 1; Adressbuch: S. 7";  // the first one a has already
  b.GeburtQuelle = "KB Bern: S. 5";
  // Equal in both, so Taufe gets no report line and stays as it is.
  b.TaufeQuelle = "Taufbuch";
  TCitation death;
  death.title = "Sterbebuch";
  death.page = "Nr. 9";
  death.quality = 2;
  death.text = "Wortlaut";
  b.Citations.push_back({TSourceField::TodQuelle, {death}});
  db().insert(b);
  const int frau = Person("Eva", "Roth", sexFemale);
  TEheRec m;
  m.Mann = b.Id;
  m.Frau = frau;
  // A marriage and an entry of b with sources, checked afterwards under the kept person.
  m.HeiratQuelle = "Ehebuch: S. 2";
  db().insertMarriage(m);
  TDiverses entry;
  entry.Id = b.Id;
  entry.Title = "Auswanderung";
  entry.Quelle = "Passagierliste: Nr. 12";
  db().insertDiverses(entry);

  // What ovtool reports: the fields the other adds to, with what it adds.
  std::vector<std::string> report;
  // SourcesToJoin lists only the fields to which b adds something, each with its label and the
  // added citations.
  for (const TJoinedSources& j : SourcesToJoin(db(), a.Id, b.Id))
    report.push_back(std::string(j.field.label) + ": " + CitationsText(j.added));
  EXPECT_EQ(report, (std::vector<std::string>{"Quellen: Adressbuch: S. 7", "Quelle der Geburt: KB Bern: S. 5",
                                              "Quelle des Todes: Sterbebuch: Nr. 9"}));

  EXPECT_TRUE(Merge(a.Id, b.Id));
  const auto kept = db().getPersonDetail(a.Id);
  EXPECT_EQ(kept->Quelle, "KB Bern: S. 1; Adressbuch: S. 7");
  // Different pages of one source are both kept, a's first.
  EXPECT_EQ(kept->GeburtQuelle, "KB Bern: S. 4; KB Bern: S. 5");
  EXPECT_EQ(kept->TaufeQuelle, "Taufbuch");
  EXPECT_EQ(kept->TodQuelle, "Sterbebuch: Nr. 9");
  EXPECT_EQ(kept->BestattungQuelle, "Grabstein");
  // Each citation whole, the kept person's first.
  const auto quelle = ReadCitations(db(), PersonSource(a.Id, TSourceField::Quelle));
  ASSERT_EQ(quelle.size(), 2u);
  EXPECT_EQ(quelle[0].quality, 3);
  EXPECT_EQ(quelle[1].title, "Adressbuch");
  // b's death citation arrives with its quality and text, not only as the text line.
  const auto tod = ReadCitations(db(), PersonSource(a.Id, TSourceField::TodQuelle));
  ASSERT_EQ(tod.size(), 1u);
  EXPECT_EQ(tod[0].quality, 2);
  EXPECT_EQ(tod[0].text, "Wortlaut");
  // The marriage and the entry moved with theirs; nothing names the other any more.
  const auto heirat = ReadCitations(db(), MarriageSource(m.Id, TSourceField::HeiratQuelle));
  ASSERT_EQ(heirat.size(), 1u);
  EXPECT_EQ(heirat[0].page, "S. 2");
  // The entry keeps its AutoInc but is now found under the kept person's id.
  const auto passage = ReadCitations(db(), EntrySource(a.Id, entry.AutoInc));
  ASSERT_EQ(passage.size(), 1u);
  EXPECT_EQ(passage[0].title, "Passagierliste");
  EXPECT_EQ(RowsNaming(b.Id), 0);
}

// --- refusals ------------------------------------------------------------------------------------

namespace {

// The family of the refusals; ids in insertion order.
//   1 Hans (m) and 2 Erna (w), married; 3 Fritz their son; 4 Max son of Fritz;
//   5 Paul (m), 6 Karl his son; 7 Rosa (w), 8 Mia her daughter; 9 Lina
//   daughter of Erna; 10 Kim (sex unknown), 11 Otto (m), both without relations
enum { hans = 1, erna, fritz, max, paul, karl, rosa, mia, lina, kim, otto };

// A refusal starting with "Die zusammengeführte Person" depends on the chosen sex, and fromGone is
// then "Geschlecht".
struct RefusalCase {
  const char* name;
  int kept, gone;
  const char* fromGone;  // a field taken from the person that goes, or ""
  const char* refusal;   // "" when the merge is allowed
};

// Each case names the persons from the enum; "erlaubt" cases expect the merge to succeed.
const RefusalCase kRefusals[] = {
    {"sich selbst", hans, hans, "", "Eine Person kann nicht mit sich selbst zusammengeführt werden."},
    {"fehlende Person", hans, 99, "", "Person [99] existiert nicht."},
    {"eigener Vater", fritz, hans, "",
     "\"Hans Muster (-) [1]\" ist ein Elternteil von \"Fritz Muster (-) [3]\". Eine Person kann nicht mit ihrem "
     "eigenen Elternteil zusammengeführt werden."},
    {"eigenes Kind", erna, fritz, "",
     "\"Erna Muster (-) [2]\" ist ein Elternteil von \"Fritz Muster (-) [3]\". Eine Person kann nicht mit ihrem "
     "eigenen Elternteil zusammengeführt werden."},
    {"eigener Grossvater", max, hans, "",
     "\"Hans Muster (-) [1]\" ist ein Vorfahre von \"Max Muster (-) [4]\". Zusammengeführt wäre die Person ihr "
     "eigener Vorfahre."},
    {"eigener Enkel", hans, max, "",
     "\"Hans Muster (-) [1]\" ist ein Vorfahre von \"Max Muster (-) [4]\". Zusammengeführt wäre die Person ihr "
     "eigener Vorfahre."},
    {"Ehepartner", hans, erna, "",
     "\"Hans Muster (-) [1]\" und \"Erna Muster (-) [2]\" sind (Ehe-)Partner. Eine Person kann nicht ihr eigener "
     "(Ehe-)Partner sein."},
    {"zwei Vaeter", fritz, karl, "",
     "\"Fritz Muster (-) [3]\" und \"Karl Keller (-) [6]\" haben verschiedene Väter; zusammengeführt hätte die "
     "Person zwei Väter. Führen Sie zuerst die Väter zusammen oder entfernen Sie einen davon."},
    {"zwei Muetter", lina, mia, "",
     "\"Lina Muster (-) [9]\" und \"Mia Keller (-) [8]\" haben verschiedene Mütter; zusammengeführt hätte die "
     "Person zwei Mütter. Führen Sie zuerst die Mütter zusammen oder entfernen Sie eine davon."},
    {"Vater und Mutter", hans, rosa, "",
     "Die eine Person ist als Vater oder Ehemann eingetragen, die andere als Mutter oder Ehefrau: zusammengeführt "
     "müsste die Person beides sein."},
    {"Vater ohne Geschlecht", paul, kim, "Geschlecht",
     "Die zusammengeführte Person ist als Vater oder Ehemann eingetragen und kann daher nur männlich sein."},
    {"Mutter ohne Geschlecht", rosa, kim, "Geschlecht",
     "Die zusammengeführte Person ist als Mutter oder Ehefrau eingetragen und kann daher nur weiblich sein."},
    // A boy and a girl are two persons, whatever else they share.
    {"Mann und Frau", otto, rosa, "",
     "\"Otto Keller (-) [11]\" ist männlich, \"Rosa Keller (-) [7]\" weiblich. Personen verschiedenen Geschlechts "
     "können nicht zusammengeführt werden."},
    {"Frau und Mann", mia, paul, "Geschlecht",
     "\"Mia Keller (-) [8]\" ist weiblich, \"Paul Keller (-) [5]\" männlich. Personen verschiedenen Geschlechts "
     "können nicht zusammengeführt werden."},
    {"erlaubt", paul, kim, "", ""},
    {"erlaubt mit dem Geschlecht der Mutter", kim, rosa, "", ""},
    {"Bruder und Schwester", fritz, lina, "",
     "\"Fritz Muster (-) [3]\" ist männlich, \"Lina Muster (-) [9]\" weiblich. Personen verschiedenen Geschlechts "
     "können nicht zusammengeführt werden."},
};

}  // namespace

class MergeRefusalTest : public PersonMergeTest, public ::testing::WithParamInterface<RefusalCase> {
 protected:
  void SetUp() override {
    PersonMergeTest::SetUp();
    // The persons must be made in the enum's order, as their ids come out as 1, 2, 3 and so on.
    Person("Hans", "Muster", sexMale);
    Person("Erna", "Muster", sexFemale);
    Marriage(hans, erna);
    Person("Fritz", "Muster", sexMale, hans, erna);
    Person("Max", "Muster", sexMale, fritz);
    Person("Paul", "Keller", sexMale);
    Person("Karl", "Keller", sexMale, paul);
    Person("Rosa", "Keller", sexFemale);
    Person("Mia", "Keller", sexFemale, 0, rosa);
    Person("Lina", "Muster", sexFemale, 0, erna);
    Person("Kim", "Keller", sexUnknown);
    Person("Otto", "Keller", sexMale);
    // Cleared so that only the merge's own calls and log lines are seen.
    view.calls.clear();
    ForgetChangeLines();
  }
};

TEST_P(MergeRefusalTest, RefusedWithItsMessageAndNothingChanges) {
  const RefusalCase& c = GetParam();
  const int persons = Rows(TableId::Person);
  const int marriages = Rows(TableId::Ehe);
  // The sex of the merged person is refused only once it is chosen.
  const bool byChoice = std::string(c.refusal).rfind("Die zusammengeführte Person", 0) == 0;
  EXPECT_EQ(MergeRefusal(db(), c.kept, c.gone), byChoice ? "" : c.refusal);
  std::vector<std::string> fields;
  // An empty fromGone means no field is taken from the gone person.
  if (c.fromGone[0] != '\0') fields.push_back(c.fromGone);
  if (c.refusal[0] == '\0') {
    EXPECT_TRUE(Merge(c.kept, c.gone, fields));
    EXPECT_FALSE(db().personExists(c.gone));
    // An allowed merge removes exactly one person row.
    EXPECT_EQ(Rows(TableId::Person), persons - 1);
    return;
  }
  try {
    TMergeChoices choices;
    // Choices are only built when both persons exist; for the missing person case they stay empty.
    if (db().personExists(c.kept) && db().personExists(c.gone))
      choices = Taking(*db().getPersonDetail(c.kept), *db().getPersonDetail(c.gone), fields);
    MergePersons(db(), c.kept, c.gone, choices);
    ADD_FAILURE() << "merged";
  } catch (const EOrvelin& e) {
    // The refusal comes back as an EOrvelin whose message is the expected text.
    EXPECT_EQ(std::string(e.what()), c.refusal);
  }
  EXPECT_EQ(Rows(TableId::Person), persons);
  EXPECT_EQ(Rows(TableId::Ehe), marriages);
  // A refused merge writes no change log line.
  EXPECT_TRUE(NewChangeLines().empty());
  // No view was asked to close, or only before the sex was known to be wrong;
  // nothing was announced.
  for (const std::string& call : view.calls) {
    // A starts-with test: any call other than a close request fails the test.
    EXPECT_EQ(call.rfind("close ", 0), 0u) << call;
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, MergeRefusalTest, ::testing::ValuesIn(kRefusals), NameCases(&RefusalCase::name));

// --- nothing changes when something stops it -----------------------------------------------------

class MergeStoppedTest : public PersonMergeTest {
 protected:
  void SetUp() override {
    PersonMergeTest::SetUp();
    kept = Person("Johann", "Meier", sexMale);
    gone = Person("Johan", "Mayer", sexMale);
    // The gone person is a father, has media and is selected, so an aborted merge has several
    // kinds of row to leave alone.
    kind = Person("Karl", "Mayer", sexMale, gone);
    AddMedia(gone, "mayer.jpg");
    SelectPerson(gone);
    view.calls.clear();
    ForgetChangeLines();
  }
  void ExpectUntouched() {
    // Checks each kind of state the merge would change: the row, the child's father, media,
    // keyword rows and the selection.
    EXPECT_TRUE(db().personExists(gone));
    EXPECT_EQ(db().getPerson(kind)->Vater, gone);
    EXPECT_EQ(Rows(TableId::Media, Where("Id", gone)), 1);
    EXPECT_GT(Rows(TableId::Key, Where("pid", gone)), 0);
    EXPECT_TRUE(IsSelected(gone));
    EXPECT_FALSE(IsSelected(kept));
  }
  int kept = 0, gone = 0, kind = 0;
};

TEST_F(MergeStoppedTest, ARefusingViewKeepsEverything) {
  // The window for the gone person refuses to close, so the merge stops before writing anything.
  view.closes = false;
  EXPECT_FALSE(Merge(kept, gone));
  ExpectUntouched();
  EXPECT_TRUE(NewChangeLines().empty());
  // After the refusal the kept person's window is not asked.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"close " + std::to_string(gone)}));
}

TEST_F(MergeStoppedTest, AFailingWriteKeepsEverything) {
  // Makes the media update fail, after both windows have closed and partway through the writes.
  BreakWrites(TableId::Media, "UPDATE");
  EXPECT_THROW(Merge(kept, gone), EDatabaseError);
  ExpectUntouched();
  EXPECT_EQ(db().getPerson(kept)->Vorname, "Johann");
  // Both windows were asked to close, but no notice of a change follows, as the change was rolled
  // back.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"close " + std::to_string(gone), "close " + std::to_string(kept)}))
      << "windows hear only of stored changes";
}

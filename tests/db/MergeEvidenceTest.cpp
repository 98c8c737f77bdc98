// Merging keeps what either person brought: per field the chosen value, the
// other one as a free-form entry where it differs, both in a text field
// when asked, two comments joined with the other's marked; two marriages
// with the same partner become one with the children, dates, places,
// comments and citations of both, in the one transaction of the merge.
#include <gtest/gtest.h>

#include <functional>

#include "core/DateFormat.h"
#include "core/Sex.h"
#include "db/Citations.h"
#include "db/PersonMerge.h"
#include "tests/core/CaseName.h"
#include "tests/db/OpsTestSupport.h"

namespace {

using TSet = std::function<void(TPersonDetail&)>;

struct ValueCase {
  const char* name;
  const char* field;
  TSet kept, gone;
  TMergeChoice choice;
  std::string stays;                // the field's text after the merge
  std::vector<std::string> aside;   // "title|text|date|qualifier"
  std::vector<std::string> joined;  // "label|added"
};

TSet Place(const char* place) {
  return [place](TPersonDetail& p) { p.GeburtOrt = place; };
}
TSet Birth(const char* date, int qualifier) {
  return [date, qualifier](TPersonDetail& p) {
    p.Geburt = date;
    p.GeburtZusatz = qualifier;
  };
}
TSet Comment(std::vector<std::string> lines) {
  return [lines](TPersonDetail& p) { p.Kommentar = lines; };
}

const ValueCase kValues[] = {
    {"DerGewaehlteOrtBleibtDerAndereAlsEintrag",
     "GeburtOrt",
     Place("Kelkheim"),
     Place("Hofheim"),
     TMergeChoice::Kept,
     "Kelkheim",
     {"Geburtsort (abweichend)|Hofheim|0000.00.00|0"},
     {}},
    {"DerOrtDesAnderenGewaehlt",
     "GeburtOrt",
     Place("Kelkheim"),
     Place("Hofheim"),
     TMergeChoice::Gone,
     "Hofheim",
     {"Geburtsort (abweichend)|Kelkheim|0000.00.00|0"},
     {}},
    {"BeideOrteBehalten",
     "GeburtOrt",
     Place("Kelkheim"),
     Place("Hofheim"),
     TMergeChoice::Both,
     "Kelkheim / Hofheim",
     {},
     {"Geburtsort|Hofheim"}},
    {"DerselbeOrtZweimal", "GeburtOrt", Place("Kelkheim"), Place("Kelkheim"), TMergeChoice::Kept, "Kelkheim", {}, {}},
    {"EinLeeresFeldGefuellt", "GeburtOrt", Place(""), Place("Hofheim"), TMergeChoice::Gone, "Hofheim", {}, {}},
    {"LeerGewaehltDerOrtAlsEintrag",
     "GeburtOrt",
     Place(""),
     Place("Hofheim"),
     TMergeChoice::Kept,
     "",
     {"Geburtsort (abweichend)|Hofheim|0000.00.00|0"},
     {}},
    {"BeideBerufe",
     "Beruf",
     [](TPersonDetail& p) { p.Beruf = "Bäcker"; },
     [](TPersonDetail& p) { p.Beruf = "Müller"; },
     TMergeChoice::Both,
     "Bäcker / Müller",
     {},
     {"Beruf|Müller"}},
    // The entry keeps the date itself with its qualifier.
    {"DasAndereDatumAlsEintrag",
     "Geburt",
     Birth("1850.03.12", dqExact),
     Birth("1850.00.00", dqAbout),
     TMergeChoice::Kept,
     "12.03.1850",
     {"Geburtsdatum (abweichend)|um 1850|1850.00.00|3"},
     {}},
    // A date holds one value only: "both" keeps the kept one's.
    {"BeideDatenGehtNicht",
     "Geburt",
     Birth("1850.03.12", dqExact),
     Birth("1851.00.00", dqBefore),
     TMergeChoice::Both,
     "12.03.1850",
     {"Geburtsdatum (abweichend)|vor 1851|1851.00.00|1"},
     {}},
    {"BeideKommentare",
     "Kommentar",
     Comment({"Alpha"}),
     Comment({"Beta", "Gamma"}),
     TMergeChoice::Both,
     "Alpha\n--- Kommentar von Johan Mayer [2] ---\nBeta\nGamma",
     {},
     {"Kommentar|Beta / Gamma"}},
    {"EinKommentarGewaehlt",
     "Kommentar",
     Comment({"Alpha"}),
     Comment({"Beta", "Gamma"}),
     TMergeChoice::Kept,
     "Alpha",
     {"Kommentar (abweichend)|Beta\nGamma|0000.00.00|0"},
     {}},
    {"KommentarNurBeimAnderen", "Kommentar", Comment({}), Comment({"Beta"}), TMergeChoice::Both, "Beta", {}, {}},
};

class MergeValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(MergeValueTest, NothingEitherBroughtIsLost) {
  const ValueCase& c = GetParam();
  TPersonDetail kept, gone;
  kept.Id = 1;
  kept.Vorname = "Johann";
  kept.Nachname = "Meier";
  gone.Id = 2;
  gone.Vorname = "Johann";
  gone.Nachname = "Meier";
  c.kept(kept);
  c.gone(gone);
  // The other name, so the marker names the person it came from.
  gone.Vorname = "Johan";
  gone.Nachname = "Mayer";
  TMergeChoices choices(MergeFields().size(), TMergeChoice::Kept);
  const TMergeField* f = MergeFieldNamed(c.field);
  ASSERT_TRUE(f);
  choices[static_cast<std::size_t>(f - MergeFields().data())] = c.choice;

  const TMergedValues v = MergedValues(kept, gone, choices);
  EXPECT_EQ(f->text(v.person), c.stays);
  // The names differ too, and are kept aside under their own titles.
  std::vector<std::string> aside;
  for (const TMergeAside& a : v.aside) {
    if (a.title == std::string("Vorname (abweichend)") || a.title == std::string("Nachname (abweichend)")) continue;
    aside.push_back(a.title + "|" + a.text + "|" + a.date + "|" + std::to_string(a.qualifier));
  }
  EXPECT_EQ(aside, c.aside);
  std::vector<std::string> joined;
  for (const TMergeJoined& j : v.joined) joined.push_back(std::string(j.label) + "|" + j.added);
  EXPECT_EQ(joined, c.joined);
}

INSTANTIATE_TEST_SUITE_P(Fields, MergeValueTest, ::testing::ValuesIn(kValues), NameCases(&ValueCase::name));

TEST(MergeValueDefaultsTest, CommentsAreJoinedAndEmptyFieldsFilledByDefault) {
  TPersonDetail kept, gone;
  kept.Kommentar = {"Alpha"};
  gone.Kommentar = {"Beta"};
  gone.Beruf = "Müller";
  kept.GeburtOrt = "Kelkheim";
  gone.GeburtOrt = "Hofheim";
  const TMergeChoices d = DefaultMergeChoices(kept, gone);
  const auto choice = [&](const char* name) {
    return d[static_cast<std::size_t>(MergeFieldNamed(name) - MergeFields().data())];
  };
  EXPECT_EQ(choice("Kommentar"), TMergeChoice::Both);
  EXPECT_EQ(choice("Beruf"), TMergeChoice::Gone);
  EXPECT_EQ(choice("GeburtOrt"), TMergeChoice::Kept);
  gone.Kommentar = {"Alpha"};
  EXPECT_EQ(
      DefaultMergeChoices(kept, gone)[static_cast<std::size_t>(MergeFieldNamed("Kommentar") - MergeFields().data())],
      TMergeChoice::Kept);
}

// --- in the tables --------------------------------------------------------------------------------

class MergeEvidenceTest : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    SetHost(&view);
  }
  TCitation Cite(const std::string& title, const std::string& page) {
    TCitation c;
    c.title = title;
    c.page = page;
    return c;
  }
  TViewHost view;
};

TEST_F(MergeEvidenceTest, TwoMarriagesWithOnePartnerBecomeOne) {
  const int kept = Person("Johann", "Meier", sexMale);
  const int gone = Person("Johann", "Meier", sexMale);
  const int eva = Person("Eva", "Roth", sexFemale);
  const int rosa = Person("Rosa", "Keller", sexFemale);
  TEheRec first;
  first.Mann = kept;
  first.Frau = eva;
  first.Verheiratet = true;
  first.Heirat = "1875.05.01";
  first.HeiratOrt = "Eppstein";
  first.Kommentar = {"Aufgebot verlesen"};
  first.Citations.push_back({TSourceField::HeiratQuelle, {Cite("Ehebuch", "S. 44")}});
  db().insertMarriage(first);
  TEheRec second;
  second.Mann = gone;
  second.Frau = eva;
  second.Verheiratet = true;
  second.Heirat = "1875.05.02";
  second.HeiratOrt = "Lorsbach";
  second.Scheidung = "1890.00.00";
  second.Geschieden = true;
  second.Kommentar = {"Trauzeuge Peter"};
  second.Citations.push_back({TSourceField::HeiratQuelle, {Cite("Ehebuch", "S. 44"), Cite("Ehebuch", "S. 55")}});
  db().insertMarriage(second);
  const int other = Marriage(gone, rosa, "1895.00.00");
  const int karl = Person("Karl", "Meier", sexMale, kept, eva);
  const int lina = Person("Lina", "Meier", sexFemale, gone, eva);

  TMergePlan done;
  ASSERT_TRUE(MergePersons(db(), kept, gone,
                           DefaultMergeChoices(*db().getPersonDetail(kept), *db().getPersonDetail(gone)), &done));

  // One marriage with Eva: the kept one's values, the other's where it had
  // none, comments and citations of both.
  EXPECT_EQ(Rows(TableId::Ehe, "\"Frau\" = " + std::to_string(eva)), 1);
  EXPECT_EQ(db().findMarriage(kept, eva), first.Id);
  const auto m = db().getMarriage(first.Id);
  EXPECT_EQ(m->Heirat, "1875.05.01");
  EXPECT_EQ(m->HeiratOrt, "Eppstein");
  EXPECT_EQ(m->Scheidung, "1890.00.00");
  EXPECT_TRUE(m->Geschieden);
  EXPECT_EQ(m->Kommentar, (std::vector<std::string>{"Aufgebot verlesen", "--- Kommentar von Johann Meier [2] ---",
                                                    "Trauzeuge Peter"}));
  EXPECT_EQ(m->HeiratQuelle, "Ehebuch: S. 44; Ehebuch: S. 55");
  EXPECT_EQ(ReadCitations(db(), MarriageSource(second.Id, TSourceField::HeiratQuelle)).size(), 0u);
  // Both children are of the one couple; the marriage with Rosa moved.
  EXPECT_EQ(db().getPerson(karl)->Vater, kept);
  EXPECT_EQ(db().getPerson(lina)->Vater, kept);
  EXPECT_EQ(db().getPerson(lina)->Mutter, eva);
  EXPECT_EQ(db().getMarriage(other)->Mann, kept);
  // The other date and place are kept as entries naming the partner.
  TPerson who;
  who.Id = kept;
  std::vector<std::string> entries;
  const auto stored = db().getDiverse(who);
  for (const auto& d : *stored) entries.push_back(d->Title + ": " + d->Text + " @" + d->Datum);
  EXPECT_EQ(entries,
            (std::vector<std::string>{"Heiratsdatum (abweichend): 02.05.1875 (Ehe mit Eva Roth [3]) @1875.05.02",
                                      "Heiratsort (abweichend): Lorsbach (Ehe mit Eva Roth [3]) @0000.00.00"}));
  EXPECT_EQ(done.Lines(), (std::vector<std::string>{
                              "Die Ehen mit Eva Roth [3] zu einer zusammengeführt.",
                              "Abweichend, als freier Eintrag behalten: Heiratsdatum (abweichend): 02.05.1875 (Ehe "
                              "mit Eva Roth [3])",
                              "Abweichend, als freier Eintrag behalten: Heiratsort (abweichend): Lorsbach (Ehe mit Eva "
                              "Roth [3])"}));
}

TEST_F(MergeEvidenceTest, AFailingWriteKeepsBothMarriagesAndAddsNoEntry) {
  const int kept = Person("Johann", "Meier", sexMale);
  const int gone = Person("Johan", "Mayer", sexMale);
  const int eva = Person("Eva", "Roth", sexFemale);
  Marriage(kept, eva, "1875.05.01");
  Marriage(gone, eva, "1875.05.02");
  BreakWrites(TableId::Person, "DELETE");
  EXPECT_THROW(
      MergePersons(db(), kept, gone, DefaultMergeChoices(*db().getPersonDetail(kept), *db().getPersonDetail(gone))),
      EDatabaseError);
  EXPECT_EQ(Rows(TableId::Ehe, "\"Frau\" = " + std::to_string(eva)), 2);
  EXPECT_EQ(Rows(TableId::Divers), 0);
  EXPECT_TRUE(db().personExists(gone));
}

}  // namespace

// Entries of a marriage (an engagement, a marriage contract ...): free-form
// entries that name their marriage rather than a person. They keep their
// date and citations, are no entry of either partner, go with their
// marriage's deletion, join the kept marriage when a merge makes two
// marriages one, and an older database gains their column at opening.
#include <gtest/gtest.h>

#include "core/Configuration.h"
#include "core/Sex.h"
#include "db/Citations.h"
#include "db/PersonMerge.h"
#include "tests/db/OpsTestSupport.h"

namespace {

class MarriageEntriesTest : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    SetHost(&view);
    otto = Person("Otto", "Muster", sexMale);
    eva = Person("Eva", "Meier", sexFemale);
    marriage = Marriage(otto, eva, "1900.05.01");
  }

  TDiverses Entry(int ehe, const std::string& title, const std::string& text, const std::string& page) {
    TDiverses d;
    d.Ehe = ehe;
    d.Title = title;
    d.Text = text;
    d.Datum = "1899.03.00";
    d.DatumZusatz = 2;
    TCitation c;
    c.title = "Kirchenbuch Bern";
    c.page = page;
    c.quality = 2;
    d.Citations.push_back({TSourceField::EntryQuelle, {c}});
    db().insertDiverses(d);
    return d;
  }

  // "title: text [source text]" of the marriage's entries.
  std::vector<std::string> EntriesOf(int ehe) {
    std::vector<std::string> out;
    const auto entries = db().getMarriageEntries(ehe);
    for (const auto& d : *entries) out.push_back(d->diversesText() + " [" + d->Quelle + "]");
    return out;
  }

  TViewHost view;
  int otto = 0, eva = 0, marriage = 0;
};

TEST_F(MarriageEntriesTest, BelongToTheMarriageWithDateAndCitations) {
  const TDiverses engagement = Entry(marriage, "Verlobung", "Bern", "S. 3");
  EXPECT_EQ(EntriesOf(marriage), std::vector<std::string>{"Verlobung: Bern [Kirchenbuch Bern: S. 3]"});
  const auto stored = db().getMarriageEntries(marriage);
  EXPECT_EQ((*stored)[0].Id, 0);
  EXPECT_EQ((*stored)[0].Ehe, marriage);
  EXPECT_EQ((*stored)[0].Datum, "1899.03.00");
  EXPECT_EQ((*stored)[0].DatumZusatz, 2);
  const auto cited = ReadCitations(db(), EntrySource(0, engagement.AutoInc));
  ASSERT_EQ(cited.size(), 1u);
  EXPECT_EQ(cited[0].page, "S. 3");
  EXPECT_EQ(cited[0].quality, 2);
  // Neither partner has it among the entries of his or her own.
  for (int id : {otto, eva}) EXPECT_TRUE(db().getDiverse(*db().getPerson(id))->Empty()) << id;
  EXPECT_TRUE(db().getMarriageEntries(Marriage(otto, Person("Rosa", "Keller", sexFemale)))->Empty());
}

TEST_F(MarriageEntriesTest, GoWithTheirMarriageAndTheirCitationsToo) {
  Entry(marriage, "Verlobung", "Bern", "S. 3");
  Entry(marriage, "Ehevertrag", "Thun", "S. 9");
  const int other = Marriage(otto, Person("Rosa", "Keller", sexFemale));
  Entry(other, "Eheaufgebot", "Biel", "S. 4");
  TEheRec rec = *db().getMarriage(marriage);
  db().deleteMarriage(rec);
  EXPECT_EQ(Rows(TableId::Divers, "\"Ehe\" = " + std::to_string(marriage)), 0);
  EXPECT_EQ(Rows(TableId::Fact, "\"facttype\" = 8"), 1) << "only the other marriage's entry is still cited";
  EXPECT_EQ(EntriesOf(other), std::vector<std::string>{"Eheaufgebot: Biel [Kirchenbuch Bern: S. 4]"});
}

// Deleting a partner deletes the marriage, and its entries with it.
TEST_F(MarriageEntriesTest, GoWithAPartnerDeleted) {
  Entry(marriage, "Verlobung", "Bern", "S. 3");
  ASSERT_TRUE(db().DeletePersonCascade(eva));
  EXPECT_EQ(Rows(TableId::Divers), 0);
  EXPECT_EQ(Rows(TableId::Fact, "\"facttype\" = 8"), 0);
}

TEST_F(MarriageEntriesTest, JoinTheKeptMarriageWhenAMergeMakesTwoOne) {
  const int gone = Person("Otto", "Muster", sexMale);
  const int second = Marriage(gone, eva, "1900.05.01");
  const int rosa = Person("Rosa", "Keller", sexFemale);
  const int moved = Marriage(gone, rosa);
  Entry(marriage, "Verlobung", "Bern", "S. 3");
  Entry(second, "Ehevertrag", "Thun", "S. 9");
  Entry(moved, "Eheaufgebot", "Biel", "S. 4");
  TMergePlan done;
  ASSERT_TRUE(
      MergePersons(db(), otto, gone, DefaultMergeChoices(*db().getPersonDetail(otto), *db().getPersonDetail(gone)), &done));
  EXPECT_EQ(db().getMarriage(second)->Id, 0) << "the two marriages with Eva are one";
  EXPECT_EQ(EntriesOf(marriage), (std::vector<std::string>{"Verlobung: Bern [Kirchenbuch Bern: S. 3]",
                                                           "Ehevertrag: Thun [Kirchenbuch Bern: S. 9]"}));
  EXPECT_EQ(db().getMarriage(moved)->Mann, otto);
  EXPECT_EQ(EntriesOf(moved), std::vector<std::string>{"Eheaufgebot: Biel [Kirchenbuch Bern: S. 4]"});
  EXPECT_EQ(Rows(TableId::Fact, "\"facttype\" = 8"), 3);
}

// A database of an earlier version has no such column: the opening adds it,
// its entries stay the persons' and an entry of a marriage can be stored.
TEST_F(MarriageEntriesTest, AnOlderDatabaseGainsTheColumn) {
  TDiverses own;
  own.Id = otto;
  own.Title = "Militär";
  own.Text = "Füsilier";
  db().insertDiverses(own);
  Config->CloseDatabase();
  {
    TSqliteConnection c(dir.File("Divers.DB"), true);
    c.Exec("DROP INDEX \"Ehe\"");
    c.Exec("ALTER TABLE \"Divers\" DROP COLUMN \"Ehe\"");
  }
  Reopen();
  const auto entries = db().getDiverse(*db().getPerson(otto));
  ASSERT_EQ(entries->Count(), 1u);
  EXPECT_EQ((*entries)[0].diversesText(), "Militär: Füsilier");
  EXPECT_EQ((*entries)[0].Ehe, 0);
  Entry(marriage, "Verlobung", "Bern", "S. 3");
  Reopen();
  EXPECT_EQ(EntriesOf(marriage), std::vector<std::string>{"Verlobung: Bern [Kirchenbuch Bern: S. 3]"});
}

}  // namespace

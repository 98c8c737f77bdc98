// What the database announces from its writing operations, and when: a
// change reaches the listeners once it is stored, never after a rollback,
// and bulk work folds into one whole-database change.
#include <gtest/gtest.h>

#include "core/Sex.h"
#include "db/WholeChange.h"
#include "tests/db/OpsTestSupport.h"

class ChangeEventsTest : public OpsTest {
 protected:
  int Link(int id1, int id2) {
    TLink l;
    l.Id1 = id1;
    l.Id2 = id2;
    l.Text = "Pate";
    db().insertLink(l);
    return l.AutoInc;
  }

  std::vector<std::string> heard;
  TChangeRecorder recorder{heard};
};

TEST_F(ChangeEventsTest, EachWritingOperationAnnouncesItsRowWithThePersonsItJoins) {
  const int hans = Person("Hans", "X", sexMale);
  const int anna = Person("Anna", "X", sexFemale);
  auto p = db().getPersonDetail(hans);
  p->Beruf = "Schmied";
  db().update(*p);
  TEheRec m;
  m.Mann = hans;
  m.Frau = anna;
  db().insertMarriage(m);
  m.HeiratOrt = "Bern";
  db().updateMarriage(m);
  const int link = Link(anna, hans);
  TMedia media;
  media.Id = anna;
  media.File = "a.jpg";
  db().insertMedia(media);
  TDiverses entry;
  entry.Id = hans;
  entry.Title = "Notiz";
  db().insertDiverses(entry);
  db().deleteDiverses(entry);
  db().deleteMedia(media);
  TLink l;
  l.AutoInc = link;
  db().deleteLink(l);
  db().deleteMarriage(m);
  db().remove(*p);
  EXPECT_EQ(heard, (std::vector<std::string>{"person+ 1", "person+ 2", "person 1", "marriage 1 1 2", "marriage 1 1 2",
                                             "link 1 2 1", "media 1 2", "entry 1 1", "entry- 1 1", "media- 1 2",
                                             "link- 1 2 1", "marriage- 1 1 2", "person- 1"}));
}

TEST_F(ChangeEventsTest, RowsThatCannotStandAreAnnouncedAsDeleted) {
  const int hans = Person("Hans", "X", sexMale);
  heard.clear();
  // A marriage and a link with a missing person are taken back at once.
  TEheRec m;
  m.Mann = hans;
  m.Frau = 99;
  db().insertMarriage(m);
  TLink l;
  l.Id1 = hans;
  l.Id2 = 99;
  db().insertLink(l);
  EXPECT_EQ(heard, (std::vector<std::string>{"marriage- 1 0 0", "link- 1 0 0"}));
  EXPECT_EQ(Rows(TableId::Ehe), 0);
  EXPECT_EQ(Rows(TableId::Link), 0);
}

TEST_F(ChangeEventsTest, ChangesInsideATransactionArriveWhenItCommits) {
  const int hans = Person("Hans", "X", sexMale);
  heard.clear();
  {
    auto tx = db().Transaction();
    const int anna = Person("Anna", "X", sexFemale);
    Marriage(hans, anna);
    EXPECT_TRUE(heard.empty()) << "nothing before the commit";
    tx->Commit();
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"person+ 2", "marriage 1 1 2"}));
}

TEST_F(ChangeEventsTest, ARollbackAnnouncesNothing) {
  const int hans = Person("Hans", "X", sexMale);
  heard.clear();
  {
    auto tx = db().Transaction();
    Person("Anna", "X", sexFemale);
    auto p = db().getPerson(hans);
    p->Vorname = "Johann";
    db().update(*p);
  }
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Rows(TableId::Person), 1);
  // A later change is told as usual: the rolled-back ones are not with it.
  Person("Otto", "X", sexMale);
  EXPECT_EQ(heard, (std::vector<std::string>{"person+ 2"}));
}

TEST_F(ChangeEventsTest, AFailingOperationAnnouncesNothing) {
  const int hans = Person("Hans", "X", sexMale);
  Person("Anna", "X", sexFemale);
  heard.clear();
  BreakWrites(TableId::Key, "INSERT");
  BreakWrites(TableId::Ehe, "UPDATE");
  TPersonDetail p;
  p.Vorname = "Otto";
  EXPECT_THROW(db().insert(p), EDatabaseError);
  EXPECT_THROW(Marriage(hans, 2), EDatabaseError);
  EXPECT_TRUE(heard.empty());
}

TEST_F(ChangeEventsTest, BulkWorkIsAnnouncedOnceAsAWholeAfterItsCommit) {
  Person("Hans", "X", sexMale);
  heard.clear();
  {
    auto tx = db().Transaction();
    const TWholeChange whole(db());
    for (int i = 0; i < 3; ++i) Person("Kind", "X", sexMale, 1);
  }
  EXPECT_TRUE(heard.empty()) << "rolled back";
  EXPECT_EQ(Rows(TableId::Person), 1);
  {
    auto tx = db().Transaction();
    {
      const TWholeChange whole(db());
      for (int i = 0; i < 3; ++i) Person("Kind", "X", sexMale, 1);
    }
    EXPECT_TRUE(heard.empty());
    tx->Commit();
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"database"}));
}

// The partners and children read ahead for the whole database: for every
// person of a small family with the awkward cases (a person of unknown sex
// on both sides of marriages and as father and mother, an unknown partner,
// equal dates, a child that names a man as mother) the same records in the
// same order as the queries of one person give.
#include <gtest/gtest.h>

#include "db/MediaIndex.h"
#include "db/PersonLifeDates.h"
#include "db/RelativesIndex.h"
#include "tests/db/OpsTestSupport.h"

namespace {

class RelativesIndexTest : public OpsTest {
 protected:
  // A marriage whose second partner is unknown (0), as an import keeps it.
  void HalfMarriage(int mann, const std::string& heirat) {
    TEheRec rec;
    rec.Mann = mann;
    rec.Heirat = heirat;
    rec.HeiratOrt = "Bern";
    db().insertMarriage(rec, TPartnerRule::OneMayBeUnknown);
  }
};

// Id, marriage date and place, partner's id and name of each partner in order.
std::vector<std::string> PartnerLines(const TPartners& partners) {
  std::vector<std::string> lines;
  for (const auto& r : partners)
    lines.push_back(std::to_string(r->Id) + " " + r->Heirat + " " + r->HeiratOrt + " " +
                    std::to_string(r->Partner ? r->Partner->Id : -1) + " " +
                    (r->Partner ? r->Partner->Vorname + " " + r->Partner->Geburt : ""));
  return lines;
}

std::vector<std::string> ChildLines(const TChildren& children) {
  std::vector<std::string> lines;
  for (const auto& c : children) lines.push_back(std::to_string(c->Id) + " " + c->Vorname + " " + c->Geburt);
  return lines;
}

TEST_F(RelativesIndexTest, GivesEveryPersonsPartnersAndChildrenAsTheQueriesDo) {
  const int man = Person("Hans", "Roth", sexMale, 0, 0, "1850.01.01");
  const int wife1 = Person("Anna", "Blau", sexFemale, 0, 0, "1855.02.02");
  const int wife2 = Person("Berta", "Grün", sexFemale);
  const int either = Person("Kim", "Weiss", sexUnknown, 0, 0, "1870.03.03");
  Marriage(man, wife1, "1880.05.05");
  Marriage(man, wife2, "1875.01.01");
  Marriage(man, wife2, "1875.01.01");  // the same date twice: table order decides
  Marriage(either, wife1);
  Marriage(man, either, "1890.01.01");
  HalfMarriage(man, "1860.01.01");
  // Children: of the man and both wives, two born the same day, one without
  // a date, one of the person of unknown sex on each side, one that names
  // the man as its mother.
  Person("Carl", "Roth", sexMale, man, wife1, "1881.01.01");
  Person("Dora", "Roth", sexFemale, man, wife1, "1881.01.01");
  Person("Emil", "Roth", sexMale, man, wife2);
  Person("Frida", "Weiss", sexFemale, either, 0, "1895.01.01");
  Person("Gert", "Weiss", sexMale, 0, either, "1893.01.01");
  Person("Irma", "Roth", sexFemale, 0, man, "1899.01.01");

  const TRelativesIndex index(db());
  int checked = 0;
  for (int id = 1; id <= Rows(TableId::Person); ++id) {
    std::unique_ptr<TPersonDetail> p = db().getPersonDetail(id);
    ASSERT_EQ(p->Id, id);
    SCOPED_TRACE(p->Vorname);
    EXPECT_EQ(PartnerLines(*index.Partners(*p)), PartnerLines(*db().getPartners(*p)));
    EXPECT_EQ(ChildLines(*index.Children(*p)), ChildLines(*db().getChildren(*p)));
    ++checked;
  }
  EXPECT_EQ(checked, 10);
  // Spot checks by hand: the man's marriages by date, the unknown partner
  // first; the unknown-sex person's children from both sides by birth.
  std::unique_ptr<TPersonDetail> hans = db().getPersonDetail(man);
  const std::vector<std::string> partners = PartnerLines(*index.Partners(*hans));
  ASSERT_EQ(partners.size(), 5u);
  EXPECT_EQ(partners[0].substr(partners[0].find(' ')), " 1860.01.01 Bern 0  0000.00.00");
  EXPECT_NE(partners[1].find("Berta"), std::string::npos);
  EXPECT_NE(partners[4].find("Kim"), std::string::npos);
  const std::vector<std::string> kids = ChildLines(*index.Children(*db().getPersonDetail(either)));
  ASSERT_EQ(kids.size(), 2u);
  EXPECT_NE(kids[0].find("Gert"), std::string::npos);
  EXPECT_NE(kids[1].find("Frida"), std::string::npos);
  EXPECT_TRUE(ChildLines(*index.Children(*db().getPersonDetail(wife2))).size() == 1u);
}

TEST_F(RelativesIndexTest, FillsOnlyWhatIsNotLoaded) {
  const int man = Person("Hans", "Roth", sexMale);
  const int wife = Person("Anna", "Blau", sexFemale);
  Marriage(man, wife);
  Person("Carl", "Roth", sexMale, man, wife);
  const TRelativesIndex index(db());
  std::unique_ptr<TPersonDetail> p = db().getPersonDetail(man);
  p->setPartners(std::make_unique<TPartners>());  // loaded already, even if empty
  index.Fill(*p);
  EXPECT_TRUE(p->partners().Empty());
  ASSERT_EQ(p->children().Count(), 1u);
  EXPECT_EQ(p->children()[0].Vorname, "Carl");
}

// The index puts the marriages in date order itself: dates compare without
// regard to case, as the database's own order does ("A", "b", "C", where
// their bytes would give "A", "C", "b").
TEST_F(RelativesIndexTest, OrdersDatesWithoutRegardToCase) {
  const int man = Person("Hans", "Roth", sexMale);
  const int b = Person("Berta", "Blau", sexFemale);
  const int a = Person("Anna", "Blau", sexFemale);
  const int c = Person("Clara", "Blau", sexFemale);
  Marriage(man, b, "b");
  Marriage(man, a, "A");
  Marriage(man, c, "C");
  const TRelativesIndex index(db());
  std::unique_ptr<TPersonDetail> hans = db().getPersonDetail(man);
  const std::vector<std::string> partners = PartnerLines(*index.Partners(*hans));
  EXPECT_EQ(partners, PartnerLines(*db().getPartners(*hans)));
  ASSERT_EQ(partners.size(), 3u);
  EXPECT_NE(partners[0].find("Anna"), std::string::npos);
  EXPECT_NE(partners[1].find("Berta"), std::string::npos);
  EXPECT_NE(partners[2].find("Clara"), std::string::npos);
}

// The life dates the index hands on are those a read of their own gives:
// the living are judged from either alike.
TEST_F(RelativesIndexTest, GivesTheLifeDatesOfEveryPerson) {
  const int man = Person("Hans", "Roth", sexMale, 0, 0, "1850.01.01");
  TPersonDetail dead;
  dead.Vorname = "Anna";
  dead.Geschlecht = sexFemale;
  dead.Taufe = "1852.03.03";
  dead.Bestattung = "1920.04.04";
  dead.TodOrt = "Bern";
  db().insert(dead);
  const int wife = dead.Id;
  Person("Carl", "Roth", sexMale, man, wife, "1881.01.01");
  auto lines = [](const std::vector<TPersonLifeDates>& rows) {
    std::vector<std::string> out;
    for (const TPersonLifeDates& r : rows)
      out.push_back(std::to_string(r.id) + " " + std::to_string(r.father) + " " + std::to_string(r.mother) + " " +
                    std::to_string(r.sex) + " " + r.birth + " " + r.baptism + " " + r.death + " " + r.burial + " " +
                    (r.deathDetails ? "details" : "-"));
    return out;
  };
  const std::vector<std::string> fromIndex = lines(TRelativesIndex(db()).LifeDates());
  EXPECT_EQ(fromIndex, lines(ReadPersonLifeDates(db())));
  ASSERT_EQ(fromIndex.size(), 3u);
  EXPECT_EQ(fromIndex[1], std::to_string(wife) + " 0 0 " + std::to_string(sexFemale) +
                              " 0000.00.00 1852.03.03 0000.00.00 1920.04.04 details");
}

// Each person's media as the query of one person gives them: in the order
// they were added, none for a person without.
TEST_F(RelativesIndexTest, MediaIndexGivesEveryPersonsMediaAsTheQueryDoes) {
  const int first = Person("Hans", "Roth", sexMale);
  const int second = Person("Anna", "Blau", sexFemale);
  const int none = Person("Carl", "Roth", sexMale);
  auto add = [&](int id, const std::string& file) {
    TMedia m;
    m.Id = id;
    m.File = file;
    m.Title = "Bild " + file;
    db().insertMedia(m);
  };
  add(second, "b1.png");
  add(first, "a1.jpg");
  add(second, "b2.pdf");
  const TMediaIndex index(db());
  auto files = [](const TMediae& mediae) {
    std::vector<std::string> out;
    for (const auto& m : mediae) out.push_back(std::to_string(m->Id) + " " + m->File + " " + m->Title);
    return out;
  };
  for (int id : {first, second, none}) {
    std::unique_ptr<TPersonDetail> p = db().getPersonDetail(id);
    EXPECT_EQ(files(*index.Mediae(id)), files(*db().getMediae(*p)));
  }
  EXPECT_EQ(files(*index.Mediae(second)), (std::vector<std::string>{std::to_string(second) + " b1.png Bild b1.png",
                                                                    std::to_string(second) + " b2.pdf Bild b2.pdf"}));
  EXPECT_TRUE(index.Mediae(none)->Empty());
  std::unique_ptr<TPersonDetail> p = db().getPersonDetail(first);
  index.Fill(*p);
  ASSERT_EQ(p->mediae().Count(), 1u);
  EXPECT_EQ(p->mediae()[0].File, "a1.jpg");
}

}  // namespace

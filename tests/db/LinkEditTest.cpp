// A further relationship made by a drop: stored from the shown person to
// the dropped one, and found in the shown person's list at the index given.
#include <gtest/gtest.h>

#include "core/Sex.h"
#include "db/LinkEdit.h"
#include "tests/db/OpsTestSupport.h"

namespace {

class LinkEditTest : public OpsTest {};

TEST_F(LinkEditTest, LinkGoesFromTheShownPersonAndIsListed) {
  const int hans = Person("Hans", "Muster", sexMale);
  const int pate = Person("Paul", "Pate", sexMale);
  const int freund = Person("Fritz", "Freund", sexMale);
  // The list not read yet, then read.
  for (bool loadFirst : {false, true}) {
    SCOPED_TRACE(loadFirst);
    auto d = db().getPersonDetail(hans);
    if (loadFirst) d->links();
    const int other = loadFirst ? freund : pate;
    const int index = AddLink(db(), *d, *db().getPerson(other));
    ASSERT_EQ(index, loadFirst ? 1 : 0);
    const TLink& link = d->links()[static_cast<std::size_t>(index)];
    EXPECT_EQ(link.Id1, hans);
    EXPECT_EQ(link.Id2, other);
    ASSERT_TRUE(link.Person);
    EXPECT_EQ(link.Person->Id, other);
    EXPECT_EQ(Rows(TableId::Link, "\"AutoInc\" = " + std::to_string(link.AutoInc) + " AND \"Id1\" = " +
                                      std::to_string(hans) + " AND \"Id2\" = " + std::to_string(other)),
              1);
  }
  EXPECT_EQ(Rows(TableId::Link, "\"Id1\" = " + std::to_string(hans)), 2);
}

TEST_F(LinkEditTest, ALinkToAPersonGoneIsNotKept) {
  const int hans = Person("Hans", "Muster", sexMale);
  TPerson gone;
  gone.Id = 77;
  auto d = db().getPersonDetail(hans);
  EXPECT_EQ(AddLink(db(), *d, gone), -1);
  EXPECT_EQ(Rows(TableId::Link), 0);
  EXPECT_TRUE(d->links().Empty());
}

}  // namespace

// A new person never saved goes again with its view, unless something
// already refers to it.
#include "db/NewPerson.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/Sex.h"
#include "tests/db/OpsTestSupport.h"

class NewPersonTest : public OpsTest {
 protected:
  int Blank() {
    TPerson p;
    db().insert(p);
    return p.Id;
  }
};

TEST_F(NewPersonTest, ABlankPersonGoesAndItsIdIsFreeAgain) {
  const int anna = Person("Anna", "X", sexFemale);
  const int blank = Blank();
  ASSERT_EQ(blank, anna + 1);
  EXPECT_TRUE(DiscardUnsavedNewPerson(db(), blank));
  EXPECT_FALSE(db().personExists(blank));
  EXPECT_TRUE(db().personExists(anna));
  EXPECT_EQ(Blank(), blank);
}

TEST_F(NewPersonTest, APersonSomethingRefersToStays) {
  const int father = Person("Vater", "X", sexMale);
  struct Case {
    const char* what;
    std::function<void(int)> refer;
  } cases[] = {
      {"has a father",
       [&](int id) {
         auto d = db().getPersonDetail(id);
         d->Vater = father;
         db().update(*d);
       }},
      {"is a father", [&](int id) { Person("Kind", "X", sexMale, id); }},
      {"is married", [&](int id) { Marriage(father, id); }},
  };
  for (const Case& c : cases) {
    const int id = Blank();
    c.refer(id);
    EXPECT_FALSE(DiscardUnsavedNewPerson(db(), id)) << c.what;
    EXPECT_TRUE(db().personExists(id)) << c.what;
  }
  EXPECT_FALSE(DiscardUnsavedNewPerson(db(), 9999));
}

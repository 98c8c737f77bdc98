// The small family of the surname export tests, worked out by hand in the
// tests: two Schmidts (Bern, Basel) father and son, a Müller, two Meiers in
// Bern and Basel, a Pfister known only by his burial, a Lee without any date
// and a person without a surname.
#pragma once

#include "tests/db/DbTestSupport.h"

class SurnameFamilyTest : public DbTest {
 protected:
  void SetUp() override;
  int Add(const std::string& vorname, const std::string& nachname, const std::string& ort, int vater = 0,
          int mutter = 0);
  // The person's fields changed and written again.
  void Set(int id, void (*change)(TPersonDetail&));

  int hans = 0, anna = 0, peter = 0, pfister = 0, lee = 0, meierBern = 0, meierBasel = 0;
};

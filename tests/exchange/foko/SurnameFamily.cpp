#include "tests/exchange/foko/SurnameFamily.h"

int SurnameFamilyTest::Add(const std::string& vorname, const std::string& nachname, const std::string& ort, int vater,
                           int mutter) {
  TPersonDetail p;
  p.Vorname = vorname;
  p.Nachname = nachname;
  p.Ort = ort;
  p.Vater = vater;
  p.Mutter = mutter;
  db().insert(p);
  return p.Id;
}

void SurnameFamilyTest::Set(int id, void (*change)(TPersonDetail&)) {
  auto p = db().getPersonDetail(id);
  change(*p);
  db().update(*p);
}

void SurnameFamilyTest::SetUp() {
  DbTest::SetUp();
  hans = Add("Hans", "Schmidt", "Bern");
  Set(hans, [](TPersonDetail& p) {
    p.Geburt = "1790.03.01";
    p.GeburtOrt = "Bern";
    p.Tod = "1850.00.00";
    p.Religion = "reformiert";
  });
  anna = Add("Anna", "Müller", "Basel");
  Set(anna, [](TPersonDetail& p) {
    p.Geburt = "1795.00.00";
    p.GeburtOrt = "Basel";
    p.Taufe = "1795.02.02";
    p.TaufeOrt = "Basel Münster";
    p.Religion = "katholisch";
  });
  peter = Add("Peter", "Schmidt", "Basel", hans, anna);
  Set(peter, [](TPersonDetail& p) {
    p.Taufe = "1820.05.01";
    p.TaufeOrt = " Basel ";
    p.Bestattung = "1881.00.00";
  });
  pfister = Add("Karl", "Pfister", "Bern");
  Set(pfister, [](TPersonDetail& p) {
    p.Bestattung = "1890.01.01";
    p.BestattungOrt = "Bern";
    p.Geburt = "0000.04.01";  // a year "0000" gives no year
  });
  lee = Add("Bruce", "Lee", "");
  meierBern = Add("Hans", "Meier", "Bern");
  Set(meierBern, [](TPersonDetail& p) {
    p.Geburt = "1900.01.01";
    p.GeburtOrt = "Bern";
  });
  meierBasel = Add("Fritz", "Meier", "Basel");
  Set(meierBasel, [](TPersonDetail& p) {
    p.Geburt = "1910.01.01";
    p.GeburtOrt = "Basel";
  });
  Add("Niemand", "  ", "Bern");
}

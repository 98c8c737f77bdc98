/*
 * Builds the family for the generator tests in a fresh OpsTest database. It switches on every
 * attribute, inserts three generations of Meiers with a man married three times, and adds a
 * marriage whose wife is id 0 with a son of unknown mother. Every free text of Maria is loaded
 * with kHostile. SetUp has to run first because it assigns the ids. GiveEmilFourEvents reads emil,
 * so tests call it afterwards when they need those events.
 */
#include "tests/html/HtmlFamilyFixture.h"

#include "core/Configuration.h"

void HtmlFamilyTest::AllAttributes() {
  std::vector<std::string> all;
  // The attributes are stored as decimal strings "0" to "111", 112 entries for each of the two
  // lists.
  for (int a = 0; a < 112; ++a) all.push_back(std::to_string(a));
  Config->DruckBaumList.Attribut = all;
  Config->DruckOFB.Attribut = all;
}

int HtmlFamilyTest::PersonWith(const std::string& vorname, const std::string& nachname, int sex, int vater, int mutter,
                               const std::string& geburt, const std::string& ort) {
  TPersonDetail p;
  p.Vorname = vorname;
  p.Nachname = nachname;
  p.Geschlecht = sex;
  p.Vater = vater;
  p.Mutter = mutter;
  p.Geburt = geburt;
  p.Ort = ort;
  // Ids come from the insert, so a parent has to be created before the person who names it.
  db().insert(p);
  return p.Id;
}

void HtmlFamilyTest::GiveEmilFourEvents() {
  // Works on a copy of the stored record and writes it back with the update at the end.
  TPersonDetail p = *db().getPersonDetail(emil);
  p.GeburtOrt = "Lindau";
  p.GeburtQuelle = "KB Lindau";
  p.Taufe = "1936.04.12";
  p.TaufeOrt = "St. Stephan";
  // The year alone: month and day are zero.
  p.Tod = "1990.00.00";
  p.TodZusatz = 1;
  p.TodOrt = "Ulm";
  p.Bestattung = "1990.03.03";
  p.BestattungOrt = "Friedhof Ulm";
  p.BestattungQuelle = "Grabbuch";
  db().update(p);
}

void HtmlFamilyTest::SetUp() {
  OpsTest::SetUp();
  Config->Titel = "Familie <Meier> & Co";
  AllAttributes();
  georg = PersonWith("Georg", "Meier", 0, 0, 0, "1850.03.01", "Köln & <Bonn>");
  anna = PersonWith("Anna", "Huber", 1, 0, 0, "1852.00.00", "Köln & <Bonn>");
  Marriage(georg, anna, "1875.05.05");
  hans = PersonWith("Hans", "Meier", 0, georg, anna, "1880.01.02", "Köln & <Bonn>");
  // Maria carries the hostile text in her first name and place, and a surname with '&' and an
  // umlaut.
  maria = PersonWith(kHostile, "Schmidt & Söhne", 1, 0, 0, "1882.07.07", kHostile);
  Marriage(hans, maria, "1905.06.06");
  karl = PersonWith("Karl", "Meier", 0, hans, maria, "1906.02.02", "Augsburg");
  berta = PersonWith("Berta", "Lang", 1, 0, 0, "1908.00.00");
  clara = PersonWith("Clara", "Roth", 1, 0, 0, "1909.00.00");
  dora = PersonWith("Dora", "von Stein", 1, 0, 0, "1910.00.00");
  // Karl's three marriages fall in 1930, 1935 and 1940, and Emil's mother is Clara, the second
  // wife.
  Marriage(karl, berta, "1930.01.01");
  Marriage(karl, clara, "1935.01.01");
  Marriage(karl, dora, "1940.01.01");
  emil = PersonWith("Emil", "Meier", 0, karl, clara, "1936.04.04");

  // A father whose wife is unknown: his marriage row names id 0.
  peter = PersonWith("Peter", "Single", 0, 0, 0, "1900.00.00");
  TEheRec rec;
  rec.Mann = peter;
  rec.Frau = 0;
  rec.Verheiratet = true;
  // OneMayBeUnknown lets this row be stored with Frau set to 0.
  db().insertMarriage(rec, TPartnerRule::OneMayBeUnknown);
  // Paul's mother is 0 as well, so his parents match the row above.
  paul = PersonWith("Paul", "Single", 0, peter, 0, "1925.00.00");

  TPersonDetail m = *db().getPersonDetail(maria);
  m.Kommentar = {kHostile, "zweite Zeile"};
  m.Beruf = kHostile;
  m.Quelle = kHostile;
  m.Buergerort = kHostile;
  db().update(m);
  TDiverses d;
  d.Id = maria;
  d.Title = kHostile;
  d.Text = kHostile;
  db().insertDiverses(d);
  TLink l;
  l.Id1 = maria;
  l.Id2 = berta;
  l.Text = kHostile;
  db().insertLink(l);
}

/*
 * Builds a small test family in the database and returns the ids it was given: `add` fills a
 * person record and `insert` stores it, then returns the Id that the record holds after
 * `db.insert`. Parents are inserted before their children, because each child is built with the
 * parents' ids.
 */
#include "tests/print/SmallFamily.h"

#include "db/AhnenDB.h"
#include "db/Person.h"

TSmallFamily BuildSmallFamily(TAhnenDB& db) {
  auto add = [&](const char* vorname, const char* nachname, int sex, int vater, int mutter, const char* geburt,
                 const char* tod = "0000.00.00") {
    TPersonDetail p;
    p.Vorname = vorname;
    p.Nachname = nachname;
    p.Geschlecht = sex;
    p.Vater = vater;
    p.Mutter = mutter;
    p.Geburt = geburt;
    p.Tod = tod;
    return p;
  };
  auto insert = [&](TPersonDetail p) {
    db.insert(p);
    return p.Id;
  };
  TSmallFamily f{};
  f.jakob = insert(add("Jakob", "Müller", 0, 0, 0, "1820.00.00"));
  // Kept as a named record so that extra fields can be set before it is inserted.
  TPersonDetail johann = add("Johann", "Müller", 0, f.jakob, 0, "1850.03.12", "1920.11.02");
  johann.Buergerort = "Zürich";
  johann.Beruf = "Bäcker";
  f.johann = insert(johann);
  f.anna = insert(add("Anna", "Schäfer", 1, 0, 0, "1855.00.00"));
  TPersonDetail karl = add("Karl", "Müller", 0, f.johann, f.anna, "1880.05.01");
  karl.Beruf = "Lehrer";
  // Karl's comment is a list holding a single line.
  karl.Kommentar = {"Zog 1905 nach Köln."};
  f.karl = insert(karl);
  f.maria = insert(add("Maria", "Müller", 1, f.johann, f.anna, "1883.07.15"));
  f.eva = insert(add("Eva", "Weiß", 1, 0, 0, "1882.01.20"));
  f.paul = insert(add("Paul", "Müller", 0, f.karl, f.eva, "1910.02.03"));
  return f;
}

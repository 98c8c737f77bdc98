/*
 * Extends the small family from BuildSmallFamily with the data the register, list, card and family
 * book printers pick up. It edits five of the family's persons, adds two marriages and attaches
 * three media files to two persons. It returns the same person ids unchanged, so tests can look up
 * the persons they check.
 */
#include "tests/print/RegisterFamily.h"

#include <functional>

#include "db/AhnenDB.h"
#include "db/Person.h"

TSmallFamily BuildRegisterFamily(TAhnenDB& db) {
  const TSmallFamily f = BuildSmallFamily(db);
  // Reads the person's full detail, applies the edit, and writes it back with update. An edit
  // reaches the database only through that update.
  auto change = [&](int id, const std::function<void(TPersonDetail&)>& edit) {
    std::unique_ptr<TPersonDetail> p = db.getPersonDetail(id);
    edit(*p);
    db.update(*p);
  };
  change(f.johann, [](TPersonDetail& p) {
    p.GeburtQuelle = "KB Zürich 1850";
    p.Taufe = "1850.03.14";
    p.TaufeQuelle = "KB Zürich 1850";
    p.TodQuelle = "KB Zürich 1920";
    p.Ort = "Zürich";
  });
  change(f.anna, [](TPersonDetail& p) {
    p.Ort = "Zürich";
    p.Tod = "1930.04.01";
    p.Bestattung = "1930.04.04";
    p.BestattungQuelle = "Friedhof Sihlfeld";
  });
  change(f.karl, [](TPersonDetail& p) {
    p.GeburtQuelle = "Taufbuch Köln";
    p.Ort = "Köln";
    p.Korrespondenz = true;
    p.Strasse = "Hauptstr. 5, Hinterhaus";
    p.PLZ = "50667";
    p.AdressOrt = "Köln";
    p.Land = "Deutschland";
    p.Telefon = "0221 123";
  });
  change(f.maria, [](TPersonDetail& p) {
    p.Ort = "zürich";
    p.Famname = "Keller";
  });
  change(f.paul, [](TPersonDetail& p) {
    p.Ort = "Köln";
    p.Korrespondenz = true;
    p.Strasse = "Ring \"Alt\" 2";
    p.AdressOrt = "Bonn";
  });
  // Every marriage here is stored as married, with both partners known.
  auto marry = [&](int mann, int frau, const char* date, const char* place, const char* source) {
    TEheRec m;
    m.Mann = mann;
    m.Frau = frau;
    m.Heirat = date;
    m.HeiratOrt = place;
    m.HeiratQuelle = source;
    m.Verheiratet = true;
    db.insertMarriage(m);
  };
  marry(f.johann, f.anna, "1878.05.15", "Zürich", "KB Zürich 1878");
  marry(f.karl, f.eva, "1908.06.01", "Köln", "Standesamt Köln");
  // The media record's Id is the id of the person the file belongs to.
  auto medium = [&](int id, const char* file, const char* title) {
    TMedia m;
    m.Id = id;
    m.File = file;
    m.Title = title;
    db.insertMedia(m);
  };
  medium(f.karl, "karl.png", "Karl 1905");
  medium(f.johann, "johann.jpg", "Johann");
  medium(f.johann, "brief.pdf", "Brief");
  return f;
}

/*
 * Builds one TPersonDetail with every field set to a non-empty, non-default value, so a field that
 * is lost or swapped on a round trip shows up. It uses umlauts, ß, a date with unknown month and
 * day, and the qualifiers 1 to 4 on the four events.
 */
#include "tests/db/FullPerson.h"

#include "core/Sex.h"

TPersonDetail FullPerson() {
  TPersonDetail p;
  p.Nachname = "Müller";
  p.Famname = "Schäfer";
  p.Vorname = "Anna Lüise";
  p.Geschlecht = sexFemale;
  p.Vater = 11;
  p.Mutter = 12;
  p.Geburt = "1900.05.01";
  p.GeburtZusatz = 1;
  p.GeburtOrt = "Zürich";
  p.GeburtQuelle = "KB Zürich";
  p.Tod = "1970.00.00";
  p.TodZusatz = 2;
  p.TodOrt = "Bern";
  p.TodQuelle = "Sterberegister";
  p.Taufe = "1900.05.06";
  p.TaufeZusatz = 3;
  p.TaufeOrt = "Großmünster";
  p.TaufeQuelle = "Taufbuch";
  p.Bestattung = "1970.02.03";
  p.BestattungZusatz = 4;
  p.BestattungOrt = "Friedhof Bümpliz";
  p.BestattungQuelle = "Grabregister";
  p.Ort = "Köniz";
  p.Buergerort = "Basel";
  p.KarteiNr = "K-17";
  p.Ausbildung = "Lehrerseminar";
  p.Beruf = "Lehrerin";
  // The empty middle line checks that blank comment lines are kept in place and do not merge the
  // lines around them.
  p.Kommentar = {"Erste Zeile", "", "Dritte Zeile mit Ümlaut"};
  p.Strasse = "Hauptstraße 5";
  p.PLZ = "3098";
  p.AdressOrt = "Köniz";
  p.Land = "Schweiz";
  p.Telefon = "031 123 45 67";
  p.Korrespondenz = true;
  p.Religion = "ref.";
  p.Quelle = "Familienbibel";
  p.Todesursache = "Grippe";
  return p;
}

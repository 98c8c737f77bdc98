// The attribute numbers of printouts: their names (0 to 106, shown by the
// print settings) and the set of 112 bits a list of numbers gives. Numbers
// outside 0..111 are ignored; a number without a name has an empty one.
#pragma once

#include <bitset>
#include <string>
#include <vector>

inline constexpr int kAttributeCount = 112;
inline constexpr int kNamedAttributes = 107;  // 0 to 106

using TAttributeSet = std::bitset<kAttributeCount>;
using TAttributeList = std::vector<int>;

// The attribute numbers code asks for, named after what they print; the
// life events' numbers (9 to 12, 82 to 93) are in db/LifeEvents.
enum TAttribute : int {
  attrId = 0,
  attrNachname = 1,
  attrVorname = 2,
  attrFamname = 3,  // "Name durch Heirat"
  attrGeschlecht = 4,
  attrBuergerort = 5,
  attrKarteiNr = 6,
  attrAusbildung = 7,
  attrBeruf = 8,
  attrStrasse = 13,
  attrPlz = 14,
  attrOrt = 15,  // "Lebensort"
  attrLand = 16,
  attrTelefon = 17,
  attrReligion = 18,
  attrQuelle = 19,
  attrTodesursache = 20,
  attrKommentar = 21,
  attrDiverses = 22,
  attrFotos = 23,
  attrBeziehungen = 24,  // "Weitere Beziehungen"
  attrEhen = 25,
  attrVater = 26,
  attrMutter = 27,
  attrKinder = 28,
  attrLastRelativeColumn = 81,  // 29 to 81: the relatives' columns of the text-file export
  attrDoppelpunkt = 94,
  attrSemikolon = 95,
  attrPunkt = 96,
  attrKomma = 97,
  attrZeilenumbruch = 98,
  attrOrtsangaben = 100,  // "Ortsangaben zu Daten"
  attrBerufAusbildung = 101,
  attrTaufeBestattung = 102,
  attrAdresse = 103,
  attrAndereMedien = 105,    // "Multimediaangaben nicht druckbarer Dateien"
  attrFotoDateinamen = 106,  // "Fotos mit Dateiangabe"
};

TAttributeSet AttributeSetOf(const TAttributeList& list);
inline bool HasAttribute(const TAttributeSet& set, TAttribute a) { return set.test(static_cast<std::size_t>(a)); }
// The name of an attribute number; empty for numbers without one.
std::string AttributeName(int number);

// Attribute numbers: the names the print settings show and the set a list
// of numbers gives.
#include <gtest/gtest.h>

#include "db/LifeEvents.h"
#include "print/AttributeSet.h"

TEST(AttributeSet, TakesNumbersUpTo111AndIgnoresOthers) {
  // One list with every kind of input: the ends of the taken range (0 and 111), numbers just past
  // each end (112 and -1), one far past (500), and 28 given twice.
  const TAttributeSet set = AttributeSetOf({0, 28, 111, 112, -1, 500, 28});
  // Three members: the second 28 sets the same bit again, and 112, -1 and 500 add nothing.
  EXPECT_EQ(set.count(), 3u);
  EXPECT_TRUE(set.test(0));
  EXPECT_TRUE(set.test(28));
  EXPECT_TRUE(set.test(111));
}

// Names at the ends of the table, and at numbers outside it, come back as plain text and never as
// a failure.
TEST(AttributeSet, NamesAtBothEndsOfTheTable) {
  // Numbers 107 and -1 give an empty name, so a caller gets empty text for any number the table
  // lacks; 94 shows that punctuation items are named by the sign itself.
  const std::pair<int, const char*> cases[] = {{0, "Datenbank-Id"},
                                               {4, "Geschlecht"},
                                               {5, "Bürgerort"},
                                               {19, "Quellenangaben"},
                                               {22, "Diverse Einträge"},
                                               {25, "Ehen, Partnerschaften"},
                                               {28, "Kinder"},
                                               {82, "Geburtsdatum"},
                                               {93, "Bestattung-Quellenangabe"},
                                               {94, ":"},
                                               {98, "Zeilenumbruch"},
                                               {101, "Beruf & Ausbildung"},
                                               {104, "unbekannt"},
                                               {105, "Multimediaangaben nicht druckbarer Dateien"},
                                               {106, "Fotos mit Dateiangabe"},
                                               {107, ""},
                                               {-1, ""}};
  // The number is streamed with each check, so a failing row names itself.
  for (const auto& [number, name] : cases) EXPECT_EQ(AttributeName(number), name) << number;
}

// The life events' numbers name their own event and part in the print settings.
TEST(AttributeSet, LifeEventNumbersNameTheirEvent) {
  // Each case pairs an event with the printed names expected for its date, place and source
  // numbers.
  struct Case {
    TLifeEvent event;
    const char* date;
    const char* place;
    const char* source;
  };
  const Case cases[] = {
      {TLifeEvent::Geburt, "Geburtsdatum", "Geburtsort", "Geburt-Quellenangabe"},
      {TLifeEvent::Taufe, "Taufdatum", "Taufort", "Taufe-Quellenangabe"},
      {TLifeEvent::Tod, "Todesdatum", "Todesort", "Tod-Quellenangabe"},
      {TLifeEvent::Bestattung, "Bestattungsdatum", "Bestattungsort", "Bestattung-Quellenangabe"},
  };
  for (const Case& c : cases) {
    // The definition holds the event's own name and four attribute numbers, one for the event and
    // one each for its date, place and source.
    const TLifeEventDef& e = LifeEventOf(c.event);
    // The event's own number must print the name its definition holds, so the life-event table and
    // the name table cannot drift apart.
    EXPECT_EQ(AttributeName(e.attribute), e.name);
    EXPECT_EQ(AttributeName(e.dateAttribute), c.date);
    EXPECT_EQ(AttributeName(e.placeAttribute), c.place);
    EXPECT_EQ(AttributeName(e.sourceAttribute), c.source);
  }
  // Baptism and burial are the events that "Taufe & Bestattung" switches on.
  for (const TLifeEventDef& e : LifeEvents())
    EXPECT_EQ(e.church, AttributeName(102).find(e.name) != std::string::npos) << e.name;
}

// Each named number is the one whose printed name says what the code means by it.
TEST(AttributeSet, NamedNumbersCarryTheirPrintedNames) {
  // Each named constant is checked against the name table, so a renumbering on either side fails
  // here.
  const std::pair<TAttribute, const char*> cases[] = {
      {attrId, "Datenbank-Id"},
      {attrNachname, "Nachname"},
      {attrVorname, "Vorname"},
      {attrFamname, "Name durch Heirat"},
      {attrGeschlecht, "Geschlecht"},
      {attrBuergerort, "Bürgerort"},
      {attrKarteiNr, "Kartei-Nr."},
      {attrAusbildung, "Ausbildung"},
      {attrBeruf, "Beruf"},
      {attrStrasse, "Strasse"},
      {attrPlz, "Plz"},
      {attrOrt, "Lebensort"},
      {attrLand, "Land"},
      {attrTelefon, "Telefon"},
      {attrReligion, "Religion"},
      {attrQuelle, "Quellenangaben"},
      {attrTodesursache, "Todesursache"},
      {attrKommentar, "Kommentar"},
      {attrDiverses, "Diverse Einträge"},
      {attrFotos, "Fotos"},
      {attrBeziehungen, "Weitere Beziehungen"},
      {attrEhen, "Ehen, Partnerschaften"},
      {attrVater, "Vater"},
      {attrMutter, "Mutter"},
      {attrKinder, "Kinder"},
      {attrDoppelpunkt, ":"},
      {attrSemikolon, ";"},
      {attrPunkt, "."},
      {attrKomma, ","},
      {attrZeilenumbruch, "Zeilenumbruch"},
      {attrOrtsangaben, "Ortsangaben zu Daten"},
      {attrBerufAusbildung, "Beruf & Ausbildung"},
      {attrTaufeBestattung, "Taufe & Bestattung"},
      {attrAdresse, "Adresse"},
      {attrAndereMedien, "Multimediaangaben nicht druckbarer Dateien"},
      {attrFotoDateinamen, "Fotos mit Dateiangabe"},
  };
  // As above, the streamed number tells which constant no longer matches its name.
  for (const auto& [number, name] : cases) EXPECT_EQ(AttributeName(number), name) << number;
  // The relatives' columns of the text-file export end just before the life events' parts.
  EXPECT_EQ(AttributeName(attrLastRelativeColumn), "");
  // The last relatives' column has no printed name of its own, and the number right after it is
  // the first life-event part, the birth date.
  EXPECT_EQ(AttributeName(attrLastRelativeColumn + 1), "Geburtsdatum");
}

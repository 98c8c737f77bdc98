// What an INDI record leaves in the person table and the tables of links,
// media and free-form entries.
#include <gtest/gtest.h>

#include "core/DateFormat.h"
#include "db/Citations.h"
#include "db/SourceRegister.h"
#include "exchange/gedcom/GedTagNames.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace {

using Lines = std::vector<std::string>;

// The fixture adds nothing of its own; Import, Person, Said and DiversesOf all come from
// GedImportTest.
class GedImportPersonTest : public GedImportTest {};

TEST_F(GedImportPersonTest, NameSexAndSimpleFields) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME Hans /Muster/ jun.\n1 SEX M\n1 OCCU Bauer\n1 OCCU Wirt\n1 EDUC Volksschule\n"
          "1 RELI rk\n1 PHON 031 123\n1 _LEBENSORT Bern\n1 _BUERGERORT Basel\n1 _HEIRATNAME Meier\n"
          "0 @I2@ INDI\n1 NAME Anna\n1 SEX F\n"
          "0 @I3@ INDI\n1 NAME /Ohnevorname/\n1 SEX U\n"
          "0 @I4@ INDI\n1 NAME Max /Frei\n"));
  // Text after the closing slash, here "jun.", joins the given name, and the person is looked up
  // by that joined name.
  const auto hans = Person("Hans jun.");
  EXPECT_EQ(hans->Nachname, "Muster");
  // M gives 0, F gives 1 and U gives 2.
  EXPECT_EQ(hans->Geschlecht, 0);
  // Two OCCU lines are joined with a space.
  EXPECT_EQ(hans->Beruf, "Bauer Wirt");
  EXPECT_EQ(hans->Ausbildung, "Volksschule");
  EXPECT_EQ(hans->Religion, "rk");
  EXPECT_EQ(hans->Telefon, "031 123");
  EXPECT_EQ(hans->Ort, "Bern");
  EXPECT_EQ(hans->Buergerort, "Basel");
  EXPECT_EQ(hans->Famname, "Meier");
  EXPECT_EQ(hans->KarteiNr, "") << "the identifier leaves no trace";
  const auto anna = Person("Anna");
  EXPECT_EQ(anna->Nachname, "");
  EXPECT_EQ(anna->Geschlecht, 1);
  // A NAME that holds only a surname leaves the given name empty.
  const auto ohne = Person("");
  EXPECT_EQ(ohne->Nachname, "Ohnevorname");
  EXPECT_EQ(ohne->Geschlecht, 2);
  // Without a closing slash, the surname stays empty and the whole text is the given name.
  EXPECT_EQ(Person("Max Frei")->Nachname, "") << "a name without its closing slash";
  // The progress entry quotes the NAME value as the file wrote it, slashes included.
  EXPECT_NE(std::find(progress.entries.begin(), progress.entries.end(), "Person: Hans /Muster/ jun."),
            progress.entries.end());
}

TEST_F(GedImportPersonTest, SexLines) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME A\n1 SEX W\n0 @I2@ INDI\n1 NAME B\n1 SEX m\n0 @I3@ INDI\n1 NAME C\n1 SEX X\n"
          "0 @I4@ INDI\n1 NAME D\n"));
  // The upper-case W gives 1 and the lower-case m gives 0; an unknown letter such as X gives 2,
  // the same value as a missing line.
  EXPECT_EQ(Person("A")->Geschlecht, 1);
  EXPECT_EQ(Person("B")->Geschlecht, 0);
  EXPECT_EQ(Person("C")->Geschlecht, 2);
  EXPECT_EQ(Person("D")->Geschlecht, 2) << "no SEX line, and no family says more";
}

TEST_F(GedImportPersonTest, WithoutSexLineAFamilyTellsHusbandAndWife) {
  // The families come after the persons: the first reading knows them.
  Import(
      Ged("0 @I1@ INDI\n1 NAME Mann\n0 @I2@ INDI\n1 NAME Frau\n0 @I3@ INDI\n1 NAME Kind\n"
          "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n"));
  EXPECT_EQ(Person("Mann")->Geschlecht, 0);
  EXPECT_EQ(Person("Frau")->Geschlecht, 1);
  // A CHIL line says nothing of sex, so the child keeps 2.
  EXPECT_EQ(Person("Kind")->Geschlecht, 2);
}

TEST_F(GedImportPersonTest, ASecondRecordOfAnIdentifierBecomesAPersonOfItsOwn) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME Hans /Muster/\n1 SEX M\n0 @I1@ INDI\n1 NAME Fritz /Keller/\n"
          "0 @I2@ INDI\n1 NAME Kind\n0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n"));
  const auto hans = Person("Hans", "Muster");
  const auto fritz = Person("Fritz", "Keller");
  EXPECT_NE(hans->Id, fritz->Id);
  EXPECT_EQ(Person("Kind")->Vater, hans->Id) << "the families keep the first";
  EXPECT_TRUE(
      Said("Zeile 6: Die Person @I1@ kommt mehrfach vor; der weitere Eintrag wird als eigene Person "
           "gespeichert, die Familien verweisen auf den ersten."))
      << AllMessages();
  // The second record is not merged into the first one.
  EXPECT_FALSE(Said("ergänzt"));
}

TEST_F(GedImportPersonTest, NamePartsFillGapsAndFurtherNamesAreKept) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME\n2 GIVN Karl\n2 SURN Huber\n1 NAME Charles /Hoover/\n"
          "0 @I2@ INDI\n1 NAME Hans /Muster/\n2 GIVN Hans\n2 SURN Muster\n2 NSFX jun.\n"));
  const auto karl = Person("Karl");
  EXPECT_EQ(karl->Nachname, "Huber");
  // The first NAME has no value, so GIVN and SURN fill it. The later NAME line becomes an entry of
  // its own.
  EXPECT_EQ(DiversesOf(karl->Id), Lines{"Weiterer Name: Charles Hoover"});
  const auto hans = Person("Hans");
  EXPECT_EQ(hans->Nachname, "Muster");
  // The suffix says more than the fields: the name's lines stay together,
  // for the export to write them below the name again.
  EXPECT_EQ(DiversesOf(hans->Id), Lines{"Name: Hans /Muster/; GIVN: Hans; SURN: Muster; NSFX: jun."});
}

TEST_F(GedImportPersonTest, FourEventsWithQualifiersPlacesAndSources) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME Eva /Roth/\n1 SEX F\n"
          "1 BIRT\n2 DATE ABT 1900\n2 PLAC Zürich\n2 SOUR Geburtsregister\n"
          "1 CHR\n2 DATE 5 MAR 1900\n2 PLAC St. Peter\n2 SOUR KB 3\n"
          "1 DEAT Y\n2 DATE BEF 3 JAN 1980\n2 PLAC Thun\n2 CAUS Grippe\n2 AGE 79\n2 SOUR Sterberegister\n"
          "1 BURI\n2 DATE AFT 1980\n2 PLAC Friedhof Sihlfeld\n2 SOUR Grabregister\n"));
  const auto eva = Person("Eva");
  // A date is stored as year, month and day, with 00 for the parts that are unknown. The
  // qualifiers go ABT to 3, a plain date to 0, BEF to 1 and AFT to 2.
  EXPECT_EQ(eva->Geburt, "1900.00.00");
  EXPECT_EQ(eva->GeburtZusatz, 3);
  EXPECT_EQ(eva->GeburtOrt, "Zürich");
  EXPECT_EQ(eva->GeburtQuelle, "Geburtsregister");
  EXPECT_EQ(eva->Taufe, "1900.03.05");
  EXPECT_EQ(eva->TaufeZusatz, 0);
  EXPECT_EQ(eva->TaufeOrt, "St. Peter");
  EXPECT_EQ(eva->TaufeQuelle, "KB 3");
  EXPECT_EQ(eva->Tod, "1980.01.03");
  EXPECT_EQ(eva->TodZusatz, 1);
  EXPECT_EQ(eva->TodOrt, "Thun");
  EXPECT_EQ(eva->TodQuelle, "Sterberegister");
  EXPECT_EQ(eva->Todesursache, "Grippe");
  EXPECT_EQ(eva->Bestattung, "1980.00.00");
  EXPECT_EQ(eva->BestattungZusatz, 2);
  EXPECT_EQ(eva->BestattungOrt, "Friedhof Sihlfeld");
  EXPECT_EQ(eva->BestattungQuelle, "Grabregister");
  // CAUS has a field of its own, while AGE has none and goes into the comment.
  EXPECT_EQ(eva->Kommentar, Lines{"Alter (Tod): 79"});
}

TEST_F(GedImportPersonTest, ADeathOrBurialWithoutDateOrPlaceIsKeptAsAQualifierAlone) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME Gestorben\n1 DEAT Y\n"
          "0 @I2@ INDI\n1 NAME Begraben\n1 BURI\n"
          "0 @I3@ INDI\n1 NAME Geboren\n1 BIRT\n"));
  const auto died = Person("Gestorben");
  // A bare "DEAT Y" sets only the qualifier meant for a missing date and leaves the burial
  // qualifier at 0.
  EXPECT_EQ(died->Tod, kNoDate);
  EXPECT_EQ(died->TodZusatz, kQualifierWithoutDate);
  EXPECT_EQ(died->BestattungZusatz, 0);
  const auto buried = Person("Begraben");
  EXPECT_EQ(buried->Bestattung, kNoDate);
  EXPECT_EQ(buried->BestattungZusatz, kQualifierWithoutDate);
  EXPECT_EQ(buried->TodZusatz, 0);
  // A bare birth says nothing the fields could keep.
  EXPECT_EQ(Person("Geboren")->GeburtZusatz, 0);
}

TEST_F(GedImportPersonTest, EventLinesWithoutFieldAndBadDates) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME Otto\n"
          "1 BIRT\n2 DATE BET 1900 AND 1910\n2 CAUS Kaiserschnitt\n2 NOTE Im Schnee\n3 CONC  geboren\n"
          "2 SOUR Buch\n3 DATE 1950\n"
          "1 CHR\n2 _PATE Fritz\n2 PLAC Kirche St. Johannes der Täufer zu Bern\n"));
  const auto otto = Person("Otto");
  // The date as written is kept for the export; the field gets the closest one.
  EXPECT_EQ(otto->Geburt, "1900.00.00");
  // BET 1900 AND 1910 becomes 1900 with qualifier 2, the same as AFT 1900.
  EXPECT_EQ(otto->GeburtZusatz, 2);
  EXPECT_EQ(otto->GeburtQuelle, "Buch");
  // The DATE below SOUR is stored as the date of the citation in the birth-source field.
  const auto cited = ReadCitations(db(), PersonSource(otto->Id, TSourceField::GeburtQuelle));
  ASSERT_EQ(cited.size(), 1u);
  EXPECT_EQ(cited[0].date, "1950") << "a DATE below the source is no birth date";
  EXPECT_EQ(otto->TaufeOrt, "Kirche St. Johannes der Täufer zu Bern") << "not cut";
  EXPECT_EQ(DiversesOf(otto->Id), (Lines{"Geburtsdatum: BET 1900 AND 1910"}));
  // The CONC value " geboren" keeps its leading space, which is how "Im Schnee" and " geboren"
  // join into "Im Schnee geboren". The unknown _PATE under CHR is kept as "CHR-_PATE".
  EXPECT_EQ(otto->Kommentar,
            (Lines{"Ursache (Geburt): Kaiserschnitt", "Kommentar zur Geburt: Im Schnee geboren", "CHR-_PATE: Fritz"}));
  // The list is exact: the date notice, the unknown-tag notice with its dump of the line, and then
  // the four lines of the closing notice.
  EXPECT_EQ(progress.messages,
            (Lines{"Zeile 6: Das Datum \"BET 1900 AND 1910\" von Otto (@I1@) passt nicht ganz ins Datumsfeld (dort "
                   "steht das nächste); es steht wie geschrieben im Eintrag \"Geburtsdatum\"",
                   "Unbekanntes Tag _PATE in CHR: ", "Zeile 13: level=2, xRefId=, tag=_PATE, value=Fritz",
                   "GEDCOM-Datei ist eingelesen!", "Falls ungültige oder unbekannte Informationen gefunden ",
                   "wurden, wurden diese ausgegeben und automatisch ", "im Personen-Kommentar gespeichert."}));
}

TEST_F(GedImportPersonTest, AddressLinesAndParts) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME A\n1 ADDR Hauptstrasse 5\n2 CONT Ort: Bern\n2 CONT PLZ:  3000\n2 CONT Land: Schweiz\n"
          "2 CONT Korrespondenz: Ja\n"
          "0 @I2@ INDI\n1 NAME B\n1 ADDR\n2 ADR1 Gasse 1\n2 ADR2 Postfach 12\n2 CITY Thun\n2 POST 3600\n"
          "2 CTRY CH\n2 PHON 033 1\n2 STAE BE\n"));
  const auto a = Person("A");
  // The ADDR value is the street. CONT lines labelled "Ort:", "PLZ:", "Land:" and "Korrespondenz:
  // Ja" fill their fields, and the extra space after "PLZ:" is dropped.
  EXPECT_EQ(a->Strasse, "Hauptstrasse 5");
  EXPECT_EQ(a->AdressOrt, "Bern");
  EXPECT_EQ(a->PLZ, "3000");
  EXPECT_EQ(a->Land, "Schweiz");
  EXPECT_TRUE(a->Korrespondenz);
  const auto b = Person("B");
  // ADR1 and ADR2 are joined with a space. Without a "Korrespondenz: Ja" line, the flag stays
  // false.
  EXPECT_EQ(b->Strasse, "Gasse 1 Postfach 12");
  EXPECT_EQ(b->AdressOrt, "Thun");
  EXPECT_EQ(b->PLZ, "3600");
  EXPECT_EQ(b->Land, "CH");
  EXPECT_EQ(b->Telefon, "033 1");
  EXPECT_FALSE(b->Korrespondenz);
  EXPECT_TRUE(Said("Unbekanntes Tag STAE in ADDR:"));
}

// Facts without a field of their own, for each choice of "User Defined Tags".
struct TUserTagsCase {
  // The name also becomes the suffix of the test's name.
  const char* name;
  TUserDefTags choice;
  Lines diverses;
  Lines comment;
  // This is whether namer was asked for a tag name during the import.
  bool asked;
};

class GedImportUserTags : public GedImportTest, public ::testing::WithParamInterface<TUserTagsCase> {};

TEST_P(GedImportUserTags, GoWhereTheChoiceSays) {
  // The option has to be set before Import, which reads it.
  options.UserDefTags = GetParam().choice;
  Import(
      Ged("0 @I1@ INDI\n1 NAME Hans\n1 TITL Dr. med.\n1 SSN 123\n1 _UID abc\n"
          "1 EVEN Militärdienst\n2 TYPE Dienst\n2 DATE 1920\n2 PLAC Thun\n"));
  const auto hans = Person("Hans");
  EXPECT_EQ(DiversesOf(hans->Id), GetParam().diverses);
  EXPECT_EQ(hans->Kommentar, GetParam().comment);
  EXPECT_EQ(!namer.asked.empty(), GetParam().asked);
  if (GetParam().choice == TUserDefTags::Ignorieren) {
    for (const char* tag : {"TITL", "SSN", "EVEN"})
      EXPECT_TRUE(Said(std::string("Ignoriere Tag ") + tag + " in: ")) << tag;
    EXPECT_TRUE(Said("Zeile 6: level=1, xRefId=, tag=SSN, value=123"));
    // The identifier of another program is counted, not named line by line.
    EXPECT_TRUE(Said("Kennung _UID eines anderen Programms: 1 Zeile, nicht einzeln aufgeführt"));
  }
}

// With Benutzerfelder, the EVEN entry's text leaves the date out, because the date is stored in
// the entry's date field. With Kommentar, the date is written into the text. With Ignorieren,
// nothing is stored and no tag name is asked for.
INSTANTIATE_TEST_SUITE_P(Choices, GedImportUserTags,
                         ::testing::Values(TUserTagsCase{"Benutzerfelder",
                                                         TUserDefTags::Benutzerfelder,
                                                         // The date in the entry's date field.
                                                         {"Titel: Dr. med.", "Sozialversicherungsnummer: 123",
                                                          "Kennung (UID): abc", "Dienst: Militärdienst, Ort Thun"},
                                                         {},
                                                         true},
                                           TUserTagsCase{
                                               "Kommentar",
                                               TUserDefTags::Kommentar,
                                               {},
                                               {"Titel: Dr. med.", "Sozialversicherungsnummer: 123",
                                                "Kennung (UID): abc", "Dienst: Militärdienst, Datum 1920, Ort Thun"},
                                               true},
                                           TUserTagsCase{"Ignorieren", TUserDefTags::Ignorieren, {}, {}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GedImportPersonTest, UnknownTagKeepsItsValueAndLinesBelow) {
  namer.names["_MILT"] = "Militär";
  Import(
      Ged("0 @I1@ INDI\n1 NAME Hans\n1 _MILT Gefreiter\n2 DATE 1914\n2 PLAC Verdun\n2 _RANK Korporal\n"
          "1 EVEN\n"));
  // The value and the lines below it are joined with ", ": DATE becomes "Datum", PLAC becomes
  // "Ort", and an unknown sub-tag keeps its tag. An EVEN with neither value nor TYPE gives the
  // entry "Ereignis: ".
  EXPECT_EQ(DiversesOf(Person("Hans")->Id),
            (Lines{"Militär: Gefreiter, Datum 1914, Ort Verdun, _RANK Korporal", "Ereignis: "}));
  // Each asking is recorded as the tag and its first value, separated by "|". _RANK is asked for
  // even though it sits below _MILT.
  EXPECT_EQ(namer.asked, (Lines{"_MILT|Gefreiter", "_RANK|Korporal"}));
}

TEST_F(GedImportPersonTest, TagNamesAreAskedOncePerProgramRun) {
  namer.names["_MILT"] = "Militär";
  const std::string file = Ged("0 @I1@ INDI\n1 NAME A\n1 _MILT 1\n0 @I2@ INDI\n1 NAME B\n1 _MILT 2\n");
  Import(file);
  // The second import finds persons already in the database, so it needs a Yes to go on.
  prompter.answers.push_back(PromptAnswer::Yes);
  Import(file);
  // Even though four _MILT lines were read over the two imports, the name was asked for only once.
  EXPECT_EQ(namer.asked, Lines{"_MILT|1"});
  EXPECT_EQ(AllPersons().size(), 4u) << "a second import adds every person again";
  for (const auto& p : AllPersons()) EXPECT_EQ(DiversesOf(p->Id).at(0).rfind("Militär: ", 0), 0u);

  // Clearing the names remembered in this run means that only AskTagTranslation=false can explain
  // why nothing is asked next, and the tag is then kept as it stands.
  ForgetTagNames();
  options.AskTagTranslation = false;
  namer.asked.clear();
  prompter.answers.push_back(PromptAnswer::Yes);
  Import(Ged("0 @I1@ INDI\n1 NAME C\n1 _MILT 3\n"));
  EXPECT_TRUE(namer.asked.empty());
  EXPECT_EQ(DiversesOf(Person("C")->Id), Lines{"_MILT: 3"});
}

// The first REFN is the card number; a further one is an identifier of its
// own (appended, "12" and "a" would be the number "12a").
TEST_F(GedImportPersonTest, RefnBecomesTheCardNumber) {
  const std::string file =
      Ged("0 @I1@ INDI\n1 NAME A\n1 REFN 12\n1 REFN a\n0 @I2@ INDI\n1 NAME B\n"
          "1 REFN 1234567890123456789012345\n");
  Import(file);
  EXPECT_EQ(Person("A")->KarteiNr, "12");
  EXPECT_EQ(DiversesOf(Person("A")->Id), Lines{"Referenznummer (REFN): a"});
  // The 25-digit value is cut to its first 20 characters.
  EXPECT_EQ(Person("B")->KarteiNr, "12345678901234567890");
}

TEST_F(GedImportPersonTest, RefnIgnoredWhenSwitchedOff) {
  options.ReadRefnTags = false;
  Import(Ged("0 @I1@ INDI\n1 NAME A\n1 REFN 12\n"));
  // When switched off, REFN leaves no card number.
  EXPECT_EQ(Person("A")->KarteiNr, "");
}

TEST_F(GedImportPersonTest, ChangeDateSurvivesTheSaving) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME A\n1 CHAN\n2 DATE 7 SEP 2000\n3 TIME 8:35:36\n0 @I2@ INDI\n1 NAME B\n"
          "0 @I3@ INDI\n1 NAME C\n1 CHAN\n2 DATE 7 SEPT 2000\n"));
  // A valid CHAN date becomes Geaendert, and its TIME line raises no notice.
  EXPECT_EQ(Person("A")->Geaendert, "2000.09.07");
  EXPECT_EQ(Person("A")->Neu, "2026.12.11");
  // Without a valid CHAN date, Geaendert takes the same date as the Neu of a new person. An
  // invalid date such as "SEPT" is also kept in the comment.
  EXPECT_EQ(Person("B")->Geaendert, "2026.12.11");
  EXPECT_EQ(Person("C")->Geaendert, "2026.12.11");
  EXPECT_EQ(Person("C")->Kommentar, Lines{"Ungültiges GED-Datum: \"7 SEPT 2000\" (Aenderungsdatum)"});
  EXPECT_FALSE(Said("TIME"));
}

TEST_F(GedImportPersonTest, AssociationsLinkPersonsInOrderOfMention) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME Kind\n1 ASSO @I2@\n2 TYPE INDI\n2 RELA Pate\n1 ASSO @I1@\n2 RELA selbst\n"
          "0 @I2@ INDI\n1 NAME Pate\n"));
  const auto kind = Person("Kind");
  const auto pate = Person("Pate");
  EXPECT_EQ(kind->Id, 1);
  // Ids follow the order in which the records appear, so the pointer to @I2@ met in the ASSO line
  // does not take an id ahead of its record.
  EXPECT_EQ(pate->Id, 2);
  const auto links = db().getLinks(*kind);
  ASSERT_EQ(links->Count(), 2u);
  EXPECT_EQ((*links)[0].Id2, 2);
  EXPECT_EQ((*links)[0].Text, "Pate");
  // A link to the person itself is kept, and the links keep the order in which they were
  // mentioned.
  EXPECT_EQ((*links)[1].Id2, 1);
  EXPECT_EQ((*links)[1].Text, "selbst");
  EXPECT_EQ(AllPersons().size(), 2u);
}

TEST_F(GedImportPersonTest, MediaLinksOfEveryKind) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME A\n1 OBJE\n2 FORM jpg\n2 FILE bilder/hof.jpg\n2 TITL Der Hof\n"
          "1 PHOTO @#Abild.png\n2 NOTE Porträt\n1 OBJE @M1@\n1 OBJE @M9@\n"
          "0 @M1@ OBJE\n1 FILE x.png\n2 FORM png\n2 TITL Titel X\n1 FILE y.mp3\n"));
  const auto a = Person("A");
  Lines media;
  const auto stored = db().getMediae(*a);
  for (const auto& m : *stored) media.push_back(m->File + " | " + m->Title);
  // The PHOTO value yields a file, with the NOTE below it as its title. @M1@ has two FILE lines
  // and so gives two rows; the second has no title, because TITL sits below the first FILE.
  EXPECT_EQ(media, (Lines{"bilder/hof.jpg | Der Hof", "bild.png | Porträt", "x.png | Titel X", "y.mp3 | "}));
  EXPECT_TRUE(Said("Multimedia-Objekt @M9@ nicht gefunden: "));
  EXPECT_FALSE(Said("Ignoriere Tag FILE")) << "the object's files were used";
}

TEST_F(GedImportPersonTest, FreeFormEntriesAndPointedNotesAndSources) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME A\n1 _DIVERSES\n2 TITL Hobby\n2 NOTE Imkerei\n3 CONT und Garten\n"
          "1 NOTE @N1@\n1 NOTE Eigene \n2 CONC Notiz\n1 SOUR @S1@\n1 BIRT\n2 SOUR @S1@\n"
          "0 @N1@ NOTE Eine getei\n1 CONC lte Notiz\n"
          "0 @S1@ SOUR\n1 TITL Kirchenbuch Bern\n1 AUTH Pfarrer\n"));
  const auto a = Person("A");
  // CONT inside an entry joins with "\r\n", while the comment keeps one line per element.
  EXPECT_EQ(DiversesOf(a->Id), Lines{"Hobby: Imkerei\r\nund Garten"});
  // The pointed note comes first, because it is mentioned first. Its CONC parts "Eine getei" and
  // "lte Notiz" join without a space.
  EXPECT_EQ(a->Kommentar, (Lines{"Eine geteilte Notiz", "Eigene Notiz"}));
  EXPECT_EQ(a->Quelle, "Kirchenbuch Bern");
  EXPECT_EQ(a->GeburtQuelle, "Kirchenbuch Bern");
  // One record of the register for both citations, with what the file says of it.
  const auto sources = AllSources(db());
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_EQ(sources[0].author, "Pfarrer");
  EXPECT_FALSE(Said("Ignoriere Tag AUTH"));
  EXPECT_FALSE(Said("Ignoriere Tag TITL"));
}

TEST_F(GedImportPersonTest, LabelledNoteLinesOfAhnenWin) {
  const std::string file =
      Ged("0 @I1@ INDI\n1 NAME A\n1 NOTE Buergerort: Bern\n2 CONT ID: 42\n"
          "2 CONT Qu.Taufe: KB 3\n2 CONT Taufp.: Hans und Eva\n2 CONT Freier Text\n"
          "1 SOUR Quellen: Archiv\n");
  // The option must be set before Import. The labels "Buergerort:", "ID:", "Qu.Taufe:", "Taufp.:"
  // and "Quellen:" each send their value to a field or an entry, and an unlabelled line stays in
  // the comment.
  options.AhnenWinFields = true;
  Import(file);
  const auto a = Person("A");
  EXPECT_EQ(a->Buergerort, "Bern");
  EXPECT_EQ(a->KarteiNr, "42");
  EXPECT_EQ(a->TaufeQuelle, "KB 3");
  EXPECT_EQ(a->Quelle, "Archiv");
  EXPECT_EQ(DiversesOf(a->Id), Lines{"Taufpaten: Hans und Eva"});
  EXPECT_EQ(a->Kommentar, Lines{"Freier Text"});
}

TEST_F(GedImportPersonTest, LabelledNoteLinesStayTextWithoutTheOption) {
  Import(Ged("0 @I1@ INDI\n1 NAME A\n1 NOTE Buergerort: Bern\n2 CONT ID: 42\n"));
  const auto a = Person("A");
  EXPECT_EQ(a->Buergerort, "");
  EXPECT_EQ(a->Kommentar, (Lines{"Buergerort: Bern", "ID: 42"}));
}

TEST_F(GedImportPersonTest, NationalityOption) {
  const std::string file = Ged("0 @I1@ INDI\n1 NAME A\n1 NATI Schweiz\n");
  Import(file);
  // NATI goes to Buergerort by default; with the option off, it becomes an entry instead.
  EXPECT_EQ(Person("A")->Buergerort, "Schweiz");
  options.NationalityToBuergerort = false;
  prompter.answers.push_back(PromptAnswer::Yes);
  Import(Ged("0 @I1@ INDI\n1 NAME B\n1 NATI Schweiz\n"));
  EXPECT_EQ(Person("B")->Buergerort, "");
  EXPECT_EQ(DiversesOf(Person("B")->Id), Lines{"Nationalität: Schweiz"});
}

TEST_F(GedImportPersonTest, NoteAtLevelZeroContinuesThePerson) {
  Import(Ged("0 @I1@ INDI\n1 NAME A\n0 NOTE\n1 CONT Fortsetzung\n0 @N9@ NOTE geteilt\n1 CONT nicht von A\n"));
  // A level-0 NOTE without an identifier continues the person before it. @N9@ is a note of its own
  // that no line points to, so it is not added.
  EXPECT_EQ(Person("A")->Kommentar, Lines{"Fortsetzung"});
}

TEST_F(GedImportPersonTest, IdentifiersMapExactly) {
  const std::string longA = "@ABCDEFGHIJKLMNOPQRSTUVWXYZ-1@", longB = "@ABCDEFGHIJKLMNOPQRSTUVWXYZ-2@";
  Import(Ged("0 " + longA + " INDI\n1 NAME Lang1\n1 ASSO " + longB + "\n0 " + longB +
             " INDI\n1 NAME Lang2\n"
             "0 @i1@ INDI\n1 NAME Klein\n0 @I1@ INDI\n1 NAME Gross\n"
             "0 @F1@ FAM\n1 HUSB " +
             longA + "\n1 WIFE " + longB + "\n1 CHIL @i1@\n1 CHIL @I1@\n"));
  // Identifiers are compared in full and with case: the long ones differ only in their last
  // character, and @i1@ and @I1@ are two persons. No extra person is made for any of them.
  EXPECT_EQ(AllPersons().size(), 4u);
  const auto marriages = AllMarriages();
  ASSERT_EQ(marriages.size(), 1u);
  EXPECT_EQ(marriages[0].Mann, Person("Lang1")->Id);
  EXPECT_EQ(marriages[0].Frau, Person("Lang2")->Id);
  EXPECT_EQ(Person("Klein")->Vater, Person("Lang1")->Id);
  EXPECT_EQ(Person("Gross")->Mutter, Person("Lang2")->Id);
  EXPECT_EQ(db().getLinks(*Person("Lang1"))->Count(), 1u);
}

TEST_F(GedImportPersonTest, CardNumbersPresentBeforeAreLeftAlone) {
  TPersonDetail alt;
  alt.Vorname = "Alt";
  alt.KarteiNr = "@I1@";
  db().insert(alt);
  TPersonDetail other;
  other.Vorname = "Anders";
  other.KarteiNr = "@I2@ 17";
  db().insert(other);
  Import(Ged("0 @I1@ INDI\n1 NAME Neu\n1 REFN 5\n0 @I2@ INDI\n1 NAME Zwei\n"));
  // Because the database already holds persons, the merge question is asked once.
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text, kGedMergeQuestion);
  EXPECT_EQ(Person("Alt")->KarteiNr, "@I1@");
  EXPECT_EQ(Person("Anders")->KarteiNr, "@I2@ 17");
  EXPECT_EQ(Person("Neu")->KarteiNr, "5");
  // The two persons inserted beforehand take ids 1 and 2. Zwei has no REFN, so its card number
  // stays empty rather than taking its identifier.
  EXPECT_EQ(Person("Neu")->Id, 3) << "a new person, not the one whose card number looks like the identifier";
  EXPECT_EQ(Person("Zwei")->KarteiNr, "");
}

}  // namespace

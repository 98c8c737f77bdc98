// Texts of a graphic file outside code page 1252: written as "&#N;", read
// back into the characters; a literal "&#" in a text survives; a cut never
// splits a reference; and saving says that the file holds such characters.
#include <gtest/gtest.h>

#include <memory>

#include "graphic/GraphFile.h"
#include "graphic/GraphicDoc.h"
#include "graphic/OvgText.h"
#include "graphic/UserObjectText.h"
#include "tests/core/CaseName.h"
#include "tests/core/TestSupport.h"
#include "tests/db/DbTestSupport.h"
#include "tests/graphic/GraphDocSupport.h"

namespace {

struct TextCase {
  std::string name;
  std::string text;   // UTF-8
  std::string bytes;  // as written in 1252
  int referenced;
};

class OvgTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(OvgTextTest, IsWrittenSoAndReadBack) {
  const TextCase& c = GetParam();
  const TOvgTextBytes written = EncodeOvgText(c.text, 255);
  EXPECT_EQ(written.bytes, c.bytes);
  EXPECT_EQ(written.wanted, c.bytes.size());
  EXPECT_EQ(written.referenced, c.referenced);
  EXPECT_EQ(DecodeOvgText(written.bytes), c.text);
}

// The numbers by hand: U+6F22 = 28450, U+5B57 = 23383, U+03A9 = 937,
// "&" = 38; the euro sign is 1252's byte 0x80.
INSTANTIATE_TEST_SUITE_P(
    Texts, OvgTextTest,
    testing::Values(TextCase{"Umlaute und Euro", "Müller €uro", "M\xFCller \x80uro", 0},
                    TextCase{"fremde Schrift", "Mutter 漢字 Ωmega", "Mutter &#28450;&#23383; &#937;mega", 3},
                    TextCase{"eine Referenz als Text", "&#65;", "&#38;#65;", 0},
                    TextCase{"die Referenz des Ampersands als Text", "&#38;", "&#38;#38;", 0},
                    TextCase{"Ampersand allein", "A & B &", "A & B &", 0},
                    TextCase{"zwei Ampersands vor dem Nummernzeichen", "&&#", "&&#38;#", 0},
                    TextCase{"Zeichen jenseits der Grundebene", "\U0001F333 Baum", "&#127795; Baum", 1}),
    NameCases(&TextCase::name));

struct ForeignCase {
  std::string name;
  std::string bytes;  // found in a file another program wrote
  std::string text;
};

class OvgForeignTextTest : public testing::TestWithParam<ForeignCase> {};

TEST_P(OvgForeignTextTest, OnlyWellFormedReferencesAreResolved) {
  EXPECT_EQ(DecodeOvgText(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Bytes, OvgForeignTextTest,
                         testing::Values(ForeignCase{"Referenz eines Buchstabens", "&#65;", "A"},
                                         ForeignCase{"ohne Ziffern", "&#;", "&#;"},
                                         ForeignCase{"ohne Semikolon", "&#65 und", "&#65 und"},
                                         ForeignCase{"am Ende", "x&#", "x&#"}, ForeignCase{"null", "&#0;", "&#0;"},
                                         ForeignCase{"Ersatzzeichenbereich", "&#55296;", "&#55296;"},
                                         ForeignCase{"jenseits von Unicode", "&#1114112;", "&#1114112;"},
                                         ForeignCase{"zu viele Ziffern", "&#00000065;", "&#00000065;"},
                                         ForeignCase{"hexadezimal", "&#x41;", "&#x41;"}),
                         NameCases(&ForeignCase::name));

TEST(OvgTextCutTest, ACutNeverSplitsAReference) {
  // 250 letters and a reference of 8 bytes: 258 bytes, so the reference goes.
  const std::string text = std::string(250, 'a') + "漢b";
  const TOvgTextBytes written = EncodeOvgText(text, 255);
  EXPECT_EQ(written.bytes, std::string(250, 'a'));
  EXPECT_EQ(written.wanted, 259u);
  EXPECT_EQ(written.referenced, 0);
}

TEST(OvgTextFileTest, ForeignCharactersAndALiteralReferenceSurviveSavingAndReading) {
  TGraphicDoc doc;
  FillSampleDocument(doc);
  const std::string foreign = "Mutter 漢字 Ωmega";
  const std::string literal = "Seite &#65; und &#38;";
  doc.Box(0).Lines[2] = foreign;
  doc.Box(1).Label = literal;
  auto text = std::make_unique<TUserObjectText>();
  text->Text = foreign + " " + literal;
  text->Font.Name = "Ωmega Sans";
  doc.AddUserObject(std::move(text));

  std::vector<std::string> cut;
  int referenced = -1;
  const std::string bytes = WriteOvg(doc, &cut, &referenced);
  EXPECT_TRUE(cut.empty());
  // Three in the line, three in the text object, one in the font's name.
  EXPECT_EQ(referenced, 7);
  // The file stays 1252: references, and no UTF-8 sequence of the characters.
  EXPECT_NE(bytes.find("Mutter &#28450;&#23383; &#937;mega"), std::string::npos);
  EXPECT_NE(bytes.find("Seite &#38;#65; und &#38;#38;"), std::string::npos);
  EXPECT_EQ(bytes.find("漢"), std::string::npos);

  TGraphicDoc read;
  ReadOvg(read, bytes, "a.ovg");
  EXPECT_EQ(read.Box(0).Lines[2], foreign);
  EXPECT_EQ(read.Box(1).Label, literal);
  const auto& object = dynamic_cast<const TUserObjectText&>(read.UserObject(read.UserObjectCount() - 1));
  EXPECT_EQ(object.Text, foreign + " " + literal);
  EXPECT_EQ(object.Font.Name, "Ωmega Sans");
  // And again to the same bytes.
  EXPECT_EQ(WriteOvg(read), bytes);
}

TEST(OvgTextFileTest, TheNoteNamesTheCount) {
  EXPECT_EQ(ReferencedCharactersNote(3),
            "Die Ahnengrafik-Datei enthält 3 Zeichen, die der Zeichensatz Windows-1252 nicht kennt; sie sind als "
            "\"&#Nummer;\" gespeichert.");
}

class OvtoolGraphicText : public CoreTest {};

TEST_F(OvtoolGraphicText, SavingSaysThatTheFileHoldsCharactersOutside1252) {
  TGraphicDoc doc;
  FillSampleDocument(doc);
  doc.Box(0).Lines[2] = "Mutter 漢字 Ωmega";
  doc.SaveToFile(dir.File("a.ovg"));
  const TOvtoolResult r =
      RunOvtool(dir, "graphic --datei '" + dir.File("a.ovg") + "' --ovg '" + dir.File("b.ovg") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, ReferencedCharactersNote(3) + "\n");
  EXPECT_EQ(dir.Read("b.ovg"), dir.Read("a.ovg"));
}

}  // namespace

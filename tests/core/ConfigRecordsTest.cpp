/*
 * Tests the settings records that are read from and written to a TIniFile. These are the graph
 * options with their defaults and a full round trip, font records, the print list options of each
 * print section with their attribute lists, and the general print options. The named accessors
 * over a list's generic int and bool slots are tested as well. A TIniFile{} with no file has no
 * keys, so reading it gives every default; files written into the fixture's directory give stored
 * values.
 */
#include <gtest/gtest.h>

#include "core/ConfigRecords.h"
#include "core/IniFile.h"
#include "tests/core/TestSupport.h"

class ConfigRecordsTest : public CoreTest {};

TEST_F(ConfigRecordsTest, GraphOptionDefaults) {
  const TGraphOptions g = ReadGraphOptions(TIniFile{});
  EXPECT_EQ(g.backgroundColor, 0xC5C589);
  EXPECT_EQ(static_cast<unsigned>(g.DefaultBrushColor), 0x8000000FU);
  EXPECT_EQ(g.DefaultShadowColor, 0x808080);
  EXPECT_EQ(g.MinGenerationen, -2);
  EXPECT_EQ(g.MaxPersonen, 1000);
  EXPECT_EQ(g.LineAussehen, 4);
  EXPECT_EQ(g.FotoHoehe, 80);
  EXPECT_DOUBLE_EQ(g.DruckenZoom, 1.0);
  EXPECT_EQ(g.DefaultFont, (TIniFont{"Arial", 9, 0, 0}));
  EXPECT_TRUE(g.ShowDialog);
  EXPECT_FALSE(g.Ausbildung);
  // Every UseFont2 entry defaults to false.
  for (bool b : g.UseFont2) EXPECT_FALSE(b);
}

TEST_F(ConfigRecordsTest, AusbildungDefaultsToBeruf) {
  // Without an Ausbildung key, the value of Beruf is taken; the second file shows that an explicit
  // Ausbildung=0 wins over Beruf=1.
  dir.Write("a.ini", "[GrafikOptionen]\r\nBeruf=1\r\n");
  EXPECT_TRUE(ReadGraphOptions(TIniFile(dir.File("a.ini"))).Ausbildung);
  dir.Write("b.ini", "[GrafikOptionen]\r\nBeruf=1\r\nAusbildung=0\r\n");
  EXPECT_FALSE(ReadGraphOptions(TIniFile(dir.File("b.ini"))).Ausbildung);
}

TEST_F(ConfigRecordsTest, GraphOptionsRoundTrip) {
  TGraphOptions g;
  g.Titel = "Ahnentafel Müller";
  g.DruckenZoom = 1.5;
  // The style is a bit set, here Bold and Italic together.
  g.NamenFont = {"Times New Roman", 12, 0xFF, TIniFont::Bold | TIniFont::Italic};
  g.UseFont2[9] = true;
  g.Schwund = 3;
  g.Tod = false;
  TIniFile ini(dir.File("g.ini"));
  WriteGraphOptions(ini, g);
  // WriteGraphOptions changes ini in memory and UpdateFile puts it on disk, so the second TIniFile
  // reads only what reached the file.
  ini.UpdateFile();
  const TIniFile again(dir.File("g.ini"));
  EXPECT_EQ(ReadGraphOptions(again), g);
  // The zoom 1.5 is stored as the integer 150, hundredths of the factor.
  EXPECT_EQ(again.ReadInteger("GrafikOptionen", "DruckenZoom", 0), 150);
  // Bold together with Italic is stored as the number 3.
  EXPECT_EQ(again.ReadInteger("GrafikOptionen", "NamenFontStyle", 0), 3);
  // UseFont2[9] is stored under the key UseFont2_10, so key numbers run one above the index.
  EXPECT_TRUE(again.ReadBool("GrafikOptionen", "UseFont2_10", false));
}

TEST_F(ConfigRecordsTest, FontStyleKeepsExactlyTheKnownBits) {
  // The style is written in hex, and bits outside the known styles are dropped; with no FSize key
  // the size reads as 9.
  dir.Write("f.ini", "[S]\r\nFStyle=0x1D\r\nFName=Courier\r\n");
  const TIniFont f = ReadIniFont(TIniFile(dir.File("f.ini")), "S", "F");
  EXPECT_EQ(f.Style, TIniFont::Bold | TIniFont::Underline | TIniFont::StrikeOut);
  EXPECT_EQ(f.Name, "Courier");
  EXPECT_EQ(f.Size, 9);
}

TEST_F(ConfigRecordsTest, PrintListIsRewrittenWholeAttributesFirst) {
  dir.Write("p.ini", "[DruckOFB]\r\nAttribut0=1\r\nAttribut1=2\r\nAttribut2=3\r\nAlt=x\r\n");
  TIniFile ini(dir.File("p.ini"));
  // Three Attribut keys give a list of three; bool2 is absent, so for this section it reads as
  // false.
  TDruckListOptions o = ReadDruckListOptions(ini, "DruckOFB");
  EXPECT_EQ(o.Attribut, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_FALSE(o.bool2);
  o.Attribut = {"9"};
  o.maxGen = 4;
  // Writing rewrites the whole section: Attribut0 comes first, and the old Attribut1 and the
  // foreign key Alt are gone.
  WriteDruckListOptions(ini, "DruckOFB", o);
  const auto keys = ini.ReadSection("DruckOFB");
  EXPECT_EQ(keys.front(), "Attribut0");
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "Attribut1"), 0);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "Alt"), 0);
  EXPECT_EQ(ReadDruckListOptions(ini, "DruckOFB"), o);
}

TEST_F(ConfigRecordsTest, ListNeverChosenIsNotWrittenAndAStoredOneStaysStored) {
  dir.Write("p.ini", "[DruckOFB]\r\nmaxGen=3\r\n[DruckPerson]\r\nAttribut0=28\r\nAttribut1=25\r\n");
  TIniFile ini(dir.File("p.ini"));
  // The section has no Attribut keys, so the list is the section's default, is not marked as given
  // and does not count as chosen.
  TDruckListOptions ofb = ReadDruckListOptions(ini, "DruckOFB");
  EXPECT_FALSE(ofb.AttributGiven);
  EXPECT_EQ(ofb.Attribut, DefaultAttributes("DruckOFB"));
  EXPECT_FALSE(AttributesChosen(ofb, "DruckOFB"));
  // Unchosen, the list stays out of the file: each of its users keeps its default.
  WriteDruckListOptions(ini, "DruckOFB", ofb);
  EXPECT_FALSE(ini.ValueExists("DruckOFB", "Attribut0"));
  EXPECT_EQ(ReadDruckListOptions(ini, "DruckOFB"), ofb);
  // Changed, it is chosen and written; read back, it is given.
  ofb.Attribut = {"0", "21"};
  EXPECT_TRUE(AttributesChosen(ofb, "DruckOFB"));
  WriteDruckListOptions(ini, "DruckOFB", ofb);
  EXPECT_EQ(ini.ReadString("DruckOFB", "Attribut1", ""), "21");
  EXPECT_TRUE(ReadDruckListOptions(ini, "DruckOFB").AttributGiven);
  // A stored list equal to the default is the user's choice all the same.
  const std::vector<std::string> def = DefaultAttributes("DruckPerson");
  // Builds a section that stores exactly the default list, one AttributN key per entry.
  dir.Write("q.ini", "[DruckPerson]\r\n" + [&] {
    std::string keys;
    for (std::size_t i = 0; i < def.size(); ++i) keys += "Attribut" + std::to_string(i) + "=" + def[i] + "\r\n";
    return keys;
  }());
  TIniFile stored(dir.File("q.ini"));
  const TDruckListOptions person = ReadDruckListOptions(stored, "DruckPerson");
  // Because it is stored, the list counts as chosen even though it equals the default, and writing
  // keeps it in the file.
  EXPECT_TRUE(AttributesChosen(person, "DruckPerson"));
  WriteDruckListOptions(stored, "DruckPerson", person);
  EXPECT_TRUE(stored.ValueExists("DruckPerson", "Attribut0"));
}

TEST_F(ConfigRecordsTest, PrintDefaults) {
  const TDruckAllgemeinOptions a = ReadDruckAllgemein(TIniFile{});
  EXPECT_EQ(a.AnzCopy, 1);
  EXPECT_TRUE(a.SortCopy);
  EXPECT_EQ(a.RandLinks, 10);
  EXPECT_EQ(a.RandOben, 20);
  EXPECT_EQ(a.RandRechts, 10);
  EXPECT_EQ(a.RandUnten, 20);
  const TDruckListOptions l = ReadDruckListOptions(TIniFile{}, "DruckPersonList");
  // The bools of this section default to true, unlike bool2 of DruckOFB above.
  EXPECT_TRUE(l.numerieren && l.drawBox && l.bool1 && l.bool2 && l.bool3 && l.bool4);
  EXPECT_EQ(l.maxGen, 10);
  EXPECT_EQ(l.Einruecken, 4);
  EXPECT_EQ(l.int1 + l.int2 + l.int3 + l.int4, 4);
}

// The names of the slots read the keys the settings pages write for each
// section: a stored value set alone turns up under its name and nowhere else.
TEST_F(ConfigRecordsTest, SlotNamesReadTheirSectionsKeys) {
  // One case: a section, a single key=value line for it, and a check on the accessor that should
  // read that key.
  struct Case {
    const char* section;
    const char* stored;  // one key set away from its default
    bool (*changed)(const TDruckListOptions&);
  } cases[] = {
      {"DruckPerson", "int1=3", [](const TDruckListOptions& o) { return o.PhotoColumns() == 3; }},
      {"DruckPerson", "int2=60", [](const TDruckListOptions& o) { return o.PhotoRatio() == 60; }},
      {"DruckPersonList", "int1=4", [](const TDruckListOptions& o) { return o.ChildGenerations() == 4; }},
      {"DruckPersonList", "bool1=0", [](const TDruckListOptions& o) { return !o.MenOnly(); }},
      {"DruckAllgemeineList", "int1=2", [](const TDruckListOptions& o) { return o.Columns() == 2; }},
      {"DruckAllgemeineList", "bool1=0", [](const TDruckListOptions& o) { return !o.Salutation(); }},
      {"DruckAllgemeineList", "bool2=0", [](const TDruckListOptions& o) { return !o.Phone(); }},
      {"DruckRegister", "bool1=0", [](const TDruckListOptions& o) { return !o.BirthDates(); }},
      {"DruckRegister", "bool2=0", [](const TDruckListOptions& o) { return !o.BaptismDates(); }},
      {"DruckRegister", "bool3=0", [](const TDruckListOptions& o) { return !o.DeathDates(); }},
      {"DruckRegister", "bool4=0", [](const TDruckListOptions& o) { return !o.BurialDates(); }},
      {"DruckFotoalbum", "int1=4", [](const TDruckListOptions& o) { return o.Columns() == 4; }},
      {"DruckFotoalbum", "int2=5", [](const TDruckListOptions& o) { return o.Rows() == 5; }},
      {"DruckFotoalbum", "bool1=0", [](const TDruckListOptions& o) { return !o.FileNames(); }},
      {"DruckFotoalbum", "bool2=0", [](const TDruckListOptions& o) { return !o.SortByFileName(); }},
      // The calendar's event is the choice 0 (birth or baptism) or 1 (death or burial).
      {"DruckFotoalbum", "int3=0", [](const TDruckListOptions& o) { return !o.DeathDays(); }},
      {"DruckFotoalbum", "int4=2", [](const TDruckListOptions& o) { return o.Jubilees() == jub50er; }},
      {"DruckOFB", "bool1=0", [](const TDruckListOptions& o) { return !o.WomenToo(); }},
      {"DruckOFB", "bool2=1", [](const TDruckListOptions& o) { return o.MarriedNames(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " " + c.stored);
    // Each case gets a file holding only its key. The check must hold for that file and fail for
    // the empty default, which shows that the accessor reads that key and that its default differs
    // from the stored value.
    dir.Write("s.ini", std::string("[") + c.section + "]\r\n" + c.stored + "\r\n");
    const TDruckListOptions stored = ReadDruckListOptions(TIniFile(dir.File("s.ini")), c.section);
    const TDruckListOptions unset = ReadDruckListOptions(TIniFile{}, c.section);
    EXPECT_TRUE(c.changed(stored));
    EXPECT_FALSE(c.changed(unset));
  }
}

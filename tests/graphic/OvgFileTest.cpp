// The ".ovg" file: its bytes field by field, write -> read -> write giving
// the same bytes, texts cut at 255 with a note, the options a file brings
// and those the project keeps, pictures that cannot be read, and damaged
// files, which must end in the German message and an empty document.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/TextFile.h"
#include "graphic/GraphFile.h"
#include "graphic/UserObjectImage.h"
#include "graphic/UserObjectText.h"
#include "print/FixedCanvas.h"
#include "tests/core/CaseName.h"
#include "tests/core/TestSupport.h"
#include "tests/graphic/GraphDocSupport.h"

namespace {

// The expected bytes are spelled out field by field with these.
std::string I32(std::int32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
  return s;
}
std::string T(const std::string& latin) { return std::string(1, static_cast<char>(latin.size())) + latin; }
std::string B(int v) { return std::string(1, static_cast<char>(v)); }

std::size_t Nth(const std::string& bytes, const std::string& what, int n) {
  std::size_t at = std::string::npos;
  for (int i = 0; i < n; ++i) at = bytes.find(what, at == std::string::npos ? 0 : at + 1);
  return at;
}

void Put(std::string& bytes, std::size_t at, std::int32_t v) { bytes.replace(at, 4, I32(v)); }

class OvgFile : public CoreTest {};

TEST_F(OvgFile, AnEmptyDocumentIsTheHeaderAndFourCheckpointsWithZeroCounts) {
  TGraphicDoc doc;
  const std::string font = T("Arial") + I32(9) + I32(0) + B(0);
  const std::string expected =
      T("Orvelin-Grafik") + T("1.2") + T("") + I32(100) + I32(100) + T("") + B(0) + B(0) +  // 1-8
      I32(0) + I32(0) + I32(0) + I32(0) +                                                   // extent
      I32(0) + I32(0) + I32(0) + I32(0) + I32(0) +                                          // paddings, arrow
      font + I32(0) + I32(0) +                                                              // font 1, orientation
      I32(10461183) + I32(16764315) + I32(12188669) + I32(100) + I32(0) +                   // colours w m u
      B(1) + B(1) + I32(2) + font + I32(0) + std::string(10, '\0') +                        // 26-31
      I32(0) + I32(4) + B(1) + B(1) + I32(80) + I32(0) +                                    // 32-37
      T("") + T("") + T("Checkpoint") +                                                     // database
      I32(0) + T("Checkpoint") + I32(0) + T("Checkpoint") + I32(0) + T("Checkpoint") + I32(0) + I32(0);
  EXPECT_EQ(WriteOvg(doc), expected);
}

TEST_F(OvgFile, AChartNamesItsDatabaseAndAnOlderFileIsTakenAsTheOpenOnes) {
  TGraphicDoc doc;
  FillSampleDocument(doc);
  doc.DatabaseFile = "/home/anna/Ahnen/huber.ovp";
  doc.DatabaseTitle = "Familie Huber";
  const std::string bytes = WriteOvg(doc);
  TGraphicDoc read;
  read.DatabaseFile = "/home/anna/Ahnen/meier.ovp";
  ReadOvg(read, bytes, "a.ovg");
  EXPECT_EQ(read.DatabaseFile, "/home/anna/Ahnen/huber.ovp");
  EXPECT_EQ(read.DatabaseTitle, "Familie Huber");

  // The same file as version 1.1 wrote it: no database after the pen colour.
  std::string older = bytes;
  older.replace(older.find(T("1.2")), 4, T("1.1"));
  const std::string names = T("/home/anna/Ahnen/huber.ovp") + T("Familie Huber");
  older.erase(older.find(names), names.size());
  TGraphicDoc old;
  old.DatabaseFile = "/home/anna/Ahnen/meier.ovp";
  old.DatabaseTitle = "Familie Meier";
  ReadOvg(old, older, "alt.ovg");
  EXPECT_EQ(old.BoxCount(), read.BoxCount());
  EXPECT_EQ(old.DatabaseFile, "/home/anna/Ahnen/meier.ovp");
  EXPECT_TRUE(old.BuiltFrom("/home/anna/Ahnen/meier.ovp", "Familie Meier"));
}

struct TBuiltFromCase {
  const char* name;
  const char* file;
  const char* title;
  bool built;
};

class OvgBuiltFrom : public testing::TestWithParam<TBuiltFromCase> {};

TEST_P(OvgBuiltFrom, TheSameDatabaseOrOneMovedWithItsNameAndTitle) {
  TGraphicDoc doc;
  doc.DatabaseFile = "/home/anna/Ahnen/huber.ovp";
  doc.DatabaseTitle = "Familie Huber";
  EXPECT_EQ(doc.BuiltFrom(GetParam().file, GetParam().title), GetParam().built);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OvgBuiltFrom,
    testing::Values(TBuiltFromCase{"same_file", "/home/anna/Ahnen/huber.ovp", "Anderer Titel", true},
                    TBuiltFromCase{"moved_same_name_and_title", "/media/stick/huber.ovp", "Familie Huber", true},
                    TBuiltFromCase{"moved_other_title", "/media/stick/huber.ovp", "Familie Meier", false},
                    TBuiltFromCase{"other_file_same_title", "/home/anna/Ahnen/meier.ovp", "Familie Huber", false}),
    NameCases(&TBuiltFromCase::name));

TEST_F(OvgFile, ABoxStoresItsSizesMarriageBlockBeforePersonBlock) {
  TGraphicDoc doc;
  TGraphicElement& box = AddPerson(doc, 7, "Eva", 1);
  box.Left = 1, box.Top = 2, box.Height = 3, box.Width = 4, box.PhotoHeight = 5, box.PhotoWidth = 6;
  box.MarriageBlockHeight = 7, box.MarriageBlockWidth = 8, box.PersonBlockHeight = 9, box.PersonBlockWidth = 10;
  box.PersonNumber = "3";
  box.SortDate = "1900.01.02";
  box.Cluster->Generation = -1;
  box.Cluster->IndexInGeneration = 1;
  const std::string bytes = WriteOvg(doc);
  const std::size_t boxes = Nth(bytes, T("Checkpoint"), 1) + 11;
  std::string lines = T("") + T("") + T("Eva");
  for (int i = 3; i < 10; ++i) lines += T("");
  const std::string expectedBox = I32(1) + I32(2) + I32(3) + I32(4) + I32(5) + I32(6) + I32(7) + I32(8) + I32(9) +
                                  I32(10) + T("3") + T("") + I32(1) + T("Eva [7]") + I32(7) + T("1900.01.02") + lines +
                                  T("Checkpoint");
  EXPECT_EQ(bytes.substr(boxes, 4 + expectedBox.size()), I32(1) + expectedBox);
  // The cluster: position, generation, index, four reserved, main box 0, no partners.
  const std::size_t clusters = Nth(bytes, T("Checkpoint"), 2) + 11;
  EXPECT_EQ(bytes.substr(clusters, 4 + 48),
            I32(1) + I32(0) + I32(0) + I32(0) + I32(0) + I32(-1) + I32(1) + std::string(16, '\0') + I32(0) + I32(0));
}

TEST_F(OvgFile, WritingWhatWasReadGivesTheSameBytes) {
  TGraphicDoc doc;
  FillSampleDocument(doc);
  const std::string first = WriteOvg(doc);
  TGraphicDoc read;
  ReadOvg(read, first, "a.ovg");
  EXPECT_EQ(WriteOvg(read), first);

  ASSERT_EQ(read.BoxCount(), 4);
  EXPECT_EQ(read.Box(0).Lines[2], "Jürgen Weiß");
  EXPECT_EQ(read.Box(0).PhotoFile, "/home/anna/Medien/jürgen.jpg");
  EXPECT_EQ(read.Box(1).Label, "Œda Straße [4]");
  EXPECT_EQ(read.Box(1).Lines[0], "oo 12.5.1975");
  EXPECT_EQ(read.Box(0).Cluster, read.Box(1).Cluster);
  EXPECT_EQ(read.Box(0).Cluster->Partners, std::vector<TGraphicElement*>{&read.Box(1)});
  EXPECT_EQ(read.Box(0).Cluster->Width, 200);
  EXPECT_EQ(read.Box(0).Cluster->Height, -7);
  EXPECT_EQ(read.Box(2).Cluster->Generation, -1);
  // The copy of person 1 resolves to person 1's box.
  EXPECT_TRUE(read.Box(3).IsCopy);
  EXPECT_EQ(read.Box(3).PersonId(), 1);
  EXPECT_EQ(read.Box(3).CopiedBox(), &read.Box(2));
  ASSERT_EQ(read.EdgeCount(), 2);
  EXPECT_EQ(read.Edge(0).Parent, &read.Box(2));
  EXPECT_EQ(read.Box(0).ParentEdges.size(), 1u);
  EXPECT_EQ(read.Box(3).ChildEdges.size(), 1u);
  EXPECT_EQ(read.Font1, doc.Font1);
  EXPECT_EQ(read.Font2, doc.Font2);
  EXPECT_EQ(read.Metrics, doc.Metrics);
  EXPECT_EQ(read.Extent, doc.Extent);
  EXPECT_TRUE(read.LineUsesFont2[2]);
  EXPECT_EQ(read.Settings.Orientation, goLeftRight);
  EXPECT_FALSE(read.NotAncestorTree);
  // Pictures are written first; texts keep their order behind them.
  ASSERT_EQ(read.UserObjectCount(), 3);
  auto* picture = dynamic_cast<TUserObjectImage*>(&read.UserObject(0));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Scale, 0.75);
  auto* text = dynamic_cast<TUserObjectText*>(&read.UserObject(1));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text, "Familie Weiß – 2026 €");
  EXPECT_EQ(text->Font, (TIniFont{"Arial", 16, 0, TIniFont::Bold}));
  EXPECT_EQ(dynamic_cast<TUserObjectText&>(read.UserObject(2)).Text, "erstellt");
}

TEST_F(OvgFile, StoredChartsOfTheSampleFamilyAreWrittenToTheirOwnBytes) {
  // Files of version 1.1, which name no database: written again as 1.2 with
  // the open database's names (here none) after the header's last field.
  for (const char* name : {"vorfahren.ovg", "nachkommen.ovg"}) {
    const std::string bytes = ReadFileBytes(std::string(ORVELIN_TEST_DATA) + "/graphic/" + name);
    ASSERT_EQ(bytes.find(T("Orvelin-Grafik") + T("1.1")), 0u) << name;
    TGraphicDoc doc;
    ReadOvg(doc, bytes, name);
    EXPECT_GT(doc.BoxCount(), 1) << name;
    EXPECT_EQ(doc.UserObjectCount(), 3) << name;  // the title
    std::string expected = bytes;
    expected.replace(expected.find(T("1.1")), 4, T("1.2"));
    expected.insert(expected.find(T("Checkpoint")), T("") + T(""));
    EXPECT_EQ(WriteOvg(doc), expected) << name;
  }
}

TEST_F(OvgFile, TextsAreWrittenInCodePage1252) {
  TGraphicDoc doc;
  FillSampleDocument(doc);
  const std::string bytes = WriteOvg(doc);
  EXPECT_NE(bytes.find("\x0bJ\xFCrgen Wei\xDF"), std::string::npos);
  EXPECT_NE(bytes.find("Familie Wei\xDF \x96 2026 \x80"), std::string::npos);
  EXPECT_NE(bytes.find("\x8C"
                       "da"),
            std::string::npos);
}

TEST_F(OvgFile, ATextOver255BytesIsCutAt255AndLaterFieldsStayInPlace) {
  TGraphicDoc doc;
  TGraphicElement& box = AddPerson(doc, 42, "Anna");
  std::string longLabel;
  for (int i = 0; i < 300; ++i) longLabel += "ä";
  box.Label = longLabel;
  box.SortDate = "1900.01.01";
  std::vector<std::string> cut;
  const std::string bytes = WriteOvg(doc, &cut);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0], "Personenkästchen 1, Bezeichnung: 300 Zeichen auf 255 gekürzt");
  TGraphicDoc read;
  ReadOvg(read, bytes, "x.ovg");
  EXPECT_EQ(read.Box(0).Label, longLabel.substr(0, 255 * 2));
  EXPECT_EQ(read.Box(0).Id, 42);
  EXPECT_EQ(read.Box(0).SortDate, "1900.01.01");
  EXPECT_EQ(read.Box(0).Lines[2], "Anna");
}

TEST_F(OvgFile, AFileBringsSixOptionsAndTheProjectKeepsTheOthers) {
  TGraphicDoc doc;
  doc.Options.BaumArt = 1;
  doc.Options.LineAussehen = 5;
  doc.Options.Ehepartner = false;
  doc.Options.Foto = false;
  doc.Options.FotoHoehe = 120;
  doc.Options.DefaultPenColor = 0x00FF00;
  doc.Options.Schwund = 2;
  const std::string bytes = WriteOvg(doc);

  TGraphicDoc read;
  read.Options.Schatten = true;
  read.Options.Schwund = 0;
  read.Options.Titel = "Projekt";
  ReadOvg(read, bytes, "x.ovg");
  EXPECT_EQ(read.Options.BaumArt, 1);
  EXPECT_EQ(read.Options.LineAussehen, 5);
  EXPECT_FALSE(read.Options.Ehepartner);
  EXPECT_FALSE(read.Options.Foto);
  EXPECT_EQ(read.Options.FotoHoehe, 120);
  EXPECT_EQ(read.Options.DefaultPenColor, 0x00FF00);
  EXPECT_TRUE(read.Options.Schatten);
  EXPECT_EQ(read.Options.Schwund, 0);
  EXPECT_EQ(read.Options.Titel, "Projekt");
}

TEST_F(OvgFile, PicturesTheCanvasCannotReadLoseTheirNames) {
  TGraphicDoc doc;
  FillSampleDocument(doc);
  const std::string bytes = WriteOvg(doc);
  TFixedCanvas canvas;
  canvas.pictures = {{"/home/anna/Medien/jürgen.jpg", 40, 30}};
  TGraphicDoc read;
  read.AttachCanvas(&canvas);
  ReadOvg(read, bytes, "x.ovg");
  EXPECT_TRUE(read.Box(0).Photo.Loaded);
  EXPECT_EQ(read.Box(0).Photo.Width, 40);
  EXPECT_EQ(read.Box(0).PhotoFile, "/home/anna/Medien/jürgen.jpg");
  EXPECT_EQ(static_cast<TUserObjectImage&>(read.UserObject(0)).FileName, "");
  EXPECT_EQ(host.status, "Bild \"/home/anna/Medien/Haus.png\" kann nicht geladen werden.");
  EXPECT_EQ(read.BackgroundFile, "");  // dropped without a word

  // A photo of no width is dropped as well; with Foto off photos are not looked at.
  canvas.pictures = {{"/home/anna/Medien/jürgen.jpg", 0, 30}};
  TGraphicDoc narrow;
  narrow.AttachCanvas(&canvas);
  ReadOvg(narrow, bytes, "x.ovg");
  EXPECT_EQ(narrow.Box(0).PhotoFile, "");
  TGraphicDoc noPhotos;
  noPhotos.Options.Foto = false;
  noPhotos.AttachCanvas(&canvas);
  ReadOvg(noPhotos, bytes, "x.ovg");
  EXPECT_EQ(noPhotos.Box(0).PhotoFile, "/home/anna/Medien/jürgen.jpg");
  EXPECT_FALSE(noPhotos.Box(0).Photo.Loaded);
}

TEST_F(OvgFile, AFilesGenerationPercentNeverWrapsTheDistanceRound) {
  TGraphicDoc doc;
  doc.Settings.GenerationPercent = 2147483647;
  TGraphicDoc read;
  ReadOvg(read, WriteOvg(doc), "x.ovg");
  TFixedCanvas canvas;
  read.AttachCanvas(&canvas);  // as printing does: PadY2 = 28
  EXPECT_EQ(read.Metrics.GenerationDistance, 2147483647);
  read.Settings.GenerationPercent = -2147483647 - 1;
  read.AttachCanvas(&canvas);
  EXPECT_EQ(read.Metrics.GenerationDistance, -2147483647 - 1);
  // A font of 600,000,000 pt: 2,116,666,667 units high, PadY2 1,905,000,000
  // (found by the fuzz target: the product passed even 64 bits).
  read.Font1.Size = 600000000;
  read.Settings.GenerationPercent = 2147483647;
  read.AttachCanvas(&canvas);
  EXPECT_EQ(read.Metrics.PadY2, 1905000000);
  EXPECT_EQ(read.Metrics.GenerationDistance, 2147483647);
  read.Settings.GenerationPercent = 100;
  read.AttachCanvas(&canvas);
  EXPECT_EQ(read.Metrics.GenerationDistance, 2147483647);  // 4 x 1,905,000,000
}

TEST_F(OvgFile, SaveAndLoadGoThroughTheFile) {
  TGraphicDoc doc;
  FillSampleDocument(doc);
  EXPECT_TRUE(doc.SaveToFile(dir.File("a.ovg")).empty());
  TGraphicDoc read;
  read.LoadFromFile(dir.File("a.ovg"));
  EXPECT_EQ(WriteOvg(read), dir.Read("a.ovg"));
}

// --- damaged files -------------------------------------------------------------

struct TDamage {
  const char* name;
  void (*damage)(std::string& bytes);
  const char* message;
};

std::size_t Section(const std::string& bytes, int checkpoint) { return Nth(bytes, T("Checkpoint"), checkpoint) + 11; }
// Header up to the orientation: magic, version, media directory, two
// numbers, background, two flags, extent, five sizes, font 1, line height.
std::size_t OrientationAt() { return 15 + 4 + 19 + 8 + 29 + 2 + 16 + 20 + (1 + 5 + 9) + 4; }

const TDamage kDamages[] = {
    {"OtherMagic", [](std::string& b) { b[1] = 'X'; }, "Datei \"d.ovg\" ist keine Orvelin-Grafik!"},
    {"Version10", [](std::string& b) { b.replace(16, 3, "1.0"); },
     "Datei \"d.ovg\" ist eine nicht unterstützte Grafik-Version!"},
    {"Empty", [](std::string& b) { b.clear(); }, "Datei \"d.ovg\" ist keine Orvelin-Grafik!"},
    {"HeaderMarker", [](std::string& b) { b[Nth(b, "Checkpoint", 1)] = 'c'; },
     "Filestruktur ist nicht korrekt (Header)!"},
    {"BoxMarker", [](std::string& b) { b[Nth(b, "Checkpoint", 2)] = 'c'; },
     "Filestruktur ist nicht korrekt (GraphicElement)!"},
    {"ClusterMarker", [](std::string& b) { b[Nth(b, "Checkpoint", 3)] = 'c'; },
     "Filestruktur ist nicht korrekt (Cluster)!"},
    {"EdgeMarker", [](std::string& b) { b[Nth(b, "Checkpoint", 4)] = 'c'; }, "Filestruktur ist nicht korrekt (Edges)!"},
    {"Orientation4", [](std::string& b) { Put(b, OrientationAt(), 4); }, "Filestruktur ist nicht korrekt (Header)!"},
    {"NegativeBoxCount", [](std::string& b) { Put(b, Section(b, 1), -1); },
     "Filestruktur ist nicht korrekt (GraphicElement)!"},
    {"HugeBoxCount", [](std::string& b) { Put(b, Section(b, 1), 0x7FFFFFFF); },
     "Filestruktur ist nicht korrekt (GraphicElement)!"},
    {"ClusterMainBoxOutside", [](std::string& b) { Put(b, Section(b, 2) + 4 + 40, 4); },
     "Filestruktur ist nicht korrekt (Cluster)!"},
    {"ClusterMainBoxNegative", [](std::string& b) { Put(b, Section(b, 2) + 4 + 40, -1); },
     "Filestruktur ist nicht korrekt (Cluster)!"},
    {"ClusterHugePartnerCount", [](std::string& b) { Put(b, Section(b, 2) + 4 + 44, 1 << 30); },
     "Filestruktur ist nicht korrekt (Cluster)!"},
    {"BoxInTwoClusters", [](std::string& b) { Put(b, Section(b, 2) + 4 + 52 + 40, 0); },
     "Filestruktur ist nicht korrekt (Cluster)!"},
    {"Generation51", [](std::string& b) { Put(b, Section(b, 2) + 4 + 16, 51); },
     "Filestruktur ist nicht korrekt (Cluster)!"},
    {"EdgeParentOutside", [](std::string& b) { Put(b, Section(b, 3) + 4, 4); },
     "Filestruktur ist nicht korrekt (Edges)!"},
    {"EdgeChildNegative", [](std::string& b) { Put(b, Section(b, 3) + 8, -7); },
     "Filestruktur ist nicht korrekt (Edges)!"},
    {"NegativePictureCount", [](std::string& b) { Put(b, Section(b, 4), -2); },
     "Filestruktur ist nicht korrekt (UserObject)!"},
};

class OvgDamage : public OvgFile, public ::testing::WithParamInterface<TDamage> {};

TEST_P(OvgDamage, IsRefusedWithItsMessageAndLeavesTheDocumentEmpty) {
  TGraphicDoc doc;
  FillSampleDocument(doc);
  std::string bytes = WriteOvg(doc);
  GetParam().damage(bytes);
  TGraphicDoc read;
  try {
    ReadOvg(read, bytes, "d.ovg");
    FAIL() << "accepted";
  } catch (const EGraphicFile& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
  EXPECT_EQ(read.BoxCount(), 0);
  EXPECT_EQ(read.ClusterCount(), 0);
  EXPECT_EQ(read.EdgeCount(), 0);
  EXPECT_EQ(read.UserObjectCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, OvgDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OvgFile, EveryCutShortFileIsRefusedNamingTheSectionItEndsIn) {
  TGraphicDoc doc;
  FillSampleDocument(doc);
  const std::string bytes = WriteOvg(doc);
  const std::size_t boxes = Section(bytes, 1), clusters = Section(bytes, 2), edges = Section(bytes, 3),
                    objects = Section(bytes, 4);
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    TGraphicDoc read;
    std::string message;
    try {
      ReadOvg(read, std::string_view(bytes).substr(0, n), "k.ovg");
    } catch (const EGraphicFile& e) {
      message = e.what();
    }
    const char* section = n < 15         ? nullptr
                          : n < 19       ? nullptr
                          : n < boxes    ? "Header"
                          : n < clusters ? "GraphicElement"
                          : n < edges    ? "Cluster"
                          : n < objects  ? "Edges"
                                         : "UserObject";
    if (n < 15) EXPECT_EQ(message, "Datei \"k.ovg\" ist keine Orvelin-Grafik!") << n;
    else if (n < 19) EXPECT_EQ(message, "Datei \"k.ovg\" ist eine nicht unterstützte Grafik-Version!") << n;
    else EXPECT_EQ(message, std::string("Filestruktur ist nicht korrekt (") + section + ")!") << n;
    EXPECT_EQ(read.BoxCount(), 0) << n;
  }
}

}  // namespace

// Pieces of a chosen size: their names and sizes, joining gives the archive
// back byte for byte, a missing piece is asked for, and a new set never
// leaves a piece of an older one to be joined.
#include <filesystem>

#include "archive/ArchivePieces.h"
#include "tests/archive/ArchiveTestSupport.h"
#include "tests/core/CaseName.h"

namespace {

class ArchivePiecesTest : public CoreTest {
 protected:
  std::string Archive(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>((i * 131 + i / 7) % 251);
    dir.Write("ganz.zip", bytes);
    return dir.File("ganz.zip");
  }
};

struct PieceCase {
  std::size_t size;
  std::uint64_t pieceSize;
  std::vector<std::string> extensions;
  std::vector<std::size_t> sizes;
};

class PieceNames : public ArchivePiecesTest, public ::testing::WithParamInterface<PieceCase> {};

TEST_P(PieceNames, NamesAndSizesOfThePieces) {
  const PieceCase& c = GetParam();
  std::filesystem::create_directories(dir.File("teile"));
  const std::vector<std::string> pieces = WriteArchivePieces(Archive(c.size), dir.File("teile/sich.zip"), c.pieceSize);
  ASSERT_EQ(pieces.size(), c.extensions.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i], dir.File("teile/sich" + c.extensions[i]));
    EXPECT_EQ(std::filesystem::file_size(pieces[i]), c.sizes[i]);
  }
  JoinArchivePieces(pieces.front(), dir.File("wieder.zip"));
  EXPECT_EQ(dir.Read("wieder.zip"), dir.Read("ganz.zip"));
  EXPECT_TRUE(prompter.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PieceNames,
    ::testing::Values(PieceCase{2500, 1000, {".Z0", ".Z1", ".ZIP"}, {1000, 1000, 500}},
                      // a remaining size equal to the piece size is the last piece
                      PieceCase{2000, 1000, {".Z0", ".ZIP"}, {1000, 1000}}, PieceCase{999, 1000, {".ZIP"}, {999}},
                      PieceCase{
                          3 * (1 << 20) + 5, 1 << 20, {".Z0", ".Z1", ".Z2", ".ZIP"}, {1 << 20, 1 << 20, 1 << 20, 5}}),
    NameCases([](const PieceCase& c) {
      return std::to_string(c.size) + "_bytes_in_pieces_of_" + std::to_string(c.pieceSize);
    }));

TEST_F(ArchivePiecesTest, AMissingPieceIsAskedForUntilTheUserStops) {
  const std::vector<std::string> pieces = WriteArchivePieces(Archive(2500), dir.File("sich.zip"), 1000);
  // Without ".Z1" the ".ZIP" would be taken as the next piece: both are away.
  std::filesystem::rename(pieces[1], dir.File("weg.Z1"));
  std::filesystem::rename(pieces[2], dir.File("weg.ZIP"));
  prompter.answers = {PromptAnswer::Ok, PromptAnswer::Cancel};
  try {
    JoinArchivePieces(dir.File("sich.Z0"), dir.File("wieder.zip"));
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_EQ(std::string(e.what()), "Einlesen der Archiv-Datei wurde abgebrochen: sich.Z1 oder sich.ZIP fehlt.");
  }
  ASSERT_EQ(prompter.asked.size(), 2u);
  EXPECT_EQ(prompter.asked[0].text, "Bitte legen Sie die nächste Diskette (Nr.2) mit der Datei " + dir.File("sich.Z1") +
                                        " oder " + dir.File("sich.ZIP") + " ein!");

  // Put back while asked: the join goes on.
  prompter.asked.clear();
  prompter.answers = {PromptAnswer::Ok};
  std::filesystem::rename(dir.File("weg.Z1"), dir.File("SICH.z1"));
  std::filesystem::rename(dir.File("weg.ZIP"), dir.File("sich.zip"));
  JoinArchivePieces(dir.File("sich.Z0"), dir.File("wieder.zip"));
  EXPECT_EQ(dir.Read("wieder.zip"), dir.Read("ganz.zip"));
}

// Of an archive in pieces, one before the last is missing: the last piece
// is not joined in its place (that would make a file the user never chose
// that is no archive); the missing piece is asked for and named.
TEST_F(ArchivePiecesTest, APieceMissingBeforeTheLastIsNamed) {
  std::string noise;
  for (int i = 0; i < 6000; ++i) noise += static_cast<char>((i * 7919) % 251);
  MakeZip(dir.File("ganz.zip"), {{"a.bin", noise, false, true}, {"b.txt", "Inhalt"}});
  const std::vector<std::string> pieces = WriteArchivePieces(dir.File("ganz.zip"), dir.File("teil.zip"), 2000);
  ASSERT_GE(pieces.size(), 4u);
  struct TCase {
    std::size_t away;  // the piece taken away
    const char* missing;
  };
  for (const TCase& k : {TCase{1, "teil.Z1"}, TCase{pieces.size() - 2, ""}}) {
    const std::string missing = *k.missing ? k.missing : "teil.Z" + std::to_string(pieces.size() - 2);
    SCOPED_TRACE(missing);
    std::filesystem::rename(pieces[k.away], dir.File("weg"));
    prompter.asked.clear();
    prompter.answers = {PromptAnswer::Cancel};
    try {
      JoinArchivePieces(dir.File("teil.Z0"), dir.File("wieder.zip"));
      ADD_FAILURE() << "joined without " << missing;
    } catch (const EInOutError& e) {
      EXPECT_EQ(std::string(e.what()), "Einlesen der Archiv-Datei wurde abgebrochen: " + missing + " fehlt.");
    }
    EXPECT_EQ(prompter.asked.size(), 1u);
    std::filesystem::rename(dir.File("weg"), pieces[k.away]);
  }
  // All there: joined whole, nothing asked.
  prompter.asked.clear();
  JoinArchivePieces(dir.File("teil.Z0"), dir.File("wieder.zip"));
  EXPECT_EQ(dir.Read("wieder.zip"), dir.Read("ganz.zip"));
  EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(ArchivePiecesTest, ANewSetDeletesThePiecesOfAnOlderOne) {
  WriteArchivePieces(Archive(3500), dir.File("sich.zip"), 1000);
  ASSERT_TRUE(FileExists(dir.File("sich.Z2")));
  const std::vector<std::string> pieces = WriteArchivePieces(Archive(1500), dir.File("sich.zip"), 1000);
  EXPECT_EQ(pieces.size(), 2u);
  EXPECT_FALSE(FileExists(dir.File("sich.Z1")));
  EXPECT_FALSE(FileExists(dir.File("sich.Z2")));
  JoinArchivePieces(dir.File("sich.Z0"), dir.File("wieder.zip"));
  EXPECT_EQ(dir.Read("wieder.zip"), dir.Read("ganz.zip"));
  EXPECT_TRUE(IsFirstPiece("/x/SICH.z0"));
  EXPECT_FALSE(IsFirstPiece("/x/sich.zip"));
}

}  // namespace

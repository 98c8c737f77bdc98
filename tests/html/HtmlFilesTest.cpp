// The files around the pages: the style sheet and its question before
// replacing, the photo copies with names of their own, and the question
// before writing into a directory that holds other files.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Errors.h"
#include "html/OutputDirectory.h"
#include "html/SheetFiles.h"
#include "html/PhotoCopier.h"
#include "html/StyleSheet.h"
#include "tests/core/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class HtmlFilesTest : public CoreTest {
 protected:
  // Out ends in '/', and the expected messages below embed it with that slash.
  std::string Out() const { return dir.File("web1/"); }
};

// The first call creates orvelin.css. The second finds the same text already there, so neither
// call asks anything.
TEST_F(HtmlFilesTest, StyleSheetIsWrittenWithoutQuestionWhenAbsentOrUnchanged) {
  fs::create_directories(Out());
  EXPECT_TRUE(WriteStyleSheet(Out(), hsStandard, prompter));
  EXPECT_EQ(dir.Read("web1/orvelin.css"), StyleSheetText(hsStandard));
  WriteStyleSheet(Out(), hsStandard, prompter);
  EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(HtmlFilesTest, ChangedStyleSheetIsReplacedOnlyOnYes) {
  fs::create_directories(Out());
  dir.Write("web1/orvelin.css", "body { color:red; }\n");
  // On No, WriteStyleSheet returns false and leaves the file untouched. It asks exactly one Yes/No
  // question that names the directory.
  prompter.answers = {PromptAnswer::No};
  EXPECT_FALSE(WriteStyleSheet(Out(), hsStandard, prompter));
  EXPECT_EQ(dir.Read("web1/orvelin.css"), "body { color:red; }\n");
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text,
            "Die Datei orvelin.css in " + Out() + " ist bereits vorhanden. Soll sie ersetzt werden?");
  EXPECT_EQ(prompter.asked[0].buttons, PromptButtons::YesNo);

  prompter.answers = {PromptAnswer::Yes};
  // On Yes, the sheet is replaced by the newly chosen style, not by the previous one.
  EXPECT_TRUE(WriteStyleSheet(Out(), hsAltmodisch, prompter));
  EXPECT_EQ(dir.Read("web1/orvelin.css"), StyleSheetText(hsAltmodisch));
}

TEST(HtmlStyleSheet, StylesDifferAndChoicesMapToTheirNumbers) {
  EXPECT_NE(StyleSheetText(hsStandard), StyleSheetText(hsAltmodisch));
  EXPECT_NE(StyleSheetText(hsOrtsfamilienbuch), StyleSheetText(hsAhnenliste));
  EXPECT_NE(StyleSheetText(hsStandard).find("@media (max-width"), std::string::npos);
  // Unknown names such as "anders" fall back to 0, the same as "Standard".
  EXPECT_EQ(HtmlStyleNumber("Altmodisch"), 1);
  EXPECT_EQ(HtmlStyleNumber("Modern"), 2);
  EXPECT_EQ(HtmlStyleNumber("Ortsfamilienbuch"), 3);
  EXPECT_EQ(HtmlStyleNumber("Ahnenliste"), 4);
  EXPECT_EQ(HtmlStyleNumber("Standard"), 0);
  EXPECT_EQ(HtmlStyleNumber("anders"), 0);
}

TEST_F(HtmlFilesTest, PhotosOfTheSameNameFromTwoFoldersStayApart) {
  fs::create_directories(dir.File("a"));
  fs::create_directories(dir.File("b"));
  dir.Write("a/bild1.jpg", "erstes");
  dir.Write("b/bild1.jpg", "zweites");
  dir.Write("b/BILD1.JPG", "drittes");
  // The copier is made before the output directory exists, and only Place writes into it.
  THtmlPhotoCopier copier(Out(), true);
  fs::create_directories(Out());
  const std::string first = copier.Place(dir.File("a/bild1.jpg"));
  const std::string second = copier.Place(dir.File("b/bild1.jpg"));
  const std::string third = copier.Place(dir.File("b/BILD1.JPG"));
  EXPECT_EQ(first, "fotos/bild1.jpg");
  // Suffixes count every earlier picture of that name whatever its case: the first gets none, the
  // second _2, and "BILD1.JPG" _3. The third keeps its own case in name and extension.
  EXPECT_EQ(second, "fotos/bild1_2.jpg");
  EXPECT_EQ(third, "fotos/BILD1_3.JPG");
  EXPECT_EQ(dir.Read("web1/" + first), "erstes");
  EXPECT_EQ(dir.Read("web1/" + second), "zweites");
  EXPECT_EQ(dir.Read("web1/" + third), "drittes");
  // The same source again keeps its name and is not copied twice.
  EXPECT_EQ(copier.Place(dir.File("a/../a/bild1.jpg")), first);
  // "a/../a/bild1.jpg" is the same source as the first picture, so it gets the same name and no
  // fourth copy is made.
  EXPECT_EQ(copier.Copied(), 3);
}

// A missing source gives an empty path both when copying and when linking.
TEST_F(HtmlFilesTest, MissingPhotoGivesNoPathEitherWay) {
  THtmlPhotoCopier copying(Out(), true);
  THtmlPhotoCopier linking(Out(), false);
  EXPECT_EQ(copying.Place(dir.File("fehlt.jpg")), "");
  EXPECT_EQ(linking.Place(dir.File("fehlt.jpg")), "");
}

TEST_F(HtmlFilesTest, WithoutCopyingThePathLeadsFromTheOutputDirectoryToTheFile) {
  fs::create_directories(dir.File("media/Alte Bilder"));
  fs::create_directories(Out());
  dir.Write("media/Alte Bilder/a.png", "x");
  THtmlPhotoCopier copier(Out(), false);
  // Without copying, the path leads up from web1/ to the file and keeps the space unencoded. No
  // fotos folder is made.
  EXPECT_EQ(copier.Place(dir.File("media/Alte Bilder/a.png")), "../media/Alte Bilder/a.png");
  EXPECT_FALSE(fs::exists(Out() + "fotos"));
}

TEST_F(HtmlFilesTest, CopyFromAnEarlierRunIsKeptWhenUnchanged) {
  fs::create_directories(Out());
  dir.Write("a.jpg", "bild");
  THtmlPhotoCopier first(Out(), true);
  first.Place(dir.File("a.jpg"));
  THtmlPhotoCopier second(Out(), true);
  // A fresh copier finds the unchanged copy of an earlier run, reuses its name and copies nothing.
  EXPECT_EQ(second.Place(dir.File("a.jpg")), "fotos/a.jpg");
  EXPECT_EQ(second.Copied(), 0);
  dir.Write("a.jpg", "neues bild");
  THtmlPhotoCopier third(Out(), true);
  // Once the source text has changed, the next run copies it again over the old copy.
  third.Place(dir.File("a.jpg"));
  EXPECT_EQ(third.Copied(), 1);
  EXPECT_EQ(dir.Read("web1/fotos/a.jpg"), "neues bild");
}

TEST_F(HtmlFilesTest, OutputDirectoryAsksOnlyWhenOtherFilesAreThere) {
  const auto own = [](const std::string& name) {
    return name == "index.html" || IsNumberedPage(name, "karteiblatt", "html");
  };
  // A missing directory, nested one level deeper, is created without a question.
  EXPECT_TRUE(PrepareOutputDirectory(Out() + "tief/", own, prompter));
  EXPECT_TRUE(fs::is_directory(Out() + "tief"));
  EXPECT_TRUE(prompter.asked.empty());

  dir.Write("web1/tief/index.html", "");
  dir.Write("web1/tief/karteiblatt12.html", "");
  dir.Write("web1/tief/orvelin.css", "");
  fs::create_directories(Out() + "tief/fotos");
  // orvelin.css and the fotos folder do not count as foreign files even though the own predicate
  // does not match them.
  EXPECT_TRUE(PrepareOutputDirectory(Out() + "tief/", own, prompter));
  EXPECT_TRUE(prompter.asked.empty());

  dir.Write("web1/tief/meine.html", "");
  // With meine.html present, the first call gets No and returns false, and the second gets Yes and
  // returns true. Both ask.
  prompter.answers = {PromptAnswer::No, PromptAnswer::Yes};
  EXPECT_FALSE(PrepareOutputDirectory(Out() + "tief/", own, prompter));
  EXPECT_TRUE(PrepareOutputDirectory(Out() + "tief/", own, prompter));
  ASSERT_EQ(prompter.asked.size(), 2u);
  EXPECT_EQ(prompter.asked[0].text, "Das Verzeichnis " + Out() +
                                        "tief/ enthält bereits andere Dateien. Sollen die HTML-Dateien trotzdem dort "
                                        "erstellt werden?");
}

TEST_F(HtmlFilesTest, OutputDirectoryThatCannotBeMadeIsAnError) {
  // A plain file stands where a parent directory should be, so the directory cannot be created.
  dir.Write("datei", "");
  const auto own = [](const std::string&) { return true; };
  try {
    PrepareOutputDirectory(dir.File("datei/web"), own, prompter);
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_EQ(std::string(e.what()), "Verzeichnis " + dir.File("datei/web") + " konnte nicht erstellt werden!");
  }
}

// A thousand ids to a folder, counted from 0: 999 and 1000 lie apart.
TEST(HtmlSheetFiles, LieAThousandToAFolder) {
  const struct {
    int id;
    const char* ext;
    const char* path;
  } cases[] = {{5, "html", "karteiblaetter/0/karteiblatt5.html"},
               {999, "html", "karteiblaetter/0/karteiblatt999.html"},
               {1000, "html", "karteiblaetter/1/karteiblatt1000.html"},
               {12345, "htm", "karteiblaetter/12/karteiblatt12345.htm"},
               {1000000, "html", "karteiblaetter/1000/karteiblatt1000000.html"}};
  for (const auto& c : cases) {
    // The folder is the id divided by 1000, rounded down: 12345 goes to 12, and 1000000 to 1000.
    // IsSheetFile accepts every path that SheetFile makes.
    EXPECT_EQ(SheetFile(c.id, c.ext), c.path);
    EXPECT_TRUE(IsSheetFile(c.path, c.ext)) << c.path;
  }
}

TEST(HtmlSheetFiles, OnlyASheetInItsOwnFolderIsOne) {
  // Rejected in turn: no folder, a wrong folder, the folder "00", a leading zero, another
  // extension, a trailing ".bak", another prefix, an empty folder, id 0, a ".." step, and another
  // top folder.
  for (const char* path : {"karteiblatt5.html", "karteiblaetter/1/karteiblatt5.html", "karteiblaetter/00/karteiblatt5.html",
                           "karteiblaetter/0/karteiblatt05.html", "karteiblaetter/0/karteiblatt5.htm",
                           "karteiblaetter/0/karteiblatt5.html.bak", "karteiblaetter/0/quelle5.html",
                           "karteiblaetter//karteiblatt5.html", "karteiblaetter/0/karteiblatt0.html",
                           "karteiblaetter/0/../karteiblatt5.html", "fotos/0/karteiblatt5.html"})
    EXPECT_FALSE(IsSheetFile(path, "html")) << path;
}

TEST(HtmlNumberedPage, MatchesPrefixNumberAndExtensionOnly) {
  // At least one digit, only digits between prefix and dot, and exactly the given extension.
  EXPECT_TRUE(IsNumberedPage("karteiblatt17.html", "karteiblatt", "html"));
  EXPECT_FALSE(IsNumberedPage("karteiblatt.html", "karteiblatt", "html"));
  EXPECT_FALSE(IsNumberedPage("karteiblatt1a.html", "karteiblatt", "html"));
  EXPECT_FALSE(IsNumberedPage("karteiblatt17.htm", "karteiblatt", "html"));
  EXPECT_FALSE(IsNumberedPage("blatt17.html", "karteiblatt", "html"));
}

}  // namespace

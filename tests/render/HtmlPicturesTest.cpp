// The pictures of the pages drawn from real picture files: thumbnails of at
// most 200 pixels a side, one a picture, linked to the original, listed
// with the run's files and kept while their source is unchanged; a file
// that is no picture named and linked; the photo album in pages of at most
// 100 pictures. The thumbnails are those the windows and ovtool make.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <filesystem>
#include <regex>

#include "core/RunProgress.h"
#include "core/TextFile.h"
#include "db/AhnenDB.h"
#include "html/FamilyBookPages.h"
#include "html/HtmlAlbumPage.h"
#include "html/HtmlOutputRun.h"
#include "html/SheetFiles.h"
#include "render/QtThumbnailer.h"
#include "tests/html/HtmlFamily.h"
#include "tests/html/PageCheck.h"

namespace fs = std::filesystem;

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class HtmlPicturesTest : public HtmlTest {
 protected:
  void SetUp() override {
    HtmlTest::SetUp();
    // The father's picture is a wide PNG, the mother's a tall JPEG under
    // the name of a PNG (stored names do not always say the format).
    Picture(800, 600, Qt::red).save(QString::fromStdString(dir.File("a/bild1.png")), "PNG");
    Picture(300, 1000, Qt::blue).save(QString::fromStdString(dir.File("b/bild1.png")), "JPEG");
  }

  static QImage Picture(int width, int height, Qt::GlobalColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
  }

  THtmlSettings PictureSettings() const {
    THtmlSettings s = Settings();
    s.thumbnails = &QtThumbnailer();
    // The originals stay where they lie: the thumbnails link to them there.
    s.fotosKopieren = false;
    return s;
  }

  std::string ThumbnailFolder() const { return out + "fotos/klein/"; }

  std::vector<std::string> Thumbnails() const {
    std::vector<std::string> names;
    if (!fs::exists(ThumbnailFolder())) return names;
    for (const auto& e : fs::directory_iterator(ThumbnailFolder())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The thumbnail an original is shown by on a page: the img inside its link.
  static std::string ThumbnailOf(const std::string& page, const std::string& original) {
    std::smatch m;
    const std::regex link("<a href=\"" + std::regex_replace(original, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                          "\"><img src=\"([^\"]+)\"");
    return std::regex_search(page, m, link) ? m[1].str() : std::string();
  }

  static QSize SizeOf(const std::string& file) { return QImageReader(QString::fromStdString(file)).size(); }
};

TEST_F(HtmlPicturesTest, PicturesAreShownByThumbnailsLinkedToTheOriginal) {
  RunSheets(THtmlSheetOptions(), PictureSettings());
  const std::vector<std::string> thumbnails = Thumbnails();
  ASSERT_EQ(thumbnails.size(), 2u) << ::testing::PrintToString(thumbnails);

  const std::string sheet = Page(SheetFile(father, "html"));
  const std::string fatherThumb = ThumbnailOf(sheet, "../a/bild1.png");
  const std::string motherThumb = ThumbnailOf(Page(SheetFile(mother, "html")), "../b/bild1.png");
  ASSERT_EQ(fatherThumb.rfind("fotos/klein/", 0), 0u) << sheet;
  ASSERT_EQ(motherThumb.rfind("fotos/klein/", 0), 0u);
  EXPECT_NE(fatherThumb, motherThumb);
  // The longest side is 200, the proportions kept: 800 x 600 and 300 x 1000.
  EXPECT_EQ(SizeOf(out + fatherThumb), QSize(200, 150));
  EXPECT_EQ(SizeOf(out + motherThumb), QSize(60, 200));
  EXPECT_EQ(QImageReader(QString::fromStdString(out + fatherThumb)).format(), "jpeg");
  // The sheet keeps the height the options give.
  EXPECT_TRUE(Has(sheet, "<img src=\"" + fatherThumb + "\" alt=\"Bild &quot;1&quot; &lt;u&gt;\" style=\"height:150px\">"))
      << sheet;

  // The album shows the same thumbnails, linked to the same originals.
  const std::string album = Page("fotos.html");
  EXPECT_EQ(ThumbnailOf(album, "../a/bild1.png"), fatherThumb);
  EXPECT_EQ(ThumbnailOf(album, "../b/bild1.png"), motherThumb);

  // Listed with the run's files, so that a later run tidies them up.
  const std::vector<std::string> listed = ReadTextLines(out + kPageListName);
  for (const std::string& t : {fatherThumb, motherThumb})
    EXPECT_NE(std::find(listed.begin(), listed.end(), t), listed.end()) << t;
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
}

TEST_F(HtmlPicturesTest, CopiedOriginalsAndThumbnailsNeverShareAName) {
  // An original named as the thumbnails' folder is copied under another name.
  dir.Write("a/klein", "kein Bild");
  TMedia m;
  m.Id = son;
  m.File = dir.File("a/klein");
  m.Title = "Klein";
  AhnenDB->insertMedia(m);
  THtmlSettings s = PictureSettings();
  s.fotosKopieren = true;
  RunSheets(THtmlSheetOptions(), s);
  EXPECT_TRUE(fs::is_directory(ThumbnailFolder()));
  EXPECT_EQ(dir.Read("web1/fotos/klein_2"), "kein Bild");
  const std::string album = Page("fotos.html");
  const std::string thumb = ThumbnailOf(album, "fotos/bild1.png");
  EXPECT_EQ(thumb.rfind("fotos/klein/", 0), 0u) << album;
  EXPECT_EQ(SizeOf(out + thumb), QSize(200, 150));
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
}

TEST_F(HtmlPicturesTest, ThumbnailIsWrittenAgainOnlyWhenItsPictureChanged) {
  RunSheets(THtmlSheetOptions(), PictureSettings());
  const std::string thumb = out + ThumbnailOf(Page("fotos.html"), "../a/bild1.png");
  const auto time = fs::last_write_time(thumb);
  // A thumbnail of the picture's time is taken as made from it.
  dir.Write("web1/" + thumb.substr(out.size()), "schon da");
  fs::last_write_time(thumb, time);
  RunSheets(THtmlSheetOptions(), PictureSettings());
  EXPECT_EQ(ReadFileBytes(thumb), "schon da");
  // A changed picture gets a new one.
  Picture(400, 400, Qt::green).save(QString::fromStdString(dir.File("a/bild1.png")), "PNG");
  fs::last_write_time(dir.File("a/bild1.png"), time + std::chrono::seconds(10));
  RunSheets(THtmlSheetOptions(), PictureSettings());
  EXPECT_EQ(SizeOf(thumb), QSize(200, 200));
  // A run that shows no picture removes the thumbnails of the earlier run.
  THtmlSheetOptions none;
  none.pages[hpAlbum] = false;
  none.pages[hpSheets] = false;
  RunSheets(none, PictureSettings());
  EXPECT_EQ(Thumbnails(), std::vector<std::string>());
}

TEST_F(HtmlPicturesTest, FileThatIsNoPictureIsNamedAndLinked) {
  dir.Write("a/bild1.png", "erstes Bild");
  RunSheets(THtmlSheetOptions(), PictureSettings());
  const std::string link = "<a href=\"../a/bild1.png\"><span class=\"filename\">bild1.png</span></a>";
  EXPECT_TRUE(Has(Page(SheetFile(father, "html")), link));
  EXPECT_TRUE(Has(Page("fotos.html"), link));
  // Only the mother's picture has a thumbnail; the missing one is named unlinked.
  EXPECT_EQ(Thumbnails().size(), 1u);
  EXPECT_TRUE(Has(Page("fotos.html"), "<figure class=\"fotocell\" style=\"width:150px\"><span class=\"filename\">fehlt.png</span>"));
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
}

TEST_F(HtmlPicturesTest, FamilyBookShowsThumbnailsToo) {
  TFamilyBookPages pages(*AhnenDB, PictureSettings(), TFamilyBookOptions());
  ASSERT_EQ(pages.Run(out, prompter, UnwatchedRun()).status, TFamilyBookResult::Written);
  std::string book;
  for (const std::string& page : Pages()) book += Page(page);
  const std::string thumb = ThumbnailOf(book, "../a/bild1.png");
  ASSERT_FALSE(thumb.empty()) << book;
  EXPECT_EQ(SizeOf(out + thumb), QSize(200, 150));
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
}

TEST_F(HtmlPicturesTest, AlbumOfManyPicturesIsWrittenInPagesOfAtMostAHundred) {
  // The father gets 250 pictures more: 253 cells with the family's three.
  for (int i = 0; i < 250; ++i) {
    TMedia m;
    m.Id = father;
    m.File = dir.File("a/bild1.png");
    m.Title = "Bild " + std::to_string(i);
    AhnenDB->insertMedia(m);
  }
  RunSheets(THtmlSheetOptions(), PictureSettings());
  const std::vector<std::string> pages = Pages();
  const std::vector<std::string> album = {"fotos-2.html", "fotos-3.html", "fotos.html"};
  std::vector<std::string> written;
  std::copy_if(pages.begin(), pages.end(), std::back_inserter(written),
               [](const std::string& p) { return p.rfind("fotos", 0) == 0; });
  ASSERT_EQ(written, album);
  int cells = 0;
  for (const std::string& part : album) {
    const std::string text = Page(part);
    EXPECT_LE(Count(text, "<figure"), kAlbumPictures) << part;
    cells += Count(text, "<figure");
    // Every part has the menu and the way to the others.
    EXPECT_TRUE(Has(text, "<nav class=\"menu\">")) << part;
    EXPECT_TRUE(Has(text, "<nav class=\"teile\">")) << part;
  }
  EXPECT_EQ(cells, 253);
  EXPECT_TRUE(Has(Page("fotos.html"), "<a href=\"fotos-2.html\" rel=\"next\">"));
  EXPECT_TRUE(Has(Page("fotos-2.html"), "<a href=\"fotos.html\" rel=\"prev\">"));
  EXPECT_TRUE(Has(Page("fotos-2.html"), "<a href=\"fotos-3.html\" rel=\"next\">"));
  // One picture file, one thumbnail, however often it is shown.
  EXPECT_EQ(Thumbnails().size(), 2u);
  EXPECT_EQ(BrokenLinks(out), std::vector<std::string>());
  EXPECT_EQ(MarkupFaults(out), std::vector<std::string>());
  if (!TidyAvailable()) GTEST_SKIP() << "tidy is not installed";
  for (const std::string& part : album) {
    int status = -1;
    const std::string messages = TidyMessages(out + part, status);
    EXPECT_EQ(status, 0) << part << "\n" << messages;
  }
}

}  // namespace

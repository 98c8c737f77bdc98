/*
 * Tests how media file names are classified and turned into paths. MediaKind maps an extension,
 * regardless of case, to "Video", "Ton", "Bild" or "?", and IsImageFile is true exactly when the
 * kind is "Bild". MediaFullPath and MediaRelativePath convert between a stored name and a file
 * through DisplaySettings().mediaDir. That is global state, so each test sets it before calling
 * them. A name made by MediaRelativePath and resolved by MediaFullPath points at the file it came
 * from.
 */
#include <gtest/gtest.h>

#include "core/DisplaySettings.h"
#include "core/Media.h"
#include "tests/core/TestSupport.h"

namespace {

class MediaTest : public CoreTest {};

// Only a dot in the last path component counts, and both '\\' and '/' end a component. A name with
// no dot, such as "jpg", or with a known extension followed by another one, is "?".
TEST_F(MediaTest, KindByExtensionIgnoringCase) {
  struct Case {
    const char* name;
    const char* kind;
  } cases[] = {
      {"film.qtm", "Video"},  {"film.AVI", "Video"},
      {"film.Mpg", "Video"},  {"ton.wav", "Ton"},
      {"a.bmp", "Bild"},      {"a.GIF", "Bild"},
      {"a.jpg", "Bild"},      {"a.jif", "Bild"},
      {"a.dib", "Bild"},      {"a.rle", "Bild"},
      {"a.tga", "Bild"},      {"a.PCX", "Bild"},
      {"jpg", "?"},           {"", "?"},
      {"a.txt", "?"},         {"a.ged", "?"},
      {"a.jpg.txt", "?"},     {"Bilder\\a.JPG", "Bild"},
      {"alt.jpg/datei", "?"}, {"Alte.Bilder\\foto", "?"},  // a dot in the directory is no extension
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MediaKind(c.name), c.kind);
    EXPECT_EQ(IsImageFile(c.name), std::string(c.kind) == "Bild");
  }
}

// Today's formats besides the old ones: what cameras, phones and players write.
TEST_F(MediaTest, TodaysFormatsHaveTheirKind) {
  struct Case {
    const char* name;
    const char* kind;
  } cases[] = {
      {"a.png", "Bild"},     {"a.PNG", "Bild"},      {"a.jpeg", "Bild"},    {"a.JPE", "Bild"},  {"a.tif", "Bild"},
      {"a.tiff", "Bild"},    {"a.webp", "Bild"},     {"a.ico", "Bild"},     {"a.xpm", "Bild"},  {"a.ppm", "Bild"},
      {"ton.mp3", "Ton"},    {"ton.OGG", "Ton"},     {"ton.flac", "Ton"},   {"ton.m4a", "Ton"}, {"film.mp4", "Video"},
      {"film.MKV", "Video"}, {"film.webm", "Video"}, {"film.mov", "Video"}, {"a.png.txt", "?"}, {"a.mp", "?"},
  };
  // The whole extension must match: "a.mp" is unknown although mp3 and mp4 are known.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MediaKind(c.name), c.kind);
    EXPECT_EQ(IsImageFile(c.name), std::string(c.kind) == "Bild");
  }
}

// A relative name has its backslashes turned into '/' and is joined to the media directory, and an
// empty name stays empty. A name rooted in '/', a drive letter, a '\\\\' share or a leading '\\'
// is returned untouched.
TEST_F(MediaTest, FullPathJoinsRelativeNamesToTheMediaDirectory) {
  DisplaySettings().mediaDir = "/home/anna/db/media/";
  struct Case {
    const char* name;
    const char* full;
  } cases[] = {
      {"", ""},
      {"a.jpg", "/home/anna/db/media/a.jpg"},
      {"Bilder\\Hochzeit\\a.jpg", "/home/anna/db/media/Bilder/Hochzeit/a.jpg"},
      {"Bilder/a.jpg", "/home/anna/db/media/Bilder/a.jpg"},
      {"/srv/bilder/a.jpg", "/srv/bilder/a.jpg"},
      {"C:\\Bilder\\a.jpg", "C:\\Bilder\\a.jpg"},
      {"\\\\server\\bilder\\a.jpg", "\\\\server\\bilder\\a.jpg"},
      {"\\Bilder\\a.jpg", "\\Bilder\\a.jpg"},
  };
  for (const Case& c : cases) EXPECT_EQ(MediaFullPath(c.name), c.full) << c.name;

  DisplaySettings().mediaDir = "/home/anna/media";
  // A media directory without a trailing separator gets one before the name.
  EXPECT_EQ(MediaFullPath("a.jpg"), "/home/anna/media/a.jpg");
  // A media directory written on Windows keeps its own separator.
  DisplaySettings().mediaDir = "D:\\Ahnen\\Media\\";
  // The name's separators follow the directory here and become '\\'.
  EXPECT_EQ(MediaFullPath("Bilder/a.jpg"), "D:\\Ahnen\\Media\\Bilder\\a.jpg");
}

// The path is normalized and then compared component by component, case-sensitively under this
// directory. Each unmatched component of the media directory costs one "..". /srv/a.jpg shares
// only the root with the four directory components, so it gets four "..". A path on another root,
// or one already relative, comes back unchanged.
TEST_F(MediaTest, RelativePathStepsOutOfTheMediaDirectory) {
  DisplaySettings().mediaDir = "/home/anna/db/media/";
  struct Case {
    const char* path;
    const char* relative;
  } cases[] = {
      {"/home/anna/db/media/a.jpg", "a.jpg"},
      {"/home/anna/db/media/Bilder/a.jpg", "Bilder/a.jpg"},
      {"/home/anna/db/fotos/a.jpg", "../fotos/a.jpg"},
      {"/home/anna/db/mediathek/a.jpg", "../mediathek/a.jpg"},  // a common prefix is no common directory
      {"/srv/a.jpg", "../../../../srv/a.jpg"},
      {"/home/anna/db/media/../fotos/./a.jpg", "../fotos/a.jpg"},
      {"/home/anna/db/Media/a.jpg", "../Media/a.jpg"},  // names differ by case here
      {"C:\\Bilder\\a.jpg", "C:\\Bilder\\a.jpg"},       // another root
      {"Bilder/a.jpg", "Bilder/a.jpg"},                 // already relative
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(MediaRelativePath(c.path), c.relative);
  }
  // What the person view stores resolves to the file it was given.
  EXPECT_EQ(MediaFullPath(MediaRelativePath("/home/anna/db/media/Bilder/a.jpg")), "/home/anna/db/media/Bilder/a.jpg");
  // For a file outside the directory the joined path keeps its "..", so it names the same file but
  // is not the same text.
  EXPECT_EQ(MediaFullPath(MediaRelativePath("/home/anna/db/fotos/a.jpg")), "/home/anna/db/media/../fotos/a.jpg");
}

TEST_F(MediaTest, RelativePathUnderAWindowsMediaDirectory) {
  // Under a directory with a drive letter the comparison ignores case and the result uses '\\'.
  // Another drive, a share or a Unix path is returned as given.
  DisplaySettings().mediaDir = "C:\\Daten\\Media\\";
  struct Case {
    const char* path;
    const char* relative;
  } cases[] = {
      {"c:\\daten\\media\\a.jpg", "a.jpg"},  // drive and names ignore case
      {"C:\\Daten\\Media\\Bilder\\a.jpg", "Bilder\\a.jpg"},
      {"C:\\Daten\\b.jpg", "..\\b.jpg"},
      {"D:\\Daten\\Media\\a.jpg", "D:\\Daten\\Media\\a.jpg"},
      {"\\\\server\\share\\a.jpg", "\\\\server\\share\\a.jpg"},
      {"/home/anna/a.jpg", "/home/anna/a.jpg"},
  };
  for (const Case& c : cases) EXPECT_EQ(MediaRelativePath(c.path), c.relative) << c.path;
}

TEST_F(MediaTest, WithoutMediaDirectoryPathsStayAsGiven) {
  DisplaySettings().mediaDir = "";
  EXPECT_EQ(MediaRelativePath("/home/anna/a.jpg"), "/home/anna/a.jpg");
  // Without a directory, a full path only has its backslashes converted.
  EXPECT_EQ(MediaFullPath("Bilder\\a.jpg"), "Bilder/a.jpg");
}

}  // namespace

// The helpers every generator shares: escaping for each place in a page,
// the page's bytes in its declared character set, the head and foot.
#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/CodePage.h"
#include "html/HtmlEscape.h"
#include "html/HtmlFrame.h"
#include "html/HtmlPage.h"
#include "tests/core/CaseName.h"
#include "tests/core/TestSupport.h"

namespace {

// One input with its expected form in page text, in an attribute value and in a URL part.
struct EscapeCase {
  const char* input;
  const char* text;
  const char* attr;
  const char* url;
};

class HtmlEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(HtmlEscapeTest, EachPlaceGetsItsOwnForm) {
  const EscapeCase& c = GetParam();
  EXPECT_EQ(HtmlText(c.input), c.text);
  EXPECT_EQ(HtmlAttr(c.input), c.attr);
  EXPECT_EQ(UrlPart(c.input), c.url);
}

// Quotes stay in text but become &quot; and &#39; in attributes. The control character \x01 is
// dropped from text and attributes while the tab stays. In URLs every byte except A-Z, a-z, 0-9
// and "-_.~" is percent-encoded, UTF-8 "ö" as %C3%B6.
INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlEscapeTest,
    ::testing::Values(EscapeCase{"Meier", "Meier", "Meier", "Meier"},
                      EscapeCase{"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;",
                                 "&lt;script&gt;alert(1)&lt;/script&gt;", "%3Cscript%3Ealert%281%29%3C%2Fscript%3E"},
                      EscapeCase{"Meier & Söhne", "Meier &amp; Söhne", "Meier &amp; Söhne", "Meier%20%26%20S%C3%B6hne"},
                      EscapeCase{"\"x\" o'y", "\"x\" o'y", "&quot;x&quot; o&#39;y", "%22x%22%20o%27y"},
                      EscapeCase{"a\x01"
                                 "b\tc",
                                 "ab\tc", "ab\tc", "a%01b%09c"},
                      EscapeCase{"#1?a=b", "#1?a=b", "#1?a=b", "%231%3Fa%3Db"},
                      EscapeCase{"A-Z_a.z~0", "A-Z_a.z~0", "A-Z_a.z~0", "A-Z_a.z~0"}),
    NameCases(&EscapeCase::input));

TEST(HtmlUrlPath, EncodesEachPartAndKeepsTheSlashes) {
  // Each part between slashes is encoded on its own, and the '/' and ".." stay as they are.
  EXPECT_EQ(UrlPath("fotos/Bild 1.jpg"), "fotos/Bild%201.jpg");
  EXPECT_EQ(UrlPath("../media/a&b/ü.png"), "../media/a%26b/%C3%BC.png");
  EXPECT_EQ(UrlPath("index.html"), "index.html");
}

TEST(HtmlAnchorName, IsAsciiAndMatchesTheFragmentOfALink) {
  EXPECT_EQ(AnchorName("Müller"), "M%C3%BCller");
  EXPECT_EQ(AnchorName("Müller"), UrlPart("Müller"));
  // An empty name gives "_", so an anchor is never empty.
  EXPECT_EQ(AnchorName(""), "_");
}

// A database text in a script string can end neither the string nor the
// script, and the file stays ASCII whatever the pages' character set.
struct TScriptCase {
  std::string name, text, literal;
};

class HtmlScriptStringTest : public testing::TestWithParam<TScriptCase> {};

TEST_P(HtmlScriptStringTest, IsAnAsciiLiteralThatEndsOnlyWhereItShould) {
  const std::string literal = ScriptString(GetParam().text);
  EXPECT_EQ(literal, GetParam().literal);
  // Every character must be printable ASCII, 0x20 to 0x7E.
  for (char c : literal) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << literal;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HtmlScriptStringTest,
    testing::Values(TScriptCase{"Plain", "Meier, Hans", "\"Meier, Hans\""},
                    TScriptCase{"Quote", "Ein \"Q\" und \\", "\"Ein \\u0022Q\\u0022 und \\\\\""},
                    TScriptCase{"EndOfScript", "</script><script>", "\"\\u003c/script\\u003e\\u003cscript\\u003e\""},
                    TScriptCase{"Ampersand", "A & B", "\"A \\u0026 B\""},
                    TScriptCase{"LineBreak", "a\nb", "\"a\\u000ab\""},
                    TScriptCase{"Umlaut", "Müller", "\"M\\u00fcller\""},
                    TScriptCase{"BeyondTheBasicPlane", "\xF0\x9F\x98\x80", "\"\\ud83d\\ude00\""},
                    TScriptCase{"LineSeparator", "\xE2\x80\xA8", "\"\\u2028\""}),
    NameCases(&TScriptCase::name));

TEST(HtmlPageEncoding, BytesAreCodePage1252WithReferencesForTheRest) {
  // "€" is 0x80 in 1252, "ü" 0xFC; "Ω" (U+03A9) and "𝄞" (U+1D11E) are not in 1252.
  const std::string bytes = EncodeHtmlPage("<p>€ ü Ω 𝄞</p>\nzwei\r\n", THtmlCharset::Windows1252);
  // Bare "\n" becomes "\r\n" while an existing "\r\n" is not doubled. Characters outside 1252
  // become decimal references: U+03A9 is 937, and U+1D11E is 119070.
  EXPECT_EQ(bytes, std::string("<p>\x80 \xFC &#937; &#119070;</p>\r\nzwei\r\n"));
  EXPECT_EQ(cp1252::ToUtf8(bytes), "<p>€ ü &#937; &#119070;</p>\r\nzwei\r\n");
}

TEST(HtmlPageEncoding, Utf8BytesStayAsTheyAreWithCrLfLineEnds) {
  // UTF-8 pages change only in their line ends.
  EXPECT_EQ(EncodeHtmlPage("<p>€ ü Ω 𝄞</p>\nzwei\r\n", THtmlCharset::Utf8), "<p>€ ü Ω 𝄞</p>\r\nzwei\r\n");
}

class HtmlFrameTest : public CoreTest {};

TEST_F(HtmlFrameTest, HeadDeclaresTheCharsetOfTheRunInProgress) {
  // While run exists, WritePageHead declares its character set. The next test, with no run, gets
  // utf-8.
  THtmlOutputRun run(dir.Path(), "Karteiblätter", THtmlCharset::Windows1252);
  THtmlPage page;
  WritePageHead(page, "Titel");
  EXPECT_NE(page.Text().find("<meta charset=\"windows-1252\">"), std::string::npos);
}

TEST_F(HtmlFrameTest, HeadDeclaresDoctypeCharsetViewportAndEscapesTheTitle) {
  THtmlPage page;
  WritePageHead(page, "Karteiblatt A&B<br>Hans <Meier>");
  const std::string& t = page.Text();
  EXPECT_EQ(t.rfind("<!DOCTYPE html>\n", 0), 0u);
  EXPECT_NE(t.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(t.find("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"), std::string::npos);
  // "<br>" in the title becomes a space, while the other markup is escaped.
  EXPECT_NE(t.find("<title>Karteiblatt A&amp;B Hans &lt;Meier&gt;</title>"), std::string::npos);
  EXPECT_NE(t.find("<link rel=\"stylesheet\" href=\"orvelin.css\">"), std::string::npos);
  EXPECT_EQ(t.find("<Meier>"), std::string::npos);
  // The head ends by opening the body: "<body>\n" is the last 7 characters.
  EXPECT_EQ(t.substr(t.size() - 7), "<body>\n");
}

TEST_F(HtmlFrameTest, FootShowsHomePageOnlyWhenSetAndEscapesTheUser) {
  THtmlPage with;
  // The fields are in order: home page URL, its link text, user, place and date. The URL's '&' is
  // escaped as in any attribute.
  WritePageFoot(with, {"https://example.org/?a=1&b=2", "Meine <Seite>", "Eva Ost", "Bern", "11.12.2026"});
  EXPECT_NE(with.Text().find("<a href=\"https://example.org/?a=1&amp;b=2\">Meine &lt;Seite&gt;</a>"),
            std::string::npos);
  EXPECT_NE(with.Text().find("Eva Ost, Bern"), std::string::npos);
  EXPECT_NE(with.Text().find("Erzeugt am 11.12.2026"), std::string::npos);
  EXPECT_EQ(with.Text().substr(with.Text().size() - 8), "</html>\n");

  THtmlPage without;
  // Without a URL, neither the link nor its text is written.
  WritePageFoot(without, {"", "Homepage", "Eva Ost", "", "11.12.2026"});
  EXPECT_EQ(without.Text().find("<a href"), std::string::npos);
  EXPECT_EQ(without.Text().find("Homepage"), std::string::npos);
}

TEST_F(HtmlFrameTest, FooterDateIsTheClocksDayInGermanForm) {
  // The fixture's clock stands at 2026-12-11 10:00 UTC.
  EXPECT_EQ(FooterDate(), "11.12.2026");
}

TEST(HtmlSpan, EmptyMarkupGivesNothingAndTheClassIsEscaped) {
  EXPECT_EQ(HtmlSpan("ort", ""), "");
  EXPECT_EQ(HtmlSpan("ort", "Bern"), "<span class=\"ort\">Bern</span>");
  // The class is escaped as an attribute, while the content is markup and is inserted as it
  // stands.
  EXPECT_EQ(HtmlSpan("a\"b", "x"), "<span class=\"a&quot;b\">x</span>");
}

}  // namespace

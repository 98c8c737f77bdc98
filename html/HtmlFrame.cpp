/*
 * Writes the frame every generated page shares into a THtmlPage. WritePageHead opens the document
 * through <body>, WritePageFoot closes it through </html>, and the helpers between them add
 * navigation, separators, spacer rows and spans. The head declares the current output run's
 * character set, or UTF-8 when no run is current, and NavigationLinks uses that run's menu when it
 * has one. Plain texts go through escaping; only markup arguments are written raw.
 */
#include "html/HtmlFrame.h"

#include <ctime>

#include "core/Clock.h"
#include "html/HtmlEscape.h"

namespace {

// The title without its line breaks, for <title> and the meta elements.
std::string PlainTitle(std::string_view title) {
  std::string out;
  std::size_t pos = 0;
  // Replaces each "<br>" with one blank, e.g. "Anna<br>Berg" becomes "Anna Berg". Only this exact
  // lowercase spelling is matched, so any other spelling stays text and is escaped later.
  while (pos < title.size()) {
    const std::size_t br = title.find("<br>", pos);
    if (br == std::string_view::npos) {
      out += title.substr(pos);
      break;
    }
    out += title.substr(pos, br - pos);
    out += ' ';
    pos = br + 4;
  }
  return out;
}

}  // namespace

void WritePageHead(THtmlPage& page, std::string_view title, std::string_view extraHeadMarkup,
                   std::string_view base) {
  const std::string plain = PlainTitle(title);
  page << "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"" << CharsetName(CurrentHtmlCharset()) << "\">\n";
  // Before every link, so that each starts from it.
  if (!base.empty()) {
    page << "<base href=\"";
    page.Url(base) << "\">\n";
  }
  page << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
  page.Plain(plain) << "</title>\n<meta name=\"description\" content=\"";
  page.Attr(plain) << "\">\n<meta name=\"keywords\" content=\"Genealogie, ";
  page.Attr(plain) << "\">\n<meta name=\"generator\" content=\"Orvelin\">\n<link rel=\"stylesheet\" href=\""
                   << kStyleSheetName << "\">\n";
  if (!extraHeadMarkup.empty()) page.Line(extraHeadMarkup);
  page << "</head>\n<body>\n";
}

void WritePageFoot(THtmlPage& page, const THtmlFooter& footer) {
  SeparatorLine(page);
  page.Line("<footer class=\"impressum\">");
  if (!footer.homePageUrl.empty()) {
    page << "<p><a href=\"";
    page.Attr(footer.homePageUrl) << "\">";
    // Without a link text the URL itself is shown.
    page.Plain(footer.homePageText.empty() ? footer.homePageUrl : footer.homePageText) << "</a></p>\n";
  }
  page << "<p>Diese Seite und sämtliche darauf enthaltene Information dürfen ohne Einverständnis des Autors";
  // The author and place line appears only when one of them is set, and the comma only when both
  // are.
  if (!footer.author.empty() || !footer.place.empty()) {
    page << "<br>";
    page.Plain(footer.author);
    if (!footer.author.empty() && !footer.place.empty()) page << ", ";
    page.Plain(footer.place);
  }
  page.Line(" nicht anderweitig verwendet oder weitergegeben werden.</p>");
  page << "<p class=\"erzeugt\"><i>Erzeugt am ";
  page.Plain(footer.date) << " mit Orvelin</i></p>\n</footer>\n</body>\n</html>\n";
}

void NavigationLinks(THtmlPage& page, std::string_view startPage) {
  const THtmlOutputRun* run = THtmlOutputRun::Current();
  if (run && !run->Menu().empty()) {
    page << run->MenuMarkup();
    return;
  }
  page << "<nav class=\"backHome\"><a href=\"javascript:history.back()\" class=\"backHome\">Zurück</a> <a href=\""
       << UrlPath(startPage) << "\" class=\"backHome\">Startseite</a></nav>\n";
}

void SeparatorLine(THtmlPage& page) { page.Line("<hr class=\"separator\">"); }

void SpacerRow(THtmlPage& page, int columns) {
  page << "<tr class=\"spacer\"><td colspan=\"" << columns << "\" class=\"spacer\"></td></tr>\n";
}

std::string HtmlSpan(std::string_view cssClass, std::string_view markup) {
  if (markup.empty()) return {};
  std::string out;
  // 22 is the fixed markup: 13 bytes of <span class=", 2 of the closing quote and bracket, and 7
  // of </span>. Escaping the class can still outgrow this.
  out.reserve(cssClass.size() + markup.size() + 22);
  out += "<span class=\"";
  AppendHtmlAttr(out, cssClass);
  out += "\">";
  out += markup;
  out += "</span>";
  return out;
}

std::string FooterDate() {
  const std::time_t t = TClock::to_time_t(Now());
  std::tm tm{};
  // localtime_r fills the caller's tm rather than a shared one. The 16-byte buffer holds the 10
  // characters of dd.mm.yyyy and the terminator.
  localtime_r(&t, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%d.%m.%Y", &tm);
  return buf;
}

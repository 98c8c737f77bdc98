/*
 * Checks a folder of written HTML pages without relying on the code that wrote them. Every .html
 * file under the folder is read as bytes and decoded to UTF-8, either as-is or from code page
 * 1252, depending on whether it declares UTF-8. The link checks walk each page's href and src
 * values through ForEachLocalLink, after resolving the page's base link. The markup checks go over
 * the element names, the nesting of tags and the ids. TidyMessages runs the external tidy program
 * with the same encoding choice.
 */
#include "tests/html/PageCheck.h"

#include <sys/wait.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "core/CodePage.h"
#include "core/TextFile.h"

namespace fs = std::filesystem;

namespace {

// Replaces each reference in the list below in turn. After a replacement the search resumes one
// past it, so "a &lt; b" becomes "a < b".
std::string Unescape(std::string s) {
  const std::pair<const char*, const char*> refs[] = {
      {"&amp;", "&"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}};
  for (const auto& [from, to] : refs)
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
      s.replace(at, std::string(from).size(), to);
  return s;
}

// A '%' turns the next two characters into one byte read as hex, so "a%20b" gives "a b". A '%'
// with fewer than two characters after it is kept as it stands.
std::string PercentDecode(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::vector<std::string> AttributeValues(const std::string& text, const std::string& name) {
  std::vector<std::string> values;
  // The leading space keeps a longer attribute name that ends in the name, such as data-href, from
  // matching. Each value runs up to the next double quote.
  const std::string open = " " + name + "=\"";
  for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
    const std::size_t start = at + open.size();
    values.push_back(text.substr(start, text.find('"', start) - start));
  }
  return values;
}

}  // namespace

// Only this exact lowercase spelling counts; any other page is decoded as code page 1252.
bool DeclaredUtf8(const std::string& bytes) { return bytes.find("<meta charset=\"utf-8\">") != std::string::npos; }

std::string DecodePage(const std::string& bytes) { return DeclaredUtf8(bytes) ? bytes : cp1252::ToUtf8(bytes); }

namespace {

// Every local link (href and src, web addresses and scripts left out) of
// every page of dir and its folders, unescaped: visit(page path, the folder
// the link starts from, link). A page's base link moves that folder.
void ForEachLocalLink(const std::string& dir,
                      const std::function<void(const fs::path&, const fs::path&, const std::string&)>& visit) {
  const std::string baseOpen = "<base href=\"";
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (e.path().extension() != ".html") continue;
    std::string text = DecodePage(ReadFileBytes(e.path().string()));
    fs::path from = e.path().parent_path();
    if (const std::size_t at = text.find(baseOpen); at != std::string::npos) {
      const std::size_t start = at + baseOpen.size();
      // The base href is resolved against the page's own folder after unescaping and
      // percent-decoding, so every link on the page starts from there.
      from = from / PercentDecode(Unescape(text.substr(start, text.find('"', start) - start)));
      // The base element itself is cut out, so its href is not visited as one of the page's links.
      text.erase(at, text.find('>', at) + 1 - at);
    }
    std::vector<std::string> links = AttributeValues(text, "href");
    for (const std::string& src : AttributeValues(text, "src")) links.push_back(src);
    for (const std::string& raw : links) {
      const std::string link = Unescape(raw);
      if (link.rfind("http:", 0) == 0 || link.rfind("https:", 0) == 0 || link.rfind("javascript:", 0) == 0) continue;
      visit(e.path(), from, link);
    }
  }
}

// The page's path from dir, as the checks name it.
std::string PageName(const std::string& dir, const fs::path& page) {
  fs::path root = fs::path(dir);
  // A dir that ends in a separator, such as "out/", has no filename; taking its parent ("out")
  // makes a page "out/a/b.html" come out as "a/b.html".
  if (!root.has_filename()) root = root.parent_path();
  return page.lexically_relative(root).generic_string();
}

}  // namespace

std::vector<std::string> BrokenLinks(const std::string& dir) {
  std::vector<std::string> broken;
  ForEachLocalLink(dir, [&](const fs::path& pagePath, const fs::path& from, const std::string& link) {
    const std::string page = PageName(dir, pagePath);
    const std::size_t hash = link.find('#');
    // With no '#', hash is npos and substr keeps the whole link.
    const std::string file = PercentDecode(link.substr(0, hash));
    // A lone fragment leads into the page itself only where no base link moved it.
    const fs::path target = file.empty() && from == pagePath.parent_path() ? pagePath : from / file;
    if (!fs::is_regular_file(target)) {
      broken.push_back(page + ": " + link);
      return;
    }
    if (hash == std::string::npos) return;
    // The fragment counts as found wherever id="fragment" occurs in the target's text, on any
    // element.
    const std::string targetText = cp1252::ToUtf8(ReadFileBytes(target.string()));
    if (targetText.find("id=\"" + link.substr(hash + 1) + "\"") == std::string::npos)
      broken.push_back(page + ": " + link);
  });
  return broken;
}

std::vector<std::string> LinksLeavingFolder(const std::string& dir) {
  std::vector<std::string> leaving;
  // Both sides are made weakly canonical, so ".." steps and symlinks are resolved before the
  // target is compared with the root.
  const fs::path root = fs::weakly_canonical(fs::path(dir));
  ForEachLocalLink(dir, [&](const fs::path& pagePath, const fs::path& from, const std::string& link) {
    const std::string file = PercentDecode(link.substr(0, link.find('#')));
    if (file.empty()) return;
    // Another scheme, an absolute path or one that climbs out.
    const bool scheme = file.find(':') != std::string::npos;
    const fs::path target = fs::weakly_canonical(from / file);
    // From out/sub, "../../x.html" gives "../x.html", which begins with ".." and is reported. A
    // target on another root gives an empty rel.
    const std::string rel = target.lexically_relative(root).generic_string();
    if (scheme || file.front() == '/' || rel.empty() || rel.rfind("..", 0) == 0)
      leaving.push_back(PageName(dir, pagePath) + ": " + link);
  });
  return leaving;
}

std::vector<std::string> ForeignElements(const std::string& text) {
  static const std::set<std::string> known = {
      "!DOCTYPE", "html",   "head",       "meta",  "title", "link", "body", "h1",   "h2",    "h3",     "h4", "div",
      "p",        "a",      "span",       "table", "tr",    "td",   "br",   "hr",   "nav",   "footer", "i",  "b",
      "img",      "figure", "figcaption", "ul",    "ol",    "li",   "sup",  "form", "label", "input", "base"};
  // The search page's own script, exactly so; any other script is foreign.
  static const std::string searchScript = "<script src=\"suche.js\"></script>";
  std::vector<std::string> foreign;
  // Every '<' is examined, including those inside comments. "<!--" yields the name "!", which is
  // not in the set and so is reported.
  for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    if (text.compare(at, searchScript.size(), searchScript) == 0) {
      // Moves at to the script's last character, so the loop's at + 1 resumes just after it.
      at += searchScript.size() - 1;
      continue;
    }
    std::size_t start = at + 1;
    if (start < text.size() && text[start] == '/') ++start;
    std::size_t end = start;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '!')) ++end;
    const std::string name = text.substr(start, end - start);
    // A '<' followed by no name character is reported by the 12 characters from the '<' on, so the
    // stray text can still be found.
    if (!known.count(name)) foreign.push_back(name.empty() ? text.substr(at, 12) : name);
  }
  return foreign;
}

// std::system gives 0 only when the shell ran tidy and it exited with 0.
bool TidyAvailable() { return std::system("tidy -v > /dev/null 2>&1") == 0; }

std::string TidyMessages(const std::string& path, int& status) {
  // Tidy is told the same encoding that DecodePage would choose for this file.
  const std::string encoding = DeclaredUtf8(ReadFileBytes(path)) ? "-utf8" : "-win1252";
  const std::string command = "tidy -e -q " + encoding + " \"" + path + "\" 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  const int rc = pclose(pipe);
  // A tidy ended by a signal gives status -1.
  status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

std::vector<std::string> PageNames(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.path().extension() == ".html") names.push_back(PageName(dir, e.path()));
  // The order of the directory walk is unspecified, so the names are sorted to give the callers a
  // stable order.
  std::sort(names.begin(), names.end());
  return names;
}

std::string PageText(const std::string& dir, const std::string& name) {
  std::string text = DecodePage(ReadFileBytes((fs::path(dir) / name).string()));
  // Removing carriage returns makes searches for "\n" in the text hold for pages written with
  // CRLF.
  std::erase(text, '\r');
  return text;
}

std::vector<std::string> MarkupFaults(const std::string& dir) {
  static const std::set<std::string> voids = {"meta", "link", "br", "hr", "img", "input", "base"};
  // A name must start with a letter, so doctypes and comments never match. Group 1 holds the '/'
  // of an end tag.
  static const std::regex tag(R"re(<(/?)([a-zA-Z][a-zA-Z0-9]*)[^>]*>)re");
  static const std::regex id(R"re(\sid="([^"]*)")re");
  std::vector<std::string> faults;
  for (const std::string& name : PageNames(dir)) {
    const std::string text = PageText(dir, name);
    if (text.rfind("<!DOCTYPE html>", 0) != 0) faults.push_back(name + ": kein <!DOCTYPE html>");
    std::vector<std::string> open;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it) {
      std::string element = (*it)[2];
      std::transform(element.begin(), element.end(), element.begin(), ::tolower);
      // Void elements are ignored in both their opening and closing forms and never enter the
      // stack.
      if (voids.count(element)) continue;
      if ((*it)[1] == "/") {
        if (open.empty() || open.back() != element) {
          faults.push_back(name + ": </" + element + "> schließt " +
                           (open.empty() ? "nichts" : "<" + open.back() + ">"));
          // The first mis-closed tag ends the scan of this page, since later reports would only
          // follow from it.
          break;
        }
        open.pop_back();
        continue;
      }
      const std::string parent = open.empty() ? "" : open.back();
      if ((element == "tr" && parent != "table") || (element == "td" && parent != "tr") ||
          (element == "li" && parent != "ol" && parent != "ul"))
        faults.push_back(name + ": <" + element + "> in <" + parent + ">");
      open.push_back(element);
    }
    // Only the innermost element that was left open is named.
    if (!open.empty() && faults.empty()) faults.push_back(name + ": <" + open.back() + "> nicht geschlossen");
    std::map<std::string, int> seen;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), id); it != std::sregex_iterator(); ++it)
      if (++seen[(*it)[1]] == 2) faults.push_back(name + ": id \"" + std::string((*it)[1]) + "\" doppelt");
  }
  return faults;
}

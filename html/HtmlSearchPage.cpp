/*
 * Builds the browser-side person search of a published site: FoldSearchName reduces names to the
 * lower-case spelling that the page's script also produces, so both sides compare the same text.
 * THtmlSearchFiles::Add files each person under every initial of its names. Once an initial's text
 * nears partBytes_, Flush writes it out as a numbered script file and starts an empty part. Finish
 * must come last: it flushes what is left, writes "suche.js" with the fold tables and the part
 * count per initial filled in, and writes the page whose form ids that script looks up.
 */
#include "html/HtmlSearchPage.h"

#include <map>
#include <set>
#include <utility>

#include "core/TextFile.h"
#include "core/Utf8.h"
#include "html/HtmlEscape.h"
#include "html/HtmlOutputRun.h"
#include "html/HtmlPage.h"

namespace {

// Names both the page ("suche.html") and every script of names ("suche-m.js"), so IsSearchFile,
// ScriptFile and the script's laden all build on it.
constexpr const char* kBase = "suche";
// Must equal the "_" that the script's anfang yields for a word that does not begin with a-z, or
// the page would ask for a file that was never written.
constexpr const char* kOtherInitial = "_";
// The page's own script, after the form it works on.
constexpr const char* kScriptFile = "suche.js";

// What U+00C0 to U+00FF fold to: the base letter, or '_' for a letter of its
// own (Æ, Ð, Ø, Þ, ß) and the two signs. The page folds with the same table.
constexpr const char kLatin1Fold[] = "aaaaaa_ceeeeiiii_nooooo__uuuuy__aaaaaa_ceeeeiiii_nooooo__uuuuy_y";

// The umlauts and ß as the program's searches spell them, so that "Mueller"
// finds Müller on the site too.
constexpr std::pair<char32_t, const char*> kGermanFold[] = {{U'ä', "ae"}, {U'Ä', "ae"}, {U'ö', "oe"}, {U'Ö', "oe"},
                                                            {U'ü', "ue"}, {U'Ü', "ue"}, {U'ß', "ss"}, {U'ẞ', "ss"}};

// Beyond Latin-1 a character stays as it is, in the page as here.
std::string FoldChar(char32_t cp) {
  // Only ASCII capitals are lowered here; other ASCII passes through unchanged at the end, as the
  // script does for n < 128.
  if (cp >= 'A' && cp <= 'Z') return std::string(1, static_cast<char>(cp - 'A' + 'a'));
  // Checked before the Latin-1 table, so ä, ö, ü and ß give two letters ('Ü' gives "ue") instead
  // of their table entry.
  for (const auto& [letter, spelt] : kGermanFold)
    if (cp == letter) return spelt;
  // Only code points 0xC0 to 0xFF index the table; cp - 0xC0 therefore stays within its 64
  // entries.
  if (cp >= 0xC0 && cp <= 0xFF) {
    if (kLatin1Fold[cp - 0xC0] != '_') return std::string(1, kLatin1Fold[cp - 0xC0]);
    // A '_' entry at or below 0xDE, other than 0xD7, becomes the lower-case letter 0x20 above it;
    // the remaining '_' cases keep the character itself.
    if (cp <= 0xDE && cp != 0xD7) return utf8::FromCodePoint(cp + 0x20);  // Æ Ð Ø Þ in lower case
  }
  return utf8::FromCodePoint(cp);
}

// An empty word has no first byte and counts as '\0', so it falls to "_" like any non-letter
// start.
std::string Initial(const std::string& folded) {
  const char c = folded.empty() ? '\0' : folded.front();
  return c >= 'a' && c <= 'z' ? std::string(1, c) : kOtherInitial;
}

// Part 1 is "suche-m.js", part 2 "suche-m-2.js".
std::string ScriptFile(const std::string& initial, int part) {
  return std::string(kBase) + "-" + initial + (part > 1 ? "-" + std::to_string(part) : "") + ".js";
}

std::string PartHead(const std::string& initial, int part) {
  // Each file, once loaded, calls the script's teil with its initial and part number, and teil
  // keeps the parts in that order. The head and kPartFoot wrap the rows into that call.
  return "OrvelinSuche.teil(" + ScriptString(initial) + "," + std::to_string(part) + ",[\n";
}
constexpr std::string_view kPartFoot = "\n]);\n";

// The page's script: folds the typed words as FoldSearchName does, loads the
// files of their initials (every part of one at once, the persons in the
// parts' order once all are there) and lists every person whose names begin
// with all of them and whose years agree (five years either way).
constexpr const char* kScript = R"(
var OrvelinSuche = (function () {
  var fold = FOLD, deutsch = GERMAN, anzahl = PARTS, teile = {}, stuecke = {}, wartend = {};
  function falten(t) {
    var r = "";
    for (var i = 0; i < t.length; i++) {
      var c = t.charAt(i), n = t.charCodeAt(i);
      if (deutsch.hasOwnProperty(c)) r += deutsch[c];
      else if (n >= 0xC0 && n <= 0xFF) {
        var f = fold.charAt(n - 0xC0);
        r += f !== "_" ? f : n <= 0xDE && n !== 0xD7 ? String.fromCharCode(n + 0x20) : c;
      } else r += n < 128 ? c.toLowerCase() : c;
    }
    return r;
  }
  function anfang(w) { var c = w.charAt(0); return c >= "a" && c <= "z" ? c : "_"; }
  function jahr(id) { var v = parseInt(document.getElementById(id).value, 10); return isNaN(v) ? 0 : v; }
  function passt(p, woerter, geboren, gestorben) {
    var namen = " " + p[1];
    for (var i = 0; i < woerter.length; i++) if (namen.indexOf(" " + woerter[i]) < 0) return false;
    if (geboren && (!p[2] || Math.abs(p[2] - geboren) > 5)) return false;
    if (gestorben && (!p[3] || Math.abs(p[3] - gestorben) > 5)) return false;
    return true;
  }
  function suchen() {
    var woerter = falten(document.getElementById("name").value).split(/\s+/).filter(function (w) { return w; });
    var liste = document.getElementById("treffer"), info = document.getElementById("info");
    while (liste.firstChild) liste.removeChild(liste.firstChild);
    info.textContent = "";
    if (!woerter.length) return;
    var a = anfang(woerter[0]);
    for (var i = 1; i < woerter.length; i++) if (teile[anfang(woerter[i])]) a = anfang(woerter[i]);
    if (!teile[a] && !anzahl[a]) teile[a] = [];
    if (!teile[a]) {
      if (!wartend[a]) {
        wartend[a] = true;
        stuecke[a] = [];
        for (var k = 1; k <= anzahl[a]; k++) laden(a, k);
      }
      info.textContent = "Namen werden geladen ...";
      return;
    }
    var geboren = jahr("geboren"), gestorben = jahr("gestorben"), n = 0;
    teile[a].forEach(function (p) {
      if (!passt(p, woerter, geboren, gestorben)) return;
      if (++n > 200) return;
      var li = document.createElement("li"), link = document.createElement("a");
      link.href = p[4];
      link.textContent = p[0];
      li.appendChild(link);
      liste.appendChild(li);
    });
    info.textContent = n === 0 ? "Keine Person gefunden." : n > 200 ? n + " Personen gefunden, die ersten 200:" : n + (n === 1 ? " Person gefunden:" : " Personen gefunden:");
  }
  function laden(a, k) {
    var s = document.createElement("script");
    s.src = "suche-" + a + (k > 1 ? "-" + k : "") + ".js";
    s.onerror = function () { teil(a, k, []); };
    document.head.appendChild(s);
  }
  function teil(a, k, personen) {
    var da = stuecke[a];
    if (!da || da[k - 1]) return;
    da[k - 1] = personen;
    for (var i = 0; i < anzahl[a]; i++) if (!da[i]) return;
    teile[a] = [].concat.apply([], da);
    suchen();
  }
  return {
    teil: teil,
    suchen: suchen
  };
})();
document.getElementById("suche").addEventListener("submit", function (e) { e.preventDefault(); OrvelinSuche.suchen(); });
["name", "geboren", "gestorben"].forEach(function (id) {
  var feld = document.getElementById(id);
  feld.addEventListener("input", function () { OrvelinSuche.suchen(); });
  // A link may carry the search: suche.html#name=meier&geboren=1880.
  var wert = new URLSearchParams(location.hash.slice(1)).get(id);
  if (wert) feld.value = wert;
});
OrvelinSuche.suchen();
)";

}  // namespace

// With extension "html" this is "suche.html".
std::string SearchPageFile(const std::string& extension) { return std::string(kBase) + "." + extension; }

bool IsSearchFile(const std::string& name, const std::string& extension) {
  // The fixed script "suche.js" is matched first, because the prefix test below would reject it:
  // it has no '-' after "suche".
  if (name == SearchPageFile(extension) || name == kScriptFile) return true;
  // "suche-m.js", "suche-_.js", "suche-m-12.js".
  const std::string prefix = std::string(kBase) + "-";
  // The shortest name is the prefix, one initial and ".js": 6 + 1 + 3 = 10 bytes.
  if (name.size() < prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - 3, 3, ".js") != 0)
    return false;
  const char c = name[prefix.size()];
  if ((c < 'a' || c > 'z') && c != '_') return false;
  // Whatever lies between the initial and ".js". For "suche-m-12.js" this is "-12", which passes;
  // for "suche-m.js" it is empty; "suche-m-.js" gives "-" and fails the size test.
  const std::string part = name.substr(prefix.size() + 1, name.size() - prefix.size() - 4);
  if (part.empty()) return true;
  if (part.size() < 2 || part[0] != '-') return false;
  for (std::size_t i = 1; i < part.size(); ++i)
    if (part[i] < '0' || part[i] > '9') return false;
  return true;
}

std::string FoldSearchName(const std::string& name) {
  std::string out;
  // utf8::Next moves pos past one character, so "Müller" folds character by character to
  // "mueller".
  for (std::size_t pos = 0; pos < name.size();) out += FoldChar(utf8::Next(name, pos));
  return out;
}

THtmlSearchFiles::THtmlSearchFiles(std::string dir, std::size_t partBytes)
    : dir_(std::move(dir)), partBytes_(partBytes) {}

void THtmlSearchFiles::Add(const THtmlSearchEntry& e) {
  // A person once per initial of its names.
  const std::string folded = FoldSearchName(e.names);
  // A set, so a person whose names share an initial ("Hans Heinrich") is written once to that
  // initial's files.
  std::set<std::string> initials;
  std::string words;
  for (std::size_t start = 0; start < folded.size();) {
    // Splitting only on single blanks leaves empty runs between repeated blanks, which the next
    // check skips, so words gets exactly one blank between names.
    std::size_t end = folded.find(' ', start);
    if (end == std::string::npos) end = folded.size();
    if (end > start) {
      initials.insert(Initial(folded.substr(start, end - start)));
      words += (words.empty() ? "" : " ") + folded.substr(start, end - start);
    }
    start = end + 1;
  }
  // The row's five fields are read by the script as p[0] (shown), p[1] (words), p[2] and p[3]
  // (years, 0 meaning none) and p[4] (link). Their order must stay as it is.
  const std::string row = "[" + ScriptString(e.shown) + "," + ScriptString(words) + "," + std::to_string(e.born) +
                          "," + std::to_string(e.died) + "," + ScriptString(e.file) + "]";
  for (const std::string& initial : initials) {
    TInitial& part = initials_[initial];
    // The frame is measured for the part number this part will get when flushed, since a longer
    // number makes a longer head.
    const std::size_t frame = PartHead(initial, part.parts + 1).size() + kPartFoot.size();
    // The new row goes into a fresh part when the finished file would reach partBytes_. For
    // example, with 1000 bytes, a 40-byte frame, 900 bytes of rows, 2 for ",\n" and a 70-byte row,
    // 1012 ≥ 1000 forces a flush. A part that is still empty always takes the row, however large.
    if (!part.rows.empty() && frame + part.rows.size() + 2 + row.size() >= partBytes_) Flush(initial, part);
    part.rows += (part.rows.empty() ? "" : ",\n") + row;
  }
}

void THtmlSearchFiles::Flush(const std::string& initial, TInitial& part) {
  // Counting up first numbers the files from 1, which ScriptFile writes without a suffix.
  ++part.parts;
  std::string text = PartHead(initial, part.parts);
  text += part.rows;
  text += kPartFoot;
  SaveHtmlFile(dir_ + ScriptFile(initial, part.parts), text);
  // Swapping with an empty string hands the old buffer to the temporary, which frees it. clear()
  // would keep the capacity, so every initial would go on holding a part's worth of memory.
  std::string().swap(part.rows);
}

int THtmlSearchFiles::Finish(const std::string& title, const THtmlFooter& footer, const std::string& extension,
                             const std::string& startPage) {
  std::string parts;
  // Every entry received at least one row in Add, so each initial ends with at least one part. The
  // script's anzahl needs that count to know when all parts are in.
  for (auto& [initial, part] : initials_) {
    if (!part.rows.empty()) Flush(initial, part);
    parts += (parts.empty() ? "" : ",") + ScriptString(initial) + ":" + std::to_string(part.parts);
  }
  std::string script = kScript;
  // Each placeholder must appear once in kScript and nowhere before its own spot, because find
  // takes the first match. A missing placeholder makes find return npos, and replace throws.
  script.replace(script.find("FOLD"), 4, ScriptString(kLatin1Fold));
  std::string german;
  for (const auto& [letter, spelt] : kGermanFold)
    german += (german.empty() ? "" : ",") + ScriptString(utf8::FromCodePoint(letter)) + ":" + ScriptString(spelt);
  script.replace(script.find("GERMAN"), 6, "{" + german + "}");
  script.replace(script.find("PARTS"), 5, "{" + parts + "}");
  SaveHtmlFile(dir_ + kScriptFile, script);
  THtmlPage page;
  WritePageHead(page, "Suche " + title);
  page << "<h1 class=\"verzeichnistitle\">" << HtmlText("Suche " + title) << "</h1>\n";
  NavigationLinks(page, startPage);
  // The ids suche, name, geboren, gestorben, info and treffer are the ones the script looks up, so
  // renaming any of them here stops the search.
  page.Line("<form id=\"suche\" class=\"suche\">");
  page.Line("<label for=\"name\">Name:</label> <input id=\"name\" type=\"search\" size=\"30\" autofocus>");
  page.Line("<label for=\"geboren\">geboren um:</label> <input id=\"geboren\" type=\"number\" min=\"1\" max=\"2999\">");
  page.Line(
      "<label for=\"gestorben\">gestorben um:</label> <input id=\"gestorben\" type=\"number\" min=\"1\" max=\"2999\">");
  page.Line("<input type=\"submit\" value=\"Suchen\">");
  page.Line("</form>");
  page.Line("<p id=\"info\"></p>");
  page.Line("<ul id=\"treffer\" class=\"treffer\"></ul>");
  // Placed after the form because the script attaches its listeners and runs its first search as
  // soon as it loads.
  page << "<script src=\"" << kScriptFile << "\"></script>\n";
  NavigationLinks(page, startPage);
  WritePageFoot(page, footer);
  page.Save(dir_ + SearchPageFile(extension));
  // A single page is written whatever the number of persons; the script files are not counted.
  return 1;
}

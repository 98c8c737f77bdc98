/*
 * Reads a GEDCOM 7.0 structure grammar into named rules and checks parsed records against it,
 * collecting one German fault text per problem. The constructor turns each rule into a list of
 * alternatives, each a tree of tag entries nested by level. Expand flattens rule references into
 * plain tag entries and adjusts their counts. Check fills kinds_ (xref to record tag) before
 * anything else, then runs CheckLine on each record: CheckPayload tests the value, and
 * CheckChildren matches child lines to the expanded entries, recursing through CheckLine.
 * CheckPayload reads kinds_, so it only gives sound pointer results during Check.
 */
#include "tests/exchange/gedcom/Ged7Grammar.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>

#include "exchange/gedcom/Ged7Dates.h"
#include "tests/exchange/gedcom/ExchangeTestSupport.h"

namespace {

// Blank, tab and carriage return are cut from both ends, so "  ab \r" gives "ab"; an all-blank or
// empty input gives "".
std::string Trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// True only for "@X…@" with exactly two '@', one at each end, and a second character that is not
// '@'. "@I1@" passes; "@@", "@@Zeichen" and "@a@b@" do not, so escaped text starting with "@@" is
// not taken for a pointer.
bool IsPointerValue(const std::string& v) {
  return v.size() >= 3 && v.front() == '@' && v.back() == '@' && v[1] != '@' && v.find('@', 1) == v.size() - 1;
}

// Enumeration values must be non-empty and use only A–Z, 0–9 and '_', so "FRIEND" passes and
// "Friend" fails.
bool Upper(const std::string& v) {
  if (v.empty()) return false;
  for (char c : v)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// The prefix of every fault about a line, for example "Zeile 12 (NAME): ".
std::string At(const TGedLine& line) { return "Zeile " + std::to_string(line.line) + " (" + line.tag + "): "; }

}  // namespace

TGed7Grammar::TGed7Grammar(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  // "n TAG <Payload> {0:M} g7:URI", "+2 <<RULE>> {1:1}", "n @XREF:FAM@ FAM {1:1} ..."
  const std::regex item(R"(^\s*(n|\+(\d+))\s+(.*?)\s*\{(\d+):(\d+|M)\}.*$)");
  std::string name, text;
  std::vector<std::vector<TGed7Rule>>* alternatives = nullptr;
  while (std::getline(in, text)) {
    text = Trimmed(text);
    if (text.empty()) continue;
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ":=") == 0) {
      name = Trimmed(text.substr(0, text.size() - 2));
      // A name that appears again gets a further alternative appended to its existing list rather
      // than replacing it.
      alternatives = &rules_[name];
      alternatives->emplace_back();
      continue;
    }
    // Lines before the first "NAME :=" heading belong to no rule and are skipped, as are lines the
    // item pattern does not match.
    if (!alternatives) continue;
    if (text == "[" || text == "]") continue;
    if (text == "|") {
      alternatives->emplace_back();
      continue;
    }
    std::smatch m;
    if (!std::regex_match(text, m, item)) continue;
    TGed7Rule rule;
    // "n" is level 0 and "+k" is level k, so "+2 <<RULE>> {1:1}" has level 2, min 1 and max 1.
    const int level = m[1] == "n" ? 0 : std::stoi(m[2]);
    rule.min = std::stoi(m[4]);
    // "M" means any number and is stored as -1.
    rule.max = m[5] == "M" ? -1 : std::stoi(m[5]);
    std::string body = m[3];
    // "<<NOTE_STRUCTURE>>" becomes a reference with an empty tag, to be resolved by Expand.
    if (body.rfind("<<", 0) == 0) {
      rule.rule = body.substr(2, body.find(">>") - 2);
    } else {
      // "@XREF:FAM@ FAM" is reduced to "FAM", so a record's own identifier does not become its
      // tag.
      if (body.rfind("@XREF:", 0) == 0) body = Trimmed(body.substr(body.find('@', 1) + 1));
      const std::size_t blank = body.find(' ');
      rule.tag = body.substr(0, blank);
      // "NAME <PersonalName>" gives tag "NAME" and payload "<PersonalName>"; a lone tag gets an
      // empty payload, which means no value is allowed.
      rule.payload = blank == std::string::npos ? "" : Trimmed(body.substr(blank + 1));
    }
    std::vector<TGed7Rule>* into = &alternatives->back();
    // A level-k entry goes into the children of the last entry k levels deep in the current
    // alternative.
    for (int l = 0; l < level; ++l) into = &into->back().children;
    into->push_back(std::move(rule));
  }
}

// Tag entries are copied as they are. A reference is replaced by the expanded entries of all its
// alternatives, one after another, and an unknown rule name adds nothing. When the rule has
// several alternatives, each entry gets min 0 and the max of the reference. When it has one
// alternative of one entry, that entry takes the reference's min and max. When it has one
// alternative of several entries, they keep their own counts. For example, "<<X>> {1:1}" with X =
// A | B gives A {0:1} and B {0:1}.
void TGed7Grammar::Expand(const std::vector<TGed7Rule>& items, std::vector<TGed7Rule>& out) const {
  for (const TGed7Rule& item : items) {
    if (item.rule.empty()) {
      out.push_back(item);
      continue;
    }
    const auto found = rules_.find(item.rule);
    if (found == rules_.end()) continue;
    const auto& alternatives = found->second;
    for (const auto& alternative : alternatives) {
      std::vector<TGed7Rule> parts;
      Expand(alternative, parts);
      // A rule of one structure (or of alternatives) stands where it is
      // named, as often as named there; a rule of several keeps theirs.
      const bool single = alternatives.size() > 1 || alternative.size() == 1;
      for (TGed7Rule& p : parts) {
        if (single) {
          p.min = alternatives.size() > 1 ? 0 : item.min;
          p.max = item.max;
        }
        out.push_back(std::move(p));
      }
    }
  }
}

// Wraps the name in a reference {0:M}, so its entries are expanded with the same count rules as a
// reference inside a structure.
std::vector<TGed7Rule> TGed7Grammar::Expanded(const std::string& rule) const {
  TGed7Rule ref;
  ref.rule = rule;
  ref.min = 0;
  ref.max = -1;
  std::vector<TGed7Rule> out;
  Expand({ref}, out);
  return out;
}

// The tests run in order, and each earlier one returns. An empty pattern forbids a value, and
// "[Y|<NULL>]" allows only Y or nothing. Pointer patterns accept "@VOID@" for any kind; otherwise
// the pointer must name a record of the right kind in kinds_. A pointer-shaped value in a text
// field is reported, and the checks below still run. Dates and ages may be empty. Any other
// pattern needs a value, and patterns not listed here, such as "<Text>", get no further test.
void TGed7Grammar::CheckPayload(const TGedLine& line, const TGed7Rule& rule, std::vector<std::string>& faults) const {
  const std::string& v = line.value;
  const std::string& p = rule.payload;
  if (p.empty()) {
    if (!v.empty()) faults.push_back(At(line) + "ein Wert, wo keiner stehen darf: " + v);
    return;
  }
  if (p == "[Y|<NULL>]") {
    if (!v.empty() && v != "Y") faults.push_back(At(line) + "nur Y oder nichts erlaubt: " + v);
    return;
  }
  if (p.rfind("@<XREF:", 0) == 0) {
    // For "@<XREF:INDI>@", the text starts at index 7 and '>' stands at index 11, giving "INDI".
    const std::string kind = p.substr(7, p.find('>') - 7);
    if (!IsPointerValue(v)) faults.push_back(At(line) + "kein Verweis: " + v);
    else if (v != "@VOID@" && kinds_.count(v) == 0) faults.push_back(At(line) + "Verweis ins Leere: " + v);
    else if (v != "@VOID@" && kinds_.at(v) != kind) faults.push_back(At(line) + v + " ist kein " + kind);
    return;
  }
  if (IsPointerValue(v)) faults.push_back(At(line) + "ein Verweis statt eines Textes: " + v);
  if (p == "<DateValue>") {
    if (!IsGed7Date(v)) faults.push_back(At(line) + "kein Datum: " + v);
    return;
  }
  if (p == "<Age>") {
    if (!IsGed7Age(v)) faults.push_back(At(line) + "kein Alter: " + v);
    return;
  }
  if (v.empty()) {
    faults.push_back(At(line) + "ohne Wert");
    return;
  }
  if (p == "<DateExact>") {
    // An exact date is a valid date with exactly two blanks that starts with a digit, such as "5
    // MAY 1900".
    if (!IsGed7Date(v) || std::count(v.begin(), v.end(), ' ') != 2 || !(v[0] >= '0' && v[0] <= '9'))
      faults.push_back(At(line) + "kein genaues Datum: " + v);
  } else if (p == "<DatePeriod>") {
    // A period is a valid date that starts with FROM or TO.
    if (!IsGed7Date(v) || !(v.rfind("FROM", 0) == 0 || v.rfind("TO", 0) == 0))
      faults.push_back(At(line) + "kein Zeitraum: " + v);
  } else if (p == "<Enum>") {
    if (!Upper(v)) faults.push_back(At(line) + "kein Aufzählungswert: " + v);
  } else if (p == "<Integer>") {
    if (v.find_first_not_of("0123456789") != std::string::npos) faults.push_back(At(line) + "keine Zahl: " + v);
  } else if (p == "<MediaType>") {
    // A type/subtype pair, optionally followed by ";" and parameters, such as "text/html" or
    // "image/jpeg".
    if (!std::regex_match(v, std::regex(R"([A-Za-z0-9!#$&^_.+-]+/[A-Za-z0-9!#$&^_.+-]+(;.*)?)")))
      faults.push_back(At(line) + "kein Medientyp: " + v);
  } else if (p == "<FilePath>") {
    // Blanks and backslashes are refused, so "fotos/Anna%20Berg.jpg" passes.
    if (v.find_first_of(" \\") != std::string::npos) faults.push_back(At(line) + "keine URI: " + v);
  } else if (p == "<TagDef>") {
    if (!std::regex_match(v, std::regex(R"(_[A-Z0-9_]+ [A-Za-z][A-Za-z0-9+.-]*:\S+)")))
      faults.push_back(At(line) + "keine Erweiterung mit URI: " + v);
  }
}

void TGed7Grammar::CheckLine(const TGedLine& line, const TGed7Rule& rule, std::vector<std::string>& faults) const {
  CheckPayload(line, rule, faults);
  std::vector<TGed7Rule> allowed;
  // Child entries may themselves be references, so they are expanded for each line that is
  // checked.
  Expand(rule.children, allowed);
  CheckChildren(line, allowed, faults);
}

// Children whose tag starts with '_' are neither checked nor counted. Any other child is checked
// against the first allowed entry with its tag, and a child without such an entry is reported.
// Counts are then compared per tag, using only the first entry of each tag. A missing entry is
// reported when its min exceeds the count, and a max of -1 never limits the count.
void TGed7Grammar::CheckChildren(const TGedLine& line, const std::vector<TGed7Rule>& allowed,
                                 std::vector<std::string>& faults) const {
  std::map<std::string, int> count;
  for (const TGedLine& c : line.children) {
    if (c.tag.size() > 1 && c.tag[0] == '_') continue;  // an extension: its lines are its own
    if (c.Is("CONC")) {
      faults.push_back(At(c) + "CONC gibt es in 7.0 nicht");
      continue;
    }
    const TGed7Rule* rule = nullptr;
    for (const TGed7Rule& r : allowed)
      if (r.tag == c.tag) {
        rule = &r;
        break;
      }
    if (!rule) {
      faults.push_back(At(c) + "darf nicht unter " + line.tag + " stehen");
      continue;
    }
    ++count[c.tag];
    CheckLine(c, *rule, faults);
  }
  std::map<std::string, bool> seen;
  for (const TGed7Rule& r : allowed) {
    if (seen[r.tag]) continue;
    seen[r.tag] = true;
    // Operator [] yields 0 for tags that never occurred, so a required tag with no lines is
    // reported as missing.
    const int n = count[r.tag];
    if (n < r.min) faults.push_back(At(line) + r.tag + " fehlt");
    if (r.max >= 0 && n > r.max)
      faults.push_back(At(line) + r.tag + " steht " + std::to_string(n) + "-mal, erlaubt " + std::to_string(r.max));
  }
}

std::vector<std::string> TGed7Grammar::Check(const std::vector<TGedRecord>& records) const {
  std::vector<std::string> faults;
  // Filling kinds_ before any line is checked lets a pointer refer to a record that comes later in
  // the file. When two records share an xref, the later one wins.
  kinds_.clear();
  for (const TGedRecord& r : records)
    if (!r.xref.empty()) kinds_[r.xref] = r.tag;
  if (records.empty() || !records.front().Is("HEAD")) faults.push_back("Die Datei beginnt nicht mit HEAD");
  if (records.empty() || !records.back().Is("TRLR")) faults.push_back("Die Datei endet nicht mit TRLR");
  // Dataset: the header, the records, the trailer.
  std::vector<TGed7Rule> header = Expanded("HEADER");
  std::vector<TGed7Rule> record = Expanded("RECORD");
  for (const TGedRecord& r : records) {
    if (r.Is("TRLR")) {
      if (!r.children.empty() || !r.value.empty()) faults.push_back(At(r) + "TRLR hat Zeilen");
      continue;
    }
    // Extension records are skipped whole.
    if (r.tag.size() > 1 && r.tag[0] == '_') continue;
    const std::vector<TGed7Rule>& from = r.Is("HEAD") ? header : record;
    const TGed7Rule* rule = nullptr;
    for (const TGed7Rule& x : from)
      if (x.tag == r.tag) rule = &x;
    if (!rule) {
      faults.push_back(At(r) + "kein Datensatz von 7.0");
      continue;
    }
    // HEAD must have no identifier and every other record must have one, so either mismatch is
    // reported.
    if (r.Is("HEAD") == !r.xref.empty()) faults.push_back(At(r) + "Kennung falsch");
    CheckLine(r, *rule, faults);
  }
  return faults;
}

std::string Ged7GrammarFaults(const std::string& sevenText) {
  const std::string grammar = Gedcom7Dir() + "/standard/grammar.gedstruct";
  // Without the grammar file the result is "", so callers cannot tell a missing grammar from a
  // file without faults. Problems found while reading the text are gathered but not returned; each
  // fault ends with a newline.
  if (!std::filesystem::exists(grammar)) return {};
  TProblems problems;
  std::string faults;
  for (const std::string& f : TGed7Grammar(grammar).Check(ReadAll(sevenText, problems))) faults += f + "\n";
  return faults;
}

/*
 * Builds a GEDCOM file from a seeded TRandom in two passes. The first pass plans every person and
 * family in memory: sex, birth year, surname, parent family and marriage. The second pass writes
 * the header, the INDI records, the FAM records, the SOUR records (only when citing source
 * records) and the trailer through TGedWriter. Both passes draw from the same generator, so the
 * file depends only on the size settings. Person and family ids are vector indices starting at 1,
 * which lets 0 mean none.
 */
#include "bench/SyntheticGedcom.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <vector>

#include "core/Errors.h"
#include "core/Sex.h"
#include "exchange/gedcom/GedcomWriter.h"

namespace {

// Name, place and occupation pools in UTF-8 with umlauts; TRandom::Pick draws uniformly from them.
const std::vector<const char*> kMen = {"Johann", "Jörg",   "Franz",  "Karl",     "Heinrich", "Friedrich", "Wilhelm",
                                       "Georg",  "Jakob",  "Jürgen", "Anton",    "Michael",  "Andreas",   "Hans",
                                       "Ulrich", "Ludwig", "Martin", "Matthäus", "Konrad",   "Günther"};
const std::vector<const char*> kWomen = {"Maria",   "Anna",      "Elisabeth", "Katharina", "Margarethe",
                                         "Barbara", "Magdalena", "Theresia",  "Johanna",   "Franziska",
                                         "Sophie",  "Ursula",    "Agnes",     "Dorothea",  "Rosina",
                                         "Jülie",   "Klara",     "Käthe",     "Brünhilde", "Lötte"};
const std::vector<const char*> kSurnames = {
    "Müller",  "Schmidt", "Schneider", "Fischer",  "Weber",  "Meyer",  "Wagner",   "Becker",  "Schulz",  "Hoffmann",
    "Schäfer", "Koch",    "Bauer",     "Richter",  "Klein",  "Wolf",   "Schröder", "Neumann", "Schwarz", "Zimmermann",
    "Braun",   "Krüger",  "Hofmann",   "Hartmann", "Lange",  "Köhler", "König",    "Jäger",   "Böhm",    "Weiß",
    "Groß",    "Möller",  "Günther",   "Kühn",     "Krämer", "Fuß",    "Dürr",     "Höfer",   "Näf",     "Blöchlinger"};
// Also sets the number of source records, one per place: @S1@ to @S20@.
const std::vector<const char*> kPlaces = {
    "München",    "Nürnberg",         "Würzburg", "Zürich", "Bern",   "Köln",     "Düsseldorf",
    "Lübeck",     "Göttingen",        "Tübingen", "Fürth",  "Passau", "Brügg",    "Wädenswil",
    "St. Gallen", "Österreich, Graz", "Linz",     "Basel",  "Füssen", "Straubing"};
const std::vector<const char*> kOccupations = {"Bauer",      "Bäcker",  "Müller",  "Schmied", "Lehrerin", "Pfarrer",
                                               "Tagelöhner", "Gärtner", "Näherin", "Küfer",   "Wirt",     "Kaufmann"};
// Five of the nine entries are empty, so Below(9) leaves 5 in 9 dates unqualified and gives ABT,
// BEF, AFT or EST 1 in 9 each; the trailing space separates the qualifier from the date.
const char* const kQualifiers[] = {"", "", "", "", "", "ABT ", "BEF ", "AFT ", "EST "};
const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// A citation of one of the source records (one per place), its page and
// quality taken from n, so that it draws nothing.
void CiteSource(TGedWriter& w, int level, int n) {
  // For n = 45 this cites @S6@ (45 % 20 + 1), page "S. 46, Nr. 9", and QUAY 1; quality always
  // stays within 0 to 3.
  w.Line(level, "SOUR", "@S" + std::to_string(n % static_cast<int>(kPlaces.size()) + 1) + "@");
  w.Line(level + 1, "PAGE", "S. " + std::to_string(n % 700 + 1) + ", Nr. " + std::to_string(n % 37 + 1));
  w.Line(level + 1, "QUAY", std::to_string(n % 4));
}

// year is the birth year; surname points into kSurnames or at the father's plan and is never
// owned.
struct TPersonPlan {
  int sex = sexMale;
  const char* surname = "";
  int year = 0;
  int famc = 0;           // 0: no parents in the file
  std::vector<int> fams;  // families as husband or wife
};

// year is the marriage year; husband and wife are person ids.
struct TFamilyPlan {
  int husband = 0, wife = 0;
  int year = 0;
  std::vector<int> children;
};

class TRandom {
 public:
  explicit TRandom(unsigned seed) : rng_(seed) {}
  // Returns 0 to n - 1 inclusive; n must be at least 1, as the distribution needs a <= b.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  template <class T>
  const T& Pick(const std::vector<T>& v) {
    // v must not be empty.
    return v[static_cast<std::size_t>(Below(static_cast<int>(v.size())))];
  }

 private:
  std::mt19937 rng_;
};

// The day stays within 1 to 28, so every month is valid; for example qualifier "ABT ", day 5, MAR
// and 1723 give "ABT 5 MAR 1723". Shape 0 (year only) and shape 1 (month and year) come 1 in 4
// each, and the full date comes 1 in 2.
std::string Date(TRandom& r, int year) {
  char buf[48];
  const char* q = kQualifiers[r.Below(9)];
  switch (r.Below(4)) {
    case 0: std::snprintf(buf, sizeof buf, "%s%d", q, year); break;
    case 1: std::snprintf(buf, sizeof buf, "%s%s %d", q, kMonths[r.Below(12)], year); break;
    default: std::snprintf(buf, sizeof buf, "%s%d %s %d", q, 1 + r.Below(28), kMonths[r.Below(12)], year); break;
  }
  return buf;
}

}  // namespace

TSyntheticGedcomCounts WriteSyntheticGedcom(const std::string& path, const TSyntheticGedcomSize& size) {
  TRandom r(size.seed);
  const int n = size.persons;
  // One extra slot so that ids index directly; slot 0 stays unused.
  std::vector<TPersonPlan> persons(static_cast<std::size_t>(n) + 1);
  std::vector<TFamilyPlan> families(1);
  // Persons are made in birth order; a family takes the children born some
  // 20 to 40 years after its parents, so the tree spans many generations.
  std::vector<int> openFamilies;  // may still get children
  // Unmarried men in birth order, newest at the back.
  std::vector<int> singleMen;
  for (int id = 1; id <= n; ++id) {
    TPersonPlan& p = persons[static_cast<std::size_t>(id)];
    // Below(2) yields 0 or 1, used directly as the sex value.
    p.sex = r.Below(2);
    // Birth years rise with id from 1500 to 1950; with n = 100000, id 50000 gives 1725. 450LL
    // keeps 450 * id from overflowing int for large n.
    p.year = 1500 + static_cast<int>(450LL * id / std::max(1, n));
    // Families are appended with nondecreasing years, so the front is the oldest; those married
    // more than 45 years before this birth stop taking children.
    while (!openFamilies.empty() && families[static_cast<std::size_t>(openFamilies.front())].year < p.year - 45)
      openFamilies.erase(openFamilies.begin());
    // 85% of persons look for parents among the 200 oldest open families.
    if (!openFamilies.empty() && r.Chance(0.85)) {
      const int f = openFamilies[static_cast<std::size_t>(
          r.Below(static_cast<int>(std::min<std::size_t>(openFamilies.size(), 200))))];
      TFamilyPlan& fam = families[static_cast<std::size_t>(f)];
      // Marriage at least 20 years before the birth, for example 1700 for a child of 1725;
      // otherwise the person stays without parents.
      if (fam.year <= p.year - 20) {
        p.famc = f;
        fam.children.push_back(id);
      }
    }
    // Children take the husband's surname; others draw one.
    p.surname = p.famc ? persons[static_cast<std::size_t>(families[static_cast<std::size_t>(p.famc)].husband)].surname
                       : r.Pick(kSurnames);
    // 80% of men become available as husbands; 80% of women marry, if any man is available.
    if (p.sex == sexMale && r.Chance(0.8)) {
      singleMen.push_back(id);
    } else if (p.sex == sexFemale && !singleMen.empty() && r.Chance(0.8)) {
      // Chooses among the 50 most recently added men, counted from the back, so spouses are close
      // in birth order.
      const std::size_t pick =
          static_cast<std::size_t>(r.Below(static_cast<int>(std::min<std::size_t>(singleMen.size(), 50))));
      const int husband = singleMen[singleMen.size() - 1 - pick];
      singleMen.erase(singleMen.end() - 1 - static_cast<std::ptrdiff_t>(pick));
      // Marriage year is the wife's birth year plus 22.
      families.push_back({husband, id, p.year + 22, {}});
      const int f = static_cast<int>(families.size()) - 1;
      persons[static_cast<std::size_t>(husband)].fams.push_back(f);
      p.fams.push_back(f);
      openFamilies.push_back(f);
    }
    // Keeps the list bounded by dropping the 1000 oldest men once it passes 2000.
    if (singleMen.size() > 2000) singleMen.erase(singleMen.begin(), singleMen.begin() + 1000);
  }

  // Binary, so line ends are written without translation.
  std::ofstream out(path, std::ios::binary);
  if (!out) throw EInOutError("\"" + path + "\" kann nicht geschrieben werden.");
  TGedWriter w(out, TGedEncoding::Utf8);
  w.SetMaxValueLength(0);
  w.Line(0, "HEAD");
  w.Line(1, "SOUR", "OrvelinBench");
  w.Line(1, "CHAR", kGedCharUtf8);
  w.Line(1, "GEDC");
  w.Line(2, "VERS", "5.5");
  w.Line(2, "FORM", "LINEAGE-LINKED");
  // Continues the generator's sequence after planning, so the output still follows from the seed
  // alone.
  for (int id = 1; id <= n; ++id) {
    const TPersonPlan& p = persons[static_cast<std::size_t>(id)];
    std::string name = r.Pick(p.sex == sexMale ? kMen : kWomen);
    if (r.Chance(0.3)) name += std::string(" ") + r.Pick(p.sex == sexMale ? kMen : kWomen);
    w.Line(0, "INDI", {}, "@I" + std::to_string(id) + "@");
    w.Line(1, "NAME", name + " /" + p.surname + "/");
    w.Line(1, "SEX", SexLetter(p.sex));
    // With at most four events per person, id * 4 + eventNo gives each event its own citation
    // number; for example, person 7 gets 28 to 31.
    int eventNo = 0;
    const auto event = [&](const char* tag, int year, bool source) {
      w.Line(1, tag);
      w.Line(2, "DATE", Date(r, year));
      w.Line(2, "PLAC", r.Pick(kPlaces));
      // The draw is made in every mode, so that the persons stay the same.
      const std::string inlineSource = source ? "Kirchenbuch " + std::string(r.Pick(kPlaces)) : std::string();
      switch (size.citations) {
        case TSyntheticGedcomSize::Citations::InlineTexts:
          if (source) w.Line(2, "SOUR", inlineSource);
          break;
        // Cites even events called with source false, such as BURI.
        case TSyntheticGedcomSize::Citations::OnePerEvent: CiteSource(w, 2, id * 4 + eventNo); break;
        case TSyntheticGedcomSize::Citations::None: break;
      }
      ++eventNo;
    };
    // The same draws in both files, only their odds differ: the rich file
    // has the plain one's persons and families.
    const bool rich = size.rich;
    event("BIRT", p.year, r.Chance(rich ? 0.9 : 0.5));
    if (r.Chance(0.6)) event("CHR", p.year, r.Chance(rich ? 0.8 : 0.3));
    if (r.Chance(0.8)) {
      // Death falls 1 to 85 years after the birth year; burial uses the same year.
      const int death = p.year + 1 + r.Below(85);
      event("DEAT", death, r.Chance(rich ? 0.8 : 0.3));
      if (r.Chance(0.6)) event("BURI", death, false);
    }
    if (r.Chance(rich ? 0.9 : 0.5)) w.Line(1, "OCCU", r.Pick(kOccupations));
    if (r.Chance(rich ? 0.8 : 0.2))
      w.Line(1, "NOTE",
             "Lebte als " + std::string(r.Pick(kOccupations)) + " in " + r.Pick(kPlaces) +
                 ".\nSpäter zog die Familie nach " + r.Pick(kPlaces) + ".\nQuelle: Gemeindearchiv");
    for (int f : p.fams) w.Line(1, "FAMS", "@F" + std::to_string(f) + "@");
    if (p.famc) w.Line(1, "FAMC", "@F" + std::to_string(p.famc) + "@");
  }
  for (std::size_t f = 1; f < families.size(); ++f) {
    const TFamilyPlan& fam = families[f];
    w.Line(0, "FAM", {}, "@F" + std::to_string(f) + "@");
    w.Line(1, "HUSB", "@I" + std::to_string(fam.husband) + "@");
    w.Line(1, "WIFE", "@I" + std::to_string(fam.wife) + "@");
    for (int c : fam.children) w.Line(1, "CHIL", "@I" + std::to_string(c) + "@");
    w.Line(1, "MARR");
    w.Line(2, "DATE", Date(r, fam.year));
    w.Line(2, "PLAC", r.Pick(kPlaces));
    if (size.citations == TSyntheticGedcomSize::Citations::OnePerEvent) CiteSource(w, 2, static_cast<int>(f));
    // 5% of families get a divorce 5 to 24 years after the marriage.
    if (r.Chance(0.05)) {
      w.Line(1, "DIV");
      w.Line(2, "DATE", Date(r, fam.year + 5 + r.Below(20)));
    }
  }
  // Writes the records that CiteSource refers to, only in the mode that cites them.
  if (size.citations == TSyntheticGedcomSize::Citations::OnePerEvent)
    for (std::size_t s = 0; s < kPlaces.size(); ++s) {
      w.Line(0, "SOUR", {}, "@S" + std::to_string(s + 1) + "@");
      w.Line(1, "TITL", std::string("Kirchenbuch ") + kPlaces[s]);
      w.Line(1, "AUTH", "Pfarramt");
    }
  w.Line(0, "TRLR");
  // Flushing before the check makes a failed write raise EInOutError.
  out.flush();
  if (!out) throw EInOutError("\"" + path + "\" kann nicht geschrieben werden.");
  // The family count leaves out slot 0.
  return {n, static_cast<int>(families.size()) - 1, w.LinesWritten()};
}

// The duplicate search with its standard settings on a family database made
// here: twenty persons entered twice under German spellings of their names
// and dates (Johann / Hans, Meier / Mayer, a Rufname alone, a year for the
// full date, a day apart, "ca."), twenty pairs that are two persons (fathers
// and sons of one name, cousins of one name, twins), and unrelated persons
// around them. Every person entered twice is found, no trap and nothing else.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "analysis/DuplicateSearch.h"
#include "core/DateFormat.h"
#include "core/Sex.h"
#include "tests/core/RecordedRun.h"
#include "tests/db/DbTestSupport.h"

namespace {

// qualifier defaults to dqExact, so only the rows written "ca." or "vor" set dqAbout or dqBefore.
struct TEntry {
  const char* first;
  const char* surname;
  int sex;
  const char* birth;
  int qualifier = dqExact;
};

// In kPlanted, first and again are one person entered twice. In kTraps, they are two persons who
// must not be paired.
struct TTwice {
  TEntry first, again;
};

// Each planted pair changes at least one of the first name, the surname or the birth. For example,
// Johann Meier on 05.05.1801 returns as Hans Mayer with only the year 1801. Joseph Strauß returns
// with unknown sex, which must not separate the pair.
const TTwice kPlanted[] = {
    {{"Johann", "Meier", sexMale, "1801.05.05"}, {"Hans", "Mayer", sexMale, "1801.00.00"}},
    {{"Katharina", "Schmidt", sexFemale, "1803.02.11"}, {"Catharina", "Schmitt", sexFemale, "1803.02.11"}},
    {{"Carl", "Hofmann", sexMale, "1805.07.21"}, {"Karl", "Hoffmann", sexMale, "1805.07.22"}},
    {{"Johann Georg", "Müller", sexMale, "1807.03.03"}, {"Georg", "Mueller", sexMale, "1807.00.00", dqAbout}},
    {{"Philipp", "Becker", sexMale, "1809.09.09"}, {"Filip", "Bäcker", sexMale, "1809.09.09"}},
    {{"Joseph", "Strauß", sexMale, "1811.01.15"}, {"Josef", "Strauss", sexUnknown, "1811.01.15"}},
    {{"Christian", "Walter", sexMale, "1813.04.30"}, {"Kristian", "Walther", sexMale, "1813.05.01"}},
    {{"Konrad", "Vogt", sexMale, "1815.06.01"}, {"Conrad", "Voigt", sexMale, "1815.06.00"}},
    {{"Elisabeth", "Fischer", sexFemale, "1817.08.08"}, {"Elisabetha", "Vischer", sexFemale, "1817.00.00"}},
    {{"Margaretha", "Schulz", sexFemale, "1819.10.10"}, {"Margarethe", "Schultz", sexFemale, "1819.10.10"}},
    {{"Heinrich", "Maier", sexMale, "1821.12.24"}, {"Heinz", "Meyer", sexMale, "1821.12.24"}},
    {{"Anna", "Schmid", sexFemale, "1823.03.15"}, {"Anne", "Schmitt", sexFemale, "1823.00.00", dqAbout}},
    {{"Jakob", "Weiss", sexMale, "1825.05.05"}, {"Jacob", "Weiß", sexMale, "1825.05.06"}},
    {{"Georg", "Schäfer", sexMale, "1827.02.02"}, {"Jörg", "Schaefer", sexMale, "1827.02.02"}},
    {{"Wilhelm", "Krüger", sexMale, "1829.11.11"}, {"Wilhelm", "Krueger", sexMale, "1829.00.00"}},
    {{"Ludwig", "Koch", sexMale, "1831.07.07"}, {"Ludewig", "Koch", sexMale, "1831.07.07"}},
    {{"Maria Magdalena", "Richter", sexFemale, "1833.09.19"}, {"Magdalena", "Richter", sexFemale, "1833.09.19"}},
    {{"Barbara", "Zimmermann", sexFemale, "1835.04.04"}, {"Bärbel", "Zimmerman", sexFemale, "1835.04.05"}},
    {{"Nikolaus", "Lehmann", sexMale, "1837.06.06"}, {"Klaus", "Lemann", sexMale, "1837.00.00"}},
    {{"Friedrich", "Hartmann", sexMale, "1839.08.18"}, {"Fritz", "Hartmann", sexMale, "1839.08.18", dqAbout}},
};

// Two persons each, alike in name and more.
const TTwice kTraps[] = {
    // Fathers and sons of one name.
    {{"Peter", "Braun", sexMale, "1780.03.01"}, {"Peter", "Braun", sexMale, "1808.06.12"}},
    {{"Johann Adam", "Keller", sexMale, "1775.01.01"}, {"Johann Adam", "Keller", sexMale, "1802.01.02"}},
    {{"Hans", "Roth", sexMale, "1790.04.04"}, {"Johannes", "Roth", sexMale, "1820.04.04"}},
    {{"Karl", "Busch", sexMale, "1760.00.00"}, {"Carl", "Busch", sexMale, "1790.05.05"}},
    {{"Michael", "Wolf", sexMale, "1770.00.00", dqAbout}, {"Michael", "Wolf", sexMale, "1799.02.02"}},
    {{"Matthias", "Sauer", sexMale, "1788.12.12"}, {"Mathias", "Sauer", sexMale, "1815.12.13"}},
    {{"Wilhelm", "Fuchs", sexMale, "1765.07.07"}, {"Wilhelm", "Fuchs", sexMale, "1795.00.00", dqAbout}},
    {{"Jakob", "Haas", sexMale, "1801.00.00", dqBefore}, {"Jakob", "Haas", sexMale, "1801.06.06"}},
    // Cousins of one name.
    {{"Johann Georg", "Lang", sexMale, "1800.03.03"}, {"Johann Georg", "Lang", sexMale, "1802.03.04"}},
    {{"Anna Maria", "Frank", sexFemale, "1810.05.05"}, {"Anna Maria", "Frank", sexFemale, "1811.05.06"}},
    {{"Katharina", "Berg", sexFemale, "1820.01.01"}, {"Catharina", "Berg", sexFemale, "1822.01.01"}},
    {{"Konrad", "Stein", sexMale, "1830.00.00"}, {"Conrad", "Stein", sexMale, "1831.06.06"}},
    {{"Elisabeth", "Horn", sexFemale, "1840.00.00", dqAbout}, {"Elisabeth", "Horn", sexFemale, "1842.02.02"}},
    {{"Georg", "Jung", sexMale, "1850.12.29"}, {"Georg", "Jung", sexMale, "1851.01.02"}},
    // Twins: a boy and a girl whose short name codes agree, and brothers.
    {{"Johann", "Seidel", sexMale, "1845.03.03"}, {"Anna", "Seidel", sexFemale, "1845.03.03"}},
    {{"Jan", "Kuhn", sexMale, "1846.04.04"}, {"Anna", "Kuhn", sexFemale, "1846.04.04"}},
    {{"Otto", "Pohl", sexMale, "1847.05.05"}, {"Ida", "Pohl", sexFemale, "1847.05.05"}},
    {{"Hans", "Brandt", sexMale, "1850.08.08"}, {"Johanna", "Brandt", sexFemale, "1850.08.08"}},
    {{"Peter", "Ernst", sexMale, "1848.06.06"}, {"Paul", "Ernst", sexMale, "1848.06.06"}},
    {{"Johann Georg", "Lorenz", sexMale, "1849.07.07"}, {"Johann Friedrich", "Lorenz", sexMale, "1849.07.07"}},
};

class DuplicateFixtureTest : public DbTest {
 protected:
  // Inserts one person and returns p.Id as it stands after the insert. The test uses this value as
  // the person's id in the pairs it expects.
  int Add(const TEntry& e) {
    TPersonDetail p;
    p.Vorname = e.first;
    p.Nachname = e.surname;
    p.Geschlecht = e.sex;
    p.Geburt = e.birth;
    p.GeburtZusatz = e.qualifier;
    db().insert(p);
    return p.Id;
  }
  // Persons of other names around them, born anywhere in two centuries.
  void AddOthers(int n) {
    static const char* const kFirst[] = {"Adam", "Eva", "Lorenz", "Ursula", "Simon", "Agnes", "Thomas", "Rosina"};
    static const char* const kSurnames[] = {"Albrecht", "Bauer", "Dietrich", "Engel",  "Graf",   "Kaiser", "Ludwig",
                                            "Nagel",    "Otto",  "Pfeiffer", "Ritter", "Sommer", "Thiel",  "Ulrich"};
    // The generator has a fixed seed. Days stop at 28, so every generated date exists in its
    // month. None of the surnames used here is a planted or trap surname.
    std::mt19937 rng(43);
    for (int k = 0; k < n; ++k) {
      char birth[16];
      std::snprintf(birth, sizeof birth, "%04d.%02d.%02d", 1700 + static_cast<int>(rng() % 200),
                    1 + static_cast<int>(rng() % 12), 1 + static_cast<int>(rng() % 28));
      Add({kFirst[rng() % std::size(kFirst)], kSurnames[rng() % std::size(kSurnames)],
           static_cast<int>(rng() % 2 == 0 ? sexMale : sexFemale), birth});
    }
  }
};

TEST_F(DuplicateFixtureTest, StandardSettingsFindEveryPersonEnteredTwiceAndNoTrap) {
  std::vector<std::pair<int, int>> planted, traps;
  std::vector<std::string> plantedNames, trapNames;
  {
    // All the inserts are committed together in one transaction before the search reads the
    // database.
    auto tx = db().Transaction();
    // The first entries, the traps and the others before the second entries:
    // a duplicate is entered later, and the list names the first one first.
    std::vector<int> firsts;
    // Only the first entries' ids are kept here. Their second entries are added after the traps
    // and the 120 others, each paired with the id kept at the same index.
    for (const TTwice& t : kPlanted) firsts.push_back(Add(t.first));
    for (const TTwice& t : kTraps) {
      const int a = Add(t.first);
      // Both trap persons are added one after the other, and their pair is kept in the order
      // first, again.
      traps.emplace_back(a, Add(t.again));
      trapNames.push_back(std::string(t.first.first) + " / " + t.again.first + " " + t.first.surname);
    }
    AddOthers(120);
    for (std::size_t k = 0; k < std::size(kPlanted); ++k) {
      planted.emplace_back(firsts[k], Add(kPlanted[k].again));
      plantedNames.push_back(std::string(kPlanted[k].first.first) + " " + kPlanted[k].first.surname);
    }
    tx->Commit();
  }

  const TDupPersons persons = ReadDupPersons(db(), false);
  TRecordedRun run;
  const TDuplicateResult found = FindDuplicates(persons, TDuplicateSettings::Standard(), run);
  std::map<std::pair<int, int>, std::string> listed;
  // listed maps each found pair (idA, idB) to its Text(). Expected pairs match only when they are
  // written in the same order, first entry's id first.
  for (const TDuplicatePair& p : found.pairs) listed[{p.idA, p.idB}] = p.Text();

  std::vector<std::string> missed, trapped, others;
  // Names are collected instead of counts. A failing check then prints which persons were missed,
  // which traps were paired and what else was found.
  for (std::size_t k = 0; k < planted.size(); ++k)
    if (!listed.count(planted[k])) missed.push_back(plantedNames[k]);
  for (std::size_t k = 0; k < traps.size(); ++k)
    if (listed.count(traps[k])) trapped.push_back(trapNames[k] + ": " + listed[traps[k]]);
  // Everything listed that is not a planted pair ends up in others, including a paired trap. Such
  // a trap is reported both in trapped and in others.
  const std::set<std::pair<int, int>> known(planted.begin(), planted.end());
  for (const auto& [pair, text] : listed)
    if (!known.count(pair))
      others.push_back(std::to_string(pair.first) + "/" + std::to_string(pair.second) + " " + text);
  EXPECT_EQ(missed, std::vector<std::string>{});
  EXPECT_EQ(trapped, std::vector<std::string>{});
  EXPECT_EQ(others, std::vector<std::string>{});

  // The reasons name the same birth written another way.
  EXPECT_EQ(listed[planted[0]], " 3: Gleiche Geburt (unvollständiges Datum): 05.05.1801 / 1801");
  EXPECT_EQ(listed[planted[2]], " 3: Gleiche Geburt (ein Tag Abstand): 21.07.1805 / 22.07.1805");
  EXPECT_EQ(listed[planted[3]], " 3: Gleiche Geburt (ungefähres Datum): 03.03.1807 / um 1807");
  EXPECT_EQ(listed[planted[1]], " 3: Identisches Geburtsdatum");
  // Comparing every pair finds the same.
  std::vector<std::pair<int, int>> every;
  // TDupPairs::Every compares each pair of persons directly, without the candidate selection used
  // by the first search. Only the ids are collected, not the texts.
  for (const TDuplicatePair& p : FindDuplicates(persons, TDuplicateSettings::Standard(), run, TDupPairs::Every).pairs)
    every.emplace_back(p.idA, p.idB);
  std::vector<std::pair<int, int>> byCandidates;
  for (const auto& [pair, text] : listed) byCandidates.push_back(pair);
  // The map already holds its pairs in sorted order, so only every needs sorting before the two
  // lists are compared element by element.
  std::sort(every.begin(), every.end());
  EXPECT_EQ(every, byCandidates);
}

}  // namespace

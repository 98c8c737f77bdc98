// The duplicate search as a whole: the candidate pairs give exactly the
// result of comparing every pair, under random settings on random small
// databases; the order of the list, stopping, impossible dates, the
// persons read from the tables, the result file and the stored settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "analysis/DuplicateCandidates.h"
#include "analysis/DuplicateSearch.h"
#include "core/Configuration.h"
#include "core/Dates.h"
#include "core/IniFile.h"
#include "db/PersonSelection.h"
#include "tests/core/RecordedRun.h"
#include "tests/db/DbTestSupport.h"

namespace {

// Few values, so that names, words and dates often agree; dates of every
// kind: empty, year only, month, full, impossible, without year.
std::vector<TDupPerson> RandomPersons(std::mt19937& rng, int n) {
  // Static, so each list is built once and shared by every call; near spellings and case variants
  // of one surname sit side by side so that folding and sound criteria have pairs to find.
  static const std::vector<std::string> kSurnames = {"",      "Muster", "muster", "Meier", "Müller-Meier",
                                                     "Huber", "Mayer",  "Maier",  "?"};
  static const std::vector<std::string> kFirst = {
      "",    "Hans", "HANS",  "Anna Maria",   "Maria",    "Karl",       "Carl", "Hanns",
      "Jan", "Anna", "Georg", "Johann Georg", "Johannes", "Maria Anna", "Otto", "Ida"};
  static const std::vector<std::string> kPlaces = {"", "Bern", "Bad Tölz", "Tölz", "bern"};
  // NoDate appears twice among 16 entries, so an empty date comes up with chance 2/16 = 1/8;
  // several full dates lie a day or two apart, giving the tolerances of RandomSettings something
  // to span.
  static const std::vector<std::string> kDates = {
      NoDate,       NoDate,       "1850.00.00", "1850.03.00", "1850.03.12", "1850.03.14", "1851.04.12", "1849.12.30",
      "1850.02.30", "0000.03.12", "1852.02.29", "1900.05.01", "1900.05.04", "1929.12.31", "1850.03.13", "1930.01.01"};
  // A fresh uniform distribution over [0, size - 1] on each call; every list here is non-empty, so
  // the upper bound never wraps.
  const auto pick = [&](const std::vector<std::string>& v) {
    return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(rng)];
  };
  std::vector<TDupPerson> persons;
  int id = 0;
  for (int k = 0; k < n; ++k) {
    TDupPerson p;
    // Ids rise by 1 to 3 each step, so they stay strictly ascending but with gaps; steps 2, 1, 3
    // give ids 2, 3, 6, which keeps ids apart from positions.
    id += 1 + static_cast<int>(rng() % 3);
    p.id = id;
    p.label = "Person [" + std::to_string(id) + "]";
    p.texts = {pick(kSurnames), pick(kFirst), pick(kPlaces), pick(kPlaces)};
    p.dates = {pick(kDates), pick(kDates), pick(kDates), pick(kDates)};
    // Exact, "vor" and "ca." dates; either sex or none.
    for (int& q : p.qualifiers) q = static_cast<int>(rng() % 4 == 0 ? rng() % 4 : 0);
    p.sex = static_cast<int>(rng() % 3);
    persons.push_back(p);
  }
  return persons;
}

TDuplicateSettings RandomSettings(std::mt19937& rng) {
  TDuplicateSettings s;
  // Mostly off, so that the indexes have something to narrow.
  for (int& r : s.relevance) r = rng() % 3 == 0 ? static_cast<int>(rng() % 5) : 0;
  // Tolerances from 0 to 7, for both birth and death.
  s.geburtTolerance = static_cast<int>(rng() % 8);
  s.todTolerance = static_cast<int>(rng() % 8);
  s.onlyWithPoints = rng() % 2 == 0;
  return s;
}

// Flattens each pair to ids, score and reasons, so ASSERT_EQ checks order and content at once and
// prints a readable difference; the labels are left out.
std::vector<std::tuple<int, int, int, std::string>> Listed(const TDuplicateResult& r) {
  std::vector<std::tuple<int, int, int, std::string>> out;
  for (const TDuplicatePair& p : r.pairs) out.emplace_back(p.idA, p.idB, p.score, p.reasons);
  return out;
}

// Seed 4711 makes every round reproducible; each round draws 5 to 44 persons and compares both
// ways of building pairs on the same data and settings.
TEST(DuplicateSearchTest, CandidatesGiveTheResultOfComparingEveryPair) {
  std::mt19937 rng(4711);
  std::int64_t everyComparisons = 0, candidateComparisons = 0;
  int nonEmpty = 0;
  for (int round = 0; round < 600; ++round) {
    const std::vector<TDupPerson> persons = RandomPersons(rng, 5 + static_cast<int>(rng() % 40));
    TDuplicateSettings s = RandomSettings(rng);
    // Replaced after RandomSettings has drawn, so the random sequence advances the same way in
    // every round.
    if (round % 4 == 0) s = TDuplicateSettings::Standard();
    TRecordedRun run;
    const TDuplicateResult every = FindDuplicates(persons, s, run, TDupPairs::Every);
    const TDuplicateResult candidates = FindDuplicates(persons, s, run, TDupPairs::Candidates);
    // Stops at the first mismatch, and the message names the round to replay.
    ASSERT_EQ(Listed(candidates), Listed(every)) << "round " << round;
    EXPECT_LE(candidates.comparisons, every.comparisons);
    // Only the rounds with standard settings add to the sums, so the ratio checked below measures
    // the standard criteria alone.
    if (round % 4 == 0) {
      everyComparisons += every.comparisons;
      candidateComparisons += candidates.comparisons;
    }
    nonEmpty += every.pairs.empty() ? 0 : 1;
  }
  // The rounds found something, and under the standard settings the
  // indexes spared most comparisons, even with these few values.
  EXPECT_GT(nonEmpty, 200);
  // Candidates must cost less than a third of the comparisons of every pair, summed over the 150
  // standard rounds.
  EXPECT_LT(candidateComparisons, everyComparisons / 3) << candidateComparisons << " of " << everyComparisons;
}

// Fills only surname, first name and birth date; places stay empty and the other dates NoDate.
// P(3, "muster", "Hans", d) is labelled "Hans muster [3]".
TDupPerson P(int id, const std::string& surname, const std::string& first, const std::string& birth) {
  TDupPerson p;
  p.id = id;
  p.label = first + " " + surname + " [" + std::to_string(id) + "]";
  p.texts = {surname, first, "", ""};
  p.dates = {birth, NoDate, NoDate, NoDate};
  return p;
}

// The candidates come one person at a time from the indexes: each pair
// once, ascending by the first then the second person, never more than
// counted, and among them every pair the comparison lists.
TEST(DuplicateSearchTest, CandidatesComeOnceInOrderAndHoldEveryListedPair) {
  std::mt19937 rng(815);
  for (int round = 0; round < 300; ++round) {
    const TDupPersons persons = RandomPersons(rng, 5 + static_cast<int>(rng() % 40));
    TDuplicateSettings s = RandomSettings(rng);
    if (round % 3 == 0) s = TDuplicateSettings::Standard();
    // Entries are addressed by position, and the candidates hand back positions i and j, not ids.
    const TDupEntries entries(persons, s.variants.get());
    const TDupCandidates candidates(entries.All(), s);
    std::vector<std::pair<int, int>> visited;
    // Returning true asks for the next pair; every pair is recorded.
    candidates.ForEach([&](int i, int j) {
      visited.emplace_back(i, j);
      return true;
    });
    // Each pair must have i < j, and the list must rise strictly in (i, j) order; this rules out
    // repeats and makes the binary_search below valid.
    for (std::size_t k = 0; k < visited.size(); ++k) {
      ASSERT_LT(visited[k].first, visited[k].second) << "round " << round;
      if (k > 0) {
        ASSERT_LT(visited[k - 1], visited[k]) << "round " << round;
      }
    }
    // Count is an upper bound, not an exact number: the walk may yield fewer pairs.
    EXPECT_LE(static_cast<std::int64_t>(visited.size()), candidates.Count()) << "round " << round;
    const TDupComparer comparer(s);
    const int n = static_cast<int>(persons.size());
    // A plain double loop over every i < j; each pair the comparer lists must be among the
    // candidates, while candidates that end up not listed are allowed.
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j)
        if (comparer.Compare(entries[static_cast<std::size_t>(i)], entries[static_cast<std::size_t>(j)]).listed) {
          ASSERT_TRUE(std::binary_search(visited.begin(), visited.end(), std::make_pair(i, j)))
              << "round " << round << ": " << i << "-" << j;
        }
  }
}

// Groups of persons sharing a surname, the only criterion: the candidates
// are the pairs within each group. Every pair is walked only when they are
// past 16 million and half of all pairs.
TEST(DuplicateSearchTest, EveryPairIsWalkedOnlyWhenTheCandidatesAreMostOfThem) {
  // count is groups * size * (size - 1) / 2, the pairs within groups; allPairs is the expected
  // outcome of the switch to walking every pair.
  struct Case {
    int groups, size;
    bool allPairs;
    std::int64_t count;
  };
  static const char* const kNames[] = {"Muster", "Berger", "Kaiser", "Lorenz"};
  // 6000 * 5999 / 2 = 17,997,000 exceeds 16 million and is all pairs; two groups give 35,994,000,
  // exactly half of 12000 * 11999 / 2, not past it.
  for (const Case& c : std::vector<Case>{{1, 6000, true, 17'997'000},   // all pairs, past the limit
                                         {2, 6000, false, 35'994'000},  // half of 71,994,000 pairs
                                         {1, 5000, false, 12'497'500},  // all pairs, below the limit
                                         {3, 2000, false, 5'997'000},
                                         {4, 300, false, 179'400}}) {
    std::vector<TDupPerson> list;
    for (int g = 0; g < c.groups; ++g)
      for (int k = 0; k < c.size; ++k) list.push_back(P(static_cast<int>(list.size()) + 1, kNames[g], "Hans", NoDate));
    // Only the surname counts, with relevance 3; there are no variants, hence the nullptr below.
    TDuplicateSettings s = TDuplicateSettings::Empty(true);
    s.relevance[dsNachname] = 3;
    const TDupPersons persons(list);
    const TDupEntries entries(persons, nullptr);
    const TDupCandidates candidates(entries.All(), s);
    EXPECT_EQ(candidates.AllPairs(), c.allPairs) << c.groups << " x " << c.size;
    EXPECT_EQ(candidates.Count(), c.count) << c.groups << " x " << c.size;
    // Only the 4 x 300 case, with 179,400 pairs, is walked; larger counts are checked only through
    // Count and AllPairs, which keeps the test quick.
    if (c.count > 1'000'000) continue;
    std::int64_t visited = 0;
    candidates.ForEach([&](int i, int j) {
      // Both positions must fall in one group, since only persons sharing a surname are
      // candidates.
      EXPECT_EQ(i / c.size, j / c.size);
      ++visited;
      return true;
    });
    EXPECT_EQ(visited, c.count);
  }
}

// Surnames "Muster" and "muster" give 2 texts, first names Hans and Karl give 2, and the dates
// "1850.01.01" and NoDate, which the fifth person brings, give 2.
TEST(DuplicateSearchTest, PersonsKeepEachTextOnceAndEveryLabel) {
  TDupPersons persons;
  for (const auto& [surname, first] : std::vector<std::pair<std::string, std::string>>{
           {"Muster", "Hans"}, {"Muster", "Karl"}, {"muster", "Hans"}, {"Muster", "Hans"}})
    persons.Add(P(static_cast<int>(persons.size()) + 1, surname, first, "1850.01.01"));
  // Moved, the store still finds what it holds.
  TDupPersons moved = std::move(persons);
  moved.Add(P(5, "Muster", "Karl", NoDate));
  EXPECT_EQ(moved.size(), 5u);
  EXPECT_EQ(moved.Texts(TDupPerson::Nachname).size(), 2u);
  EXPECT_EQ(moved.Texts(TDupPerson::Vorname).size(), 2u);
  EXPECT_EQ(moved.Dates().size(), 2u);
  // The fifth person has the same surname and first name as the second, so both records hold equal
  // texts.
  EXPECT_EQ(moved.Record(4).texts, moved.Record(1).texts);
  EXPECT_EQ(moved.Label(0), "Hans Muster [1]");
  EXPECT_EQ(moved.Label(2), "Hans muster [3]");
  EXPECT_EQ(moved.Label(4), "Karl Muster [5]");
  const TDupEntries entries(moved, nullptr);
  // Folding turns the stored "muster" into the compared form, while the label keeps the spelling
  // as entered.
  EXPECT_EQ(entries[2].texts[TDupPerson::Nachname]->folded, "muster");
  EXPECT_EQ(entries[2].label, "Hans muster [3]");
  EXPECT_EQ(entries[4].dates[TDupPerson::Geburt]->date, NoDate);
}

TEST(DuplicateSearchTest, ListSortsByTextDescendingTwoDigitScoresFirst) {
  TDuplicateSettings s = TDuplicateSettings::Empty(true);
  s.relevance[dsVorname] = 3;
  s.relevance[dsWorteVorname] = 3;
  s.relevance[dsNachname] = 3;
  s.relevance[dsWorteNachname] = 1;
  // 1-2: 3+3+3+1 = 10; 3-4: 3+3 = 6 (first names); 5-6: 3+1 = 4 (surname).
  const std::vector<TDupPerson> persons = {P(1, "Muster", "Hans", NoDate), P(2, "Muster", "Hans", NoDate),
                                           P(3, "Alpha", "Karl", NoDate),  P(4, "Beta", "Karl", NoDate),
                                           P(5, "Gamma", "Eva", NoDate),   P(6, "Gamma", "Ida", NoDate)};
  TRecordedRun run;
  const TDuplicateResult r = FindDuplicates(persons, s, run);
  ASSERT_EQ(r.pairs.size(), 3u);
  // Text pads the score to two characters, so " 6" and " 4" sort below "10" when sorting by text
  // descending; two-digit scores come first.
  EXPECT_EQ(r.pairs[0].Text(),
            "10: Identischer Nachname; Identischer Nachnamenteil; Identischer Vorname; Identischer Vornamenteil");
  EXPECT_EQ(r.pairs[1].Text(), " 6: Identischer Vorname; Identischer Vornamenteil");
  EXPECT_EQ(r.pairs[2].Text(), " 4: Identischer Nachname; Identischer Nachnamenteil");
  // The number of comparisons depends on the candidates, so the expected text takes it from the
  // result.
  EXPECT_EQ(r.DoneText(), "Ueberprüfung erledigt. 3 ähnliche Personenpaare unter " + std::to_string(r.comparisons) +
                              " verglichenen Kandidatenpaaren.");
  EXPECT_EQ(r.StatusText(), "3 mögliche Probleme gefunden.");
}

TEST(DuplicateSearchTest, StopKeepsThePairsFoundSoFarSorted) {
  std::vector<TDupPerson> persons;
  // Odd ids carry the birth date 1850.01.01 and even ids none, so only pairs of two odd ids score
  // on the birth date.
  for (int id = 1; id <= 30; ++id) persons.push_back(P(id, "Muster", "Hans", id % 2 ? "1850.01.01" : NoDate));
  const TDuplicateSettings s = TDuplicateSettings::Standard();
  TRecordedRun run;
  run.cancelAfter = 0;  // stop at the first chance, after 200 comparisons
  const TDuplicateResult r = FindDuplicates(persons, s, run, TDupPairs::Every);
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.comparisons, 200);
  ASSERT_FALSE(run.statuses.empty());
  // Rows 1 to 7 take 29 + 28 + ... + 23 = 182 pairs, so pair 200 is 8 with 9 + 17 = 26.
  EXPECT_EQ(run.statuses.front(), "Vergleich 200: Hans Muster [8] ? Hans Muster [26]");
  // Of the first 200 pairs (1-2 .. 1-30, 2-3 .. 8-26) those of two odd ids.
  int expected = 0;
  int seen = 0;
  // Counts the odd pairs among the first 200: 14 + 13 + 12 + 11 = 50, from rows 1, 3, 5 and 7.
  for (int a = 1; a <= 30 && seen < 200; ++a)
    for (int b = a + 1; b <= 30 && seen < 200; ++b, ++seen) expected += (a % 2 && b % 2) ? 1 : 0;
  EXPECT_EQ(static_cast<int>(r.pairs.size()), expected);
  // The pairs found before the stop come back sorted descending by text, just as a full run does.
  for (std::size_t k = 1; k < r.pairs.size(); ++k) EXPECT_GE(r.pairs[k - 1].Text(), r.pairs[k].Text());
}

TEST(DuplicateSearchTest, AtTheLimitTheSearchGoesOnAndKeepsTheFirstPairsOfTheList) {
  // 317 persons of one name give 317 * 316 / 2 = 50,086 pairs without points.
  std::vector<TDupPerson> persons;
  for (int id = 1; id <= 317; ++id) persons.push_back(P(id, "Muster", "Hans", NoDate));
  TDuplicateSettings s = TDuplicateSettings::Standard();
  s.onlyWithPoints = false;
  TRecordedRun run;
  // The search is not stopped at the cap: found and comparisons still count all 50,086 pairs, and
  // only the list is cut.
  const TDuplicateResult r = FindDuplicates(persons, s, run);
  EXPECT_FALSE(r.stopped);
  EXPECT_TRUE(r.limitReached);
  // The list holds kMaxDuplicatePairs entries, 50,000 going by LimitText.
  EXPECT_EQ(r.pairs.size(), kMaxDuplicatePairs);
  EXPECT_EQ(r.found, 50086);
  EXPECT_EQ(r.comparisons, 50086);
  // All of one text: the first by ids stay. The last 86 go: the 78 pairs
  // from 305 on (12 + 11 + ... + 1) and 304 with 310 to 317.
  EXPECT_EQ(std::make_pair(r.pairs.back().idA, r.pairs.back().idB), std::make_pair(304, 309));
  EXPECT_EQ(r.DoneText(),
            "Ueberprüfung erledigt. 50086 ähnliche Personenpaare unter 50086 verglichenen Kandidatenpaaren.");
  EXPECT_EQ(r.StatusText(), "50086 mögliche Probleme gefunden.");
  EXPECT_EQ(r.LimitText(),
            "Die Liste wurde auf die 50000 Ähnlichkeiten mit der höchsten Relevanz gekürzt. Bitte wählen Sie engere "
            "Kriterien.");
  persons.resize(316);  // 49,770 pairs
  // 49,770 pairs fit under the cap, so nothing is cut and LimitText is empty.
  const TDuplicateResult all = FindDuplicates(persons, s, run);
  EXPECT_FALSE(all.limitReached);
  EXPECT_EQ(all.LimitText(), "");
}

TEST(DuplicateSearchTest, TheCutKeepsThePairsOfHighestScore) {
  TDuplicateSettings s = TDuplicateSettings::Empty(true);
  s.relevance[dsNachname] = 1;
  s.relevance[dsVorname] = 2;
  s.relevance[dsGeburt] = 3;
  // Listed: 1-2 and 5-6 with 6 points, 3-4 with 3, and the other pairs of
  // Muster (1-3, 1-4, 2-3, 2-4) with 1; by ids the 6 of 5-6 comes last.
  const std::vector<TDupPerson> persons = {P(1, "Muster", "Hans", "1850.01.01"), P(2, "Muster", "Hans", "1850.01.01"),
                                           P(3, "Muster", "Karl", "1851.01.01"), P(4, "Muster", "Karl", NoDate),
                                           P(5, "Roth", "Eva", "1852.01.01"),    P(6, "Roth", "Eva", "1852.01.01")};
  const std::string six = " 6: Identischer Nachname; Identischer Vorname; Identisches Geburtsdatum";
  const std::string three = " 3: Identischer Nachname; Identischer Vorname";
  for (TDupPairs which : {TDupPairs::Candidates, TDupPairs::Every}) {
    TRecordedRun run;
    // A cap of 3 is passed, so 7 listed pairs must shrink to 3, whichever way the pairs are built.
    const TDuplicateResult r = FindDuplicates(persons, s, run, which, 3);
    ASSERT_EQ(r.pairs.size(), 3u);
    EXPECT_EQ(std::make_tuple(r.pairs[0].idA, r.pairs[0].idB, r.pairs[0].Text()), std::make_tuple(1, 2, six));
    EXPECT_EQ(std::make_tuple(r.pairs[1].idA, r.pairs[1].idB, r.pairs[1].Text()), std::make_tuple(5, 6, six));
    EXPECT_EQ(std::make_tuple(r.pairs[2].idA, r.pairs[2].idB, r.pairs[2].Text()), std::make_tuple(3, 4, three));
    EXPECT_TRUE(r.limitReached);
    // 1-2 and 5-6 score 1 + 2 + 3 = 6, 3-4 scores 1 + 2 = 3, and 1-3, 1-4, 2-3 and 2-4 score 1;
    // that makes 7 before the cut.
    EXPECT_EQ(r.found, 7);
    // The candidates are the 7 pairs sharing a name or a birth date; every
    // pair of 6 persons is 15.
    EXPECT_EQ(r.comparisons, which == TDupPairs::Candidates ? 7 : 15);
    EXPECT_EQ(r.DoneText(), "Ueberprüfung erledigt. 7 ähnliche Personenpaare unter " + std::to_string(r.comparisons) +
                                " verglichenen Kandidatenpaaren.");
  }
  // Room for all: the whole list, nothing cut.
  TRecordedRun run;
  const TDuplicateResult r = FindDuplicates(persons, s, run, TDupPairs::Candidates, 7);
  EXPECT_EQ(r.pairs.size(), 7u);
  EXPECT_FALSE(r.limitReached);
  // The four pairs with 1 point stand in id order, so 2-4 comes last.
  EXPECT_EQ(r.pairs.back().Text(), " 1: Identischer Nachname");
  EXPECT_EQ(std::make_pair(r.pairs.back().idA, r.pairs.back().idB), std::make_pair(2, 4));
}

TEST(DuplicateSearchTest, ImpossibleDatesAreReportedAndTheSearchGoesOn) {
  TDuplicateSettings s = TDuplicateSettings::Standard();
  // A birth range of 4 is switched on with relevance 2, so the birth dates must be read as days.
  s.relevance[dsGeburtNear] = 2;
  s.geburtTolerance = 4;
  std::vector<TDupPerson> persons = {P(1, "Muster", "Hans", "1850.02.30"), P(2, "Muster", "Hans", "1850.03.01"),
                                     P(3, "Muster", "Hans", "1850.03.01"), P(4, "Muster", "Hans", "1851.04.31")};
  persons[3].dates[TDupPerson::Taufe] = "1851.13.02";
  TRecordedRun run;
  const TDuplicateResult r = FindDuplicates(persons, s, run);
  // Three impossible dates are reported, ordered by person and then by date kind.
  ASSERT_EQ(r.impossibleDates.size(), 3u);
  EXPECT_EQ(r.impossibleDates[0].Text(), "Hans Muster [1]: Unmögliches Datum 1850.02.30 (Geburtsdatum)");
  EXPECT_EQ(r.impossibleDates[1].Text(), "Hans Muster [4]: Unmögliches Datum 1851.04.31 (Geburtsdatum)");
  EXPECT_EQ(r.impossibleDates[2].Text(), "Hans Muster [4]: Unmögliches Datum 1851.13.02 (Taufdatum)");
  // 2 and 3 agree on the day; the impossible dates only miss their range.
  ASSERT_EQ(r.pairs.size(), 1u);
  EXPECT_EQ(r.pairs[0].idA, 2);
  // Identical birth date (3) plus the range (2) gives 5; persons 1 and 4 still take part but score
  // nothing on their impossible dates.
  EXPECT_EQ(r.pairs[0].Text(), " 5: Identisches Geburtsdatum; Geburtsdatum im Bereich");
  // Without a range criterion nothing reads them as days.
  EXPECT_TRUE(FindDuplicates(persons, TDuplicateSettings::Standard(), run).impossibleDates.empty());
}

TEST(DuplicateSearchTest, ResultFileLines) {
  // Fields in order: idA, idB, score, reasons, labelA, labelB.
  const std::vector<TDuplicatePair> pairs = {
      {1, 2, 3, "Identisches Geburtsdatum", "Hans Muster [1]", "hans muster [2]"},
      {4, 9, 0, "", "Eva Gamma [4]", "Eva Gamma [9]"}};
  const std::string rule(90, '-');
  // Each pair gives six lines: a header numbered from 0, the score padded to two characters, two
  // labels indented, a rule of 90 dashes, and a blank line. Empty reasons leave a trailing space
  // after the colon.
  EXPECT_EQ(DuplicateFileLines(pairs),
            (std::vector<std::string>{"Möglicher Duplikatfund 0:", "Relevanz  3: Identisches Geburtsdatum",
                                      "   1) Hans Muster [1]", "   2) hans muster [2]", rule, "",
                                      "Möglicher Duplikatfund 1:", "Relevanz  0: ", "   1) Eva Gamma [4]",
                                      "   2) Eva Gamma [9]", rule, ""}));
}

class DuplicateSearchDbTest : public DbTest {};

TEST_F(DuplicateSearchDbTest, ReadsThePersonsOrTheSelectedOnes) {
  for (const auto& [first, surname, birth] :
       std::vector<std::tuple<std::string, std::string, std::string>>{{"Hans", "Muster", "1850.03.12"},
                                                                      {"hans", "muster", "1850.03.12"},
                                                                      {"Karl", "Muster", "1850.03.12"},
                                                                      {"Hans", "Muster", "0000.00.00"}}) {
    TPersonDetail p;
    p.Vorname = first;
    p.Nachname = surname;
    p.Geburt = birth;
    p.Buergerort = "Zug";
    p.Ort = "Bern";
    db().insert(p);
  }
  // Ids follow the insertion order, so the second person has id 2 and position 1; texts read as
  // surname, first name, Ort, Buergerort.
  TDupPersons persons = ReadDupPersons(db(), false);
  ASSERT_EQ(persons.size(), 4u);
  EXPECT_EQ(persons.Person(1).label, "hans muster [2]");
  EXPECT_EQ(persons.Person(1).texts, (std::array<std::string, 4>{"muster", "hans", "Bern", "Zug"}));
  TRecordedRun run;
  // Only 1-2 is listed; Karl shares the birth date but not the first name, and person 4's date
  // "0000.00.00" matches nobody.
  TDuplicateResult r = FindDuplicates(persons, TDuplicateSettings::Standard(), run);
  ASSERT_EQ(r.pairs.size(), 1u);
  EXPECT_EQ(r.pairs[0].labelA, "Hans Muster [1]");
  EXPECT_EQ(r.pairs[0].labelB, "hans muster [2]");
  EXPECT_EQ(r.pairs[0].Text(), " 3: Identisches Geburtsdatum");

  // Both persons of a pair must be selected.
  ClearSelection();
  SelectPerson(1);
  SelectPerson(3);
  SelectPerson(4);
  persons = ReadDupPersons(db(), true);
  ASSERT_EQ(persons.size(), 3u);
  EXPECT_TRUE(FindDuplicates(persons, TDuplicateSettings::Standard(), run).pairs.empty());
  // Leaves the selection empty after the test.
  ClearSelection();
}

TEST_F(DuplicateSearchDbTest, CandidatesEqualEveryPairOnARandomDatabase) {
  std::mt19937 rng(1811);
  // Copies only the names, places and dates into the table; qualifiers and sex stay at their table
  // defaults.
  for (const TDupPerson& r : RandomPersons(rng, 60)) {
    TPersonDetail p;
    p.Nachname = r.texts[0];
    p.Vorname = r.texts[1];
    p.Ort = r.texts[2];
    p.Buergerort = r.texts[3];
    p.Geburt = r.dates[0];
    p.Taufe = r.dates[1];
    p.Tod = r.dates[2];
    p.Bestattung = r.dates[3];
    db().insert(p);
  }
  const TDupPersons persons = ReadDupPersons(db(), false);
  ASSERT_EQ(persons.size(), 60u);
  // 200 random settings run on the same 60 persons read once from the table.
  for (int round = 0; round < 200; ++round) {
    const TDuplicateSettings s = RandomSettings(rng);
    TRecordedRun run;
    ASSERT_EQ(Listed(FindDuplicates(persons, s, run, TDupPairs::Candidates)),
              Listed(FindDuplicates(persons, s, run, TDupPairs::Every)))
        << "round " << round;
  }
}

TEST_F(DuplicateSearchDbTest, SettingsRoundTripThroughTheProjectFile) {
  // Before anything is saved, loading gives the standard relevance, with onlyWithPoints on.
  TDuplicateSettings s = LoadDuplicateSettings(*Config);
  EXPECT_EQ(s.relevance, TDuplicateSettings::Standard().relevance);
  EXPECT_TRUE(s.onlyWithPoints);
  s.relevance[dsWorteGeburt] = 2;
  s.relevance[dsNachname] = 0;
  s.todTolerance = 5;
  s.onlyWithPoints = false;
  SaveDuplicateSettings(*Config, s);
  Reopen();
  // Each changed field shows up in its numbered slot as text: 2, 0, 5 and "False".
  EXPECT_EQ(Config->GetOption(35, ""), "2");
  EXPECT_EQ(Config->GetOption(41, ""), "0");
  EXPECT_EQ(Config->GetOption(49, ""), "5");
  EXPECT_EQ(Config->GetOption(50, ""), "False");
  EXPECT_EQ(Config->GetOption(32, ""), std::to_string(kMussIdentisch));  // Nachname klingt gleich
  const TDuplicateSettings back = LoadDuplicateSettings(*Config);
  EXPECT_EQ(back.relevance, s.relevance);
  EXPECT_EQ(back.todTolerance, 5);
  EXPECT_FALSE(back.onlyWithPoints);

  // A slot that is no number, or beyond its list, keeps the standard value.
  Config->SetOption(34, "viel");
  Config->SetOption(33, "9");
  Config->SetOption(40, "7");
  Config->SetOption(48, "x");
  const TDuplicateSettings odd = LoadDuplicateSettings(*Config);
  EXPECT_EQ(odd.relevance[dsVorname], TDuplicateSettings::Standard().relevance[dsVorname]);
  EXPECT_EQ(odd.relevance[dsGeburt], 3);
  EXPECT_EQ(odd.geburtTolerance, 0);
  EXPECT_EQ(odd.relevance[dsVornameKlang], kMussIdentisch);
}

TEST_F(DuplicateSearchDbTest, StandardSettingsFindPersonsEnteredTwiceUnderOtherSpellings) {
  // Each pair's codes worked out by hand from the Kölner Phonetik rules.
  const std::vector<std::array<const char*, 4>> twice = {
      {"Meier", "Johann", "Mayer", "Johan"},              // 67, 06
      {"Schmidt", "Katharina", "Schmitt", "Catharina"},   // 862, 4276
      {"Müller", "Philipp", "Mueller", "Filip"},          // 657, 351
      {"Strauß", "Joseph", "Strauss", "Josef"},           // 8278, 083
      {"Hofmann", "Carl", "Hoffmann", "Karl"},            // 0366, 475
      {"Walter", "Christian", "Walther", "Kristian"},     // 3527, 47826
      {"Becker", "Konrad", "Bäcker", "Conrad"},           // 147, 4672
      {"Vogt", "Friedrich", "Voigt", "Friderich"},        // 342, 37274
      {"Fischer", "Elisabeth", "Vischer", "Elisabet"},    // 387, 05812
      {"Schulz", "Margaretha", "Schultz", "Margarete"},   // 858, 67472
      {"Maier", "Heinrich", "Meyer", "Heinrych"},         // 67, 0674
      {"Schmid", "Anna", "Schmitt", "Anna"},              // 862, 06
      {"Becker", "Hans", "Becker", "Hanns"},              // 147, 068
      {"Weiss", "Peter", "Weiß", "Peter"},                // 38, 127
      {"Schäfer", "Georg", "Schaefer", "Georg"},          // 837, 474
      {"Krüger", "Wilhelm", "Krueger", "Wilhelm"},        // 4747, 356
      {"Koch", "Ludwig", "Koch", "Ludewig"},              // 44, 5234
      {"Richter", "Gertrud", "Richter", "Gertraud"},      // 7427, 47272
      {"Zimmermann", "Barbara", "Zimmerman", "Barbara"},  // 86766, 1717
      {"Lehmann", "Ottilie", "Lemann", "Ottilie"}};       // 566, 025
  const int n = static_cast<int>(twice.size());
  // One transaction covers all 40 inserts and is committed before the persons are read.
  auto tx = db().Transaction();
  for (int copy = 0; copy < 2; ++copy)
    for (int k = 0; k < n; ++k) {
      TPersonDetail p;
      // The first pass writes the left spellings with ids 1 to 20, the second the right ones with
      // ids 21 to 40, so entry k pairs with k + n.
      p.Nachname = twice[static_cast<std::size_t>(k)][2 * copy];
      p.Vorname = twice[static_cast<std::size_t>(k)][2 * copy + 1];
      // The year 1801 + k differs for each row, so only the two copies of a row share a birth
      // date; k = 9 gives 1810.05.01.
      p.Geburt = std::to_string(1801 + k) + ".05.0" + std::to_string(1 + k % 9);
      db().insert(p);
    }
  tx->Commit();
  const TDupPersons persons = ReadDupPersons(db(), false);
  TRecordedRun run;
  const TDuplicateResult found = FindDuplicates(persons, TDuplicateSettings::Standard(), run);
  std::vector<std::pair<int, int>> pairs;
  for (const TDuplicatePair& p : found.pairs) {
    pairs.emplace_back(p.idA, p.idB);
    EXPECT_EQ(p.Text(), " 3: Identisches Geburtsdatum");
  }
  std::sort(pairs.begin(), pairs.end());
  std::vector<std::pair<int, int>> expected;
  for (int k = 1; k <= n; ++k) expected.emplace_back(k, k + n);
  EXPECT_EQ(pairs, expected);
  // The candidates came from the sound codes: no more comparisons than pairs
  // of persons sharing both codes.
  EXPECT_EQ(found.comparisons, n);
  // Names that must be spelt the same find none of them.
  TDuplicateSettings spelt = TDuplicateSettings::Standard();
  // Sound criteria off and spelling required: every row differs in at least one name, so nothing
  // is listed.
  spelt.relevance[dsNachnameKlang] = spelt.relevance[dsVornameKlang] = 0;
  spelt.relevance[dsNachname] = spelt.relevance[dsVorname] = kMussIdentisch;
  EXPECT_TRUE(FindDuplicates(persons, spelt, run).pairs.empty());
}

}  // namespace

// The statistics on a small family whose figures were worked out by
// hand, the person sets (whole database, ancestors, descendants) with the
// birth bounds, a family tree that meets itself (each person counts once),
// and a person with only a baptism date (its decade is the baptism's).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "analysis/DbStatFamilies.h"
#include "analysis/LoadedStatFamilies.h"
#include "analysis/StatKinderProFamilie.h"
#include "analysis/StatisticTexts.h"
#include "analysis/Statistics.h"
#include "core/Dates.h"
#include "core/Sex.h"
#include "tests/db/DbTestSupport.h"

namespace {

using TValues = std::vector<double>;

class StatisticsTest : public DbTest {
 protected:
  int Add(const char* vorname, int sex, int vater, int mutter, const char* geburt, const char* tod = NoDate,
          const char* taufe = NoDate) {
    TPersonDetail p;
    p.Vorname = vorname;
    p.Nachname = "Alt";
    p.Geschlecht = sex;
    p.Vater = vater;
    p.Mutter = mutter;
    p.Geburt = geburt;
    p.Tod = tod;
    p.Taufe = taufe;
    db().insert(p);
    return p.Id;
  }
  void Marry(int mann, int frau, const char* heirat) {
    TEheRec rec;
    rec.Mann = mann;
    rec.Frau = frau;
    rec.Heirat = heirat;
    rec.Verheiratet = true;
    db().insertMarriage(rec);
  }

  // Karl and Berta with Carl (died at 1) and Dora; Dora and Emil with
  // Frieda and Gert (unknown sex, only baptised); Hans (no birth date);
  // Karl's childless second partnership with Ida; Frieda with Jo (unknown
  // sex) and her son Kurt.
  void SmallFamily() {
    Add("Karl", sexMale, 0, 0, "1850.03.00", "1920.02.00");             // 1: 69
    Add("Berta", sexFemale, 0, 0, "1855.06.10", "1930.06.09");          // 2: 74
    Add("Carl", sexMale, 1, 2, "1880.06.01", "1882.01.01");             // 3: 1
    Add("Dora", sexFemale, 1, 2, "1882.11.15", "1962.11.15");           // 4: 80
    Add("Emil", sexMale, 0, 0, "1878.00.00");                           // 5
    Add("Frieda", sexFemale, 5, 4, "1905.11.02");                       // 6
    Add("Gert", sexUnknown, 5, 4, NoDate, "1957.05.01", "1907.02.03");  // 7: 50 from the baptism
    Add("Hans", sexMale, 0, 0, NoDate, "1900.01.01");                   // 8
    Add("Ida", sexFemale, 0, 0, "1860.00.00");                          // 9
    Add("Jo", sexUnknown, 0, 0, "1900.00.00");                          // 10
    Add("Kurt", sexMale, 0, 6, "1930.01.05");                           // 11
    Marry(1, 2, "1879.05.01");
    Marry(5, 4, "1904.00.00");
    Marry(1, 9, "1878.00.00");
    Marry(10, 6, "1929.00.00");
  }

  TStatisticResult Compute(int entry, TStatisticSet set = TStatisticSet::Gesamt, int start = 0,
                           const char* lower = kLowestBirth, const char* upper = kHighestBirth) {
    TStatisticRequest request;
    request.entry = entry;
    request.set = set;
    request.startId = start;
    request.startLabel = start > 0 ? db().getPerson(start)->listText() : "";
    request.lower = lower;
    request.upper = upper;
    return ComputeStatistic(db(), request, "Test");
  }

  static TValues Values(const TStatisticChart& chart, int series) {
    return chart.series.at(static_cast<std::size_t>(series)).values;
  }
};

using TStrings = std::vector<std::string>;

TEST_F(StatisticsTest, AgeAtDeathPerDecadeWithEmptyDecadesAndCounts) {
  SmallFamily();
  TStatisticResult r = Compute(0);
  const TStatisticChart& c = r.chart;
  EXPECT_EQ(c.labels, (TStrings{"1850-9", "1860-9", "1870-9", "1880-9"}));
  EXPECT_EQ(c.keyLabels, (TStrings{"1850", "1860", "1870", "1880"}));
  EXPECT_EQ(Values(c, 0), (TValues{74, 0, 0, 80}));
  EXPECT_EQ(Values(c, 1), (TValues{69, 0, 0, 1}));
  EXPECT_EQ(Values(c, 2), (TValues{71.5, 0, 0, 40.5}));
  EXPECT_EQ(c.series[0].legend, "Frauen");
  EXPECT_EQ(c.series[0].color, 255u);
  EXPECT_EQ(c.series[1].color, 16711680u);
  EXPECT_EQ(c.series[2].color, 65280u);
  EXPECT_EQ(c.statisticTitle, "Durchschnittl. Sterbealter pro Jahrzent (Test)");
  EXPECT_EQ(c.valueAxisTitle, "Alter");
  EXPECT_EQ(c.categoryAxisTitle, "Jahrzent");
  EXPECT_EQ(c.axisMaximum, 85);
  EXPECT_EQ(r.statistic->PointCount, 4);
  ASSERT_TRUE(r.statistic->HasCountsMode());

  ToggleCountsMode(r);
  EXPECT_EQ(Values(r.chart, 0), (TValues{1, 0, 0, 1}));
  EXPECT_EQ(Values(r.chart, 2), (TValues{2, 0, 0, 2}));
  EXPECT_EQ(r.chart.series[2].legend, "Gesamtzahl");
  EXPECT_EQ(r.chart.valueAxisTitle, "Anzahl Personen");
  EXPECT_EQ(r.chart.statisticTitle, "Durchschnittl. Sterbealter pro Jahrzent (Datenmenge) (Test)");
  EXPECT_EQ(r.chart.axisMaximum, 7);
  ToggleCountsMode(r);
  EXPECT_EQ(Values(r.chart, 2), (TValues{71.5, 0, 0, 40.5}));
}

TEST_F(StatisticsTest, AgeDistributionInGroupsOfFiveYears) {
  SmallFamily();
  const TStatisticChart c = Compute(1).chart;
  ASSERT_EQ(c.PointCount(), 17);  // 0-5 up to 80-85 Jahre
  EXPECT_EQ(c.labels[0], "0-5 Jahre");
  EXPECT_EQ(c.labels[1], "5-10 Jahre");
  EXPECT_EQ(c.labels[16], "80-85 Jahre");
  EXPECT_EQ(c.keyLabels[13], "65");
  TValues women(17, 0), men(17, 0), all(17, 0);
  women[14] = women[16] = 1;  // 74, 80
  men[0] = men[13] = 1;       // 1, 69
  all[0] = all[13] = all[14] = all[16] = 1;
  EXPECT_EQ(Values(c, 0), women);
  EXPECT_EQ(Values(c, 1), men);
  EXPECT_EQ(Values(c, 2), all);
  EXPECT_EQ(c.statisticTitle, "Sterbealter-Verteilung (Test)");
  EXPECT_EQ(c.axisMaximum, 6);
}

TEST_F(StatisticsTest, AverageAgeAtDeathAsOnePoint) {
  SmallFamily();
  TStatisticResult r = Compute(2);
  EXPECT_EQ(r.chart.PointCount(), 1);
  EXPECT_EQ(Values(r.chart, 0), (TValues{77}));  // (74 + 80) / 2
  EXPECT_EQ(Values(r.chart, 1), (TValues{35}));  // (69 + 1) / 2
  EXPECT_EQ(Values(r.chart, 2), (TValues{56}));  // 224 / 4
  EXPECT_EQ(r.chart.statisticTitle, "Durchschnittliches Sterbealter (Test)");
  EXPECT_EQ(r.chart.categoryAxisTitle, "");
  ToggleCountsMode(r);
  EXPECT_EQ(Values(r.chart, 2), (TValues{4}));
  EXPECT_EQ(r.chart.statisticTitle, "Durchschnittliches Sterbealter (Datenmenge) (Test)");
}

TEST_F(StatisticsTest, BirthsPerDecadeOnlyThoseWithBirths) {
  SmallFamily();
  const TStatisticChart c = Compute(3).chart;
  EXPECT_EQ(c.labels, (TStrings{"1850-9", "1860-9", "1870-9", "1880-9", "1900-9", "1930-9"}));
  EXPECT_EQ(Values(c, 0), (TValues{1, 1, 0, 1, 1, 0}));
  EXPECT_EQ(Values(c, 1), (TValues{1, 0, 1, 1, 0, 1}));
  EXPECT_EQ(Values(c, 2), (TValues{2, 1, 1, 2, 2, 1}));  // Jo of unknown sex in 1900-9
  EXPECT_EQ(c.statisticTitle, "Geburten pro Jahrzent (Test)");
  EXPECT_EQ(c.valueAxisTitle, "Anzahl Geburten");
}

TEST_F(StatisticsTest, BirthsPerMonthAlwaysTwelve) {
  SmallFamily();
  const TStatisticChart c = Compute(4).chart;
  ASSERT_EQ(c.PointCount(), 12);
  EXPECT_EQ(c.labels[2], "März");
  EXPECT_EQ(c.keyLabels[2], "Mär");
  EXPECT_EQ(Values(c, 0), (TValues{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0}));
  EXPECT_EQ(Values(c, 1), (TValues{1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Values(c, 2), (TValues{1, 0, 1, 0, 0, 2, 0, 0, 0, 0, 2, 0}));
  EXPECT_EQ(c.series[0].legend, "Mädchen");
  EXPECT_EQ(c.series[1].legend, "Knaben");
  EXPECT_EQ(c.categoryAxisTitle, "Kalendermonat");
  EXPECT_EQ(c.statisticTitle, "Geburten pro Monat (Test)");
}

TEST_F(StatisticsTest, NameFrequenciesMostFrequentFirst) {
  struct Row {
    const char *vorname, *nachname;
    int sex;
  };
  for (const Row& r :
       {Row{"Johann Georg", "Müller", sexMale}, Row{"Johann", "müller", sexMale}, Row{"Anna", "Müller", sexFemale},
        Row{"Anna Maria", "von Arx", sexFemale}, Row{"Georg", "Von Arx", sexMale}, Row{" Hans ", "Meier", sexMale},
        Row{"Kim", " Meier", sexUnknown}, Row{"Otto", "", sexMale}}) {
    TPersonDetail p;
    p.Vorname = r.vorname;
    p.Nachname = r.nachname;
    p.Geschlecht = r.sex;
    db().insert(p);
  }
  // Names in any case are one, shown as first met; equal counts by name.
  TStatisticChart c = Compute(6).chart;
  EXPECT_EQ(c.labels, (TStrings{"Müller", "Meier", "von Arx"}));
  EXPECT_EQ(Values(c, 0), (TValues{1, 0, 1}));
  EXPECT_EQ(Values(c, 1), (TValues{2, 1, 1}));
  EXPECT_EQ(Values(c, 2), (TValues{3, 2, 2}));
  EXPECT_EQ(c.statisticTitle, "Häufigste Nachnamen (Test)");
  EXPECT_EQ(c.categoryAxisTitle, "Nachname");
  EXPECT_EQ(c.series[2].legend, "Alle");
  // Every first name of a person counts.
  c = Compute(7).chart;
  EXPECT_EQ(c.labels, (TStrings{"Anna", "Georg", "Johann", "Hans", "Kim", "Maria", "Otto"}));
  EXPECT_EQ(Values(c, 0), (TValues{2, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(Values(c, 1), (TValues{0, 2, 2, 1, 0, 0, 1}));
  EXPECT_EQ(Values(c, 2), (TValues{2, 2, 2, 1, 1, 1, 1}));
  // At most the 25 most frequent.
  for (int k = 0; k < 30; ++k) {
    TPersonDetail p;
    p.Vorname = "X";
    p.Nachname = "Name" + std::to_string(10 + k);
    db().insert(p);
  }
  c = Compute(6).chart;
  ASSERT_EQ(c.labels.size(), 25u);
  EXPECT_EQ(c.labels.front(), "Müller");
  EXPECT_EQ(c.labels.back(), "Name31");
}

TEST_F(StatisticsTest, ChildrenPerFamilyEachFamilyOnce) {
  SmallFamily();
  const TStatisticChart c = Compute(5).chart;
  // Karl-Berta 2 (reached through both), Emil-Dora 2 (Gert counts as a
  // child), Karl-Ida 0, Frieda-Jo 0 (a partner of unknown sex).
  EXPECT_EQ(c.labels, (TStrings{"0 Kinder pro Familie", "1 Kinder pro Familie", "2 Kinder pro Familie"}));
  EXPECT_EQ(c.keyLabels, (TStrings{"0", "1", "2"}));
  ASSERT_EQ(c.series.size(), 1u);
  EXPECT_EQ(Values(c, 0), (TValues{2, 0, 2}));
  EXPECT_EQ(c.series[0].legend, "");
  EXPECT_EQ(c.statisticTitle, "Anzahl Kinder pro Familie (Test)");
  EXPECT_EQ(c.valueAxisTitle, "Anzahl Familien");

  // Only Karl's descendants: Karl reaches both of his families.
  const TStatisticChart d = Compute(5, TStatisticSet::Nachkommen, 1).chart;
  EXPECT_EQ(Values(d, 0), (TValues{2, 0, 2}));
  // Kurt's ancestors are Kurt, Frieda, Emil, Dora, Karl and Berta.
  const TStatisticChart a = Compute(5, TStatisticSet::Vorfahren, 11).chart;
  EXPECT_EQ(Values(a, 0), (TValues{2, 0, 2}));
}

TEST_F(StatisticsTest, BirthBoundsAndPersonSetsInTitles) {
  SmallFamily();
  const TStatisticChart c = Compute(3, TStatisticSet::Gesamt, 0, "1850.00.00", "1899.12.31").chart;
  EXPECT_EQ(c.labels, (TStrings{"1850-9", "1860-9", "1870-9", "1880-9"}));
  EXPECT_EQ(Values(c, 2), (TValues{2, 1, 1, 2}));
  EXPECT_EQ(c.statisticTitle, "Geburten pro Jahrzent (Test) (Geburt zwischen 1850 und 31.12.1899)");
  EXPECT_EQ(c.selectionTitle, "");

  const TStatisticChart d = Compute(3, TStatisticSet::Nachkommen, 4, "1900.01.01").chart;
  // Dora (1882) fails the bound; Frieda 1905, Kurt 1930; Gert has no birth.
  EXPECT_EQ(d.labels, (TStrings{"1900-9", "1930-9"}));
  EXPECT_EQ(Values(d, 2), (TValues{1, 1}));
  EXPECT_EQ(d.statisticTitle, "Geburten pro Jahrzent (Test) (Geburt nach 01.01.1900)");
  EXPECT_EQ(d.selectionTitle, "Nachkommen von " + db().getPerson(4)->listText());

  const TStatisticChart v = Compute(3, TStatisticSet::Vorfahren, 6, kLowestBirth, "1879.12.31").chart;
  EXPECT_EQ(v.labels, (TStrings{"1850-9", "1870-9"}));  // Karl, Berta, Emil
  EXPECT_EQ(v.statisticTitle, "Geburten pro Jahrzent (Test) (Geburt vor 31.12.1879)");
  EXPECT_EQ(v.selectionTitle.rfind("Vorfahren von ", 0), 0u);
}

TEST_F(StatisticsTest, NoCountedPersonGivesOneEmptyPoint) {
  SmallFamily();
  // Hans has no birth date: nobody passes the default bounds.
  for (int entry = 0; entry < 6; ++entry) {
    SCOPED_TRACE(entry);
    const TStatisticResult r = Compute(entry, TStatisticSet::Nachkommen, 8);
    ASSERT_EQ(r.chart.PointCount(), 1);
    EXPECT_EQ(r.chart.labels, (TStrings{""}));
    ASSERT_EQ(r.chart.series.size(), 3u);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(Values(r.chart, s), (TValues{0}));
    EXPECT_EQ(r.chart.axisMaximum, 5);
  }
}

TEST_F(StatisticsTest, DecadeOfABaptisedPersonIsTheBaptismsDecade) {
  SmallFamily();
  // With the lower bound at "no date", Gert (baptised 1907, died at 50) and
  // Hans (no birth, no baptism: no age) pass the birth test.
  const TStatisticChart c = Compute(0, TStatisticSet::Gesamt, 0, "0000.00.00").chart;
  EXPECT_EQ(c.labels, (TStrings{"1850-9", "1860-9", "1870-9", "1880-9", "1890-9", "1900-9"}));
  EXPECT_EQ(Values(c, 2), (TValues{71.5, 0, 0, 40.5, 0, 50}));
  EXPECT_EQ(Values(c, 0).back(), 0);
  EXPECT_EQ(Values(c, 1).back(), 0);
  // Births per decade still read the stored birth date only.
  EXPECT_EQ(Compute(3, TStatisticSet::Gesamt, 0, "0000.00.00").chart.labels.size(), 6u);
}

// Two cousins' son: his ancestors Adam and Eva are reached through both
// parents, and in Adam's descendants the son is reached through both.
class PedigreeCollapseTest : public StatisticsTest {
 protected:
  void SetUp() override {
    StatisticsTest::SetUp();
    Add("Adam", sexMale, 0, 0, "1800.01.01", "1870.01.01");     // 1: 70
    Add("Eva", sexFemale, 0, 0, "1802.01.01", "1862.01.01");    // 2: 60
    Add("Sohn", sexMale, 1, 2, "1825.05.05");                   // 3
    Add("Tochter", sexFemale, 1, 2, "1827.05.05");              // 4
    Add("Enkel", sexMale, 3, 0, "1850.05.05");                  // 5
    Add("Enkelin", sexFemale, 0, 4, "1851.05.05");              // 6
    Add("Urenkel", sexMale, 5, 6, "1875.05.05", "1876.01.01");  // 7: 0
  }
};

TEST_F(PedigreeCollapseTest, AncestorsCountOnce) {
  const TStatisticChart c = Compute(3, TStatisticSet::Vorfahren, 7).chart;
  EXPECT_EQ(c.labels, (TStrings{"1800-9", "1820-9", "1850-9", "1870-9"}));
  EXPECT_EQ(Values(c, 2), (TValues{2, 2, 2, 1}));
  const TStatisticChart a = Compute(2, TStatisticSet::Vorfahren, 7).chart;
  EXPECT_EQ(Values(a, 2), (TValues{130.0 / 3}));  // 70, 60, 0
}

TEST_F(PedigreeCollapseTest, DescendantsCountOnce) {
  const TStatisticChart c = Compute(3, TStatisticSet::Nachkommen, 1).chart;
  EXPECT_EQ(Values(c, 2), (TValues{1, 2, 2, 1}));
  const TStatisticChart v = Compute(1, TStatisticSet::Nachkommen, 1).chart;
  EXPECT_EQ(Values(v, 2).front(), 1);  // the great-grandson, once
}

TEST_F(PedigreeCollapseTest, CircularParentageEnds) {
  // Adam entered as his own great-grandson's son.
  auto adam = db().getPerson(1);
  adam->Vater = 7;
  db().update(*adam);
  EXPECT_EQ(Values(Compute(3, TStatisticSet::Vorfahren, 7).chart, 2), (TValues{2, 2, 2, 1}));
  // Eva is no descendant of her great-grandson; Adam is.
  EXPECT_EQ(Values(Compute(3, TStatisticSet::Nachkommen, 7).chart, 2), (TValues{1, 2, 2, 1}));
}

// Odd data on purpose: parents and partners of any sex, missing persons,
// a person married to itself or its own parent. The families read at once
// answer as the tables read person by person do, and so do the results.
TEST_F(StatisticsTest, FamiliesReadAtOnceAnswerAsTheTablesDo) {
  std::mt19937 random(15);
  const auto any = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 25; ++i)
      Add("P", any(3), any(4) ? 0 : any(60), any(3) ? 0 : any(60), any(5) ? "1850.01.01" : NoDate);
    for (int i = 0; i < 20; ++i) Marry(any(60), any(60), any(2) ? "1870.00.00" : "1869.00.00");
    TDbStatFamilies tables(db());
    TLoadedStatFamilies loaded(db());
    const auto key = [](std::vector<TStatPartnership> v) {
      std::vector<std::tuple<int, int, int>> out;
      for (const TStatPartnership& p : v) out.emplace_back(p.marriageId, p.partnerId, p.partnerSex);
      std::sort(out.begin(), out.end());
      return out;
    };
    const auto kids = [](std::vector<TStatChild> v) {
      std::vector<std::pair<int, int>> out;
      for (const TStatChild& c : v) out.emplace_back(c.vater, c.mutter);
      std::sort(out.begin(), out.end());
      return out;
    };
    for (int id = 1; id <= 25 * (round + 1); ++id) {
      SCOPED_TRACE(id);
      const auto person = db().getPerson(id);
      EXPECT_EQ(key(tables.Partnerships(*person)), key(loaded.Partnerships(*person)));
      EXPECT_EQ(kids(tables.Children(*person)), kids(loaded.Children(*person)));
    }
    // The whole walk with either source: the same families.
    const TStatisticChart whole = Compute(5).chart;
    TStatKinderProFamilie perPerson(std::make_unique<TDbStatFamilies>(db()), "Test");
    TParseAll(db(), perPerson).Collect(0, kLowestBirth, kHighestBirth);
    TStatisticChart chart;
    perPerson.PrepareChart(chart);
    perPerson.Fill(chart);
    EXPECT_EQ(chart.labels, whole.labels);
    EXPECT_EQ(Values(chart, 0), Values(whole, 0));
  }
}

TEST(StatisticTextsTest, PrintTitleAndValues) {
  EXPECT_EQ(StatisticPrintTitle("Geburten übers Jahr", TStatisticSet::Gesamt, "x", kLowestBirth, kHighestBirth),
            "Orvelin-Statistik Geburten übers Jahr");
  EXPECT_EQ(
      StatisticPrintTitle("Kinder pro Familie", TStatisticSet::Vorfahren, "Karl Alt [1]", "1800.00.00", kHighestBirth),
      "Orvelin-Statistik Kinder pro Familie\nVorfahren von Karl Alt [1]\n(Geburt der Personen nach 1800)");
  EXPECT_EQ(StatisticPrintTitle("Kinder pro Familie", TStatisticSet::Nachkommen, "K", kLowestBirth, "1900.05.00"),
            "Orvelin-Statistik Kinder pro Familie\nNachkommen von K\n(Geburt der Personen vor Mai 1900)");
  EXPECT_EQ(StatisticValueText(71.5), "71.5");
  EXPECT_EQ(StatisticValueText(2), "2");
  EXPECT_EQ(StatisticValueText(130.0 / 3), "43.33");
  EXPECT_EQ(StatisticValueText(0), "0");
}

}  // namespace
